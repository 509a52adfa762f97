// The operating system's file calls as the checker makes them: those of
// POSIX, or of the C runtime on Windows (MinGW), where a file is opened as
// bytes rather than text and the standard streams are switched to bytes.
#pragma once

#include <fcntl.h>

#include <cstddef>
#include <cstdlib>

#ifdef _WIN32
#include <io.h>
#else
#include <sys/mman.h>
#include <unistd.h>
#endif

namespace sys {

#ifdef _WIN32
constexpr int kOpenFlags = O_BINARY | O_NOINHERIT;
#else
constexpr int kOpenFlags = O_CLOEXEC;
#endif

// The standard streams as bytes: no line ends translated.
inline void bytesOnStandardStreams() {
#ifdef _WIN32
  _setmode(0, O_BINARY);
  _setmode(1, O_BINARY);
  _setmode(2, O_BINARY);
#endif
}

// Memory of `bytes` zero bytes, or null. On POSIX systems its pages are
// taken as they are first written, so a large area that is mostly left
// alone costs address space only; `whole` asks for all of them at once
// instead, far cheaper than a page fault each where all will be written.
inline void* zeroedMemory(std::size_t bytes, bool whole = false) {
#ifdef _WIN32
  static_cast<void>(whole);
  return std::calloc(bytes, 1);
#else
  int flags = MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE;
#ifdef MAP_POPULATE
  if (whole) flags |= MAP_POPULATE;
#else
  static_cast<void>(whole);
#endif
  void* p = mmap(nullptr, bytes, PROT_READ | PROT_WRITE, flags, -1, 0);
  return p == MAP_FAILED ? nullptr : p;
#endif
}

inline void releaseZeroed(void* p, std::size_t bytes) {
#ifdef _WIN32
  static_cast<void>(bytes);
  std::free(p);
#else
  munmap(p, bytes);
#endif
}

}  // namespace sys
