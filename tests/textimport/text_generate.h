// Generated pedigree lists for the tests and benchmarks of the text import:
// a few generations of families, several marriages for some individuals,
// marriages between relatives, in shuffled order.
#ifndef QUILMARK_TESTS_TEXTIMPORT_TEXT_GENERATE_H
#define QUILMARK_TESTS_TEXTIMPORT_TEXT_GENERATE_H

#include <algorithm>
#include <random>
#include <string>
#include <vector>

struct TextGenerated {
  std::string list;     // lines "name father mother sex affection label"
  int individuals = 0;  // lines of the list
  int families = 0;     // distinct couples with children
};

// About n listed individuals; unlisted founders are added by the import.
inline TextGenerated text_generate_list(int n, unsigned seed) {
  std::mt19937 rng(seed);
  std::uniform_int_distribution<int> pct(0, 99), kids(1, 6);
  struct Person { int sex; int generation; };
  std::vector<Person> people;
  std::vector<std::string> lines;
  auto name = [](int k) { return "p" + std::to_string(k); };
  int founders = std::max(20, n / 8);
  for (int k = 0; k < founders; k++) {
    people.push_back({1 + k % 2, 1});
    lines.push_back(name(k) + " 0 0 " + std::to_string(1 + k % 2) + " 1 founder " +
                    std::to_string(k));
  }
  // Parents come from a window of recent individuals a few times larger
  // than a family, so generations stay few and relatives marry.
  int window = std::max(200, n / 6), families = 0, unlisted = 0;
  while (static_cast<int>(lines.size()) < n) {
    int lo = std::max(0, static_cast<int>(people.size()) - window);
    std::uniform_int_distribution<int> pick(lo, static_cast<int>(people.size()) - 1);
    int f = pick(rng), m = pick(rng);
    while (people[f].sex != 1) f = pick(rng);
    while (people[m].sex != 2) m = pick(rng);
    std::string mother = name(m);
    if (pct(rng) < 10) mother = "x" + std::to_string(unlisted++);  // married in, unlisted
    families++;
    for (int c = kids(rng); c > 0 && static_cast<int>(lines.size()) < n; c--) {
      int sex = 1 + pct(rng) % 2;
      int k = static_cast<int>(people.size());
      people.push_back({sex, std::max(people[f].generation, people[m].generation) + 1});
      lines.push_back(name(k) + " " + name(f) + " " + mother + " " + std::to_string(sex) +
                      " " + std::to_string(pct(rng) < 10 ? 2 : pct(rng) < 5 ? 0 : 1) +
                      " child of " + name(f));
    }
  }
  std::shuffle(lines.begin(), lines.end(), rng);
  TextGenerated g;
  for (const std::string &l : lines) g.list += l + "\n";
  g.individuals = static_cast<int>(lines.size());
  g.families = families;
  return g;
}

#endif
