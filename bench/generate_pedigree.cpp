// Pedigree generator for the benchmarks.
#include "generate_pedigree.h"

#include <cstdio>
#include <cstring>
#include <vector>

#include "store/store.h"
#include "support/pedigree_builder.h"

namespace {

// Builds a pedigree generation by generation in the shared store. Each pass may add a founder
// couple, gives the waiting couples one to five children each while room lasts, then marries some
// of those children to form the couples of the next pass. All random choices draw from one state,
// so adding, removing or reordering a draw changes every pedigree that follows from a seed. Rows
// are placed last, because the heights depend on the highest generation reached.
unsigned gen_state = 1;  // xorshift state of the generator

unsigned gen_next() {
  gen_state ^= gen_state << 13;
  gen_state ^= gen_state >> 17;
  gen_state ^= gen_state << 5;
  return gen_state;
}

int gen_below(int n) { return static_cast<int>(gen_next() % static_cast<unsigned>(n)); }

Individual *gen_person(int sex, int generation) {
  Individual *p = new_individual();
  if (p == nil_ind) return p;
  char text[32];
  snprintf(text, sizeof text, "P%d", ind_count);
  p->id = strdup(text);
  p->label = strdup(gen_below(10) == 0 ? "affected" : "");
  p->idx = ind_count;
  p->sex = sex;
  p->generation = generation;
  p->status = STATUS_PRESENT;
  p->father = p->mother = &inds[0];
  p->x = static_cast<float>(gen_below(10000)) / 10000.0f;
  unsigned char shade = static_cast<unsigned char>(gen_below(256));
  p->color[0] = p->color[1] = shade;
  return p;
}

void gen_push_marriage(Individual *s, Marriage *m) {
  test_pedigree::link_spouse(s, m);
  s->degree++;
}

Marriage *gen_marry(Individual *husband, Individual *wife) {
  Marriage *m = new_marriage();
  m->status = STATUS_PRESENT;
  m->father = husband;
  m->mother = wife;
  m->x = (husband->x + wife->x) / 2;
  gen_push_marriage(husband, m);
  gen_push_marriage(wife, m);
  return m;
}

void gen_add_child(Marriage *m, int generation, std::vector<Individual *> *born) {
  Individual *c = gen_person(1 + gen_below(2), generation);
  test_pedigree::child_of(m, c);
  c->degree = 1;
  born->push_back(c);
}

// Marries the people born into one generation: most to spouses from
// outside (new founders), some to each other, a few a second time.
void gen_marry_generation(const std::vector<Individual *> &born, int n_ind,
                          std::vector<Marriage *> *couples) {
  Individual *waiting[3] = {nullptr, nullptr, nullptr};  // by sex
  for (Individual *p : born) {
    // Stopping at n_ind - 1 leaves room for a spouse from outside plus one more person. With n_ind
    // = 10 a spouse is created only while ind_count is at most 8, so marrying never fills the
    // store.
    if (ind_count >= n_ind - 1 || gen_below(10) < 3) continue;
    Individual *other = waiting[3 - p->sex];
    // Sexes are 1 and 2 here, so 3 - sex is the opposite one. Comparing parents keeps siblings
    // from marrying each other.
    if (gen_below(4) == 0 && other && other->parents != p->parents) {
      waiting[3 - p->sex] = nullptr;
    } else {
      // The person waits for a later match but also marries an outsider now, so being matched
      // later gives them a second marriage.
      if (gen_below(4) == 0) waiting[p->sex] = p;
      other = gen_person(3 - p->sex, p->generation);
    }
    int marriages = gen_below(20) == 0 && ind_count < n_ind - 1 ? 2 : 1;
    for (int k = 0; k < marriages; k++) {
      if (k == 1) other = gen_person(3 - p->sex, p->generation);
      couples->push_back(p->sex == SEX_MALE ? gen_marry(p, other) : gen_marry(other, p));
    }
  }
}

void gen_place_rows() {
  for (int i = 1; i <= ind_count; i++)
    if (inds[i].generation > highest_generation) highest_generation = inds[i].generation;
  // With 4 generations, individuals of the first stand at 1 - 0.5/4 = 0.875, their marriages at
  // 0.75 and their children at 0.625.
  float rows = static_cast<float>(highest_generation);
  for (int i = 1; i <= ind_count; i++)
    inds[i].y = 1 - (static_cast<float>(inds[i].generation) - 0.5f) / rows;
  for (int i = 1; i <= mar_count; i++)
    mars[i].y = 1 - static_cast<float>(mars[i].father->generation) / rows;
}

}  // namespace

int generate_pedigree(int n_ind, unsigned seed) {
  if (!allocate_pedigree(n_ind, n_ind, n_ind, 2 * n_ind, n_ind)) return 0;
  // Zero would stay zero through every xorshift step, so seed 0 gives the same pedigree as seed 1.
  gen_state = seed ? seed : 1;
  std::vector<Marriage *> couples;
  for (int generation = 1; ind_count < n_ind; generation++) {
    // A new founder couple now and then, and whenever the families die out.
    if (ind_count > n_ind - 2) {
      gen_person(SEX_UNKNOWN, generation);  // no room for a couple
      continue;
    }
    if (couples.empty() || gen_below(3) == 0) {
      Individual *h = gen_person(SEX_MALE, generation);
      couples.push_back(gen_marry(h, gen_person(SEX_FEMALE, generation)));
    }
    std::vector<Individual *> born;
    for (Marriage *m : couples)
      for (int k = 1 + gen_below(5); k > 0 && ind_count < n_ind; k--)
        gen_add_child(m, generation + 1, &born);
    couples.clear();
    gen_marry_generation(born, n_ind, &couples);
  }
  highest_label = ind_count;
  coordinates_set = 1;
  gen_place_rows();
  count_components();
  return 1;
}
