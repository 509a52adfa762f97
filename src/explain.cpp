/*
 * Formats cut chains and edge orders as text lines. Each line of these lists reserves room in the
 * output buffer, is built in place by moving p along, and counts as output once committed, so a
 * reservation must cover the longest line. Edge numbers are input positions, looked up in X and Y.
 */
#include "explain.h"

#include <cstring>

#include "checker.h"
#include "output.h"

void writeChain(const char* whose, const cuts::Recursion& recursion) {
  out::text("Deepest cuts of ");
  out::text(whose, std::strlen(whose));
  out::text(" solution:\n");
  int level = 0;
  recursion.forEachLink([&level](int edge, int sizeFirst, int sizeSecond) {
    // A line: six numbers of at most 11 characters and 38 others.
    char* p = out::reserve(128);
    p = out::decimal(p, ++level);
    p = out::literal(p, ": edge ");
    p = out::decimal(p, edge);
    p = out::literal(p, " (");
    p = out::decimal(p, X[edge]);
    p = out::literal(p, " ");
    p = out::decimal(p, Y[edge]);
    p = out::literal(p, ") leaves ");
    p = out::decimal(p, sizeFirst);
    p = out::literal(p, " and ");
    p = out::decimal(p, sizeSecond);
    p = out::literal(p, " vertices\n");
    out::commit(p);
  });
}

void writeOrder(const BigVector<int>& order, AnswerFormat form) {
  if (form == AnswerFormat::kInput) {
    out::number(n);
    out::text("\n");
  }
  // This form needs only the positions, so it returns before X and Y are read.
  if (form == AnswerFormat::kIndices) {
    for (int e : order) {
      char* p = out::reserve(16);
      p = out::decimal(p, e);
      *p++ = '\n';
      out::commit(p);
    }
    return;
  }
  // The edges of an order other than the input's lie anywhere: fetch them a
  // few lines ahead.
  constexpr std::size_t kAhead = 16;
  for (std::size_t k = 0; k < order.size(); ++k) {
    // Adding to k, not subtracting from the size, keeps this right for orders shorter than 16,
    // where an unsigned difference would wrap.
    if (k + kAhead < order.size()) {
      __builtin_prefetch(&X[static_cast<std::size_t>(order[k + kAhead])]);
      __builtin_prefetch(&Y[static_cast<std::size_t>(order[k + kAhead])]);
    }
    int e = order[k];
    char* p = out::reserve(32);
    p = out::decimal(p, X[e]);
    p = out::literal(p, " ");
    p = out::decimal(p, Y[e]);
    p = out::literal(p, "\n");
    out::commit(p);
  }
}
