// Vectors for the arrays that grow with the tree. On the virtual machines
// this was measured on, a first touch of a 4 KiB page costs microseconds, and
// a tree of a million vertices touches tens of MiB: arrays from 256 KiB on
// are mapped on their own, aligned to 2 MiB, and the kernel is asked to back
// them with 2 MiB pages. That trades resident memory (each such array takes
// whole 2 MiB pages) for a third to a half of the run time from 10^5
// vertices on. Smaller arrays come from malloc as usual. Where the kernel
// declines, a mapping simply keeps 4 KiB pages. Elsewhere than on Linux
// every array comes from malloc.
#pragma once

#ifdef __linux__
#include <sys/mman.h>
#endif

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <new>
#include <vector>

namespace bigmem {

// Every array from malloc, for a judging system that runs the checker
// under a whitelist of system calls without mremap and madvise. Set before
// the first array is taken, if at all.
extern bool mallocOnly;

#ifdef __linux__

constexpr std::size_t kPage = std::size_t{1} << 21;
// From this size on an array gets a mapping of its own.
constexpr std::size_t kMapFrom = std::size_t{1} << 18;

inline std::size_t mappedLength(std::size_t bytes) {
  return (bytes + kPage - 1) / kPage * kPage;
}

// Mappings released lately, kept for the next arrays that fit in them: their
// pages are in place, so reusing them spares the kernel's zeroing and the
// faults (a large share of the run time here). When none is long enough,
// the longest grows into the new array, and the others give back to the
// kernel (the smallest first) at least what its new tail takes, so resident
// memory never grows past what it was when they were in use.
struct Cached {
  void* start;
  std::size_t length;
};
extern Cached cache[16];
extern int cached;

// Returns cached mappings to the kernel, the smallest first, until `bytes`
// have gone or none is left.
inline void dropCache(std::size_t bytes) {
  std::size_t dropped = 0;
  while (cached > 0 && dropped < bytes) {
    int smallest = 0;
    for (int k = 1; k < cached; ++k) {
      if (cache[k].length < cache[smallest].length) smallest = k;
    }
    munmap(cache[smallest].start, cache[smallest].length);
    dropped += cache[smallest].length;
    cache[smallest] = cache[--cached];
  }
}

inline void* allocate(std::size_t bytes) {
  if (bytes < kMapFrom || mallocOnly) {
    void* p = std::malloc(bytes == 0 ? 1 : bytes);
    if (p == nullptr) throw std::bad_alloc();
    return p;
  }
  std::size_t length = mappedLength(bytes);
  if (length < bytes) throw std::bad_alloc();  // wrapped around
  int best = -1;
  for (int k = 0; k < cached; ++k) {
    if (cache[k].length >= length && (best < 0 || cache[k].length < cache[best].length)) best = k;
  }
  if (best >= 0) {
    Cached found = cache[best];
    cache[best] = cache[--cached];
    // The part beyond this array goes back now: a mapping is always as long
    // as its array's pages.
    if (found.length > length)
      munmap(static_cast<char*>(found.start) + length, found.length - length);
    return found.start;
  }
  // None is long enough: the longest one grows into the new array, so only
  // its new tail is fresh; the others give back as much as that tail takes.
  int longest = -1;
  for (int k = 0; k < cached; ++k) {
    if (longest < 0 || cache[k].length > cache[longest].length) longest = k;
  }
  Cached grown = {nullptr, 0};
  if (longest >= 0) {
    grown = cache[longest];
    cache[longest] = cache[--cached];
  }
  dropCache(length - grown.length);
  // A fresh place, 2 MiB aligned: over-map by one page, then trim both ends.
  void* raw =
      mmap(nullptr, length + kPage, grown.start != nullptr ? PROT_NONE : PROT_READ | PROT_WRITE,
           MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (raw == MAP_FAILED) {
    if (grown.start != nullptr) munmap(grown.start, grown.length);
    throw std::bad_alloc();
  }
  auto start = reinterpret_cast<std::uintptr_t>(raw);
  std::uintptr_t aligned = (start + kPage - 1) / kPage * kPage;
  if (aligned > start) munmap(raw, aligned - start);
  std::uintptr_t end = start + length + kPage;
  if (end > aligned + length)
    munmap(reinterpret_cast<void*>(aligned + length), end - aligned - length);
  void* place = reinterpret_cast<void*>(aligned);
  if (grown.start != nullptr) {
    // The cached pages move there, without copying, over the reservation.
    void* moved = mremap(grown.start, grown.length, length, MREMAP_MAYMOVE | MREMAP_FIXED, place);
    if (moved == MAP_FAILED) {
      munmap(grown.start, grown.length);
      munmap(place, length);
      throw std::bad_alloc();
    }
  }
#ifdef MADV_HUGEPAGE
  madvise(place, length, MADV_HUGEPAGE);
#endif
  return place;
}

inline void release(void* p, std::size_t bytes) {
  if (bytes < kMapFrom || mallocOnly) {
    std::free(p);
    return;
  }
  if (cached == static_cast<int>(sizeof cache / sizeof cache[0])) dropCache(1);
  cache[cached++] = {p, mappedLength(bytes)};
}

#else

inline void* allocate(std::size_t bytes) {
  void* p = std::malloc(bytes == 0 ? 1 : bytes);
  if (p == nullptr) throw std::bad_alloc();
  return p;
}

inline void release(void* p, std::size_t) {
  std::free(p);
}

#endif

template <class T>
struct Allocator {
  using value_type = T;
  Allocator() = default;
  template <class U>
  Allocator(const Allocator<U>&) {}
  T* allocate(std::size_t count) {
    if (count > static_cast<std::size_t>(-1) / sizeof(T)) throw std::bad_alloc();
    return static_cast<T*>(bigmem::allocate(count * sizeof(T)));
  }
  void deallocate(T* p, std::size_t count) { bigmem::release(p, count * sizeof(T)); }
  template <class U>
  bool operator==(const Allocator<U>&) const {
    return true;
  }
  template <class U>
  bool operator!=(const Allocator<U>&) const {
    return false;
  }
};

}  // namespace bigmem

template <class T>
using BigVector = std::vector<T, bigmem::Allocator<T>>;
