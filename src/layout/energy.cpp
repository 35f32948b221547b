// The annealing energy terms and the spreading of duplicates.
#include "layout/energy.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "store/random.h"

// Scores a layout by crowding, nearness to the edges, and distances to linked marriage nodes and
// siblings, and nudges apart individuals that coincide. Three of the totals add up the
// per-individual functions, but total_expansion_energy visits each pair once, where adding
// expansion_energy over everyone would meet it from both sides. Both expansion routines read
// pair_cap and pair_floor, so their results depend on the values in force at the call.
float pair_cap = 0;
float pair_floor = 0;

static double energy_d2(float x1, float y1, float x2, float y2) {
  double dx = static_cast<double>(x1) - x2;
  double dy = static_cast<double>(y1) - y2;
  return dx * dx + dy * dy;
}

// The capped inverse square of a squared distance.
static double energy_q(double d2) {
  // At a distance of 0.1 the square is 0.01 and the value about 100. While floor and cap are both
  // 0, coinciding points give 0 instead of a division by zero. A NaN distance fails the test and
  // takes the cap.
  return d2 > pair_floor ? 1.0 / d2 : static_cast<double>(pair_cap);
}

float expansion_energy(const Individual *ind) {
  int n = ind_count;
  float sum = 0;
  for (int j = 1; j <= n; j++) {
    if (inds[j].idx == ind->idx) continue;
    sum += energy_q(energy_d2(ind->x, ind->y, inds[j].x, inds[j].y));
  }
  return static_cast<float>((1.0 / n) * sum);
}

float contraction_energy(const Individual *ind) {
  double x = ind->x;
  // The minimum is 8, at x = 0.5 (4 + 4); x = 0.1 gives about 101.2, and x = 0 or 1 gives
  // infinity.
  return static_cast<float>(1.0 / (x * x) + 1.0 / ((1 - x) * (1 - x)));
}

float edge_energy(const Individual *ind) {
  float sum = 0;
  if (ind->parents != nil_mar)
    sum += energy_d2(ind->x, ind->y, ind->parents->x, ind->parents->y);
  for (const MarListNode *c = ind->marriages; c != nil_marlist; c = c->next)
    sum += energy_d2(ind->x, ind->y, c->mar->x, c->mar->y);
  return sum;
}

float sibship_energy(const Individual *ind) {
  float sum = 0;
  if (ind->parents == nil_mar) return 0;
  // The list may hold ind itself, which adds 0. In the total a pair of siblings counts from both
  // sides: at x 0.2 and 0.5 in one row, each adds 0.09, together 0.18.
  for (const IndListNode *c = ind->parents->children; c != nil_indlist;
       c = c->next)
    sum += energy_d2(ind->x, ind->y, c->ind->x, c->ind->y);
  return sum;
}

// The pairs j < i of one i. The float additions form one chain that must
// keep its order; everything else is independent work the processor
// overlaps with it, so the loop stays free of branches.
static float energy_pairs_of(const float *xs, const float *ys, int i,
                             float sum) {
  const double xi = xs[i], yi = ys[i];
  const double floor_ = pair_floor, cap = pair_cap;
  for (int j = 0; j < i; j++) {
    double dx = xi - xs[j], dy = yi - ys[j];
    double d2 = dx * dx + dy * dy;
    // A pair that is too close divides by 1.0, which avoids a zero divisor without a branch; that
    // quotient is then dropped for the cap.
    double inv = 1.0 / (d2 > floor_ ? d2 : 1.0);
    sum += d2 > floor_ ? inv : cap;
  }
  return sum;
}

float total_expansion_energy() {
  int n = ind_count;
  if (n < 2) return 0;
  std::vector<float> xs(n), ys(n);
  for (int i = 0; i < n; i++) {
    xs[i] = inds[i + 1].x;
    ys[i] = inds[i + 1].y;
  }
  float sum = 0;
  for (int i = 1; i < n; i++) sum = energy_pairs_of(xs.data(), ys.data(), i, sum);
  return static_cast<float>((1.0 / n) * sum);
}

void compute_energy_terms(float *expansion, float *contraction, float *edges,
                          float *sibship) {
  float c = 0, e = 0, s = 0;
  for (int i = 1; i <= ind_count; i++) {
    c += contraction_energy(&inds[i]);
    e += edge_energy(&inds[i]);
    s += sibship_energy(&inds[i]);
  }
  *expansion = total_expansion_energy();
  *contraction = c;
  *edges = e;
  *sibship = s;
}

static bool energy_has_duplicate(const Individual *ind) {
  for (int j = 1; j <= ind_count; j++) {
    if (inds[j].idx == ind->idx) continue;
    if (inds[j].x == ind->x && inds[j].y == ind->y) return true;
  }
  return false;
}

void separate_duplicates(Individual *ind) {
  while (energy_has_duplicate(ind)) {
    double u = random_unit();
    // A draw of 0.75 gives floor(25) / 10000, a shift of 0.0025. Draws from 0.5 to just under 0.51
    // shift by 0, so the loop tests again and draws anew.
    ind->x = static_cast<float>(ind->x + std::floor((u - 0.5) * 100) / 10000);
  }
}

// With weights 0.01, 0.01, 100, 25 and energies 50, 8, 0.02, 0.04 the sum is 0.5 + 0.08 + 2 + 1 =
// 3.58.
float layout_weighted_energy(const char *const weights[4], const float e[4]) {
  float sum = 0;
  // strtod reads what atof reads, without atof's undefined overflow.
  for (int j = 0; j < 4; j++) sum += strtod(weights[j], nullptr) * e[j];
  return sum;
}

void layout_format_energy(float v, char *buf, size_t n) {
  std::ostringstream os;
  os << static_cast<double>(v);
  std::string s = os.str();
  snprintf(buf, n, "%s", s.c_str());
}
