// The reading floor: reads a tree exactly as the checker does, then exits.
// No checker can be faster than this on the same input.
#include "checker.h"
#include "read_input.h"

int n;
int X[MAXN];
int Y[MAXN];
std::vector<int> g[MAXN];
int inputDep;
int stdDep;

int main() {
  readTree();
  return 0;
}
