#include "validate_input.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <new>

#include "chk_input.h"
#include "failure.h"
#include "interfaces/frame.h"
#include "read_input.h"

void validateInput(const Options& options) {
  // testlib's validators: 0 for a valid test, 3 and "FAIL ..." for the rest.
  bool testlib = options.judgeInterface == Interface::kTestlib;
  interfaceSpec(options.judgeInterface).begin(options, true);
  char name[400];
  readFrom(openNamed(options.file, name, sizeof name), name);
  TestNumber count = readTestCount();
  char what[160];
  if (count.value < options.minN) {
    std::snprintf(what, sizeof what, "%s vertices is below --min-n=%lld", count.shown,
                  options.minN);
    failTest(1, what);
  }
  if (count.value > options.maxN) {
    std::snprintf(what, sizeof what, "%s vertices is above --max-n=%lld", count.shown,
                  options.maxN);
    failTest(1, what);
  }
  const long long n = count.value;
  if (n >= 1) {
    // The sets are the one allocation here. Where the input can hold every
    // edge, all their pages are taken at once (they will all be touched,
    // and the input's size bounds them); otherwise each as it is touched.
    try {
      chkInput::Sets sets(n, roomForLines() >= n - 1);
      // The edge on `line`, checked against the count and the edges before.
      auto check = [&](long long line, const TestNumber& u, const TestNumber& v) {
        for (const TestNumber* end : {&u, &v}) {
          if (end->value < 1 || end->value > n) {
            std::snprintf(what, sizeof what, "vertex %s is outside 1..%lld", end->shown, n);
            failTest(line, what);
          }
        }
        if (u.value == v.value) {
          std::snprintf(what, sizeof what, "edge %s %s is a loop", u.shown, v.shown);
          failTest(line, what);
        }
        if (!sets.join(static_cast<int>(u.value), static_cast<int>(v.value))) {
          std::snprintf(what, sizeof what, "edge %s %s closes a cycle", u.shown, v.shown);
          failTest(line, what);
        }
      };
      // Plain lines are read a batch at a time, so that the sets' entries of
      // the edges a few lines on can be fetched while one is joined; they are
      // checked in their order, so the first fault found is the first line's.
      // A line that fails is checked again with its numbers as written, which
      // gives the message.
      constexpr int kBatch = 64;
      constexpr int kAhead = 8;
      std::uint32_t us[kBatch];
      std::uint32_t vs[kBatch];
      auto fetch = [&](int j) {
        if (us[j] <= n) sets.prefetch(static_cast<int>(us[j]));
        if (vs[j] <= n) sets.prefetch(static_cast<int>(vs[j]));
      };
      TestNumber u;
      TestNumber v;
      for (long long i = 1; i < n;) {
        int got = readPlainTestEdges(us, vs, static_cast<int>(std::min<long long>(kBatch, n - i)));
        if (got > 0) {
          for (int j = 0; j < got && j < kAhead; ++j)
            fetch(j);
          for (int j = 0; j < got; ++j) {
            if (j + kAhead < got) fetch(j + kAhead);
            bool inside = us[j] >= 1 && us[j] <= n && vs[j] >= 1 && vs[j] <= n;
            if (inside && us[j] != vs[j] &&
                sets.join(static_cast<int>(us[j]), static_cast<int>(vs[j])))
              continue;
            u.value = us[j];
            v.value = vs[j];
            std::snprintf(u.shown, sizeof u.shown, "%u", static_cast<unsigned>(us[j]));
            std::snprintf(v.shown, sizeof v.shown, "%u", static_cast<unsigned>(vs[j]));
            check(i + j + 1, u, v);
          }
          i += got;
          continue;
        }
        // Anything else goes by the rules byte by byte, with their messages.
        long long line = i + 1;
        if (atTestEnd()) {
          std::snprintf(what, sizeof what, "the input ends before edge %lld of %lld", i, n - 1);
          failTest(line, what);
        }
        readTestEdge(line, u, v);
        check(line, u, v);
        ++i;
      }
    } catch (const std::bad_alloc&) {
      std::snprintf(what, sizeof what, "checking a test of %lld vertices", n);
      failOutOfMemory(what);
    }
  }
  expectTestEnd(n >= 1 ? n + 1 : 2);
  std::exit(testlib ? EXIT_TESTLIB_OK : EXIT_ACCEPTED);
}
