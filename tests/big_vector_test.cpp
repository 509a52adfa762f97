// BigVector against std::vector: the same elements and the same capacity
// after every operation of a random run (so the arrays grow, and memory
// peaks, as they did with the standard vector), with elements that own
// memory themselves moved across reallocations, and an element of the
// vector itself pushed when the vector is full.
#include "big_vector.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

namespace {

template <class T>
std::vector<T> plain(const BigVector<T>& v) {
  return std::vector<T>(v.begin(), v.end());
}

std::vector<std::vector<int>> plain(const BigVector<BigVector<int>>& v) {
  std::vector<std::vector<int>> out;
  for (const BigVector<int>& inner : v)
    out.push_back(plain(inner));
  return out;
}

TEST(BigVector, GrowsAndFillsAsTheStandardVector) {
  std::mt19937 rng(5);
  BigVector<int> got;
  std::vector<int> want;
  BigVector<BigVector<int>> nestedGot;
  std::vector<std::vector<int>> nestedWant;
  for (int step = 0; step < 20000; ++step) {
    int value = static_cast<int>(rng() % 1000);
    std::size_t count = rng() % 300;
    switch (rng() % 10) {
      case 0:
        got.resize(count);
        want.resize(count);
        break;
      case 1:
        got.resize(count, value);
        want.resize(count, value);
        break;
      case 2:
        got.assign(count, value);
        want.assign(count, value);
        break;
      case 3: {
        std::vector<int> source(count, value);
        got.assign(source.data(), source.data() + count);
        want.assign(source.begin(), source.end());
        break;
      }
      case 4: {
        std::vector<int> source(count % 20, value);
        got.append(source.data(), source.data() + source.size());
        want.insert(want.end(), source.begin(), source.end());
        break;
      }
      case 5:
        got.reserve(count);
        want.reserve(count);
        break;
      case 6:
        if (!want.empty()) {
          got.pop_back();
          want.pop_back();
        }
        break;
      case 7:
        if (rng() % 20 == 0) {
          got.clear();
          want.clear();
        }
        break;
      default:
        // An element of its own, when there is one: it must survive the
        // vector's growing.
        if (!want.empty() && rng() % 2 == 0) {
          got.push_back(got[0]);
          want.push_back(want[0]);
        } else {
          got.push_back(value);
          want.push_back(value);
        }
        break;
    }
    ASSERT_EQ(plain(got), want) << step;
    ASSERT_EQ(got.capacity(), want.capacity()) << step;
    // Vectors of vectors: moved, copied and swapped.
    if (step % 10 == 0) {
      nestedGot.emplace_back();
      nestedWant.emplace_back();
      nestedGot.back() = got;
      nestedWant.back() = want;
      if (nestedWant.size() > 30) {
        nestedGot.back().swap(nestedGot[0]);
        std::swap(nestedWant.back(), nestedWant[0]);
        nestedGot.pop_back();
        nestedWant.pop_back();
      }
      BigVector<BigVector<int>> copy = nestedGot;
      BigVector<BigVector<int>> moved = static_cast<BigVector<BigVector<int>>&&>(copy);
      ASSERT_EQ(plain(moved), nestedWant) << step;
      ASSERT_EQ(plain(nestedGot), nestedWant) << step;
      ASSERT_EQ(nestedGot.capacity(), nestedWant.capacity()) << step;
    }
  }
}

}  // namespace
