// Tests of reset_generations and place_by_generation: the worked layouts,
// the founders' rule, and the fast rows against a literal one-by-one
// insertion on random pedigrees, bit for bit.
#include "store/generations.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "store/insertion.h"
#include "store/store.h"
#include "support/pedigree_builder.h"

namespace {

// Checks how generations are assigned and how individuals and marriages are placed in rows on the
// unit square. Small pedigrees have their positions worked out by hand; random and real ones are
// laid out twice from the same start, by a plain reference and by place_by_generation, and
// compared as raw bits together with the printed diagnostics. All of it works on the global store,
// so every test allocates a fresh one before adding people, and parents must be added before their
// children. Between the two layouts the positions and generations have to be put back, because
// both runs change them.
int Add(int idx, int father, int mother, int sex) {
  std::string id = "i" + std::to_string(idx);
  return add_individual(idx, father, mother, sex, 255, 255, 255, id.c_str(), "");
}

// Rounds once from double to float, as a stored position is; expected values must take the same
// steps in the same order to match exactly.
float F(double v) { return static_cast<float>(v); }

// Array indices of the individuals of generation k, left to right.
std::vector<int> Row(int k) {
  std::vector<int> row;
  for (int i = 1; i <= ind_count; i++)
    if (inds[i].generation == k) row.push_back(i);
  // People at the same x keep index order.
  std::stable_sort(row.begin(), row.end(),
                   [](int a, int b) { return inds[a].x < inds[b].x; });
  return row;
}

TEST(PlaceByGeneration, TwoFoundersAndAChild) {
  ASSERT_EQ(1, allocate_pedigree(3, 5, 3, 10, 3));
  ASSERT_EQ(1, Add(1, 0, 0, SEX_MALE));
  ASSERT_EQ(1, Add(2, 0, 0, SEX_FEMALE));
  ASSERT_EQ(1, Add(3, 1, 2, SEX_MALE));
  place_by_generation();
  // With two generations a half row is 0.5 / 2 = 0.25. The only marriage stands at 1 / (1 + 1) =
  // 0.5 across and 1 - 1/2 = 0.5 up, the parents half a row above it and the child half a row
  // below.
  EXPECT_EQ(0.5f, mars[1].x);
  EXPECT_EQ(0.5f, mars[1].y);
  EXPECT_EQ(F(0.5f + 0.25), inds[1].y);
  EXPECT_EQ(F(0.5f + 0.25), inds[2].y);
  // Both parents start from the marriage's x, a tie that index order settles; the row of two is
  // then spread to 1/3 and 2/3.
  EXPECT_EQ(F(1.0 / 3), inds[1].x);
  EXPECT_EQ(F(2.0 / 3), inds[2].x);
  EXPECT_EQ(0.5f, inds[3].x);
  EXPECT_EQ(0.25f, inds[3].y);
  EXPECT_EQ(1, generations_reset);
}

// A1, B1 -> C1; C1 married to the founder D1 -> E1.
void BuildMarriedInFounder() {
  ASSERT_EQ(1, allocate_pedigree(5, 5, 5, 10, 5));
  ASSERT_EQ(1, Add(1, 0, 0, SEX_MALE));
  ASSERT_EQ(1, Add(2, 0, 0, SEX_FEMALE));
  ASSERT_EQ(1, Add(3, 1, 2, SEX_MALE));
  ASSERT_EQ(1, Add(4, 0, 0, SEX_FEMALE));
  ASSERT_EQ(1, Add(5, 3, 4, SEX_MALE));
}

TEST(PlaceByGeneration, MarriedInFounderStandsBeforeItsSpouse) {
  BuildMarriedInFounder();
  place_by_generation();
  // Entry 0 is a filler, so that gens[i] belongs to inds[i]. D1 came in with generation 1 and is
  // pulled down to 2, just above its child E1.
  const int gens[] = {0, 1, 1, 2, 2, 3};
  for (int i = 1; i <= 5; i++) EXPECT_EQ(gens[i], inds[i].generation) << i;
  // Three generations give a half row of 1/6, so the first marriage lies at 2/3 and the second at
  // 1/3.
  const double h = 0.5 / 3;
  float m1y = F(1 - 1.0 / 3);
  EXPECT_EQ(m1y, mars[1].y);
  EXPECT_EQ(0.5f, mars[1].x);
  EXPECT_EQ(F(m1y + h), inds[1].y);
  EXPECT_EQ(F(1.0 / 3), inds[1].x);
  EXPECT_EQ(F(2.0 / 3), inds[2].x);
  // Row 2: D1 then C1.
  EXPECT_EQ(F(1 * (1.0 / 3)), inds[4].x);
  EXPECT_EQ(F(2 * (1.0 / 3)), inds[3].x);
  EXPECT_EQ(F(m1y - h), inds[3].y);
  // A founder has no parents' marriage to hang from, so its y comes from the row number. C1's y
  // comes from the already rounded m1y, and the two may differ in the last bit.
  EXPECT_EQ(F(1 - 2.0 / 3 + h), inds[4].y);
  // The sum is formed in double and rounded once, as in the layout: (2/3 + 1/3) * 0.5 is about
  // 0.5.
  float m2x = F((static_cast<double>(inds[3].x) + inds[4].x) * 0.5);
  EXPECT_EQ(m2x, mars[2].x);
  EXPECT_EQ(F(1 - 2.0 / 3), mars[2].y);
  EXPECT_EQ(0.5f, inds[5].x);
  EXPECT_EQ(F(mars[2].y - h), inds[5].y);
}

// Nobody is left at y = 0, below the drawing: each stands on row 1.
TEST(PlaceByGeneration, ListWithoutParentsSpreadsOneRow) {
  ASSERT_EQ(1, allocate_pedigree(3, 5, 3, 10, 3));
  for (int i = 1; i <= 3; i++) ASSERT_EQ(1, Add(i, 0, 0, SEX_UNKNOWN));
  testing::internal::CaptureStdout();
  place_by_generation();
  std::string line = "ind of gen 0 has no marriage in level 1!!!\n";
  EXPECT_EQ(line + line + line, testing::internal::GetCapturedStdout());
  for (int i = 1; i <= 3; i++) {
    // A single generation makes half a row 0.5, hence y = 1 - 0.5. All three start at x = 0, so
    // index order spreads them to 0.25, 0.5 and 0.75.
    EXPECT_EQ(0.5f, inds[i].y);
    EXPECT_EQ(F(i / 4.0), inds[i].x);
  }
}

TEST(PlaceByGeneration, ChildrenFollowTheirParentsNodeThenIndexOrder) {
  ASSERT_EQ(1, allocate_pedigree(7, 5, 7, 10, 7));
  for (int i = 1; i <= 4; i++) ASSERT_EQ(1, Add(i, 0, 0, i % 2 ? SEX_MALE : SEX_FEMALE));
  ASSERT_EQ(1, Add(5, 3, 4, SEX_MALE));  // first marriage: (3, 4) on the left
  ASSERT_EQ(1, Add(6, 1, 2, SEX_MALE));
  ASSERT_EQ(1, Add(7, 3, 4, SEX_MALE));
  place_by_generation();
  // The marriage of 3 and 4 was made first and stands at 1/3, that of 1 and 2 at 2/3. Children 5
  // and 7 share the x of 1/3 and stay in index order ahead of 6.
  EXPECT_EQ((std::vector<int>{5, 7, 6}), Row(2));
  EXPECT_EQ(F(1 * 0.25), inds[5].x);
  EXPECT_EQ(F(2 * 0.25), inds[7].x);
  EXPECT_EQ(F(3 * 0.25), inds[6].x);
}

// P1, P2 -> Q; Q + R -> D; A, B -> C; C + X -> E; D + X -> F. X's latest
// partner D stands in row 3, so X goes to the end of row 2; R stands
// before its partner Q.
TEST(PlaceByGeneration, FounderWithTwoPartnersFollowsItsLatestMarriage) {
  ASSERT_EQ(1, allocate_pedigree(11, 10, 11, 20, 11));
  ASSERT_EQ(1, Add(1, 0, 0, SEX_MALE));
  ASSERT_EQ(1, Add(2, 0, 0, SEX_FEMALE));
  ASSERT_EQ(1, Add(3, 1, 2, SEX_MALE));   // Q
  ASSERT_EQ(1, Add(4, 0, 0, SEX_FEMALE)); // R
  ASSERT_EQ(1, Add(5, 3, 4, SEX_MALE));   // D
  ASSERT_EQ(1, Add(6, 0, 0, SEX_MALE));
  ASSERT_EQ(1, Add(7, 0, 0, SEX_FEMALE));
  ASSERT_EQ(1, Add(8, 6, 7, SEX_MALE));   // C
  ASSERT_EQ(1, Add(9, 0, 0, SEX_FEMALE)); // X
  ASSERT_EQ(1, Add(10, 8, 9, SEX_MALE));  // E
  ASSERT_EQ(1, Add(11, 5, 9, SEX_MALE));  // F
  place_by_generation();
  // X's children E and F have generations 3 and 4, and the smaller one sets X to 3 - 1 = 2,
  // although its partner D is in 3.
  EXPECT_EQ(2, inds[9].generation);
  EXPECT_EQ(3, inds[5].generation);
  // The children Q and C are placed first, by their parents' x. Then R goes in before Q, and X,
  // whose partner D is not in this row, goes to the end.
  EXPECT_EQ((std::vector<int>{4, 3, 8, 9}), Row(2));
  for (int r = 1; r <= 4; r++) EXPECT_EQ(F(r * 0.2), inds[Row(2)[r - 1]].x);

  // Latest partner in the same row: X stands just before it.
  ASSERT_EQ(1, allocate_pedigree(9, 10, 9, 20, 9));
  for (int i = 1; i <= 2; i++) ASSERT_EQ(1, Add(i, 0, 0, i % 2 ? SEX_MALE : SEX_FEMALE));
  ASSERT_EQ(1, Add(3, 1, 2, SEX_MALE));  // C
  // The sexes swap here because the even index 4 is to be the father.
  for (int i = 4; i <= 5; i++) ASSERT_EQ(1, Add(i, 0, 0, i % 2 ? SEX_FEMALE : SEX_MALE));
  ASSERT_EQ(1, Add(6, 4, 5, SEX_MALE));   // D
  ASSERT_EQ(1, Add(7, 0, 0, SEX_FEMALE)); // X
  ASSERT_EQ(1, Add(8, 3, 7, SEX_MALE));
  // This marriage becomes the first in X's list, so D and not C decides where X stands.
  ASSERT_EQ(1, Add(9, 6, 7, SEX_MALE));
  place_by_generation();
  EXPECT_EQ((std::vector<int>{3, 7, 6}), Row(2));
}

TEST(PlaceByGeneration, FounderOutsideItsOwnMarriageIsReported) {
  BuildMarriedInFounder();
  // Only the marriage's pointer changes; the marriage stays in D1's own list, where the row layout
  // still finds it.
  mars[2].mother = &inds[2];  // D1's marriage now names B1 as the wife
  testing::internal::CaptureStdout();
  place_by_generation();
  EXPECT_EQ("ind is not a spouse in its own marriage!",
            testing::internal::GetCapturedStdout());
  // D1 matches neither spouse, so the father C1 is taken as its partner and D1 still stands just
  // before him.
  EXPECT_EQ((std::vector<int>{4, 3}), Row(2));
}

TEST(PlaceByGeneration, MarriagesOfTheLastLevelStayWhereTheyAre) {
  ASSERT_EQ(1, allocate_pedigree(4, 5, 4, 10, 4));
  ASSERT_EQ(1, Add(1, 0, 0, SEX_MALE));
  ASSERT_EQ(1, Add(2, 0, 0, SEX_FEMALE));
  ASSERT_EQ(1, Add(3, 1, 2, SEX_MALE));
  ASSERT_EQ(1, Add(4, 1, 2, SEX_FEMALE));
  Marriage *last = new_marriage();  // level 2 = G, in nobody's list
  last->father = &inds[3];
  last->mother = &inds[4];
  // A position that no rule would produce, so that a marriage moved by mistake shows up.
  last->x = last->y = 0.125f;
  place_by_generation();
  EXPECT_EQ(0.125f, last->x);
  EXPECT_EQ(0.125f, last->y);
  EXPECT_EQ(0.5f, mars[1].x);
}

TEST(PlaceByGeneration, NoGenerationsPlaceNothing) {
  ASSERT_EQ(1, allocate_pedigree(2, 2, 2, 4, 2));
  place_by_generation();
  EXPECT_EQ(1, generations_reset);
  ASSERT_EQ(1, Add(1, 0, 0, SEX_MALE));
  inds[1].x = 0.3f;
  inds[1].y = 0.7f;
  // A forced 0 must end the layout before any row is built, even with a person in the store whose
  // position could be overwritten.
  highest_generation = 0;
  testing::internal::CaptureStdout();
  place_by_generation();
  EXPECT_EQ("", testing::internal::GetCapturedStdout());
  EXPECT_EQ(0.3f, inds[1].x);
  EXPECT_EQ(0.7f, inds[1].y);
}

// Marriage of f and mo with the given children, linked by hand.
void LinkFamily(Individual *f, Individual *mo, std::vector<Individual *> kids) {
  Marriage *m = test_pedigree::link_marriage(f, mo);
  for (Individual *k : kids) test_pedigree::link_child(m, k);
}

TEST(ResetGenerations, ParentEndsAboveItsHighestChild) {
  ASSERT_EQ(1, allocate_pedigree(6, 4, 6, 8, 6));
  for (int i = 1; i <= 5; i++) new_individual();
  // The numbers are set by hand and need not fit together: individual 1 has to rise from 1 to 3
  // and individual 5 to fall from 7 to 3, while the childless 3 keeps its 6.
  inds[3].generation = 6;
  inds[4].generation = 4;
  inds[5].generation = 7;
  LinkFamily(&inds[1], &inds[2], {&inds[3]});
  LinkFamily(&inds[1], &inds[5], {&inds[4]});
  inds[1].generation = inds[2].generation = 1;
  reset_generations();
  // The smallest child generation over all marriages counts: min(6, 4) - 1 = 3.
  EXPECT_EQ(3, inds[1].generation);  // children of 6 and 4
  EXPECT_EQ(5, inds[2].generation);
  EXPECT_EQ(3, inds[5].generation);
  EXPECT_EQ(6, inds[3].generation);
  EXPECT_EQ(1, generations_reset);
}

TEST(ResetGenerations, MarriageWithoutChildrenGivesNinetyNine) {
  ASSERT_EQ(1, allocate_pedigree(3, 2, 2, 4, 3));
  for (int i = 1; i <= 3; i++) new_individual();
  for (int i = 1; i <= 3; i++) inds[i].generation = 2;
  LinkFamily(&inds[1], &inds[2], {});
  reset_generations();
  // With a marriage but no child to take a minimum from, both spouses end at 99; individual 3 has
  // no marriage at all and keeps its 2.
  EXPECT_EQ(99, inds[1].generation);
  EXPECT_EQ(99, inds[2].generation);
  EXPECT_EQ(2, inds[3].generation);
}

// A line of 150 generations, a founder married in at every step.
TEST(ResetGenerations, DeepPedigreeKeepsEveryGeneration) {
  // Well above the 99 given to childless couples, so a ceiling at that value would show from the
  // hundredth generation on.
  const int depth = 150;
  ASSERT_EQ(1, allocate_pedigree(2 * depth, depth, 2 * depth, 2 * depth, 2 * depth));
  ASSERT_EQ(1, Add(1, 0, 0, SEX_MALE));
  for (int k = 2; k <= depth; k++) {
    // Odd indices form the line and even ones the wives: for k = 3 the founder is 4, and 5 is the
    // child of 3 and 4.
    ASSERT_EQ(1, Add(2 * k - 2, 0, 0, SEX_FEMALE));
    ASSERT_EQ(1, Add(2 * k - 1, 2 * k - 3, 2 * k - 2, SEX_MALE));
  }
  place_by_generation();
  ASSERT_EQ(depth, highest_generation);
  for (int k = 1; k <= depth; k++) {
    Individual *line = ind_by_idx[2 * k - 1];
    EXPECT_EQ(k, line->generation);
    if (k < depth) {
      EXPECT_EQ(k, ind_by_idx[2 * k]->generation);
    }
    // Only near equality is asked for, because a y below the first row derives from a marriage's y
    // that was already rounded to float. Generation 1 expects 1 - 0.5/150.
    EXPECT_NEAR(1 - (k - 0.5) / depth, line->y, 1e-6) << k;
  }
}

// ---- The row layout exactly as first described: one individual at a
// time inserted into shifting rows, every row a scan of the whole store.

int ReferenceLevel(const Marriage *m) {
  // A marriage belongs to the row of its lower spouse, so both spouses have their final x before
  // it is centred between them.
  return std::max(m->father->generation, m->mother->generation);
}

void ReferenceInsertByX(std::vector<int> &row, int i) {
  // Inserts before the first larger x, so ties stay in the order of arrival. A NaN compares false
  // both ways: it goes to the end itself and is stepped over by later ones, so a row holding one
  // depends on the order of insertion.
  auto at = std::find_if(row.begin(), row.end(),
                         [i](int e) { return inds[e].x > inds[i].x; });
  row.insert(at, i);
}

void ReferenceRowOne(int G, std::vector<char> &placed) {
  double h = 0.5 / G;
  std::vector<int> row;
  for (int i = 1; i <= ind_count; i++) {
    // Each individual gathers its marriages of level 1 and is drawn to their mean x, half a row
    // above the highest of them.
    if (inds[i].generation != 1) continue;
    int L = 0;
    double S = 0, ymax = 0;
    for (MarListNode *c = inds[i].marriages; c; c = c->next) {
      if (ReferenceLevel(c->mar) != 1) continue;
      L++;
      S += c->mar->x;
      ymax = std::max<double>(ymax, c->mar->y);
    }
    if (L > 0) {
      inds[i].x = F(S / L);
      inds[i].y = F(ymax + h);
    } else {
      printf("ind of gen 0 has no marriage in level 1!!!\n");
      // Here x is left alone, so the position from before the layout decides the place in the row.
      // This is why both layouts must begin from identical positions.
      inds[i].y = F(1 - h);
    }
    ReferenceInsertByX(row, i);
    placed[i] = 1;
  }
  // The even spacing waits until the row is complete, since the insertions above compare the x
  // values it overwrites.
  for (size_t r = 1; r <= row.size(); r++)
    inds[row[r - 1]].x = F(static_cast<double>(r) / (row.size() + 1));
}

void ReferenceRow(int G, int k, std::vector<char> &placed) {
  double h = 0.5 / G;
  std::vector<int> row;
  // Individuals with parents go first, because the founders in the second loop look for their
  // partner in the finished row.
  for (int i = 1; i <= ind_count; i++) {
    if (placed[i] || inds[i].generation != k || inds[i].parents == nil_mar) continue;
    inds[i].x = inds[i].parents->x;
    inds[i].y = F(inds[i].parents->y - h);
    ReferenceInsertByX(row, i);
    placed[i] = 1;
  }
  for (int i = 1; i <= ind_count; i++) {
    if (placed[i] || inds[i].generation != k || inds[i].parents != nil_mar) continue;
    // The head of the list is the latest marriage. It is read unchecked, so a founder in this row
    // must have at least one.
    Marriage *m = inds[i].marriages->mar;
    if (inds[i].idx != m->father->idx && inds[i].idx != m->mother->idx)
      printf("ind is not a spouse in its own marriage!");
    // Whoever is not the father by idx gets the father as partner, which also covers the reported
    // case of matching neither.
    Individual *spouse = inds[i].idx == m->father->idx ? m->mother : m->father;
    // Partners are matched by idx, not address, so with repeated idx values the first match from
    // the left wins. Without a match the search ends at row.end() and the founder is appended.
    auto at = std::find_if(row.begin(), row.end(),
                           [spouse](int e) { return inds[e].idx == spouse->idx; });
    row.insert(at, i);
    inds[i].y = F(1 - static_cast<double>(k) / G + h);
    placed[i] = 1;
  }
  // Multiplies by the rounded 1 / (n + 1) where row 1 divides directly. The two can differ in the
  // last bit, so they must not be unified while bits are compared.
  for (size_t r = 1; r <= row.size(); r++)
    inds[row[r - 1]].x = F(r * (1.0 / (row.size() + 1)));
}

void ReferencePlaceByGeneration() {
  reset_generations();
  int G = highest_generation;
  if (G == 0) return;
  // One entry more than there are people or marriages, as indices start at 1; all begin as not
  // placed.
  std::vector<char> ind_placed(ind_count + 1), mar_placed(mar_count + 1);
  std::vector<int> level_one;
  for (int i = 1; i <= mar_count; i++) {
    if (ReferenceLevel(&mars[i]) != 1) continue;
    level_one.push_back(i);
    mars[i].y = F(1 - 1.0 / G);
    mar_placed[i] = 1;
  }
  // Marriages of level 1 are spread in index order before any person is placed, because row 1
  // takes its x from them.
  for (size_t t = 1; t <= level_one.size(); t++)
    mars[level_one[t - 1]].x = F(static_cast<double>(t) / (level_one.size() + 1));
  ReferenceRowOne(G, ind_placed);
  for (int k = 2; k <= G; k++) {
    ReferenceRow(G, k, ind_placed);
    // Marriages whose lower spouse is in the last row are never moved.
    if (k == G) break;
    for (int i = 1; i <= mar_count; i++) {
      if (mar_placed[i] || ReferenceLevel(&mars[i]) != k) continue;
      // Row k is already spaced out, so these are the final x values of both spouses, and the
      // children in row k + 1 will start from this point.
      mars[i].x = F((static_cast<double>(mars[i].father->x) + mars[i].mother->x) * 0.5);
      mars[i].y = F(1 - static_cast<double>(k) / G);
      mar_placed[i] = 1;
    }
  }
}

// A random pedigree in insertion order: founders, children of recent
// couples, and now and then a partner from far back (consanguinity,
// generations pulled down).
void BuildRandomPedigree(int n, std::mt19937 &rng) {
  ASSERT_EQ(1, allocate_pedigree(n, n, n, 2 * n, n));
  std::vector<int> sex(n + 1, 0);
  std::vector<std::pair<int, int>> couples;
  auto pick = [&](int i, int not_sex, int other) {
    for (int tries = 0; tries < 12; tries++) {
      // One draw in five reaches back over everybody, the others over the last 12 at most. For i =
      // 20 a near draw gives j from 8 to 19.
      int span = rng() % 5 == 0 ? i - 1 : std::min(i - 1, 12);
      int j = i - 1 - static_cast<int>(rng() % span);
      if (j >= 1 && sex[j] != not_sex && j != other) return j;
    }
    return 0;
  };
  for (int i = 1; i <= n; i++) {
    // Of 100 values, those under 40 repeat one of the last six couples, if there is one, those
    // under 75 try a new couple, and the rest make founders. The first three are founders too, so
    // that pick has a span to draw from.
    int r = rng() % 100, f = 0, m = 0;
    if (i > 3 && r < 40 && !couples.empty()) {
      size_t back = rng() % std::min<size_t>(couples.size(), 6);
      f = couples[couples.size() - 1 - back].first;
      m = couples[couples.size() - 1 - back].second;
    } else if (i > 3 && r < 75) {
      f = pick(i, SEX_FEMALE, 0);
      m = f ? pick(i, SEX_MALE, f) : 0;
      // Insertion refuses a single known parent, so a failed search for the mother drops the
      // father as well.
      if (m == 0) f = 0;
      else couples.push_back({f, m});
    }
    int s = static_cast<int>(rng() % 3);
    ASSERT_EQ(1, Add(i, f, m, s)) << i;
    sex[i] = s;
    // Follows the store, where a parent of unknown sex takes the sex of its role; without this a
    // later pick could offer the same person for the other role and be refused.
    if (f) sex[f] = SEX_MALE, sex[m] = SEX_FEMALE;
  }
}

struct Layout {
  std::vector<uint32_t> bits;  // every x and y, as stored
  std::vector<int> gens;
  std::string out;             // the diagnostics on stdout
};

uint32_t Bits(float v) {
  uint32_t b;
  // Comparing bits makes a NaN equal to itself and tells -0.0 from 0.0.
  memcpy(&b, &v, sizeof b);
  return b;
}

Layout Take(const std::string &out) {
  Layout l{{}, {}, out};
  // Restore reads the bits back in this same order, x then y, individuals before marriages, so the
  // two have to change together.
  for (int i = 1; i <= ind_count; i++) {
    l.bits.push_back(Bits(inds[i].x));
    l.bits.push_back(Bits(inds[i].y));
    l.gens.push_back(inds[i].generation);
  }
  for (int i = 1; i <= mar_count; i++) {
    l.bits.push_back(Bits(mars[i].x));
    l.bits.push_back(Bits(mars[i].y));
  }
  return l;
}

void Restore(const Layout &l) {
  size_t b = 0;
  for (int i = 1; i <= ind_count; i++) {
    memcpy(&inds[i].x, &l.bits[b++], sizeof(float));
    memcpy(&inds[i].y, &l.bits[b++], sizeof(float));
    // gens holds no entry for individual 0, hence the shift by one.
    inds[i].generation = l.gens[i - 1];
  }
  for (int i = 1; i <= mar_count; i++) {
    memcpy(&mars[i].x, &l.bits[b++], sizeof(float));
    memcpy(&mars[i].y, &l.bits[b++], sizeof(float));
  }
}

// Lays the store out by the reference, then from the same start by
// place_by_generation: each layout with what it printed.
void LayOutBothWays(Layout *expected, Layout *got) {
  // Taken before either run, since the reference overwrites positions and generations that the
  // second run must find unchanged.
  Layout before = Take("");
  testing::internal::CaptureStdout();
  ReferencePlaceByGeneration();
  *expected = Take(testing::internal::GetCapturedStdout());
  Restore(before);
  testing::internal::CaptureStdout();
  place_by_generation();
  *got = Take(testing::internal::GetCapturedStdout());
}

// Odd starting states: old positions with ties, NaNs, repeated idx.
void Disturb(int variant, std::mt19937 &rng) {
  // The variants build on each other: 0 changes nothing, 1 sets old x values, 2 adds NaNs and 3
  // repeated idx values as well.
  for (int i = 1; i <= ind_count; i++) {
    // Only five values, 0 to 1 in quarters, so ties are frequent. They matter for people of row 1
    // without a marriage in level 1, who are sorted by their old x.
    if (variant >= 1) inds[i].x = F((rng() % 5) / 4.0);
    if (variant >= 2 && rng() % 9 == 0) inds[i].x = NAN;
    // Only the field changes, not the index table; it exercises the search for a partner by idx.
    if (variant >= 3 && rng() % 7 == 0) inds[i].idx = inds[1 + rng() % ind_count].idx;
  }
  for (int i = 1; i <= mar_count; i++)
    if (variant >= 2 && rng() % 11 == 0) mars[i].x = NAN;
}

TEST(PlaceByGeneration, SameBitsAsOneByOneInsertionOnRandomPedigrees) {
  // A fixed seed gives the same pedigrees on every run, so a reported trial number can be
  // reproduced.
  std::mt19937 rng(20261227);
  for (int trial = 0; trial < 240; trial++) {
    int n = 5 + static_cast<int>(rng() % 300);
    BuildRandomPedigree(n, rng);
    // The four variants take turns, 60 trials each.
    Disturb(trial % 4, rng);
    Layout expected, got;
    LayOutBothWays(&expected, &got);
    // Generations are compared first, because a difference there would also shift the positions
    // and hide the cause.
    ASSERT_EQ(expected.gens, got.gens) << "trial " << trial;
    ASSERT_EQ(expected.out, got.out) << "trial " << trial;
    ASSERT_EQ(expected.bits, got.bits) << "trial " << trial << " n " << n;
  }
}

}  // namespace

namespace {

// A real pedigree list (famid, name, father, mother, ...) in parents-first
// order, unlisted parents added as founders, built by add_individual with
// the sexes left to the parents' roles. False when it cannot be built.
struct RealEntry {
  std::string key, father, mother;
};

bool ReadRealList(const std::string &path, std::vector<RealEntry> &list) {
  FILE *fp = fopen(path.c_str(), "r");
  if (!fp) return false;
  char line[4096];
  bool header = true;
  while (fgets(line, sizeof line, fp)) {
    if (header) { header = false; continue; }
    // Starts with one empty column and opens another at each tab, so empty fields keep their
    // place: "a", tab, tab, "b" gives three columns.
    std::vector<std::string> col(1);
    for (char *p = line; *p && *p != '\n' && *p != '\r'; p++)
      if (*p == '\t') col.emplace_back(); else col.back() += *p;
    if (col.size() < 4) continue;
    // The family is part of the key, so the same name in two families means two people. An unknown
    // parent stays a plain "0" in every family.
    auto key = [&](const std::string &n) { return n == "0" ? n : col[0] + "\t" + n; };
    list.push_back({key(col[1]), key(col[2]), key(col[3])});
  }
  fclose(fp);
  return true;
}

bool BuildRealPedigree(const std::vector<RealEntry> &list) {
  std::map<std::string, int> at;  // key -> position in list
  // emplace keeps the first entry when a key is listed twice.
  for (size_t i = 0; i < list.size(); i++) at.emplace(list[i].key, static_cast<int>(i));
  std::map<std::string, int> idx{{"0", 0}};
  std::vector<std::pair<std::string, int>> order;  // key, list position or -1
  std::map<std::string, int> state;                 // 1 open, 2 done
  for (const RealEntry &e : list) {
    // A depth-first walk with its own stack, so long lines of descent do not deepen the call
    // stack. A key is opened on the first visit and appended on the second, when its parents are
    // done: a child C of F and M comes out as F, M, C.
    std::vector<std::string> stack{e.key};
    while (!stack.empty()) {
      std::string k = stack.back();
      if (k == "0" || state[k] == 2) { stack.pop_back(); continue; }
      auto it = at.find(k);
      if (state[k] == 1 || it == at.end()) {
        state[k] = 2;
        // Parents without a line of their own are appended at once, with -1 marking them as
        // founders.
        order.push_back({k, it == at.end() ? -1 : it->second});
        stack.pop_back();
        continue;
      }
      state[k] = 1;
      // The mother is pushed first, so the father is on top and comes out before her. An open
      // parent is still waiting for this very person, which means a cycle.
      for (const std::string *p : {&list[it->second].mother, &list[it->second].father})
        if (*p != "0" && state[*p] == 1) return false;  // own ancestor
        else if (*p != "0" && state[*p] == 0) stack.push_back(*p);
    }
  }
  int n = static_cast<int>(order.size());
  if (allocate_pedigree(n, n, n, 2 * n, n) != 1) return false;
  // C++17 evaluates the right side first, so with "0" already in the map the keys get 1, 2, 3 and
  // so on, in the order of insertion.
  for (const auto &o : order) idx[o.first] = static_cast<int>(idx.size());
  testing::internal::CaptureStderr();  // a refusal's diagnostic
  bool built = true;
  for (const auto &o : order) {
    int f = 0, m = 0;
    if (o.second >= 0) {
      f = idx.count(list[o.second].father) ? idx[list[o.second].father] : 0;
      m = idx.count(list[o.second].mother) ? idx[list[o.second].mother] : 0;
    }
    // A refusal, for instance of a person with just one known parent, gives up the whole list. The
    // loop is left by break, not return, so that the capture of stderr is ended below.
    if (!add_individual(idx[o.first], f, m, SEX_UNKNOWN, 255, 255, 255,
                        o.first.c_str(), "")) {
      built = false;
      break;
    }
  }
  testing::internal::GetCapturedStderr();
  return built;
}

TEST(PlaceByGeneration, SameBitsAsOneByOneInsertionOnRealPedigrees) {
  std::string dir = QUILMARK_SHARED_DATA;
  std::vector<std::string> files;
  if (FILE *ls = popen(("ls " + dir + "/*.tsv 2>/dev/null").c_str(), "r")) {
    char name[1024];
    while (fgets(name, sizeof name, ls)) {
      files.push_back(name);
      // Removes the newline that fgets leaves at the end of the name.
      files.back().pop_back();
    }
    pclose(ls);
  }
  if (files.empty()) GTEST_SKIP() << "no real pedigrees in " << dir;
  int compared = 0;
  for (const std::string &file : files) {
    std::vector<RealEntry> list;
    // Lists that cannot be read or built are passed over; the count at the end makes sure that not
    // all of them were.
    if (!ReadRealList(file, list) || !BuildRealPedigree(list)) continue;
    Layout expected, got;
    LayOutBothWays(&expected, &got);
    EXPECT_EQ(expected.out, got.out) << file;
    EXPECT_EQ(expected.bits, got.bits) << file;
    // Real lists hold many people with neither parents nor children:
    // they too must stand inside the drawing.
    for (int i = 1; i <= ind_count; i++)
      ASSERT_TRUE(inds[i].y > 0 && inds[i].y < 1) << file << " individual " << i;
    compared++;
  }
  EXPECT_GT(compared, 0);
  printf("compared the rows of %d of %zu real pedigrees\n", compared, files.size());
}

}  // namespace
