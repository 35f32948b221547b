// Generation numbers of a freshly built pedigree and its first layout:
// one horizontal row per generation.
#ifndef QUILMARK_STORE_GENERATIONS_H
#define QUILMARK_STORE_GENERATIONS_H

// Moves every individual with marriages to the row just above the highest
// up of its children; sets generations_reset. highest_generation stays.
void reset_generations();

// reset_generations, then puts every generation on its own row, spread
// evenly, and every marriage of a level below G on the boundary below it.
void place_by_generation();

#endif
