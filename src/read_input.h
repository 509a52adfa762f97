// Reading the vertex count and the ordered edge list from standard input.
#pragma once

// Exit statuses besides 0 (report written) and 1 (not a tree).
constexpr int EXIT_INVALID_INPUT = 2;
constexpr int EXIT_IO_ERROR = 3;

// Fills n, X and Y from standard input. Reads nothing after the last edge.
// On malformed input writes one "invalid input: ..." line to standard error
// and ends the process with EXIT_INVALID_INPUT; when standard input cannot be
// read, or the edges do not fit in memory, ends it with EXIT_IO_ERROR.
void readTree();

// Writes "error: out of memory (<where>)" to standard error and ends the
// process with EXIT_IO_ERROR.
[[noreturn]] void failOutOfMemory(const char* where);
