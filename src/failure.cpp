#include "failure.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "system.h"

int feedbackFd = -1;

namespace {
FailureFrame frame;
void (*checkFirst)() = nullptr;
}  // namespace

void checkBeforeFailing(void (*check)()) {
  checkFirst = check;
}

void frameFailures(const FailureFrame& how) {
  frame = how;
}

bool writeAll(int fd, const char* text, unsigned long length) {
  while (length > 0) {
    ssize_t wrote = ::write(fd, text, length);
    if (wrote < 0 && errno == EINTR) continue;
    if (wrote <= 0) {
      if (wrote == 0) errno = EIO;
      return false;
    }
    text += wrote;
    length -= static_cast<unsigned long>(wrote);
  }
  return true;
}

void failWith(int status, const char* line) {
  if (checkFirst != nullptr) {
    void (*check)() = checkFirst;
    checkFirst = nullptr;
    check();
  }
  std::fprintf(stderr, "%s%s\n", frame.prefix, line);
  std::fflush(stderr);
  // Best effort: the status tells the judging system what happened.
  auto copyTo = [line](int fd) {
    writeAll(fd, frame.prefix, std::strlen(frame.prefix));
    writeAll(fd, line, std::strlen(line));
    writeAll(fd, "\n", 1);
  };
  if (frame.onStdout) copyTo(1);
  if (feedbackFd >= 0) {
    copyTo(feedbackFd);
    ::close(feedbackFd);
  }
  if (frame.last != nullptr) frame.last();
  std::exit(frame.status != 0 ? frame.status : status);
}

void failInput(const char* message) {
  char line[512];
  std::snprintf(line, sizeof line, "invalid input: %s", message);
  failWith(EXIT_INVALID_INPUT, line);
}

void failRead(const char* name, int err) {
  char line[512];
  std::snprintf(line, sizeof line, "error: cannot read %s (%s)", name, std::strerror(err));
  failWith(EXIT_IO_ERROR, line);
}

void failOutOfMemory(const char* where) {
  char line[512];
  std::snprintf(line, sizeof line, "error: out of memory (%s)", where);
  failWith(EXIT_IO_ERROR, line);
}
