// Elbow room: the individuals of each generation row spread apart so that
// neighbours keep a minimum distance, for one PostScript document.
#ifndef QUILMARK_POSTSCRIPT_ELBOW_ROOM_H
#define QUILMARK_POSTSCRIPT_ELBOW_ROOM_H

// Spreads every row so that neighbours stand at least fraction times the
// pedigree's x range apart (1 world unit when the range is 0), then places
// the marriage nodes anew. Changes x of individuals and marriages only.
void apply_elbow_room(float fraction);

// The rows spread with the distance w given directly; marriage nodes are
// left alone. Individuals with a position that is not finite keep it.
void ps_spread_rows(long double w);

// order[0..n-1] gets the positions 0..n-1 of x as the row's exchange sort
// leaves them (ties included), in O(n log n). x must hold no NaN.
void ps_exchange_order(const float *x, int n, int *order);

#endif
