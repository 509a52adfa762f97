// Weak: centroid decomposition on vertices. In each part, every edge of a
// centroid vertex in turn, then each part left the same way. Cutting the
// edges of one vertex one by one costs a level each, so a centroid of high
// degree (a spider's body, a star of stars) makes it deep.
#include "tree_io.h"

using namespace tree_io;

int main() {
  read();
  hang(1);
  childRanges();
  // size[v]: the vertices of v's subtree still in v's part; 0 once v is a
  // centroid, taken out.
  std::vector<int> size(n, 1);
  for (int v = n - 1; v > 0; --v)
    size[up[v]] += size[v];

  // Each part is known by its top vertex, the nearest to vertex 1, level
  // by level. Its centroid is found walking down from the top into the
  // child that holds more than half the part.
  std::vector<int> order;
  order.reserve(n - 1);
  std::vector<int> tops{0}, above;  // above: the way down to the centroid
  tops.reserve(n);
  for (std::size_t next = 0; next < tops.size(); ++next) {
    int top = tops[next], total = size[top], centroid = top;
    above.clear();
    for (bool down = true; down;) {
      down = false;
      for (int child = first[centroid]; child < last[centroid]; ++child)
        if (2 * size[child] > total) {
          above.push_back(centroid);
          centroid = child;
          down = true;
          break;
        }
    }
    // The part above the centroid keeps its top and loses the centroid's
    // subtree: the sizes on the way down, from the top to the centroid's
    // parent.
    for (int v : above)
      size[v] -= size[centroid];
    size[centroid] = 0;
    // The centroid's edges in the test's order: its children's, with the
    // edge to its parent in its place among them.
    int parent = up[centroid], parentEdge = upEdge[centroid];
    if (parent >= 0 && size[parent] == 0) parent = -1;
    auto cut = [&](int edge, int part) {
      order.push_back(edge);
      if (size[part] > 1) tops.push_back(part);  // one vertex: no edge left
    };
    for (int child = first[centroid]; child < last[centroid]; ++child) {
      if (parent >= 0 && parentEdge < upEdge[child]) {
        cut(parentEdge, top);
        parent = -1;
      }
      if (size[child] > 0) cut(upEdge[child], child);
    }
    if (parent >= 0) cut(parentEdge, top);
  }
  write(order);
}
