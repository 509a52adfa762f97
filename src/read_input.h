// Reading the vertex count and the ordered edge list from standard input.
#pragma once

// Exit statuses besides 0 (report written) and 1 (not a tree).
constexpr int EXIT_INVALID_INPUT = 2;
constexpr int EXIT_IO_ERROR = 3;

// Fills n, X and Y from the open file fd, shown in messages as name
// ("standard input", or a file name made safe to show). Reads nothing after
// the last edge. On malformed input writes one "invalid input: ..." line to
// standard error and ends the process with EXIT_INVALID_INPUT; when the input
// cannot be read, or the edges do not fit in memory, ends it with
// EXIT_IO_ERROR.
void readTree(int fd = 0, const char* name = "standard input");

// Writes "error: cannot read <name> (<reason of err>)" to standard error and
// ends the process with EXIT_IO_ERROR.
[[noreturn]] void failRead(const char* name, int err);

// Writes "error: out of memory (<where>)" to standard error and ends the
// process with EXIT_IO_ERROR.
[[noreturn]] void failOutOfMemory(const char* where);
