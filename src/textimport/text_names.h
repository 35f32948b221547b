// An index of names for the text import: open addressing over a flat
// table of (hash, number) slots, the names themselves kept by the caller.
#ifndef QUILMARK_TEXTIMPORT_TEXT_NAMES_H
#define QUILMARK_TEXTIMPORT_TEXT_NAMES_H

#include <cstdint>
#include <cstring>
#include <vector>

class TextNameIndex {
 public:
  // names: the caller's array of names, indexed by the numbers stored; it
  // may be replaced (grown) through rebind while the index lives.
  explicit TextNameIndex(char *const *names) : names(names) {}
  void rebind(char *const *array) { names = array; }

  // Makes room for n names without growing.
  void reserve(size_t n) {
    size_t want = 16;
    while (want < 2 * n) want *= 2;
    if (want > slots.size()) text_rehash(want);
  }

  // The number stored for word, or -1.
  int find(const char *word) const {
    if (slots.empty()) return -1;
    uint64_t h = text_hash(word);
    for (size_t s = h & (slots.size() - 1);; s = (s + 1) & (slots.size() - 1)) {
      const Slot &slot = slots[s];
      if (slot.number < 0) return -1;
      if (slot.hash == h && !strcmp(names[slot.number], word)) return slot.number;
    }
  }

  // Stores number for names[number] unless that name is there already;
  // returns the number now stored for it.
  int insert(int number) {
    if (2 * (used + 1) > slots.size()) text_rehash(slots.empty() ? 16 : 2 * slots.size());
    const char *word = names[number];
    uint64_t h = text_hash(word);
    for (size_t s = h & (slots.size() - 1);; s = (s + 1) & (slots.size() - 1)) {
      Slot &slot = slots[s];
      if (slot.number < 0) {
        slot.hash = h;
        slot.number = number;
        used++;
        return number;
      }
      if (slot.hash == h && !strcmp(names[slot.number], word)) return slot.number;
    }
  }

 private:
  struct Slot {
    uint64_t hash;  // of the name
    int number;     // index into names; -1 = free slot
  };
  char *const *names;       // the caller's names
  std::vector<Slot> slots;  // a power of two of slots, at most half used
  size_t used = 0;          // slots in use

  // FNV-1a, then a finaliser so that the low bits mix well.
  static uint64_t text_hash(const char *s) {
    uint64_t h = 1469598103934665603ULL;
    for (; *s; s++) h = (h ^ static_cast<unsigned char>(*s)) * 1099511628211ULL;
    h ^= h >> 33;
    h *= 0xff51afd7ed558ccdULL;
    h ^= h >> 33;
    return h;
  }

  void text_rehash(size_t size) {
    std::vector<Slot> old;
    old.swap(slots);
    slots.assign(size, Slot{0, -1});
    for (const Slot &o : old) {
      if (o.number < 0) continue;
      size_t s = o.hash & (size - 1);
      while (slots[s].number >= 0) s = (s + 1) & (size - 1);
      slots[s] = o;
    }
  }
};

#endif
