/*
 * Ends a run that cannot finish. The fail functions for input, reading and memory each build one
 * line and hand it to failWith, which runs a pending check, writes the line wherever the settings
 * ask, and then throws or exits. Those settings are variables shared by the whole process, so they
 * must be in place before the failure they are to shape.
 */
#include "failure.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "json.h"
#include "output.h"
#include "system.h"

int feedbackFd = -1;

namespace {
FailureFrame frame;
void (*checkFirst)() = nullptr;
const char* jsonHead = nullptr;
bool answerOnly = false;

// The one-file judging builds and input validators have no --json.
#if !defined(CHECKER_JUDGE_ONLY) && !defined(CHECKER_VALIDATE_ONLY)
// Writes text to standard output JSON-escaped, a piece at a time.
void writeEscaped(const char* text) {
  char piece[257];
  char escaped[6 * sizeof piece];
  for (std::size_t left = std::strlen(text); left > 0;) {
    std::size_t length = left < sizeof piece - 1 ? left : sizeof piece - 1;
    std::memcpy(piece, text, length);
    piece[length] = '\0';
    json::escape(piece, escaped);
    writeAll(1, escaped, std::strlen(escaped));
    text += length;
    left -= length;
  }
}

// The failure as --json writes it; best effort, as standard output may be
// what failed.
void writeJsonFailure(int status, const char* line) {
  char text[48];
  writeAll(1, "{", 1);
  writeAll(1, jsonHead, std::strlen(jsonHead));
  std::snprintf(text, sizeof text, "\"status\":%d,\"error\":\"", status);
  writeAll(1, text, std::strlen(text));
  writeEscaped(frame.prefix);
  writeEscaped(line);
  writeAll(1, "\"}\n", 3);
}
#endif
}  // namespace

void failuresEndTheAnswer(bool on) {
  answerOnly = on;
}

void failuresAsJson(const char* head) {
  jsonHead = head;
}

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
      // A write of zero bytes does not set errno, so a reason is put there for callers that report
      // it.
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
    // The pointer is cleared before the call: a check that fails enters failWith again, and would
    // otherwise start itself over without end.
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
  if (frame.status != 0) status = frame.status;
  out::used = 0;  // a failed run's output is not written
#if !defined(CHECKER_JUDGE_ONLY) && !defined(CHECKER_VALIDATE_ONLY)
  if (jsonHead != nullptr) writeJsonFailure(status, line);
#endif
  // The line has been written everywhere by now. Throwing here skips frame.last, which belongs to
  // the end of the process, and carries the status after any replacement by the frame.
  if (answerOnly) throw AnswerFailed{status};
  if (frame.last != nullptr) frame.last();
  std::exit(status);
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
