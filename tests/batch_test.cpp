// Several answers against one tree in one run (--tree=TREE ANSWER...): each
// answer's part is exactly what its single run writes, framed by headers or
// as JSON lines, with faulty answers in between; the exit status is the
// largest; the tree's faults end the run as a single run ends; usage errors.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "json_read.h"
#include "judging_fixtures.h"
#include "model.h"
#include "run_checker.h"

namespace {

std::string pairsText(const Tree& tree) {
  std::string text;
  for (auto [a, b] : tree.edges)
    text += std::to_string(a) + " " + std::to_string(b) + "\n";
  return text;
}

// What a batch run must write, put together from the single runs of its
// answers with the same options.
struct Expected {
  std::string out;
  std::string err;
  int status = 0;
};

Expected fromSingleRuns(const std::string& tree, const std::vector<std::string>& answers,
                        const std::vector<std::string>& shownNames,
                        const std::vector<std::string>& options, bool json) {
  Expected want;
  for (std::size_t k = 0; k < answers.size(); ++k) {
    std::vector<std::string> args = options;
    args.push_back("--tree=" + tree);
    args.push_back(answers[k]);
    RunResult single = runChecker("", {}, args);
    EXPECT_GE(single.exitStatus, 0) << answers[k];
    if (json) {
      EXPECT_EQ(single.out.substr(0, 1), "{") << answers[k];
      want.out += "{\"file\":\"" + shownNames[k] + "\"," + single.out.substr(1);
    } else {
      want.out += (k > 0 ? "\n==> " : "==> ") + shownNames[k] + " <==\n" + single.out;
      if (!single.out.empty() && single.out.back() != '\n') want.out += "\n";
    }
    want.err += single.err;
    want.status = std::max(want.status, single.exitStatus);
  }
  return want;
}

void expectBatch(const std::string& tree, const std::vector<std::string>& answers,
                 const std::vector<std::string>& shownNames,
                 const std::vector<std::string>& options, const std::string& context) {
  bool json = std::find(options.begin(), options.end(), "--json") != options.end();
  Expected want = fromSingleRuns(tree, answers, shownNames, options, json);
  std::vector<std::string> args = options;
  args.push_back("--tree=" + tree);
  args.insert(args.end(), answers.begin(), answers.end());
  RunResult got = runChecker("", {}, args);
  EXPECT_EQ(got.out, want.out) << context;
  EXPECT_EQ(got.err, want.err) << context;
  EXPECT_EQ(got.exitStatus, want.status) << context;
  if (json) {
    // One JSON line per answer, "file" first.
    std::size_t lines = 0;
    for (std::size_t at = 0; at < got.out.size(); ++lines) {
      std::size_t end = got.out.find('\n', at);
      if (end == std::string::npos) break;
      json::Value v = json::parseLine(got.out.substr(at, end + 1 - at));
      EXPECT_EQ(v.keys().at(0), "file") << context;
      at = end + 1;
    }
    EXPECT_EQ(lines, answers.size()) << context;
  }
}

// Every option a single --tree run takes, over answers in each form with
// faults of every kind in between.
TEST(Batch, EachAnswerAsItsSingleRun) {
  std::mt19937 rng(4040);
  Folder folder;
  Tree tree = scramble(makeShape(Shape::kRandom, 24, rng), rng);
  std::string treeFile = folder.write("tree.txt", formatTree(tree));
  // Answers in the input form, then as pairs and as edge positions.
  struct Form {
    const char* option;
    std::vector<std::pair<std::string, std::string>> answers;  // name, text
  };
  std::vector<Form> forms(3);
  forms[0].option = "--answer=input";
  forms[1].option = "--answer=pairs";
  forms[2].option = "--answer=indices";
  for (int k = 0; k < 3; ++k) {
    Tree answer = randomAnswer(tree, rng);
    forms[0].answers.push_back({"input" + std::to_string(k), formatTree(answer)});
    forms[1].answers.push_back({"pairs" + std::to_string(k), pairsText(answer)});
    std::vector<int> positions(tree.edges.size());
    for (std::size_t e = 0; e < positions.size(); ++e)
      positions[e] = static_cast<int>(e) + 1;
    std::shuffle(positions.begin(), positions.end(), rng);
    std::string indices;
    for (int e : positions)
      indices += std::to_string(e) + "\n";
    forms[2].answers.push_back({"indices" + std::to_string(k), indices});
  }
  // Faults: not an edge, a repeat, malformed text, another count, a number
  // out of range, and a file with an odd name that does not exist.
  Tree wrong = tree;
  wrong.edges[3] = {wrong.edges[3].first, wrong.edges[3].first % tree.n + 1};
  Tree repeat = tree;
  repeat.edges[5] = repeat.edges[2];
  forms[0].answers.insert(forms[0].answers.begin() + 1, {"wrong", formatTree(wrong)});
  forms[0].answers.insert(forms[0].answers.begin() + 2, {"repeat", formatTree(repeat)});
  forms[0].answers.push_back({"count", "3\n1 2\n2 3\n"});
  forms[1].answers.insert(forms[1].answers.begin() + 1, {"malformed", "1 2\n2 x\n"});
  forms[2].answers.insert(forms[2].answers.begin(), {"outside", "0\n"});
  for (Form& form : forms) {
    std::vector<std::string> files;
    std::vector<std::string> shown;
    for (const auto& [name, text] : form.answers) {
      files.push_back(folder.write(name + ".txt", text));
      shown.push_back(files.back());
    }
    files.insert(files.begin() + 1, folder.path() + "/no\\such\x01");
    shown.insert(shown.begin() + 1, folder.path() + "/no\\\\such\\x01");
    for (std::vector<std::string> options :
         std::vector<std::vector<std::string>>{{},
                                               {"--optimal"},
                                               {"--explain"},
                                               {"--explain", "--optimal"},
                                               {"--dot=your"},
                                               {"--dot=std"},
                                               {"--dot=optimal"},
                                               {"--json"},
                                               {"--json", "--optimal"}}) {
      std::string context = std::string(form.option);
      for (const std::string& option : options)
        context += " " + option;
      options.push_back(form.option);
      std::vector<std::string> jsonShown = shown;
      for (std::string& name : jsonShown) {
        // As JSON strings: the backslashes escaped once more.
        std::string escaped;
        for (char c : name)
          escaped += c == '\\' ? std::string("\\\\") : std::string(1, c);
        name = escaped;
      }
      bool json = options[0] == "--json";
      expectBatch(treeFile, files, json ? jsonShown : shown, options, context);
    }
  }
}

// The largest status wins wherever it stands, and an answer from standard
// input is named as messages name it.
TEST(Batch, StatusAndStandardInput) {
  Folder folder;
  std::string tree = folder.write("tree.txt", kPath6);
  std::string good = folder.write("good.txt", kMiddleFirst);
  std::string wrong = folder.write("wrong.txt", "6\n1 2\n2 3\n3 4\n4 5\n4 6\n");
  std::string malformed = folder.write("malformed.txt", "6\n1 2\n2\n");
  RunResult got =
      runChecker(kFromOneEnd, {}, {"--tree=" + tree, malformed, good, "-", wrong, good});
  EXPECT_EQ(got.out, "==> " + malformed + " <==\n\n==> " + good + " <==\n" + reportLines(3, 3) +
                         "\n==> standard input <==\n" + reportLines(5, 3) + "\n==> " + wrong +
                         " <==\n\n==> " + good + " <==\n" + reportLines(3, 3));
  EXPECT_EQ(got.err,
            "invalid input: edge 2 of 5: second vertex missing (found end of input)\n"
            "wrong answer: edge 5 (4 6) is not an edge of the tree\n");
  EXPECT_EQ(got.exitStatus, 2);
  got = runChecker("", {}, {"--tree=" + tree, good, wrong, good});
  EXPECT_EQ(got.exitStatus, 1);
  got = runChecker("", {}, {"--tree=" + tree, good, good});
  EXPECT_EQ(got.exitStatus, 0);
  got = runChecker("", {}, {"--json", "--tree=" + tree, good, folder.path() + "/none"});
  EXPECT_EQ(got.exitStatus, 3);
  EXPECT_EQ(got.out.substr(got.out.find('\n') + 1),
            "{\"file\":\"" + folder.path() +
                "/none\",\"status\":3,\"error\":\"error: cannot read " + folder.path() +
                "/none (No such file or directory)\"}\n");
}

// Many faulty answers: each is told, none is left open, and the good one
// after them is measured.
TEST(Batch, ManyFaultyAnswers) {
  Folder folder;
  std::string tree = folder.write("tree.txt", kPath6);
  std::string bad = folder.write("bad.txt", "6\n1 2\n2 3\n3 4\n4 5\n5 x\n");
  std::string good = folder.write("good.txt", kMiddleFirst);
  std::vector<std::string> args = {"--tree=" + tree};
  for (int k = 0; k < 1200; ++k)
    args.push_back(bad);
  args.push_back(good);
  RunResult got = runChecker("", {}, args);
  EXPECT_EQ(got.exitStatus, 2);
  EXPECT_EQ(got.out.substr(got.out.size() - reportLines(3, 3).size()), reportLines(3, 3));
  EXPECT_EQ(std::count(got.err.begin(), got.err.end(), '\n'), 1200);
}

// A fault of the tree ends the run as the single run of the first answer
// ends, with --json its object without "file".
TEST(Batch, TreeFaultsEndTheRun) {
  Folder folder;
  std::string good = folder.write("good.txt", kMiddleFirst);
  std::string bad = folder.write("bad.txt", "6\n1 2\n");
  const std::vector<std::string> trees = {
      folder.write("cycle.txt", "6\n1 2\n2 3\n3 1\n4 5\n5 6\n"),
      folder.write("malformed.txt", "6\n1 2\n2 3\n3 4\n4 5\n5 y\n"),
      folder.write("short.txt", "6\n1 2\n"), folder.path() + "/missing.txt"};
  for (const std::string& tree : trees) {
    for (bool json : {false, true}) {
      std::vector<std::string> args = {"--tree=" + tree};
      if (json) args.push_back("--json");
      std::vector<std::string> single = args;
      single.push_back(bad);
      RunResult want = runChecker("", {}, single);
      args.push_back(bad);
      args.push_back(good);
      RunResult got = runChecker("", {}, args);
      EXPECT_NE(want.exitStatus, 0) << tree;
      EXPECT_EQ(got.out, want.out) << tree;
      EXPECT_EQ(got.err, want.err) << tree;
      EXPECT_EQ(got.exitStatus, want.exitStatus) << tree;
    }
  }
}

TEST(Batch, UsageErrorsAndUnwritableOutput) {
  const std::vector<std::pair<std::vector<std::string>, std::string>> cases = {
      {{"--tree=-", "a", "-"}, "the tree and the answer cannot both come from standard input"},
      {{"--tree=t", "--order=std", "a", "b"}, "--order cannot be combined with --tree"},
      {{"--tree=t", "--json", "--explain", "a", "b"}, "--json cannot be combined with --explain"},
      {{"--tree=t", "--validate-input", "a", "b"}, "more than one input file ('a' and 'b')"},
      {{"--tree=t", "--accept=std", "a", "b"}, "more than one input file ('a' and 'b')"},
  };
  for (const auto& [args, message] : cases) {
    RunResult got = runChecker("", {}, args);
    EXPECT_EQ(got.err, "usage error: " + message + " (see checker --help)\n");
    EXPECT_EQ(got.out, "");
    EXPECT_EQ(got.exitStatus, 2) << message;
  }
  Folder folder;
  std::string tree = folder.write("tree.txt", kPath6);
  std::string good = folder.write("good.txt", kMiddleFirst);
  RunOptions full;
  full.stdoutPath = "/dev/full";
  RunResult got = runChecker("", full, {"--tree=" + tree, good, good});
  EXPECT_EQ(got.err, "error: cannot write the report (No space left on device)\n");
  EXPECT_EQ(got.exitStatus, 3);
}

}  // namespace
