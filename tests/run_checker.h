// Runs the checker binary as a separate process on a given input.
#pragma once

#include <string>
#include <vector>

struct RunOptions {
  // Where standard input comes from: "" feeds the given input, "-" leaves it
  // closed, any other value is a path opened for reading.
  std::string stdinPath;
  // Stack limit for the checker in bytes; 0 keeps the inherited one.
  long stackBytes = 0;
  // Address-space limit for the checker in bytes; 0 keeps the inherited one.
  long addressSpaceBytes = 0;
  // Where standard output goes: "" captures it, "-" leaves it closed, any
  // other value is a path opened for writing (such as /dev/full).
  std::string stdoutPath;
  // Under AddressSanitizer, also check for leaks at exit.
  bool leakCheck = false;
  // CPU seconds before the checker is killed (SIGXCPU): a busy hang fails.
  int cpuSeconds = 120;
  // Seconds before the checker is killed (SIGALRM): a blocked hang fails.
  int wallSeconds = 600;
  // Feed the input through a pipe whose writer stays open until the checker
  // exits, as a judging script that keeps talking might.
  bool keepInputOpen = false;
  // When above 0, feed the input through a pipe this many bytes a write,
  // with a pause after each, so that each read sees a few bytes; the pipe
  // is closed after the last.
  int pieceBytes = 0;
  // The program to run: "" for the checker of this build, or another build
  // of it (such as one compiled from a single source file).
  std::string program;
  // The working directory of the run: "" keeps the tests' own.
  std::string workDir;
};

struct RunResult {
  std::string out;
  std::string err;
  int exitStatus = -1;  // -1 when the process did not exit normally
  int signal = 0;       // the terminating signal, if any
};

// Runs the checker with the given arguments (none by default).
RunResult runChecker(const std::string& input, const RunOptions& options = {},
                     const std::vector<std::string>& args = {});

// True in builds with AddressSanitizer, which cannot run under an
// address-space limit.
constexpr bool kSanitized =
#ifdef CHECKER_SANITIZED
    true;
#else
    false;
#endif

// "exit 0" or "signal 11", for failure messages.
std::string describeEnd(const RunResult& result);

// A folder of its own for a test's files, removed with everything in it at
// the end.
class Folder {
 public:
  Folder();
  ~Folder();
  Folder(const Folder&) = delete;
  Folder& operator=(const Folder&) = delete;
  const std::string& path() const { return path_; }
  // Writes a file in the folder; returns its path.
  std::string write(const std::string& name, const std::string& content) const;
  // The content of a file in the folder ("" when there is none).
  std::string read(const std::string& name) const;
  // Makes a folder in the folder; returns its path.
  std::string mkdir(const std::string& name) const;

 private:
  std::string path_;
};

// Runs `command` (a shell command line) in `dir` to build the files
// `products` there from `inputs` (files and folders within dir), unless this
// build's tests have built the same inputs with the same command and
// compilers before: then the products are copied in from that build. The
// suites export the same sources in several tests, and each compile of them
// takes seconds. True when the products are in place.
bool buildShared(const std::string& dir, const std::string& command,
                 const std::vector<std::string>& inputs, const std::vector<std::string>& products);
