// Small trees and answers that the judging suites share.
#pragma once

#include <algorithm>
#include <random>
#include <string>
#include <utility>

#include "model.h"

inline std::string reportLines(int your, int std) {
  return reportText(your, std) + "\n";
}

inline const std::string kPath6 = "6\n1 2\n2 3\n3 4\n4 5\n5 6\n";
// Depth 3 and 5 orders of kPath6, with edges turned round.
inline const std::string kMiddleFirst = "6\n3 4\n2 1\n5 4\n2 3\n6 5\n";
inline const std::string kFromOneEnd = "6\n2 1\n3 2\n4 3\n5 4\n6 5\n";
// The reference cuts this tree as listed to depth 5; listed as kTieAnswer, to
// depth 4, its least depth.
inline const std::string kTieTree = "10\n2 4\n6 1\n2 3\n8 9\n2 10\n9 5\n4 7\n7 1\n4 9\n";
inline const std::string kTieAnswer = "10\n4 2\n9 5\n7 1\n6 1\n10 2\n4 9\n4 7\n9 8\n2 3\n";

// The tree's edges in a random order, each turned round at random.
inline Tree randomAnswer(const Tree& tree, std::mt19937& rng) {
  Tree answer = tree;
  std::shuffle(answer.edges.begin(), answer.edges.end(), rng);
  for (auto& [a, b] : answer.edges) {
    if (rng() % 2 == 0) std::swap(a, b);
  }
  return answer;
}
