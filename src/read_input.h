// Reading the vertex count and the ordered edge list from standard input.
#pragma once

// Exit statuses besides 0 (report written) and 1 (not a tree).
constexpr int EXIT_INVALID_INPUT = 2;
constexpr int EXIT_IO_ERROR = 3;

// Fills n, X, Y and g from standard input. Reads nothing after the last edge.
// On malformed input writes one "invalid input: ..." line to standard error
// and ends the process with EXIT_INVALID_INPUT; when standard input cannot be
// read, ends it with EXIT_IO_ERROR.
void readTree();
