// Random numbers for the annealer and the print command's file names.
#ifndef QUILMARK_STORE_RANDOM_H
#define QUILMARK_STORE_RANDOM_H

// Largest raw draw; every draw lies in 0 .. RANDOM_MAX.
const int RANDOM_MAX = 32767;

extern int random_seeded;  // 1 once seed_random has run

// Seeds the generator from the calendar time in seconds.
void seed_random();
// Seeds the generator with a fixed value (tests and benchmarks).
void seed_random_with(unsigned long seed);
// Next raw draw, 0 .. RANDOM_MAX; seeds from the clock first if needed.
int random_draw();
// A value from 0 to 1, both included: a raw draw divided by RANDOM_MAX.
float random_unit();
// An integer from lo to hi, both included; lo when hi is below lo.
int random_int(int lo, int hi);

#endif
