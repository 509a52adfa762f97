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
    out::number(++level);
    out::text(": edge ");
    out::number(edge);
    out::text(" (");
    out::number(X[edge]);
    out::text(" ");
    out::number(Y[edge]);
    out::text(") leaves ");
    out::number(sizeFirst);
    out::text(" and ");
    out::number(sizeSecond);
    out::text(" vertices\n");
  });
}

void writeOrder(const BigVector<int>& order) {
  out::number(n);
  out::text("\n");
  for (int e : order) {
    out::number(X[e]);
    out::text(" ");
    out::number(Y[e]);
    out::text("\n");
  }
}
