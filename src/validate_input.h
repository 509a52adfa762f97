// The input validator of a problem package: is a test file a tree in the
// exact format, with a vertex count within the test group's bounds?
#pragma once

#include "options.h"

// Reads the test named in the options (standard input without one) and ends
// the process: EXIT_ACCEPTED with nothing written, or EXIT_REJECTED
// with one line "invalid test: line L: ..." on standard error.
[[noreturn]] void validateInput(const Options& options);
