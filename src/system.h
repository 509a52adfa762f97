// The operating system's file calls as the checker makes them: those of
// POSIX, or of the C runtime on Windows (MinGW), where a file is opened as
// bytes rather than text and the standard streams are switched to bytes.
#pragma once

#include <fcntl.h>

#ifdef _WIN32
#include <io.h>
#else
#include <unistd.h>
#endif

namespace sys {

#ifdef _WIN32
constexpr int kOpenFlags = O_BINARY | O_NOINHERIT;
#else
constexpr int kOpenFlags = O_CLOEXEC;
#endif

// Standard input and output as bytes: no line ends translated.
inline void bytesOnStandardStreams() {
#ifdef _WIN32
  _setmode(0, O_BINARY);
  _setmode(1, O_BINARY);
#endif
}

}  // namespace sys
