// Tests of the name checks and the parent-first ordering, against a
// literal form of the exchange algorithm on random lists.
#include "textimport/text_checks.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <random>
#include <string>
#include <vector>

namespace {

struct Line {
  std::string name, father, mother;
};

std::vector<TextEntry> Entries(const std::vector<Line> &lines) {
  std::vector<TextEntry> e(lines.size());
  for (size_t i = 0; i < lines.size(); i++)
    e[i].set(lines[i].name.c_str(), lines[i].father.c_str(),
             lines[i].mother.c_str(), static_cast<int>(i), 0, "");
  return e;
}

std::vector<std::string> Names(const std::vector<TextEntry> &e) {
  std::vector<std::string> out;
  for (const TextEntry &x : e) out.push_back(x.name);
  return out;
}

// The checks and the ordering as first written: every pair of names, a
// rescan after each exchange, exchanges by copying through a temporary.
int LiteralOrder(int count, TextEntry *e, std::string *error) {
  char buf[300];
  for (int i = 0; i < count; i++)
    if (!strcmp(e[i].name, e[i].father) || !strcmp(e[i].name, e[i].mother)) {
      snprintf(buf, sizeof buf, "ERROR: '%s' cannot be its own parent.", e[i].name);
      *error = buf;
      return 0;
    }
  for (int i = 0; i < count; i++)
    for (int j = i + 1; j < count; j++)
      if (!strcmp(e[i].name, e[j].name)) {
        snprintf(buf, sizeof buf, "ERROR: '%s' is not unique.", e[i].name);
        *error = buf;
        return 0;
      }
  TextEntry temp;
  for (int i = 0; i < count - 1; i++) {
    int budget = 2 * (count - i);
    for (int j = i + 1; j < count; j++) {
      if (strcmp(e[i].father, e[j].name) && strcmp(e[i].mother, e[j].name))
        continue;
      if (budget == 0) {
        snprintf(buf, sizeof buf, "ERROR: '%s' cannot be its own ancestor.",
                 e[j].name);
        *error = buf;
        return 0;
      }
      budget--;
      temp.set(e[j].name, e[j].father, e[j].mother, e[j].sex, e[j].affection, e[j].label);
      e[j].set(e[i].name, e[i].father, e[i].mother, e[i].sex, e[i].affection, e[i].label);
      e[i].set(temp.name, temp.father, temp.mother, temp.sex, temp.affection, temp.label);
      j = i;
    }
  }
  return 1;
}

TEST(TextChecks, ParentsMoveBeforeTheirChildrenNearestFirst) {
  struct Case {
    std::vector<Line> in;
    std::vector<std::string> out;
  } cases[] = {
      {{}, {}},
      {{{"A", "0", "0"}}, {"A"}},
      {{{"K", "F", "M"}, {"N", "0", "0"}, {"F", "0", "0"}, {"M", "0", "0"}},
       {"F", "N", "M", "K"}},
      {{{"K", "F", "M"}, {"F", "0", "0"}, {"M", "0", "0"}}, {"F", "M", "K"}},
      {{{"F", "0", "0"}, {"M", "0", "0"}, {"K", "F", "M"}}, {"F", "M", "K"}},
      // The nearer parent moves first, mother or father.
      {{{"K", "F", "M"}, {"M", "0", "0"}, {"F", "0", "0"}}, {"M", "F", "K"}},
      // An entry named 0 is the parent of every "0".
      {{{"A", "0", "0"}, {"0", "X", "Y"}}, {"0", "A"}},
  };
  for (const Case &c : cases) {
    std::vector<TextEntry> e = Entries(c.in);
    std::string error;
    ASSERT_EQ(1, order_text_entries(static_cast<int>(e.size()), e.data(), &error)) << error;
    EXPECT_EQ(c.out, Names(e));
    EXPECT_EQ("", error);
  }
}

TEST(TextChecks, Errors) {
  struct Case {
    std::vector<Line> in;
    const char *message;
  } cases[] = {
      {{{"A", "A", "0"}}, "ERROR: 'A' cannot be its own parent."},
      {{{"A", "0", "A"}}, "ERROR: 'A' cannot be its own parent."},
      {{{"0", "0", "0"}}, "ERROR: '0' cannot be its own parent."},
      // Own parent is tested before uniqueness, wherever it stands.
      {{{"D", "0", "0"}, {"D", "0", "0"}, {"B", "0", "0"}, {"C", "C", "0"}},
       "ERROR: 'C' cannot be its own parent."},
      // The first name that occurs again further down.
      {{{"X", "0", "0"}, {"Y", "0", "0"}, {"Y", "0", "0"}, {"X", "0", "0"}},
       "ERROR: 'X' is not unique."},
      {{{"A", "B", "0"}, {"B", "A", "0"}}, "ERROR: 'B' cannot be its own ancestor."},
  };
  for (const Case &c : cases) {
    std::vector<TextEntry> e = Entries(c.in);
    std::string error;
    EXPECT_EQ(0, order_text_entries(static_cast<int>(e.size()), e.data(), &error));
    EXPECT_EQ(c.message, error);
  }
  std::vector<TextEntry> e = Entries({{"A", "0", "0"}, {"A", "0", "0"}});
  std::string error;
  EXPECT_EQ(0, check_text_entries(2, e.data(), &error));
  EXPECT_EQ("ERROR: 'A' is not unique.", error);
}

// A random list: generations of individuals with parents among earlier
// ones, shuffled, sometimes with unlisted parents, "0" words, a repeated
// name, an own parent or a cycle.
std::vector<Line> RandomList(std::mt19937 *rng, bool large) {
  std::uniform_int_distribution<int> size(1, large ? 300 : 40), pct(0, 99);
  int n = size(*rng);
  std::vector<Line> lines;
  for (int i = 0; i < n; i++) {
    Line l{"i" + std::to_string(i), "0", "0"};
    if (i > 1 && pct(*rng) < 70) {
      std::uniform_int_distribution<int> earlier(0, i - 1);
      l.father = "i" + std::to_string(earlier(*rng));
      l.mother = pct(*rng) < 10 ? "u" + std::to_string(i) : "i" + std::to_string(earlier(*rng));
    }
    if (pct(*rng) < 3) l.mother = l.father;  // one parent in both roles
    lines.push_back(l);
  }
  if (pct(*rng) < 5) lines[0].name = "0";  // the parent of every "0"
  std::shuffle(lines.begin(), lines.end(), *rng);
  int fault = pct(*rng);
  std::uniform_int_distribution<int> any(0, n - 1);
  if (fault < 15) {  // a cycle: an ancestor takes a descendant as parent
    Line *child = &lines[any(*rng)];
    std::string up = child->father;
    for (int steps = pct(*rng) % 4; steps > 0; steps--)
      for (Line &m : lines)
        if (m.name == up && m.father != "0") {
          up = m.father;
          break;
        }
    for (Line &m : lines)
      if (m.name == up) m.mother = child->name;
  } else if (fault < 20) {
    lines[any(*rng)].name = lines[any(*rng)].name;
  } else if (fault < 23) {
    Line &l = lines[any(*rng)];
    l.father = l.name;
  }
  return lines;
}

TEST(TextChecks, SameResultAsTheLiteralAlgorithm) {
  std::mt19937 rng(20261227);
  int cycles = 0, failures = 0;
  for (int round = 0; round < 3000; round++) {
    std::vector<Line> lines = RandomList(&rng, round % 10 == 0);
    std::vector<TextEntry> fast = Entries(lines), slow = Entries(lines);
    int n = static_cast<int>(lines.size());
    std::string fast_error, slow_error;
    int fast_ok = order_text_entries(n, fast.data(), &fast_error);
    int slow_ok = LiteralOrder(n, slow.data(), &slow_error);
    ASSERT_EQ(slow_ok, fast_ok) << round;
    ASSERT_EQ(slow_error, fast_error) << round;
    if (!slow_ok) {
      failures++;
      cycles += slow_error.find("ancestor") != std::string::npos;
      continue;
    }
    ASSERT_EQ(Names(slow), Names(fast)) << round;
    for (int i = 0; i < n; i++) {  // every field travels with its entry
      ASSERT_STREQ(slow[i].father, fast[i].father);
      ASSERT_STREQ(slow[i].mother, fast[i].mother);
      ASSERT_EQ(slow[i].sex, fast[i].sex);
    }
  }
  EXPECT_GT(cycles, 50);
  EXPECT_GT(failures, cycles);
}

}  // namespace
