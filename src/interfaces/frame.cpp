#include "interfaces/frame.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "system.h"

namespace {

char feedbackName[480];  // the feedback file, shown safely

// A file of the judge's cannot be written: a judge error.
[[noreturn]] void failWriting(const char* shownName, int err) {
  char line[640];
  std::snprintf(line, sizeof line, "error: cannot write %s (%s)", shownName, std::strerror(err));
  failWith(EXIT_IO_ERROR, line);
}

// Opens a file of the judge's for writing, created or emptied; its name,
// shown safely, goes to shownName.
int openForJudge(const char* path, char* shownName, unsigned size) {
  showSafely(path, shownName, size);
  int fd = ::open(path, O_WRONLY | O_CREAT | O_TRUNC | sys::kOpenFlags, 0644);
  if (fd < 0) failWriting(shownName, errno);
  return fd;
}

// Writes text to fd and closes it; false when either failed (errno says why).
bool writeAndClose(int fd, const Text& text) {
  bool written = writeAll(fd, text.data(), text.size());
  int err = errno;
  if (::close(fd) != 0 && written) return false;
  errno = err;
  return written;
}

}  // namespace

Text verdictLine(const Verdict& v) {
  Text line;
  switch (v.outcome) {
    case Verdict::kAccepted:
      line << "accepted: ";
      break;
    case Verdict::kPartial:
      line << "partially accepted: ";
      break;
    case Verdict::kWrong:
      line << "wrong answer: " << (v.malformed ? "invalid input: " : "");
      break;
  }
  return line << v.what;
}

void writeJudgeFile(const char* path, const Text& text) {
  char shown[480];
  int fd = openForJudge(path, shown, sizeof shown);
  if (!writeAndClose(fd, text)) failWriting(shown, errno);
}

void openFeedbackFile(const char* path) {
  feedbackFd = openForJudge(path, feedbackName, sizeof feedbackName);
}

void finishFeedback(const Text& text) {
  int fd = feedbackFd;
  feedbackFd = -1;  // a failure below is not written there again
  if (!writeAndClose(fd, text)) failWriting(feedbackName, errno);
}

void writeScoreOut(const Text& text) {
  if (!writeAll(1, text.data(), text.size())) {
    char line[160];
    std::snprintf(line, sizeof line, "error: cannot write the score (%s)", std::strerror(errno));
    failWith(EXIT_IO_ERROR, line);
  }
}

void writeErr(const Text& text) {
  std::fputs(text.c_str(), stderr);
  std::fflush(stderr);
}

long long wholePoints(Score score, long long full) {
  if (score.full()) return full;
  long long points = score.num * full / score.den;  // below 2^31 * 10^9
  return points < full ? points : full - 1;
}
