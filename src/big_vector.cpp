/*
 * Defines the single allocator state every BigVector shares.
 */
#include "big_vector.h"

namespace bigmem {

bool mallocOnly = false;

#ifdef __linux__
Cached cache[16];
// Only slots below this count hold mappings.
int cached = 0;
#endif

}  // namespace bigmem
