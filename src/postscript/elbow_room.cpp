// Elbow-room spacing of generation rows.
//
// A row is sorted by x with an exchange sort whose order of equal values
// is not stable. For the members of one x value (E) only the members of
// smaller x (S) matter: each time the first E stands before every S left,
// it moves to the place of the first S and so passes the E's before that
// S. Following the members of one value, this is a queue: each E joins at
// the back, and each S after it sends the front to the back. The queue is
// kept as a circle with a head, the joins as insertions at known places,
// which are resolved offline with a Fenwick tree.
#include "postscript/elbow_room.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "layout/placement.h"
#include "store/store.h"

// Fenwick tree over counts.
struct ElbowFenwick {
  std::vector<int> t;  // 1-based partial sums
  int top;             // largest power of two not above the size

  explicit ElbowFenwick(int n) : t(n + 1, 0), top(1) {
    while (top * 2 <= n) top *= 2;
  }
  void add(int i, int v) {
    for (i++; i < static_cast<int>(t.size()); i += i & -i) t[i] += v;
  }
  int prefix(int i) const {  // sum of 0 .. i - 1
    int s = 0;
    for (; i > 0; i -= i & -i) s += t[i];
    return s;
  }
  int find(int k) const {  // smallest i with prefix(i + 1) > k
    int pos = 0;
    for (int step = top; step > 0; step /= 2)
      if (pos + step < static_cast<int>(t.size()) && t[pos + step] <= k) {
        pos += step;
        k -= t[pos];
      }
    return pos;
  }
};

// Final order of one value's members, given in index order, with gaps[i]
// the number of smaller members between member i and member i + 1 (after
// the last one for the last); written into out.
static void elbow_order_ties(const int *members, const int *gaps, int m,
                             int *out) {
  std::vector<int> ins(m);
  long long q = 0, h = 0;
  for (int i = 0; i < m; i++) {
    ins[i] = static_cast<int>(h);
    if (q > 0) h++;
    q++;
    h = (h + gaps[i]) % q;
  }
  ElbowFenwick free_slots(m);
  for (int i = 0; i < m; i++) free_slots.add(i, 1);
  std::vector<int> circle(m);
  for (int i = m - 1; i >= 0; i--) {
    int slot = free_slots.find(ins[i]);
    circle[slot] = members[i];
    free_slots.add(slot, -1);
  }
  for (int k = 0; k < m; k++) out[k] = circle[(h + k) % m];
}

void ps_exchange_order(const float *x, int n, int *order) {
  std::vector<int> by_x(n);
  for (int i = 0; i < n; i++) by_x[i] = i;
  std::stable_sort(by_x.begin(), by_x.end(),
                   [x](int a, int b) { return x[a] < x[b]; });
  // Classes of equal x, numbered upward; start[c]: members below class c.
  std::vector<int> cls(n), start;
  for (int k = 0; k < n; k++) {
    if (k == 0 || x[by_x[k - 1]] < x[by_x[k]]) start.push_back(k);
    cls[by_x[k]] = static_cast<int>(start.size()) - 1;
  }
  int classes = static_cast<int>(start.size());
  start.push_back(n);
  // smaller[p]: members before p in index order with a smaller x.
  std::vector<int> smaller(n);
  ElbowFenwick seen(classes);
  for (int p = 0; p < n; p++) {
    smaller[p] = seen.prefix(cls[p]);
    seen.add(cls[p], 1);
  }
  std::vector<int> gaps;
  for (int c = 0; c < classes; c++) {
    const int *members = &by_x[start[c]];
    int m = start[c + 1] - start[c];
    if (m == 1) {
      order[start[c]] = members[0];
      continue;
    }
    gaps.resize(m);
    for (int i = 0; i + 1 < m; i++)
      gaps[i] = smaller[members[i + 1]] - smaller[members[i]];
    gaps[m - 1] = start[c] - smaller[members[m - 1]];
    elbow_order_ties(members, gaps.data(), m, order + start[c]);
  }
}

// Blocks of one row, merged while neighbours stand closer than w, then
// placed: a block of n members spread w apart around its mean.
static void elbow_spread_row(const int *row, int n, long double w,
                             std::vector<int> *counts,
                             std::vector<float> *sums) {
  counts->clear();
  sums->clear();
  for (int k = 0; k < n; k++) {
    counts->push_back(1);
    sums->push_back(inds[row[k]].x);
    while (counts->size() >= 2) {
      size_t q = counts->size() - 1, p = q - 1;
      long double mean_p = static_cast<long double>((*sums)[p]) / (*counts)[p];
      long double mean_q = static_cast<long double>((*sums)[q]) / (*counts)[q];
      if (!(mean_p + w * ((*counts)[p] + (*counts)[q]) * 0.5 > mean_q)) break;
      (*counts)[p] += (*counts)[q];
      (*sums)[p] = static_cast<float>(static_cast<long double>((*sums)[p]) +
                                      (*sums)[q]);
      counts->pop_back();
      sums->pop_back();
    }
  }
  int cursor = 0;
  for (size_t b = 0; b < counts->size(); b++) {
    int count = (*counts)[b];
    if (count >= 2) {
      long double mean = static_cast<long double>((*sums)[b]) / count;
      float first = static_cast<float>(mean - (count - 1) * w * 0.5);
      for (int l = 0; l < count; l++)
        inds[row[cursor + l]].x = static_cast<float>(first + l * w);
    }
    cursor += count;
  }
}

void ps_spread_rows(long double w) {
  std::vector<int> members;
  for (int i = 1; i <= ind_count; i++)
    if (std::isfinite(inds[i].x) && std::isfinite(inds[i].y))
      members.push_back(i);
  std::sort(members.begin(), members.end(), [](int a, int b) {
    if (inds[a].y != inds[b].y) return inds[a].y < inds[b].y;
    return a < b;
  });
  std::vector<float> xs;
  std::vector<int> order, row, counts;
  std::vector<float> sums;
  size_t n = members.size();
  for (size_t first = 0, last; first < n; first = last) {
    for (last = first + 1; last < n && inds[members[last]].y == inds[members[first]].y;)
      last++;
    int size = static_cast<int>(last - first);
    xs.resize(size);
    order.resize(size);
    row.resize(size);
    for (int k = 0; k < size; k++) xs[k] = inds[members[first + k]].x;
    ps_exchange_order(xs.data(), size, order.data());
    for (int k = 0; k < size; k++) row[k] = members[first + order[k]];
    elbow_spread_row(row.data(), size, w, &counts, &sums);
  }
}

void apply_elbow_room(float fraction) {
  float xmin = 0, xmax = 0;
  bool any = false;
  for (int i = 1; i <= ind_count; i++) {
    float x = inds[i].x;
    if (!std::isfinite(x)) continue;
    if (!any || x < xmin) xmin = x;
    if (!any || x > xmax) xmax = x;
    any = true;
  }
  long double range = static_cast<long double>(xmax) - xmin;
  long double w = range > 0 ? range * fraction : 1;
  ps_spread_rows(w);
  place_all_marriage_nodes();
}
