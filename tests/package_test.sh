#!/usr/bin/env bash
# scripts/make-package.sh on a small plan: the package's layout and settings,
# every solution told apart, a plan too weak to catch some solutions (as the
# tests alone, for another system), and plan lines it refuses.
#
#   package_test.sh CHECKER GENERATOR SOURCE_DIR CACHE_DIR
#
# The solutions are compiled unoptimised (the tests are small) and kept in
# CACHE_DIR for the next run. Exit status 77 (skipped) where g++ is missing.
set -euo pipefail
checker=$1
generator=$2
root=$3
export CHECKER=$checker GENERATOR=$generator SOLUTION_CXXFLAGS="-O0 -Wall -Wextra -Wpedantic -Werror" SOLUTION_CACHE=$4
if ! command -v g++ >/dev/null; then
  echo "package_test skipped: g++ not found, and the solutions are compiled with it"
  exit 77
fi
work=$(mktemp -d)
trap 'rm -rf -- "$work"' EXIT
failures=0
check() {  # check WHAT COMMAND...: the command must succeed
  local what=$1
  shift
  if ! "$@"; then
    echo "FAIL: $what" >&2
    failures=$((failures + 1))
  fi
}
has() { grep -qxF -- "$2" "$1"; }
make() {  # make NAME OPTION...: the package into $work/NAME; its status in $status
  status=0
  bash "$root/scripts/make-package.sh" "${@:2}" "$work/$1" >"$work/$1.out" 2>"$work/$1.err" ||
    status=$?
}

# A plan of five tests that tells all seven solutions apart, with a file
# beside it as the sample and the package's largest N in it.
cp "$root/examples/beaten.txt" "$work/"
cat >"$work/plan.txt" <<'PLAN'
# The sample, then the secret tests.
sample beaten.txt
secret generator path 5 --labels=keep --order=keep --keep-ends
secret generator random 8   # a comment after a test
secret generator broom 10 --star=3
secret generator hard max
PLAN
weak="bfs_centre centroid dfs given random"

make pass --plan="$work/plan.txt" --max-n=60
check "pass-fail package: status 0 ($(cat "$work/pass.err"))" [ "$status" = 0 ]
check "pass-fail: told apart" has "$work/pass.out" "make-package.sh: $work/pass: every solution told apart"
p=$work/pass
check "pass-fail problem.yaml" diff <(grep -v '^#' "$p/problem.yaml") - <<'YAML'
license: public domain
validation: custom
validator_flags: --answer=input --accept=std
YAML
check "pass-fail: no testdata.yaml" [ ! -e "$p/data/testdata.yaml" ]
check "the sample" cmp "$p/data/sample/01-beaten.in" "$root/examples/beaten.txt"
check "the secret tests" diff <(cd "$p/data/secret" && ls) - <<'LIST'
02-path-5.ans
02-path-5.in
03-random-8.ans
03-random-8.in
04-broom-10.ans
04-broom-10.in
05-hard-60.ans
05-hard-60.in
LIST
check "a secret test as the generator writes it" cmp "$p/data/secret/04-broom-10.in" \
  <("$generator" broom 10 --star=3)
check "hard at max: 60 vertices" [ "$(head -n 1 "$p/data/secret/05-hard-60.in")" = 60 ]
for test in "$p"/data/*/*.in; do
  check "$test's answer: an optimal order" cmp "${test%.in}.ans" <("$checker" --order=optimal "$test")
done
check "the input validator, with --max-n" grep -q -- '--validate-input --max-n=60 ' "$p/input_validators/tree_checker/run"
check "the output validator" [ -x "$p/output_validators/tree_checker/run" ]
check "the accepted solutions" diff <(cd "$p/submissions/accepted" && ls) <(printf '%s\n' optimal.cpp reference.cpp)
check "the weak solutions as wrong answers" diff <(cd "$p/submissions/wrong_answer" && ls) \
  <(printf '%s.cpp\n' $weak)
check "a weak solution: one file with the form in it" g++ -fsyntax-only -x c++ "$p/submissions/wrong_answer/dfs.cpp"
for name in $weak; do
  check "$name caught" grep -q "^$name *wrong_answer: caught by" "$p.out"
done

# Scoring, held to the least depth, answers as edge numbers.
make score --plan="$work/plan.txt" --max-n=60 --accept=optimal --score=ratio --answer=indices
check "scoring package: status 0 ($(cat "$work/score.err"))" [ "$status" = 0 ]
p=$work/score
check "scoring problem.yaml" diff <(grep -v '^#' "$p/problem.yaml") - <<'YAML'
license: public domain
type: scoring
validation: custom score
validator_flags: --answer=indices --accept=optimal --score=ratio
YAML
check "scoring: one point a test" diff <(grep -v '^#' "$p/data/testdata.yaml") <(echo "range: 0 5")
check "scoring: only the optimal order accepted" diff <(cd "$p/submissions/accepted" && ls) <(echo optimal.cpp)
check "scoring: the reference and the weak ones partially accepted" \
  diff <(cd "$p/submissions/partially_accepted" && ls) <(printf '%s.cpp\n' bfs_centre centroid dfs given random reference)
check "scoring: answers as edge numbers" cmp "$p/data/secret/03-random-8.ans" \
  <("$checker" --order=optimal --answer=indices "$p/data/secret/03-random-8.in")
check "scoring: the form in the weak solutions" has "$p/submissions/partially_accepted/given.cpp" "#define ANSWER_INDICES"

# A plan too weak, written as the tests alone for a system whose packages
# are made in its own interface: a path from one end catches the orders
# that follow the input or a search from vertex 1, not the centre's nor the
# centroid's.
printf '%s\n' 'sample beaten.txt' 'secret generator path 5 --labels=keep --order=keep --keep-ends' >"$work/weak.txt"
make weak --plan="$work/weak.txt" --for=folder
check "too weak a plan: status 1" [ "$status" = 1 ]
for name in bfs_centre centroid; do
  check "too weak a plan: $name named" has "$work/weak.err" "make-package.sh: no secret test catches solution $name"
done
check "too weak a plan: dfs caught" grep -q '^dfs *wrong_answer: caught by 1 of 1 secret tests: 02-path-5$' "$work/weak.out"
check "folder: NN.in, NN.ans and the plan" diff <(cd "$work/weak" && ls) \
  <(printf '%s\n' 01.ans 01.in 02.ans 02.in plan.txt)
check "folder: the tests in the plan's order" cmp "$work/weak/02.in" "$work/pass/data/secret/02-path-5.in"
check "folder: the plan beside them" cmp "$work/weak/plan.txt" "$work/weak.txt"

# Plan lines and options refused, each naming what is wrong; nothing built.
refuse() {  # refuse LINE MESSAGE: a plan of that line is refused with that message
  printf '%s\n' "$1" >"$work/bad.txt"
  rm -rf "$work/bad"
  make bad --plan="$work/bad.txt"
  check "refused: $1: status 2" [ "$status" = 2 ]
  check "refused: $1: '$2' in $(cat "$work/bad.err")" grep -qF -- "$2" "$work/bad.err"
  check "refused: $1: nothing written" [ ! -e "$work/bad" ]
}
refuse 'secret generator path 5 > out' "$work/bad.txt:1: '>': only letters, digits and"
refuse 'secret generator path $(reboot)' "$work/bad.txt:1: '\$(reboot)': only letters"
refuse 'hidden generator path 5' "$work/bad.txt:1: a test's line starts with its group, sample or secret, not 'hidden'"
refuse 'secret nosuch.txt' "$work/bad.txt:1: no such test file: nosuch.txt"
refuse 'secret generator tree 5' "$work/bad.txt:1: generator tree 5: usage error:"
refuse 'secret generator path 200000' "$work/bad.txt:1: generator path 200000: invalid test"
printf '%s\n' 'secret generator path 5' 'secret generator path 5 --seed=1' 'secret generator path 5' >"$work/bad.txt"
make bad --plan="$work/bad.txt"
check "the same test twice: status 2" [ "$status" = 2 ]
check "the same test twice: named" has "$work/bad.err" "make-package.sh: $work/bad.txt:3: the same test as $work/bad.txt:1"
make bad --plan="$work/plan.txt" --accept=answer
check "--accept=answer: a usage error" [ "$status" = 2 ]
make bad --plan="$work/plan.txt" --score=linear:0
check "a score rule the checker refuses: status 2" [ "$status" = 2 ]
check "a score rule the checker refuses: its line" grep -q "^make-package.sh: usage error: --score takes" "$work/bad.err"

if ((failures > 0)); then
  echo "$failures checks failed" >&2
  exit 1
fi
echo "package_test: all checks passed"
