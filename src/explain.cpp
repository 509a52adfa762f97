#include "explain.h"

#include <cstring>

#include "checker.h"
#include "output.h"

void writeChain(const char* whose, const cuts::Recursion& recursion) {
  out::text("Deepest cuts of ");
  out::text(whose, std::strlen(whose));
  out::text(" solution:\n");
  int level = 0;
  for (const cuts::Link& link : recursion.chain) {
    out::number(++level);
    out::text(": edge ");
    out::number(link.edge);
    out::text(" (");
    out::number(X[link.edge]);
    out::text(" ");
    out::number(Y[link.edge]);
    out::text(") leaves ");
    out::number(link.sizeFirst);
    out::text(" and ");
    out::number(link.sizeSecond);
    out::text(" vertices\n");
  }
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
