// How a run that cannot finish ends: one line on standard error and a fixed
// exit status; when judging, the same line in the judge's feedback file.
#pragma once

// Exit statuses besides 0 (report written) and 1 (not a tree, or a wrong
// answer); for the judging systems' validator interfaces, an answer
// accepted or a test valid, a wrong answer or an invalid test; and testlib's.
// (Enumerators: a one-file build that uses only some of them warns of none.)
enum : int {
  EXIT_INVALID_INPUT = 2,
  EXIT_IO_ERROR = 3,
  EXIT_ACCEPTED = 42,
  EXIT_REJECTED = 43,
  // testlib's exit statuses: accepted, wrong answer, wrong output format, a
  // fault of the judge's side, a partial score.
  EXIT_TESTLIB_OK = 0,
  EXIT_TESTLIB_WA = 1,
  EXIT_TESTLIB_PE = 2,
  EXIT_TESTLIB_FAIL = 3,
  EXIT_TESTLIB_POINTS = 7,
};

// The judge's feedback file, once open: the lines of a failed run go there
// too. -1 when there is none.
extern int feedbackFd;

// How a judging interface frames a run that cannot finish: its line after
// `prefix`, and `status` in place of the line's own (0 keeps it); `onStdout`
// writes the line to standard output too; `last`, when set, runs just
// before the process ends (to take back a file the judge must not read).
struct FailureFrame {
  const char* prefix = "";
  int status = 0;
  bool onStdout = false;
  void (*last)() = nullptr;
};
void frameFailures(const FailureFrame& frame);

// A check whose own failure, if any, is to be told before any other: it
// runs, once, as the next failure begins (null: none).
void checkBeforeFailing(void (*check)());

// --json: a run that cannot finish also writes one line on standard output,
// {HEAD"status":S,"error":"LINE"}: S its exit status, LINE its line on
// standard error, JSON-escaped, and HEAD `head` (such as "\"file\":\"NAME\","
// or ""); what the output held before is dropped. Null: not at all.
void failuresAsJson(const char* head);

// Several answers in one run: while `on`, a failure ends only the answer
// being measured: its line is written as ever, then AnswerFailed is thrown
// in place of ending the process.
struct AnswerFailed {
  int status;
};
void failuresEndTheAnswer(bool on);

// Writes `line` and a line break to standard error (and to the feedback
// file, and as JSON to standard output where asked), and ends the process
// with `status`; a check set to come first runs before.
[[noreturn]] void failWith(int status, const char* line);

// "invalid input: <message>", EXIT_INVALID_INPUT.
[[noreturn]] void failInput(const char* message);

// "error: cannot read <name> (<reason of err>)", EXIT_IO_ERROR.
[[noreturn]] void failRead(const char* name, int err);

// "error: out of memory (<where>)", EXIT_IO_ERROR.
[[noreturn]] void failOutOfMemory(const char* where);

// Writes all of text to fd; false when it could not (errno tells why).
bool writeAll(int fd, const char* text, unsigned long length);
