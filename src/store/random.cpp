// Random numbers: a generator of our own with the range 0 to 32767, since
// the platform's rand() has a far wider one.
#include "store/random.h"

#include <cmath>
#include <cstdint>
#include <ctime>

int random_seeded = 0;

static uint64_t random_state = 0x853c49e6748fea9bULL;

void seed_random_with(unsigned long seed) {
  random_state = static_cast<uint64_t>(seed) * 0x9e3779b97f4a7c15ULL + 1;
  random_seeded = 1;
}

void seed_random() { seed_random_with(static_cast<unsigned long>(time(nullptr))); }

// splitmix64: full-period, well mixed; its top 15 bits are the draw.
int random_draw() {
  if (!random_seeded) seed_random();
  uint64_t z = (random_state += 0x9e3779b97f4a7c15ULL);
  z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
  z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
  z ^= z >> 31;
  return static_cast<int>(z >> 49);
}

float random_unit() { return static_cast<float>(random_draw() / 32767.0); }

// Uniform in 0 .. span - 1 for spans wider than one draw: two draws give
// 30 bits, enough for every int range, and rejection keeps it uniform.
static int64_t random_wide(int64_t span) {
  const int64_t range = int64_t(1) << 30;
  const int64_t limit = range - range % span;
  for (;;) {
    int64_t v = (static_cast<int64_t>(random_draw()) << 15) | random_draw();
    if (v < limit) return v % span;
  }
}

int random_int(int lo, int hi) {
  if (hi < lo) return lo;
  int64_t span = static_cast<int64_t>(hi) - lo + 1;
  if (span > RANDOM_MAX + 1) {
    if (span > (int64_t(1) << 30)) {
      // Wider than 30 bits: split into a high and a low part.
      int64_t v;
      do {
        v = (random_wide(int64_t(1) << 30) << 2) | (random_draw() & 3);
      } while (v >= span);
      return static_cast<int>(lo + v);
    }
    return static_cast<int>(lo + random_wide(span));
  }
  for (;;) {
    double v = std::trunc(static_cast<double>(random_unit()) * span + lo);
    if (v <= hi) return static_cast<int>(v);
  }
}
