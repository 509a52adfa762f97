// The least depth of any cutting order, and an order that reaches it.
//
// A ranking labels each edge 1..k so that any two edges with the same label
// have an edge with a larger label on the path between them. Listing the
// edges by decreasing label gives an order of depth at most k (when an edge
// is cut, every larger label is cut already, so its part holds no other edge
// of its label), and the recursion of any order is a ranking (label: the
// depth of the part the edge cuts, counted from the bottom). So the least
// depth is the least k of a ranking. Below, an edge's level is its label
// minus 1.
//
// The tree is rooted at vertex 1 and handled bottom-up. For a ranking of the
// subtree below v, level L is visible from v when some edge has level L and
// no edge on the path from v down to it, itself included, has a larger one.
// The visible set is read as a binary number (bit L for level L), kept as
// its levels in decreasing order; comparing sets as numbers compares them
// from the top level down. These facts carry it:
//
// A. Let v's children have visible sets x_1..x_d, and give the edge to child
//    j level y_j. The whole is a ranking exactly when each child's part is
//    one, bit y_j of x_j is 0, and the branches
//    B_j = (x_j with bits 0..y_j cleared) + 2^y_j have no bit in common.
//    The set visible from v is then B_1 + ... + B_d.
// B. A smaller set at a child never makes the least set at v larger, so the
//    least set at v is MERGE of the children's least sets: the least
//    B_1 + ... + B_d over legal levels. A leaf has set 0; the least depth is
//    the bit length of the root's set.
// C. With one child, MERGE(x) = x + 1: the edge takes x's lowest zero bit.
// D. MERGE, top down, on a multiset S of remainders. Let c be the highest
//    bit in S, H the h elements that have it, y the one of them whose
//    remainder below c is smallest, D = S without H, K = D plus y - 2^c.
//    Two elements of H cannot both stay uncut below c, so at least h - 1 of
//    them are cut above c. KEEP, when R(K) fits below c: y keeps bit c, the
//    others take levels c+1..c+h-1, and R(S) = bits c..c+h-1 + R(K). KILL
//    otherwise: r = R(D), s = max(c+1, bit length of r), all of H take
//    levels s..s+h-1, and R(S) = bits s..s+h-1 + r. With only zeros left,
//    h of them take levels 0..h-1. KEEP tops out at c+h-1 and KILL higher,
//    so KEEP wins whenever it fits.
// E. Whether R(S) fits in cap bits is one walk down, without branching:
//    empty or only z zeros: z <= cap; cap >= c + |S| + 1: yes (cut all just
//    above c); c + h > cap: no; c + h = cap (tight): R(K) must fit below c;
//    c + h < cap: R(D) must fit in cap - h bits (if R(K) fits below c, so
//    does the smaller R(D)). The walk changes nothing: it runs beside the
//    real state, with a small overlay for the elements it moves.
// F. The tight steps that open a walk that fits are the next states of the
//    greedy itself: that many next steps keep without walking again.
// G. The largest child passes through. Let x be the largest child set, O
//    the others, r = MERGE(O), B its bit length and xl = x mod 2^B. If bit B
//    of x is 1 and xl + r + 1 >= 2^B, x's run of ones from bit B up (bits
//    B..B+k-1, bit B+k clear) is carried: x's edge takes level B+k and
//    MERGE = (x with bits 0..B+k cleared) + 2^(B+k) + r, with O's levels
//    from that run. Otherwise MERGE = (x with bits below B cleared) +
//    MERGE(O plus xl): a run again with x's low part in place of x.
//
// So a vertex costs its children's sets but the largest's, plus the low part
// of the largest below B: O(n log n) input to the greedy in all. One run
// costs at most one walk per step, and a walk at most one step per element:
// the proven bound is quadratic in a run's input, the walks measured short.
#include "optimum.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>

#include "bfs_tree.h"
#include "big_vector.h"
#include "checker.h"

namespace optimum {

namespace {

using Levels = BigVector<int>;  // a set: its levels, decreasing

// The sets of the vertices whose parent is not handled yet, in slots that
// are reused; a vertex with set 0 has none.
BigVector<Levels> slots;
BigVector<int> freeSlots;

int newSlot() {
  if (!freeSlots.empty()) {
    int slot = freeSlots.back();
    freeSlots.pop_back();
    return slot;
  }
  slots.emplace_back();
  return static_cast<int>(slots.size()) - 1;
}

void freeSlot(int slot) {
  Levels& set = slots[static_cast<std::size_t>(slot)];
  if (set.capacity() > 64) {
    Levels().swap(set);
  } else {
    set.clear();
  }
  freeSlots.push_back(slot);
}

// a < b as numbers, for level lists a[0..na) and b[0..nb).
bool lessThan(const int* a, std::size_t na, const int* b, std::size_t nb) {
  return std::lexicographical_compare(a, a + na, b, b + nb);
}

// One run of the greedy (facts D to F) on a multiset of sets.
class Greedy {
 public:
  struct Element {
    const int* levels;
    int end;    // levels[0..end) is the set
    int owner;  // the caller's name for it
  };

  // Computes MERGE of the elements into result (decreasing levels) and each
  // element's edge level into edgeLevel[k] for element k.
  void run(const BigVector<Element>& elements, Levels& result, BigVector<int>& edgeLevel) {
    elems_ = &elements;
    const int m = static_cast<int>(elements.size());
    pos_.assign(static_cast<std::size_t>(m), 0);
    next_.assign(static_cast<std::size_t>(m), -1);
    edgeLevel.assign(static_cast<std::size_t>(m), -1);
    int top = -1;
    for (const Element& e : elements) {
      if (e.end > 0) top = std::max(top, e.levels[0]);
    }
    ensureLevels(top + 1);
    zeros_.clear();
    events_.clear();
    killed_.clear();
    live_ = m;
    for (int k = 0; k < m; ++k) {
      if (elements[static_cast<std::size_t>(k)].end == 0) {
        zeros_.push_back(k);
      } else {
        insert(k);
      }
    }
    int credit = 0;
    for (int c = highest(top); c >= 0; c = highest(c - 1)) {
      int h = count_[static_cast<std::size_t>(c)];
      int y = min_[static_cast<std::size_t>(c)];
      bool keep;
      if (credit > 0) {
        keep = true;
        --credit;
      } else {
        keep = fits(c, h, y, credit);
      }
      int e = head_[static_cast<std::size_t>(c)];
      clearLevel(c);
      if (keep) {
        int level = c + 1;
        for (; e >= 0; e = next_[static_cast<std::size_t>(e)]) {
          if (e != y) edgeLevel[static_cast<std::size_t>(e)] = level++;
        }
        events_.push_back({c, h, -1});
        live_ -= h - 1;
        if (++pos_[static_cast<std::size_t>(y)] < elements[static_cast<std::size_t>(y)].end) {
          insert(y);
        } else {
          zeros_.push_back(y);
        }
      } else {
        events_.push_back({c, h, static_cast<int>(killed_.size())});
        for (; e >= 0; e = next_[static_cast<std::size_t>(e)])
          killed_.push_back(e);
        live_ -= h;
      }
    }
    // The zeros left take the lowest levels; then each event from the last
    // back sets its block of bits above what follows it.
    BigVector<int>& bits = scratchBits_;
    bits.clear();
    int length = 0;
    for (int k : zeros_) {
      edgeLevel[static_cast<std::size_t>(k)] = length;
      bits.push_back(length++);
    }
    for (const Event* event = events_.end(); event != events_.begin();) {
      --event;
      int from = event->c;
      if (event->killedAt >= 0) {
        from = std::max(event->c + 1, length);
        for (int j = 0; j < event->h; ++j)
          edgeLevel[static_cast<std::size_t>(
              killed_[static_cast<std::size_t>(event->killedAt + j)])] = from + j;
      }
      for (int j = 0; j < event->h; ++j)
        bits.push_back(from + j);
      length = from + event->h;
    }
    result.clear();
    result.reserve(bits.size());
    for (std::size_t j = bits.size(); j > 0; --j)
      result.push_back(bits[j - 1]);
  }

  long long walkSteps() const { return walkSteps_; }

 private:
  struct Event {
    int c;
    int h;
    int killedAt;  // -1 for KEEP; else where its elements start in killed_
  };

  // The remainder of element k below its level at position pos: levels
  // [pos + 1, end).
  bool remainderLess(int a, int posA, int b, int posB) const {
    const Element& ea = (*elems_)[static_cast<std::size_t>(a)];
    const Element& eb = (*elems_)[static_cast<std::size_t>(b)];
    return lessThan(ea.levels + posA + 1, static_cast<std::size_t>(ea.end - posA - 1),
                    eb.levels + posB + 1, static_cast<std::size_t>(eb.end - posB - 1));
  }

  int topOf(int k) const {
    return (*elems_)[static_cast<std::size_t>(k)].levels[pos_[static_cast<std::size_t>(k)]];
  }

  void ensureLevels(int levels) {
    std::size_t need = static_cast<std::size_t>(levels);
    if (head_.size() < need) {
      head_.resize(need, -1);
      count_.resize(need, 0);
      min_.resize(need, -1);
    }
    std::size_t words = need / 64 + 1;
    if (nonEmpty_.size() < words) nonEmpty_.resize(words, 0);
    if (wordsInUse_.size() < words / 64 + 1) wordsInUse_.resize(words / 64 + 1, 0);
  }

  void insert(int k) {
    std::size_t c = static_cast<std::size_t>(topOf(k));
    next_[static_cast<std::size_t>(k)] = head_[c];
    head_[c] = k;
    if (count_[c]++ == 0) {
      min_[c] = k;
      nonEmpty_[c / 64] |= std::uint64_t{1} << (c % 64);
      wordsInUse_[c / 4096] |= std::uint64_t{1} << (c / 64 % 64);
    } else {
      int m = min_[c];
      if (remainderLess(k, pos_[static_cast<std::size_t>(k)], m, pos_[static_cast<std::size_t>(m)]))
        min_[c] = k;
    }
  }

  void clearLevel(int level) {
    std::size_t c = static_cast<std::size_t>(level);
    head_[c] = -1;
    count_[c] = 0;
    min_[c] = -1;
    nonEmpty_[c / 64] &= ~(std::uint64_t{1} << (c % 64));
    if (nonEmpty_[c / 64] == 0) wordsInUse_[c / 4096] &= ~(std::uint64_t{1} << (c / 64 % 64));
  }

  // The highest level at or below `at` with an element, or -1. The levels
  // in use can lie far apart (a few sets of very many levels): below the
  // word of `at`, the search goes by the bits of the words in use.
  int highest(int at) const {
    if (at < 0) return -1;
    std::size_t word = static_cast<std::size_t>(at) / 64;
    std::uint64_t bits = nonEmpty_[word] & below(at % 64);
    if (bits != 0) return static_cast<int>(word * 64) + 63 - __builtin_clzll(bits);
    if (word == 0) return -1;
    --word;
    std::size_t group = word / 64;
    std::uint64_t words = wordsInUse_[group] & below(static_cast<int>(word % 64));
    for (;;) {
      if (words != 0) {
        word = group * 64 + 63 - static_cast<std::size_t>(__builtin_clzll(words));
        return static_cast<int>(word * 64) + 63 - __builtin_clzll(nonEmpty_[word]);
      }
      if (group == 0) return -1;
      words = wordsInUse_[--group];
    }
  }

  // The bits 0..bit of a word.
  static std::uint64_t below(int bit) {
    return bit == 63 ? ~std::uint64_t{0} : (std::uint64_t{2} << bit) - 1;
  }

  // Fact E: after KEEP at level c (h elements, y kept), does what is left
  // fit below c? Sets credit to the tight steps that open a walk that fits.
  bool fits(int c, int h, int y, int& credit) {
    // The overlay: elements the walk moved, as (level, element, position),
    // a max-heap by level.
    BigVector<Moved>& moved = moved_;
    moved.clear();
    int count = live_ - h + 1;
    int cap = c;
    int bound = c - 1;
    int tight = 0;
    bool leading = true;
    auto move = [&](int k, int pos) {
      const Element& e = (*elems_)[static_cast<std::size_t>(k)];
      if (pos < e.end) {
        moved.push_back({e.levels[pos], k, pos});
        std::push_heap(moved.begin(), moved.end());
      }
    };
    move(y, pos_[static_cast<std::size_t>(y)] + 1);
    for (;;) {
      ++walkSteps_;
      int real = highest(bound);
      int c2 = std::max(real, moved.empty() ? -1 : moved.front().level);
      if (c2 < 0) {
        bool ok = count <= cap;
        if (ok) credit = tight;
        return ok;
      }
      if (static_cast<long long>(cap) >= static_cast<long long>(c2) + count + 1) {
        credit = tight;
        return true;
      }
      int h2 = real == c2 ? count_[static_cast<std::size_t>(c2)] : 0;
      // The smallest remainder at c2: the real one, or one moved there.
      int best = real == c2 ? min_[static_cast<std::size_t>(c2)] : -1;
      int bestPos = best >= 0 ? pos_[static_cast<std::size_t>(best)] : 0;
      while (!moved.empty() && moved.front().level == c2) {
        Moved m = moved.front();
        std::pop_heap(moved.begin(), moved.end());
        moved.pop_back();
        ++h2;
        if (best < 0 || remainderLess(m.element, m.pos, best, bestPos)) {
          best = m.element;
          bestPos = m.pos;
        }
      }
      if (c2 + h2 > cap) return false;
      if (c2 + h2 == cap) {
        if (leading) ++tight;
        move(best, bestPos + 1);
        count -= h2 - 1;
        cap = c2;
      } else {
        leading = false;
        count -= h2;
        cap -= h2;
      }
      bound = c2 - 1;
    }
  }

  struct Moved {
    int level;
    int element;
    int pos;
    bool operator<(const Moved& other) const { return level < other.level; }
  };

  const BigVector<Element>* elems_ = nullptr;
  BigVector<int> pos_;   // per element: the position of its current top
  BigVector<int> next_;  // per element: the next one in its level's list
  // Per level: the list of elements whose top it is, their count, the one
  // with the smallest remainder; and a bit per level that has any.
  BigVector<int> head_;
  BigVector<int> count_;
  BigVector<int> min_;
  BigVector<std::uint64_t> nonEmpty_;
  BigVector<std::uint64_t> wordsInUse_;  // a bit per word of nonEmpty_ that is not 0
  BigVector<int> zeros_;
  BigVector<Event> events_;
  BigVector<int> killed_;
  BigVector<Moved> moved_;
  BigVector<int> scratchBits_;
  int live_ = 0;  // elements not yet given a level: zeros included
  long long walkSteps_ = 0;
};

}  // namespace

int solve(BigVector<int>* ranks) {
  if (n <= 1) return 0;
  const std::size_t count = static_cast<std::size_t>(n);
  const BigVector<int>& par = bfs::par;
  BigVector<int> slotOf(count + 1, -1);
  if (ranks != nullptr) ranks->assign(count + 1, 0);
  auto setRank = [ranks](int child, int level) {
    if (ranks != nullptr) (*ranks)[static_cast<std::size_t>(child)] = level + 1;
  };
  Greedy greedy;
  BigVector<Greedy::Element> elements;
  BigVector<int> edgeLevel;
  Levels merged;
  // The children of a vertex have consecutive numbers, above their parent's
  // and above those of its siblings: going down from n, each run of equal
  // parents is all the children of one vertex, whose own children came
  // before.
  for (int k = n; k >= 2;) {
    const int v = par[static_cast<std::size_t>(k)];
    int last = k;
    while (k >= 2 && par[static_cast<std::size_t>(k)] == v)
      --k;
    int first = k + 1;
    int d = last - k;
    if (d == 1) {
      // Fact C: add one.
      int slot = slotOf[static_cast<std::size_t>(first)];
      if (slot < 0) slot = newSlot();
      Levels& x = slots[static_cast<std::size_t>(slot)];
      int level = 0;
      while (!x.empty() && x.back() == level) {
        x.pop_back();
        ++level;
      }
      x.push_back(level);
      setRank(first, level);
      slotOf[static_cast<std::size_t>(v)] = slot;
      continue;
    }
    // The largest child set.
    int largest = -1;
    for (int c = first; c <= last; ++c) {
      int slot = slotOf[static_cast<std::size_t>(c)];
      if (slot < 0) continue;
      if (largest < 0) {
        largest = c;
        continue;
      }
      const Levels& a = slots[static_cast<std::size_t>(slotOf[static_cast<std::size_t>(largest)])];
      const Levels& b = slots[static_cast<std::size_t>(slot)];
      if (lessThan(a.data(), a.size(), b.data(), b.size())) largest = c;
    }
    if (largest < 0) {
      // Only leaves below: d zeros take levels 0..d-1.
      int slot = newSlot();
      Levels& x = slots[static_cast<std::size_t>(slot)];
      x.reserve(static_cast<std::size_t>(d));
      for (int j = d - 1; j >= 0; --j)
        x.push_back(j);
      for (int c = first; c <= last; ++c)
        setRank(c, c - first);
      slotOf[static_cast<std::size_t>(v)] = slot;
      continue;
    }
    // Fact G: merge the others first.
    elements.clear();
    for (int c = first; c <= last; ++c) {
      if (c == largest) continue;
      int slot = slotOf[static_cast<std::size_t>(c)];
      if (slot < 0) {
        elements.push_back({nullptr, 0, c});
      } else {
        const Levels& set = slots[static_cast<std::size_t>(slot)];
        elements.push_back({set.data(), static_cast<int>(set.size()), c});
      }
    }
    greedy.run(elements, merged, edgeLevel);
    int slotX = slotOf[static_cast<std::size_t>(largest)];
    Levels& x = slots[static_cast<std::size_t>(slotX)];
    int bitLength = merged.front() + 1;
    // x[low..) are the levels below B; bit B of x is x[low - 1] == B.
    int low = static_cast<int>(x.size());
    while (low > 0 && x[static_cast<std::size_t>(low) - 1] < bitLength)
      --low;
    bool carry = false;
    if (low > 0 && x[static_cast<std::size_t>(low) - 1] == bitLength) {
      // Does xl + r + 1 reach 2^B? From bit B-1 down: both set carries,
      // neither set does not, complementary all the way carries.
      carry = true;
      std::size_t i = static_cast<std::size_t>(low);
      std::size_t j = 0;
      for (int bit = bitLength - 1; bit >= 0; --bit) {
        bool inX = i < x.size() && x[i] == bit;
        bool inR = j < merged.size() && merged[j] == bit;
        if (inX && inR) break;
        if (!inX && !inR) {
          carry = false;
          break;
        }
        i += inX;
        j += inR;
      }
    }
    if (carry) {
      int run = 0;
      while (low - run - 1 >= 0 && x[static_cast<std::size_t>(low - run - 1)] == bitLength + run)
        ++run;
      x.resize(static_cast<std::size_t>(low - run));
      x.push_back(bitLength + run);
      setRank(largest, bitLength + run);
      x.append(merged.begin(), merged.end());
    } else {
      // Again with x's low part in place of x.
      elements.push_back({x.data() + low, static_cast<int>(x.size()) - low, largest});
      greedy.run(elements, merged, edgeLevel);
      x.resize(static_cast<std::size_t>(low));
      x.append(merged.begin(), merged.end());
    }
    for (std::size_t j = 0; j < elements.size(); ++j)
      setRank(elements[j].owner, edgeLevel[j]);
    for (int c = first; c <= last; ++c) {
      int slot = slotOf[static_cast<std::size_t>(c)];
      if (slot >= 0 && c != largest) freeSlot(slot);
    }
    slotOf[static_cast<std::size_t>(v)] = slotX;
  }
#ifdef CHECKER_WALK_STATS
  std::fprintf(stderr, "walk steps: %lld (%.3f per vertex)\n", greedy.walkSteps(),
               static_cast<double>(greedy.walkSteps()) / n);
#endif
  int root = slotOf[1];
  int least = root < 0 ? 0 : slots[static_cast<std::size_t>(root)].front() + 1;
  slots.clear();
  freeSlots.clear();
  return least;
}

}  // namespace optimum
