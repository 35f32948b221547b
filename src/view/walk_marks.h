// Visited marks of a walk over records by array index, which a new walk
// clears in constant time: a slot is marked when it holds the walk's epoch.
#ifndef QUILMARK_VIEW_WALK_MARKS_H
#define QUILMARK_VIEW_WALK_MARKS_H

#include <algorithm>
#include <cstddef>
#include <vector>

class WalkMarks {
 public:
  // Starts a new walk over the indices 0 .. n - 1, none of them marked.
  void begin(size_t n) {
    if (++epoch_ == 0) {  // wrapped: old marks could match again
      std::fill(slots_.begin(), slots_.end(), 0);
      epoch_ = 1;
    }
    if (slots_.size() < n) slots_.resize(n, 0);
  }
  // True when i lies in the range of the walk.
  bool covers(long i) const {
    return i >= 0 && static_cast<size_t>(i) < slots_.size();
  }
  bool has(long i) const { return covers(i) && slots_[i] == epoch_; }
  // Marks i; false when it was marked already or lies out of range.
  bool mark(long i) {
    if (!covers(i) || slots_[i] == epoch_) return false;
    slots_[i] = epoch_;
    return true;
  }
  void unmark(long i) {
    if (covers(i)) slots_[i] = 0;
  }

 private:
  std::vector<unsigned> slots_;  // epoch of the walk that marked each index
  unsigned epoch_ = 0;           // epoch of the latest walk
};

#endif
