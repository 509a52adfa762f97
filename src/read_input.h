// Reading numbers from an input: the vertex count and the ordered edge list,
// and the other forms an answer may take (edges with no count, edge numbers).
#pragma once

#include <cstdint>

#include "big_vector.h"
#include "failure.h"

// How malformed text is reported: the message says what and where, without
// a prefix. The handler ends the process.
using Malformed = void (*)(const char* message);

// Reads from here on the open file fd, shown in messages as name
// ("standard input", or a file name made safe to show); malformed text goes
// to `malformed`. The file is read in chunks as they arrive, and only as far
// as asked: trailing text, or a writer that keeps the pipe open, is fine.
void readFrom(int fd, const char* name, Malformed malformed = failInput);

// Fills n, X and Y from the open file fd: the count, then the edges.
// Reads nothing after the last edge. Malformed input ends the process with
// "invalid input: ..." and EXIT_INVALID_INPUT; input that cannot be read, or
// edges that do not fit in memory, with EXIT_IO_ERROR.
void readTree(int fd = 0, const char* name = "standard input");

// The vertex count: a count that is not a number reads as 0, or, when
// `required`, is malformed. A count outside the int range is malformed.
int readCount(bool required);

// count - 1 edges (none when count <= 1) of vertices in 1..count, appended
// to xs and ys after an unused entry 0 when `store` (read and checked
// only, otherwise).
void readEdges(int count, BigVector<int>& xs, BigVector<int>& ys, bool store);

// `edges` edge numbers into numbers[1..edges]. A number outside 1..edges is
// kept as 0; the first such one is told in firstOutside (its position, 0 for
// none) and outsideShown (as written, long ones cut).
void readEdgeNumbers(int edges, BigVector<int>& numbers, int& firstOutside,
                     char (&outsideShown)[32]);

// Nothing but whitespace left up to the end of the input; otherwise the text
// after the last edge is malformed.
void expectEnd();

// The file named on the command line as messages show it: "standard input"
// for null or "-" (when `dashIsStdin`), otherwise the name made safe to show.
void showFileName(const char* file, char* shownName, unsigned size, bool dashIsStdin = true);

// Opens the file named on the command line for reading; null or "-" (when
// `dashIsStdin`) is standard input. The name, as showFileName shows it, goes
// to shownName for messages. A file that cannot be opened ends the process
// with "error: cannot read ...".
int openNamed(const char* file, char* shownName, unsigned size, bool dashIsStdin = true);

// Strict reading of a test file, byte by byte: a first line with the count,
// then one line "U V" per edge, each number plain decimal digits without a
// sign or a leading zero, one space between the two, every line ended by a
// single line feed, and nothing after the last line. A break of these rules
// ends the process with failTest on the line where it stands.

// Writes "invalid test: line <line>: <what>" to standard error and ends the
// process with EXIT_REJECTED.
[[noreturn]] void failTest(long long line, const char* what);

// A number as read strictly: its value (saturated far above the int range)
// and its digits as written (long ones cut and marked "...").
struct TestNumber {
  long long value;
  char shown[32];
};

// The first line: the count and its line feed.
TestNumber readTestCount();

// The edge line `line`: its two numbers.
void readTestEdge(long long line, TestNumber& u, TestNumber& v);

// Reads up to `most` edge lines, as long as they are plain (see
// readTestEdge): two numbers of at most 8 digits, the line already in
// memory; their digits as written are their values' in decimal. Returns how
// many it read; readTestEdge then reads the next line by the rules.
int readPlainTestEdges(std::uint32_t* us, std::uint32_t* vs, int most);

// How many lines of at least 4 bytes ("1 2" and a line feed) the input
// still to read can hold: of a regular file, its bytes left over 4; of a
// pipe, only what is buffered already counts.
long long roomForLines();

// True at the end of the input.
bool atTestEnd();

// Nothing may follow the last line: otherwise "text after the last edge" on
// line `line`.
void expectTestEnd(long long line);
