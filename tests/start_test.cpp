// SYZOJ's sandbox starts a special judge with no arguments at all: argc 0
// and argv[0] null on kernels before 5.18. The program's entry point,
// called that way in a child process, judges the files in its working
// directory with the interface baked into this build (--interface=syzoj).
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>

#include "checker.h"
#include "judging_fixtures.h"
#include "run_checker.h"

namespace {

// Runs the entry point with argc 0 in a child working in `dir`; its
// standard output and error go to files there.
int startBare(const std::string& dir) {
  pid_t pid = fork();
  if (pid == 0) {
    if (chdir(dir.c_str()) != 0) _exit(125);
    int out = open("stdout.txt", O_WRONLY | O_CREAT | O_TRUNC, 0644);
    int err = open("stderr.txt", O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (out < 0 || err < 0 || dup2(out, 1) < 0 || dup2(err, 2) < 0) _exit(125);
    char* none[] = {nullptr};
    std::exit(checkerMain(0, none));
  }
  int status = 0;
  waitpid(pid, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace

TEST(Start, SyzojWithNoArgumentsAtAll) {
  Folder folder;
  folder.write("input", kPath6);
  folder.write("answer", "");
  struct {
    std::string team;
    std::string out;
    std::string err;
  } cases[] = {{kMiddleFirst, "100\n", "accepted: depth 3, the std solution's 3\n"},
               {kFromOneEnd, "0\n", "wrong answer: depth 5 is above the std solution's 3\n"}};
  for (const auto& c : cases) {
    folder.write("user_out", c.team);
    EXPECT_EQ(startBare(folder.path()), 0);
    EXPECT_EQ(folder.read("stdout.txt"), c.out);
    EXPECT_EQ(folder.read("stderr.txt"), c.err);
  }
  // A judge fault: nothing on standard output, a nonzero status.
  std::remove((folder.path() + "/input").c_str());
  EXPECT_EQ(startBare(folder.path()), 3);
  EXPECT_EQ(folder.read("stdout.txt"), "");
  EXPECT_EQ(folder.read("stderr.txt"), "error: cannot read input (No such file or directory)\n");
}
