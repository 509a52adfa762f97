// The shared tree store and the two results.
#include <algorithm>

#include "checker.h"

int n;
BigVector<int> X;
BigVector<int> Y;
BigVector<std::uint32_t> gStart;
BigVector<int> gList;
int inputDep;
int stdDep;

namespace {

// Each list filled in edge order straight from the edges: one counter and one
// cursor a vertex, touched in input order. Where the arrays outgrow the
// caches, every step is a miss.
void buildDirect(const BigVector<int>& xs, const BigVector<int>& ys) {
  const std::size_t count = static_cast<std::size_t>(n);
  gStart.assign(count + 2, 0);
  for (std::size_t i = 1; i < count; ++i) {
    ++gStart[static_cast<std::size_t>(xs[i]) + 1];
    ++gStart[static_cast<std::size_t>(ys[i]) + 1];
  }
  for (std::size_t v = 1; v <= count + 1; ++v)
    gStart[v] += gStart[v - 1];
  gList.resize(2 * (count - 1));
  // gStart[v] runs ahead as v's cursor and is moved back afterwards.
  for (std::size_t i = 1; i < count; ++i) {
    gList[gStart[xs[i]]++] = ys[i];
    gList[gStart[ys[i]]++] = xs[i];
  }
  for (std::size_t v = count + 1; v >= 1; --v)
    gStart[v] = gStart[v - 1];
  gStart[0] = 0;
}

// The same lists in two steps that each keep to a small part of memory at a
// time. The vertices fall into blocks of 2^shift consecutive numbers, and
// the lists of a block lie side by side in gList. First each edge end goes,
// in edge order, to its block's part of gList (the neighbour, and the low
// bits of the vertex beside it): a few hundred places written one after the
// other. Then each block's part is sorted by those low bits, stably, in a
// buffer that stays in cache, and its vertices' list bounds are set. The low
// bits (2 bytes an end) and the buffer (the largest block's ends) take less
// than the numbering adds after the lists. The edges are then done with:
// `done` may release them.
template <class Done>
void buildByBlocks(const BigVector<int>& xs, const BigVector<int>& ys, int shift, Done&& done) {
  const std::size_t count = static_cast<std::size_t>(n);
  const std::size_t ends = 2 * (count - 1);
  const std::uint32_t mask = (std::uint32_t{1} << shift) - 1;
  const std::size_t blocks = (count >> shift) + 1;  // vertex v is in block v >> shift

  BigVector<std::uint32_t> from(blocks + 1, 0);
  for (std::size_t i = 1; i < count; ++i) {
    ++from[(static_cast<std::uint32_t>(xs[i]) >> shift) + 1];
    ++from[(static_cast<std::uint32_t>(ys[i]) >> shift) + 1];
  }
  std::size_t largest = 0;
  for (std::size_t b = 1; b <= blocks; ++b) {
    largest = std::max<std::size_t>(largest, from[b]);
    from[b] += from[b - 1];
  }

  gList.resize(ends);
  BigVector<std::uint16_t> low(ends);
  BigVector<std::uint32_t> cursor(from.begin(), from.end() - 1);
  for (std::size_t i = 1; i < count; ++i) {
    auto x = static_cast<std::uint32_t>(xs[i]);
    auto y = static_cast<std::uint32_t>(ys[i]);
    std::uint32_t at = cursor[x >> shift]++;
    gList[at] = static_cast<int>(y);
    low[at] = static_cast<std::uint16_t>(x & mask);
    at = cursor[y >> shift]++;
    gList[at] = static_cast<int>(x);
    low[at] = static_cast<std::uint16_t>(y & mask);
  }
  done();

  gStart.assign(count + 2, 0);
  BigVector<int> sorted(largest);
  BigVector<std::uint32_t> place(std::size_t{mask} + 2);
  for (std::size_t b = 0; b < blocks; ++b) {
    const std::uint32_t lo = from[b];
    const std::uint32_t hi = from[b + 1];
    std::fill(place.begin(), place.end(), 0);
    for (std::uint32_t k = lo; k < hi; ++k)
      ++place[low[k] + 1];
    // place[j] becomes where the list of the block's vertex j starts.
    const std::size_t first = b << shift;
    const std::size_t last = std::min(count + 1, first + mask + 1);
    for (std::size_t j = 1; j <= mask + 1; ++j)
      place[j] += place[j - 1];
    for (std::size_t v = first; v < last; ++v)
      gStart[v] = lo + place[v - first];
    for (std::uint32_t k = lo; k < hi; ++k)
      sorted[place[low[k]]++] = gList[k];
    std::copy(sorted.begin(), sorted.begin() + (hi - lo), gList.begin() + lo);
  }
  gStart[count + 1] = static_cast<std::uint32_t>(ends);
}

template <class Done>
void build(const BigVector<int>& xs, const BigVector<int>& ys, int blockShift, Done&& done) {
  if (blockShift == kChosenBlocks) {
    // From 2^20 vertices on, about 2^9 blocks of 2^12 to 2^16 vertices.
    blockShift = kDirectLists;
    if (n >= (1 << 20)) {
      blockShift = 12;
      while (blockShift < kMaxBlockShift && (n >> blockShift) > (1 << 9))
        ++blockShift;
    }
  }
  if (blockShift == kDirectLists) {
    buildDirect(xs, ys);
    done();
  } else {
    buildByBlocks(xs, ys, blockShift, done);
  }
}

}  // namespace

void buildAdjacency(const BigVector<int>& xs, const BigVector<int>& ys, int blockShift) {
  build(xs, ys, blockShift, [] {});
}

void buildAdjacencyReleasing(BigVector<int>& xs, BigVector<int>& ys) {
  build(xs, ys, kChosenBlocks, [&xs, &ys] {
    BigVector<int>().swap(xs);
    BigVector<int>().swap(ys);
  });
}
