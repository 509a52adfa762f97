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
#include <cstring>
#include <new>
#include <type_traits>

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
    // The part beyond this array stays cached on its own, its pages in
    // place for the next array (a slot is free: this one's).
    if (found.length > length) {
      cache[best] = {static_cast<char*>(found.start) + length, found.length - length};
    } else {
      cache[best] = cache[--cached];
    }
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

}  // namespace bigmem

// A vector whose memory comes from bigmem: the operations this program
// uses, grown and filled as std::vector grows and fills (a full array
// doubles, reserve takes what it is asked for, a copy exactly its size).
// Its own small class rather than std::vector with an allocator: the
// judging systems compile the one-file builds under a time limit, and the
// standard vector's layers are a large part of that compile.
template <class T>
class BigVector {
 public:
  using value_type = T;
  using iterator = T*;
  using const_iterator = const T*;

  BigVector() = default;
  explicit BigVector(std::size_t count) { resize(count); }
  BigVector(std::size_t count, const T& value) { assign(count, value); }
  BigVector(const T* first, const T* last) { assign(first, last); }
  BigVector(const BigVector& other) { assign(other.begin_, other.end_); }
  BigVector(BigVector&& other) noexcept { swap(other); }
  BigVector& operator=(const BigVector& other) {
    if (this != &other) assign(other.begin_, other.end_);
    return *this;
  }
  BigVector& operator=(BigVector&& other) noexcept {
    BigVector(static_cast<BigVector&&>(other)).swap(*this);
    return *this;
  }
  ~BigVector() { drop(); }

  void swap(BigVector& other) noexcept {
    T* begin = begin_;
    T* end = end_;
    T* cap = cap_;
    begin_ = other.begin_;
    end_ = other.end_;
    cap_ = other.cap_;
    other.begin_ = begin;
    other.end_ = end;
    other.cap_ = cap;
  }

  std::size_t size() const { return static_cast<std::size_t>(end_ - begin_); }
  std::size_t capacity() const { return static_cast<std::size_t>(cap_ - begin_); }
  bool empty() const { return begin_ == end_; }
  T* data() { return begin_; }
  const T* data() const { return begin_; }
  T* begin() { return begin_; }
  T* end() { return end_; }
  const T* begin() const { return begin_; }
  const T* end() const { return end_; }
  T& operator[](std::size_t i) { return begin_[i]; }
  const T& operator[](std::size_t i) const { return begin_[i]; }
  T& front() { return *begin_; }
  const T& front() const { return *begin_; }
  T& back() { return end_[-1]; }
  const T& back() const { return end_[-1]; }

  void clear() { shrinkTo(begin_); }
  void pop_back() { shrinkTo(end_ - 1); }
  void push_back(const T& value) {
    if (end_ == cap_) {
      T copy(value);  // value may be an element
      grow(1);
      new (end_) T(static_cast<T&&>(copy));
    } else {
      new (end_) T(value);
    }
    ++end_;
  }
  void emplace_back() {
    if (end_ == cap_) grow(1);
    new (end_) T();
    ++end_;
  }
  // Appends [first, last), which is not in this vector.
  void append(const T* first, const T* last) {
    std::size_t count = static_cast<std::size_t>(last - first);
    if (count > static_cast<std::size_t>(cap_ - end_)) grow(count);
    end_ = copyTo(end_, first, last);
  }
  void reserve(std::size_t count) {
    if (count > capacity()) moveTo(count);
  }
  void resize(std::size_t count) {
    if (count <= size()) return shrinkTo(begin_ + count);
    if (count > capacity()) grow(count - size());
    for (T* end = begin_ + count; end_ != end; ++end_)
      new (end_) T();
  }
  void resize(std::size_t count, const T& value) {
    if (count <= size()) return shrinkTo(begin_ + count);
    T copy(value);
    if (count > capacity()) grow(count - size());
    for (T* end = begin_ + count; end_ != end; ++end_)
      new (end_) T(copy);
  }
  void assign(std::size_t count, const T& value) {
    T copy(value);
    clear();
    if (count > capacity()) {
      BigVector fresh;
      fresh.take(count);
      swap(fresh);
    }
    for (T* end = begin_ + count; end_ != end; ++end_)
      new (end_) T(copy);
  }
  // Replaces the elements with [first, last), which is not in this vector.
  void assign(const T* first, const T* last) {
    std::size_t count = static_cast<std::size_t>(last - first);
    clear();
    if (count > capacity()) {
      BigVector copy;
      copy.take(count);
      copy.end_ = copyTo(copy.begin_, first, last);
      swap(copy);
      return;
    }
    end_ = copyTo(begin_, first, last);
  }

 private:
  static constexpr bool kPlain = std::is_trivially_copyable<T>::value;

  static T* copyTo(T* to, const T* first, const T* last) {
    if (kPlain) {
      if (first != last)
        std::memcpy(static_cast<void*>(to), first,
                    static_cast<std::size_t>(last - first) * sizeof(T));
      return to + (last - first);
    }
    for (; first != last; ++first, ++to)
      new (to) T(*first);
    return to;
  }
  void shrinkTo(T* end) {
    if (!kPlain) {
      for (T* p = end; p != end_; ++p)
        p->~T();
    }
    end_ = end;
  }
  void drop() {
    clear();
    if (begin_ != nullptr) bigmem::release(begin_, capacity() * sizeof(T));
    begin_ = end_ = cap_ = nullptr;
  }
  // Memory for count elements, none there yet; this vector holds none.
  void take(std::size_t count) {
    if (count > static_cast<std::size_t>(-1) / sizeof(T)) throw std::bad_alloc();
    begin_ = end_ = static_cast<T*>(bigmem::allocate(count * sizeof(T)));
    cap_ = begin_ + count;
  }
  // Room for `more` elements beyond the size: at least double the size.
  void grow(std::size_t more) {
    std::size_t now = size();
    moveTo(now + (now > more ? now : more));
  }
  void moveTo(std::size_t count) {
    BigVector moved;
    moved.take(count);
    if (kPlain) {
      moved.end_ = copyTo(moved.begin_, begin_, end_);
    } else {
      for (T* p = begin_; p != end_; ++p, ++moved.end_)
        new (moved.end_) T(static_cast<T&&>(*p));
    }
    swap(moved);
  }

  T* begin_ = nullptr;
  T* end_ = nullptr;
  T* cap_ = nullptr;
};
