#include "optimum.h"

namespace optimum {

int solve(BigVector<int>*) { return 0; }

}  // namespace optimum
