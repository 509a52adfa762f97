// Judging an answer: an order of the test's edges, held against the test's
// tree (--tree, and validator mode), and the verdict of validator mode.
//
// The tree's cycle check waits for the numbering, which finds a cycle on
// its way where it numbers breadth first; a failure before that runs the
// check first, so that the tree's fault is always the one told. The answer
// is held against the tree once it is numbered for the reference: an
// answer's edge (u, v) is a tree edge exactly when one end is the other's
// parent, and a mark on the child finds a repeat. An answer of edge numbers
// is held at once: a mark per number finds a repeat.
#pragma once

#include "big_vector.h"
#include "options.h"

namespace judge {

// The test's tree as its file lists it. The reference depends on that order
// and on the orientation of the edges, so it is computed from these.
extern BigVector<int> treeX;
extern BigVector<int> treeY;

// In validator mode, opens FEEDBACK_DIR/judgemessage.txt (created or
// emptied) before anything else, so that every line that ends the run goes
// there too.
void openFeedback(const Options& options);

// Reads the test's tree, then (under --accept=answer) the judge's answer,
// then the answer to measure. Leaves n the tree's count, treeX and treeY its
// edges, X and Y the answer's edges with their vertices as given. Any fault
// ends the process with its line: the tree's and the judge's answer's as
// judge errors, the answer's as a wrong answer.
void readAnswer(const Options& options);

// Several answers against one tree: reads the test's tree alone (TREE of
// --tree), as readAnswer does; then, one at a time, each answer in `file`,
// into X and Y as readAnswer leaves them, with the same faults.
void readTestTree(const Options& options);
void readOneAnswer(const char* file, AnswerFormat form);

// Holds the judge's answer (and takes its depth), then the answer, against
// the tree numbered by bfs::number with its labels, with the same faults;
// parentOf, when given, is bfs::parentsByLabel's result, made once for them
// all.
void holdAnswers(AnswerFormat form, const BigVector<int>* parentOf = nullptr);

// Makes the tree's cycle check now, if it waits: a cycle ends the process
// with the tree's fault.
void checkTree();

// Tells what the numbering found where it made the cycle check: whether it
// reached every vertex once. Otherwise ends the process with the tree's
// fault.
void treeFound(bool whole);

// Gives back the tree's edges once the lists are built from them.
void releaseTree();

// Validator mode: writes the report and the verdict to the feedback file,
// and ends the process with 42 (accepted) or 43 (wrong answer).
[[noreturn]] void verdict(const Options& options, int leastDep);

}  // namespace judge
