// A generator of realistic pedigrees for the benchmarks: founder couples,
// sibships, marriages between families, marry-in spouses and remarriage,
// over several generations, filled straight into the store.
#ifndef QUILMARK_BENCH_GENERATE_PEDIGREE_H
#define QUILMARK_BENCH_GENERATE_PEDIGREE_H

// Replaces the store with a pedigree of exactly n_ind individuals (n_ind >=
// 2), the same for the same seed. Every record is present, positions lie
// on generation rows, components are counted. Returns 0 when out of memory.
int generate_pedigree(int n_ind, unsigned seed);

#endif
