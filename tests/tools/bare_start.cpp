// Starts a program with no arguments at all, not even a name (an empty
// argv), as SYZOJ's sandbox starts a special judge.
//
//   bare_start PROGRAM
#include <unistd.h>

#include <cstdio>

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fputs("usage: bare_start PROGRAM\n", stderr);
    return 125;
  }
  char* none[] = {nullptr};
  execve(argv[1], none, environ);
  return 126;
}
