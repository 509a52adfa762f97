#include "run_checker.h"

#include <fcntl.h>
#include <ftw.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace {

std::string tempPath(const char* tag) {
  const char* dir = std::getenv("TMPDIR");
  std::string pattern = std::string(dir != nullptr ? dir : "/tmp") + "/checker-" + tag + "-XXXXXX";
  int fd = mkstemp(pattern.data());
  if (fd < 0) throw std::runtime_error("mkstemp failed");
  close(fd);
  return pattern;
}

std::string slurp(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream content;
  content << in.rdbuf();
  return content.str();
}

void redirect(const std::string& path, int flags, int target) {
  int fd = open(path.c_str(), flags, 0600);
  if (fd < 0 || dup2(fd, target) < 0) _exit(125);
  if (fd != target) close(fd);
}

// What a run's child needs, all prepared before the fork.
struct Launch {
  const RunOptions& options;
  bool piped;
  const int* pipeEnds;
  const std::string& inPath;
  const std::string& outPath;
  const std::string& errPath;
  const char* program;
  char* const* argv;
  char* const* envp;
};

// The child's side: sets up its files and limits, then execs.
[[noreturn]] void startChild(const Launch& launch) {
  if (launch.piped) {
    dup2(launch.pipeEnds[0], 0);
    close(launch.pipeEnds[0]);
    close(launch.pipeEnds[1]);
  } else if (launch.options.stdinPath == "-") {
    close(0);
  } else {
    redirect(launch.options.stdinPath.empty() ? launch.inPath : launch.options.stdinPath, O_RDONLY,
             0);
  }
  if (launch.options.stdoutPath == "-") {
    close(1);
  } else if (launch.options.stdoutPath.empty()) {
    redirect(launch.outPath, O_WRONLY | O_TRUNC, 1);
  } else {
    redirect(launch.options.stdoutPath, O_WRONLY, 1);
  }
  redirect(launch.errPath, O_WRONLY | O_TRUNC, 2);
  if (launch.options.stackBytes > 0) {
    rlimit stack{static_cast<rlim_t>(launch.options.stackBytes),
                 static_cast<rlim_t>(launch.options.stackBytes)};
    if (setrlimit(RLIMIT_STACK, &stack) != 0) _exit(126);
  }
  if (launch.options.addressSpaceBytes > 0) {
    rlimit space{static_cast<rlim_t>(launch.options.addressSpaceBytes),
                 static_cast<rlim_t>(launch.options.addressSpaceBytes)};
    if (setrlimit(RLIMIT_AS, &space) != 0) _exit(126);
  }
  // A hang ends in SIGXCPU instead of blocking the suite.
  rlimit cpu{static_cast<rlim_t>(launch.options.cpuSeconds),
             static_cast<rlim_t>(launch.options.cpuSeconds)};
  setrlimit(RLIMIT_CPU, &cpu);
  alarm(static_cast<unsigned>(launch.options.wallSeconds));
  if (!launch.options.workDir.empty() && chdir(launch.options.workDir.c_str()) != 0) _exit(125);
  execve(launch.program, launch.argv, launch.envp);
  _exit(127);
}

// vfork: the suites start thousands of runs, and copying the test's page
// tables for each (fork) cost more than the runs themselves. The child only
// makes system calls on what the parent prepared, then execs.
pid_t spawn(const Launch& launch) {
  pid_t pid = vfork();
  if (pid == 0) startChild(launch);
  return pid;
}

}  // namespace

RunResult runChecker(const std::string& input, const RunOptions& options,
                     const std::vector<std::string>& args) {
  std::string inPath = tempPath("in");
  std::string outPath = tempPath("out");
  std::string errPath = tempPath("err");
  {
    std::ofstream in(inPath, std::ios::binary);
    in << input;
  }
  int pipeEnds[2] = {-1, -1};
  const bool piped = options.keepInputOpen || options.pieceBytes > 0;
  if (piped && pipe(pipeEnds) != 0) throw std::runtime_error("pipe failed");
  const std::string program = options.program.empty() ? CHECKER_PATH : options.program;
  std::vector<char*> argv{const_cast<char*>(program.c_str())};
  for (const std::string& arg : args)
    argv.push_back(const_cast<char*>(arg.c_str()));
  argv.push_back(nullptr);
  // A sanitizer report must not pass for one of the checker's own statuses.
  std::vector<std::string> settings;
  for (char** entry = environ; *entry != nullptr; ++entry)
    if (std::strncmp(*entry, "ASAN_OPTIONS=", 13) != 0 &&
        std::strncmp(*entry, "UBSAN_OPTIONS=", 14) != 0)
      settings.push_back(*entry);
  settings.push_back(options.leakCheck ? "ASAN_OPTIONS=exitcode=86:detect_leaks=1"
                                       : "ASAN_OPTIONS=exitcode=86:detect_leaks=0");
  settings.push_back("UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1:exitcode=87");
  std::vector<char*> envp;
  for (std::string& setting : settings)
    envp.push_back(setting.data());
  envp.push_back(nullptr);
  pid_t pid = spawn({options, piped, pipeEnds, inPath, outPath, errPath, program.c_str(),
                     argv.data(), envp.data()});
  if (pid < 0) throw std::runtime_error("vfork failed");
  if (options.pieceBytes > 0) {
    // A checker that stops reading early closes the pipe: the writes then
    // fail, and the rest is dropped.
    close(pipeEnds[0]);
    std::signal(SIGPIPE, SIG_IGN);
    for (std::size_t at = 0; at < input.size();
         at += static_cast<std::size_t>(options.pieceBytes)) {
      std::size_t piece = std::min(input.size() - at, static_cast<std::size_t>(options.pieceBytes));
      if (write(pipeEnds[1], input.data() + at, piece) != static_cast<ssize_t>(piece)) break;
      usleep(100);
    }
    close(pipeEnds[1]);
  } else if (options.keepInputOpen) {
    // Small inputs only: the pipe's buffer takes them without a reader.
    close(pipeEnds[0]);
    if (write(pipeEnds[1], input.data(), input.size()) != static_cast<ssize_t>(input.size())) {
      throw std::runtime_error("write to pipe failed");
    }
  }
  int status = 0;
  while (waitpid(pid, &status, 0) < 0) {
  }
  if (options.keepInputOpen) close(pipeEnds[1]);
  RunResult result;
  if (WIFEXITED(status)) result.exitStatus = WEXITSTATUS(status);
  if (WIFSIGNALED(status)) result.signal = WTERMSIG(status);
  result.out = slurp(outPath);
  result.err = slurp(errPath);
  std::remove(inPath.c_str());
  std::remove(outPath.c_str());
  std::remove(errPath.c_str());
  return result;
}

std::string describeEnd(const RunResult& result) {
  if (result.signal != 0) return "signal " + std::to_string(result.signal);
  return "exit " + std::to_string(result.exitStatus);
}

Folder::Folder() {
  const char* dir = std::getenv("TMPDIR");
  std::string pattern = std::string(dir != nullptr ? dir : "/tmp") + "/checker-folder-XXXXXX";
  path_ = mkdtemp(pattern.data()) != nullptr ? pattern : "";
  EXPECT_FALSE(path_.empty());
}

Folder::~Folder() {
  // Removed in the process: the suites make thousands of folders, and a
  // shell for each was a large part of their time.
  if (path_.empty()) return;
  auto removeOne = [](const char* path, const struct stat*, int, struct FTW*) {
    std::remove(path);
    return 0;
  };
  nftw(path_.c_str(), removeOne, 16, FTW_DEPTH | FTW_PHYS);
}

std::string Folder::write(const std::string& name, const std::string& content) const {
  std::string file = path_ + "/" + name;
  std::ofstream(file, std::ios::binary) << content;
  return file;
}

std::string Folder::read(const std::string& name) const {
  return slurp(path_ + "/" + name);
}

std::string Folder::mkdir(const std::string& name) const {
  std::string dir = path_ + "/" + name;
  ::mkdir(dir.c_str(), 0755);
  return dir;
}

namespace {

// FNV-1a, 64 bits: a key for the files and the command of a build.
void mix(std::uint64_t& hash, const std::string& text) {
  for (unsigned char byte : text) {
    hash ^= byte;
    hash *= 0x100000001b3ULL;
  }
  hash ^= 0xff;  // ends each piece, so that pieces cannot run together
  hash *= 0x100000001b3ULL;
}

// The regular files nftw finds (it calls back without a context).
std::vector<std::string>* filesFound = nullptr;

int addFile(const char* path, const struct stat* info, int type, struct FTW*) {
  if (type == FTW_F && S_ISREG(info->st_mode)) filesFound->push_back(path);
  return 0;
}

}  // namespace

bool buildShared(const std::string& dir, const std::string& command,
                 const std::vector<std::string>& inputs, const std::vector<std::string>& products) {
  auto inDir = [&](const std::string& line) {
    return std::system(("cd '" + dir + "' && " + line).c_str()) == 0;
  };
  // The key: the compilers' identity, the command, and each input file's
  // name within dir and content.
  std::uint64_t key = 0xcbf29ce484222325ULL;
  Folder scratch;
  inDir("{ g++ --version; clang++ --version; } > '" + scratch.path() + "/v' 2>&1");
  mix(key, slurp(scratch.path() + "/v"));
  mix(key, command);
  std::vector<std::string> files;
  filesFound = &files;
  for (const std::string& input : inputs)
    nftw((dir + "/" + input).c_str(), addFile, 16, FTW_PHYS);
  filesFound = nullptr;
  std::sort(files.begin(), files.end());  // in an order of their own, not the folder's
  for (const std::string& file : files) {
    mix(key, file.substr(dir.size()));
    mix(key, slurp(file));
  }

  char name[32];
  std::snprintf(name, sizeof name, "%016llx", static_cast<unsigned long long>(key));
  const std::string cache = std::string(CHECKER_SHARED_BUILDS) + "/" + name;
  ::mkdir(CHECKER_SHARED_BUILDS, 0755);
  // One test builds; another one running beside it waits, then copies.
  int lock = open((cache + ".lock").c_str(), O_CREAT | O_RDWR, 0644);
  if (lock < 0) return false;
  flock(lock, LOCK_EX);
  bool ok = true;
  struct stat info {};
  if (stat(cache.c_str(), &info) == 0) {
    for (const std::string& product : products)
      ok = ok && inDir("cp -p '" + cache + "/" + product + "' .");
  } else {
    const std::string part = cache + ".part";
    ok = inDir(command) && inDir("rm -rf '" + part + "' && mkdir '" + part + "'");
    for (const std::string& product : products)
      ok = ok && inDir("cp -p '" + product + "' '" + part + "/'");
    ok = ok && std::rename(part.c_str(), cache.c_str()) == 0;
  }
  close(lock);
  return ok;
}
