// A solution drawn: the tree in Graphviz's DOT language, every edge labelled
// and coloured by the level at which the solution cuts it, its deepest chain
// of cuts in bold.
#pragma once

#include "cuts.h"

// Writes the graph of `recursion` (read with its chain and levels, or of a
// tree without edges), named "<whose> solution: depth <d>".
void writeDot(const char* whose, const cuts::Recursion& recursion);
