/*
 * Writes the header first, then every vertex, then every edge, all through the shared output
 * buffer. Edges come out in input order, with ends from X and Y and levels from the recursion, so
 * the deepest chain is walked beforehand to mark its edges.
 */
#include "dot.h"

#include <cstring>

#include "big_vector.h"
#include "checker.h"
#include "output.h"

namespace {

// ColorBrewer's yellow-orange-red, as Graphviz ships it: level 1 takes its
// third colour, each level one darker, and levels from 7 on its darkest.
constexpr int kFirstColour = 3;
constexpr int kColours = 9;

}  // namespace

void writeDot(const char* whose, const cuts::Recursion& recursion) {
  out::text("graph cuts {\n  label=\"");
  out::text(whose, std::strlen(whose));
  out::text(" solution: depth ");
  out::number(recursion.depth());
  out::text(
      "\";\n  labelloc=t;\n  node [shape=circle];\n  edge [colorscheme=ylorrd9, "
      "fontcolor=\"#555555\"];\n");
  // A tree of one vertex has no edge to mention it, so without a statement of its own it would not
  // be drawn.
  for (int v = 1; v <= n; ++v) {
    out::text("  ");
    out::number(v);
    out::text(";\n");
  }
  if (n <= 1) {
    out::text("}\n");
    return;
  }
  BigVector<char> bold(static_cast<std::size_t>(n), 0);
  recursion.forEachLink([&bold](int edge, int, int) { bold[static_cast<std::size_t>(edge)] = 1; });
  for (int i = 1; i < n; ++i) {
    int level = recursion.level[static_cast<std::size_t>(i)];
    out::text("  ");
    out::number(X[i]);
    out::text(" -- ");
    out::number(Y[i]);
    out::text(" [label=");
    out::number(level);
    out::text(", color=");
    // The colour is level + 2, capped at 9: level 6 gives 8, while level 8 would give 10 and takes
    // 9.
    out::number(level + kFirstColour - 1 < kColours ? level + kFirstColour - 1 : kColours);
    if (bold[static_cast<std::size_t>(i)]) out::text(", style=bold, penwidth=3");
    out::text("];\n");
  }
  out::text("}\n");
}
