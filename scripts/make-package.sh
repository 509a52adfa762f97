#!/usr/bin/env bash
# Builds a whole problem from a test plan, and proves that its tests tell
# the solutions apart:
#
#   scripts/make-package.sh [--answer=FORM] [--accept=std|optimal]
#       [--score=RULE] [--plan=FILE] [--max-n=N] [--for=package|folder] DIR
#
# --answer, --accept and --score are the checker's, with its defaults
# (input, std, pass-fail). The plan (--plan; scripts/package-plan.txt by
# default) lists the tests, one a line: the group (sample or secret), then
# either `generator` and its arguments, or a test file (its path relative to
# the plan's folder). In a generator line the word `max` is the package's
# largest N (--max-n, default 100000) and `max/K` that divided by K; `#`
# starts a comment. The words are passed to the generator as they are,
# never through a shell: only letters, digits and _ . , : = / + - are
# taken.
#
# --for=package (the default) writes DIR in the problem package format:
# problem.yaml, data/sample and data/secret (each .ans an optimal order in
# the answer form), data/testdata.yaml for a scoring problem,
# input_validators/ and output_validators/ (scripts/export-validators.sh)
# and submissions/. --for=folder writes the tests alone, NN.in and NN.ans,
# numbered in the plan's order, with the plan beside them as plan.txt.
#
# Before anything is written, each solution (solutions/weak/*.cpp, and the
# reference's and an optimal order written from the checker's sources) runs
# on each test and the checker judges its answer in validator mode with the
# package's flags, on every core. Exit status 0 only when every accepted solution passes
# every test and every other one fails (or scores below full) on some
# secret test; 1 otherwise, naming the solution no test catches; 2 for a
# bad command line or plan line.
#
# CHECKER and GENERATOR name the programs to use; without them both are
# built with CMake in build/ (BUILD_DIR names another folder). The solutions
# are compiled with g++ and SOLUTION_CXXFLAGS (default -O2); SOLUTION_CACHE,
# when set, is a folder that keeps them for the next run.
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
me=make-package.sh

usage() {
  echo "usage: $me [--answer=input|pairs|indices] [--accept=std|optimal] [--score=RULE]" \
    "[--plan=FILE] [--max-n=N] [--for=package|folder] DIR" >&2
  exit 2
}
fail() {
  echo "$me: $*" >&2
  exit 2
}

answer=input
accept=std
score=""
plan=$root/scripts/package-plan.txt
maxN=100000
target=package
while (($# > 0)); do
  case $1 in
    --answer=input | --answer=pairs | --answer=indices) answer=${1#--answer=} ;;
    --accept=std | --accept=optimal) accept=${1#--accept=} ;;
    --score=?*) score=${1#--score=} ;;
    --plan=?*) plan=${1#--plan=} ;;
    --max-n=*) maxN=${1#--max-n=} ;;
    --for=package | --for=folder) target=${1#--for=} ;;
    --help)
      sed -n '2,/^set -euo/{/^set -euo/d;s/^# \{0,1\}//;p}' "$0"
      exit 0
      ;;
    --) shift; break ;;
    -*) usage ;;
    *) break ;;
  esac
  shift
done
(($# == 1)) || usage
dir=$1
if [[ ! $maxN =~ ^[1-9][0-9]{0,7}$ ]] || ((maxN > 10000000)); then
  fail "--max-n must be a whole number from 1 to 10000000: '$maxN'"
fi
[ -f "$plan" ] || fail "no such plan file: $plan"
if [ -e "$dir" ] && [ -n "$(ls -A -- "$dir")" ]; then
  fail "$dir is not empty: the package goes into a new or empty folder"
fi
# The flags every judgement of the package uses, as validator_flags.
flags=(--answer="$answer" --accept="$accept")
[ -z "$score" ] || flags+=(--score="$score")
bash "$root/scripts/single-source.sh" --check "${flags[@]}" || exit 2

# The programs: given, or built.
if [ -z "${CHECKER:-}" ] || [ -z "${GENERATOR:-}" ]; then
  build=${BUILD_DIR:-$root/build}
  echo "$me: building the checker and the generator in $build" >&2
  cmake -S "$root" -B "$build" >/dev/null
  cmake --build "$build" -j "$(nproc 2>/dev/null || echo 2)" --target checker generator >/dev/null
  CHECKER=${CHECKER:-$build/checker}
  GENERATOR=${GENERATOR:-$build/generator}
fi
for program in "$CHECKER" "$GENERATOR"; do
  [ -x "$program" ] || fail "not an executable program: $program"
done

# ---- The plan: one test a line ----
planDir=$(cd "$(dirname "$plan")" && pwd)
groups=()  # per test: sample or secret
kinds=()   # generator or file
args=()    # the generator's arguments as one line of words, or the file's path
lines=()   # the plan line it came from
shapes=()  # a short name: the shape and N, or the file's name
lineNo=0
while IFS= read -r text || [ -n "$text" ]; do
  lineNo=$((lineNo + 1))
  text=${text%%#*}
  read -ra words <<<"$text"
  ((${#words[@]} > 0)) || continue
  where="$plan:$lineNo"
  for word in "${words[@]}"; do
    [[ $word =~ ^[A-Za-z0-9_.,:=/+-]+$ ]] ||
      fail "$where: '$word': only letters, digits and _ . , : = / + - are taken (the words go to the generator as they are, with no shell)"
  done
  case ${words[0]} in
    sample | secret) ;;
    *) fail "$where: a test's line starts with its group, sample or secret, not '${words[0]}'" ;;
  esac
  ((${#words[@]} >= 2)) || fail "$where: the group alone, without a test"
  if [ "${words[1]}" = generator ]; then
    ((${#words[@]} >= 3)) || fail "$where: generator without arguments"
    line=()
    for word in "${words[@]:2}"; do
      if [[ $word =~ ^max(/([1-9][0-9]*))?$ ]]; then
        word=$((maxN / ${BASH_REMATCH[2]:-1}))
        ((word >= 1)) || word=1
      fi
      line+=("$word")
    done
    kind=generator
    name=""
    taken=0
    for word in "${line[@]}"; do  # the shape and N: the words that are not options
      case $word in -*) ;; *) name+="${name:+-}$word" taken=$((taken + 1)) ;; esac
      ((taken < 2)) || break
    done
  else
    ((${#words[@]} == 2)) || fail "$where: a test file's line is the group and the file's path alone"
    line=("${words[1]}")
    case ${words[1]} in /*) ;; *) line=("$planDir/${words[1]}") ;; esac
    [ -f "${line[0]}" ] || fail "$where: no such test file: ${words[1]}"
    kind="file"
    name=$(basename -- "${words[1]}")
    name=${name%.*}
  fi
  groups+=("${words[0]}")
  kinds+=("$kind")
  args+=("${line[*]}")  # a file's path as it is, a generator's words joined
  lines+=("$where")
  shapes+=("$name")
done <"$plan"
count=${#groups[@]}
((count > 0)) || fail "$plan: no test"
secrets=0
for group in "${groups[@]}"; do [ "$group" = sample ] || secrets=$((secrets + 1)); done
((secrets > 0)) || fail "$plan: no secret test"
width=${#count}
((width >= 2)) || width=2
# names[t]: the test's file name without extension: its number and short name.
names=()
for ((t = 0; t < count; t++)); do names+=("$(printf '%0*d' "$width" $((t + 1)))-${shapes[t]}"); done

work=$(mktemp -d)
trap 'rm -rf -- "$work"' EXIT
mkdir "$work/tests" "$work/status" "$work/solutions" "$work/out"
# The flags as the checker takes them in validator mode (a --score rule it
# does not know is a usage error), tried on a tree of one vertex.
echo 1 >"$work/one.in"
if ! "$CHECKER" "$work/one.in" "$work/one.in" "$work/out" "${flags[@]}" <"$work/one.in" \
  2>"$work/flags.err"; then
  if [ "$(head -c 12 "$work/flags.err")" = "usage error:" ]; then
    fail "$(head -n 1 "$work/flags.err")"
  fi
fi

# Runs its arguments in the background, as many at once as there are cores.
cores=$(nproc 2>/dev/null || echo 2)
running=0
spawn() {
  if ((running >= cores)); then
    wait -n || true
    running=$((running - 1))
  fi
  "$@" &
  running=$((running + 1))
}
drain() {
  wait
  running=0
}

# ---- The tests, each with its judge's answer ----
makeTest() {
  local t=$1 file="$work/tests/${names[$1]}"
  local -a words
  local status=0
  if [ "${kinds[t]}" = generator ]; then
    read -ra words <<<"${args[t]}"
    "$GENERATOR" "${words[@]}" >"$file.in" 2>"$file.err" || status=$?
  else
    cp -- "${args[t]}" "$file.in" 2>"$file.err" || status=$?
  fi
  if ((status == 0)); then
    "$CHECKER" --validate-input --max-n="$maxN" "$file.in" >/dev/null 2>"$file.err" || status=$?
    if ((status == 42)); then
      status=0
      "$CHECKER" --order=optimal --answer="$answer" "$file.in" >"$file.ans" 2>"$file.err" ||
        status=$?
    fi
  fi
  echo "$status" >"$work/status/test-$t"
}

start=$SECONDS
for ((t = 0; t < count; t++)); do spawn makeTest "$t"; done
drain
bad=0
for ((t = 0; t < count; t++)); do
  read -r status <"$work/status/test-$t"
  if [ "$status" != 0 ]; then
    file="$work/tests/${names[t]}"
    why=$(head -n 1 "$file.err")
    echo "$me: ${lines[t]}: ${kinds[t]} ${args[t]#"$planDir/"}: ${why:-exit status $status}" >&2
    bad=1
  fi
done
((bad == 0)) || exit 2
# Two equal tests are one test twice: judging systems warn of them.
declare -A seen=()
for ((t = 0; t < count; t++)); do
  sum=$(cksum <"$work/tests/${names[t]}.in")
  if [ -n "${seen[$sum]:-}" ] && cmp -s "$work/tests/${names[seen[$sum]]}.in" "$work/tests/${names[t]}.in"; then
    fail "${lines[t]}: the same test as ${lines[seen[$sum]]}"
  fi
  seen[$sum]=$t
done
echo "$me: $count tests written ($secrets secret) in $((SECONDS - start)) s" >&2
start=$SECONDS

# ---- The solutions, each as one source file with the answer form in it ----
weakNames=()
for source in "$root"/solutions/weak/*.cpp; do weakNames+=("$(basename -- "$source" .cpp)"); done
case $answer in
  input) define="" ;;
  pairs) define="#define ANSWER_PAIRS" ;;
  indices) define="#define ANSWER_INDICES" ;;
esac
# writeWeak NAME FILE: the weak solution with its header pasted in.
writeWeak() {
  {
    echo "// Written by make-package.sh from solutions/weak/$1.cpp, answering in the form '$answer'."
    [ -z "$define" ] || echo "$define"
    awk -v header="$root/solutions/weak/tree_io.h" '
      $0 == "#include \"tree_io.h\"" {
        while ((getline text < header) > 0) if (text != "#pragma once") print text
        next
      }
      { print }' "$root/solutions/weak/$1.cpp"
  } >"$2"
}
# The accepted ones, and the reference too under --accept=optimal; the rest
# are weak.
solutionNames=(optimal reference "${weakNames[@]}")
declare -A accepted=([optimal]=1)
[ "$accept" = optimal ] || accepted[reference]=1
bash "$root/scripts/single-source.sh" --order=optimal --answer="$answer" >"$work/solutions/optimal.cpp"
bash "$root/scripts/single-source.sh" --order=std --answer="$answer" >"$work/solutions/reference.cpp"
for name in "${weakNames[@]}"; do writeWeak "$name" "$work/solutions/$name.cpp"; done
# compile NAME: with g++ and SOLUTION_CXXFLAGS (-O2), or the program kept
# in SOLUTION_CACHE from an earlier run for the same source and flags.
read -ra cxxFlags <<<"${SOLUTION_CXXFLAGS--O2}"
compile() {
  local status=0 source="$work/solutions/$1.cpp" program="$work/solutions/$1" kept=""
  if [ -n "${SOLUTION_CACHE:-}" ]; then
    kept=$(printf '%s\n' "${cxxFlags[@]}" | cat - "$source" | cksum)
    kept="$SOLUTION_CACHE/$1-${kept%% *}"
    if [ -x "$kept" ]; then
      cp -- "$kept" "$program"
      echo 0 >"$work/status/compile-$1"
      return
    fi
  fi
  g++ ${cxxFlags[@]+"${cxxFlags[@]}"} -o "$program" "$source" 2>"$program.err" || status=$?
  if ((status == 0)) && [ -n "$kept" ]; then
    mkdir -p -- "$SOLUTION_CACHE" && cp -- "$program" "$kept.$$" && mv -- "$kept.$$" "$kept"
  fi
  echo "$status" >"$work/status/compile-$1"
}

# The largest files first, so that the cores end together.
for name in "${solutionNames[@]}"; do spawn compile "$name"; done
drain
for name in "${solutionNames[@]}"; do
  read -r status <"$work/status/compile-$name"
  if [ "$status" != 0 ]; then
    echo "$me: solution $name does not compile:" >&2
    head -n 20 "$work/solutions/$name.err" >&2
    exit 1
  fi
done
echo "$me: ${#solutionNames[@]} solutions compiled in $((SECONDS - start)) s" >&2

# ---- Every solution on every test, judged as the package judges ----
start=$SECONDS
# judge T: each solution's answer to test T through the checker in validator
# mode; per solution, a line: the score (1 accepted, 0 wrong answer, a
# fraction for a partial score) or what went wrong; and the judge's last line.
judge() {
  local t=$1 test="$work/tests/${names[$1]}" feedback="$work/out/$1" name result why
  mkdir "$feedback"
  for name in "${solutionNames[@]}"; do
    local -a status=(0 0)
    "$work/solutions/$name" <"$test.in" 2>/dev/null |
      "$CHECKER" "$test.in" "$test.ans" "$feedback" "${flags[@]}" 2>/dev/null ||
      status=("${PIPESTATUS[@]}")
    why=""
    [ ! -f "$feedback/judgemessage.txt" ] || while IFS= read -r line; do why=$line; done <"$feedback/judgemessage.txt"
    # A solution cut off by the checker having read all it takes is not a crash.
    if ((status[0] != 0 && status[0] != 141)); then
      result="crashed (status ${status[0]})"
    else
      case ${status[1]} in
        42)
          result=1  # with --score, each 42 writes its score.txt anew
          [ -z "$score" ] || read -r result <"$feedback/score.txt"
          ;;
        43) result=0 ;;
        *) result="judge error ${status[1]}: $why" ;;
      esac
    fi
    printf '%s\n%s\n' "$result" "$why" >"$work/status/run-$name-$t"
  done
}
for ((t = 0; t < count; t++)); do spawn judge "$t"; done
drain
echo "$me: ${#solutionNames[@]} solutions judged on $count tests in $((SECONDS - start)) s" >&2

# ---- Which test catches which solution ----
ok=1
declare -A folder=()
for name in "${solutionNames[@]}"; do
  caught=()
  zero=0
  failed=0
  for ((t = 0; t < count; t++)); do
    { read -r result; read -r why; } <"$work/status/run-$name-$t"
    case $result in
      1) ;;
      0 | 0.*)
        [ "$result" != 0 ] || zero=1
        [ "${groups[t]}" = sample ] || caught+=("${names[t]}")
        if [ -n "${accepted[$name]:-}" ]; then
          echo "$me: accepted solution $name fails test ${names[t]} (${lines[t]}): $why" >&2
          ok=0
          failed=1
        fi
        ;;
      *)
        echo "$me: solution $name on test ${names[t]} (${lines[t]}): $result" >&2
        ok=0
        failed=1
        ;;
    esac
  done
  if [ -n "${accepted[$name]:-}" ]; then
    folder[$name]=accepted
    ((failed)) || printf '%-12s accepted: passes all %d tests\n' "$name" "$count"
    continue
  fi
  # Scoring: partially accepted, unless a test scores it 0 (a wrong answer
  # there).
  if [ -z "$score" ] || ((zero)); then folder[$name]=wrong_answer; else folder[$name]=partially_accepted; fi
  if ((${#caught[@]} == 0)); then
    echo "$me: no secret test catches solution $name" >&2
    ok=0
  else
    list="${caught[*]:0:6}"
    ((${#caught[@]} <= 6)) || list+=" ..."
    printf '%-12s %s: caught by %d of %d secret tests: %s\n' "$name" "${folder[$name]}" \
      "${#caught[@]}" "$secrets" "$list"
  fi
done

# The package is written even when the check fails: a setter looks at it.

# ---- The package ----
mkdir -p -- "$dir"
if [ "$target" = folder ]; then
  for ((t = 0; t < count; t++)); do
    number=$(printf '%0*d' "$width" $((t + 1)))
    cp -- "$work/tests/${names[t]}.in" "$dir/$number.in"
    cp -- "$work/tests/${names[t]}.ans" "$dir/$number.ans"
  done
  cp -- "$plan" "$dir/plan.txt"
else
  mkdir -p "$dir/data/sample" "$dir/data/secret" "$dir/submissions"
  for ((t = 0; t < count; t++)); do
    cp -- "$work/tests/${names[t]}.in" "$work/tests/${names[t]}.ans" "$dir/data/${groups[t]}/"
  done
  {
    echo "# Written by make-package.sh; the tests' plan: $(basename -- "$plan")."
    echo "# Set the license and its owner (author, rights_owner) as yours are."
    echo "license: public domain"
    if [ -n "$score" ]; then
      echo "type: scoring"
      echo "validation: custom score"
    else
      echo "validation: custom"
    fi
    echo "validator_flags: ${flags[*]}"
  } >"$dir/problem.yaml"
  if [ -n "$score" ]; then
    {
      echo "# One point a test, samples included."
      echo "range: 0 $count"
    } >"$dir/data/testdata.yaml"
  fi
  bash "$root/scripts/export-validators.sh" --input-flags="--max-n=$maxN" "$dir" >/dev/null
  for name in "${solutionNames[@]}"; do
    [ -n "${folder[$name]:-}" ] || continue
    mkdir -p "$dir/submissions/${folder[$name]}"
    cp -- "$work/solutions/$name.cpp" "$dir/submissions/${folder[$name]}/"
  done
fi
if ((ok)); then
  echo "$me: $dir: every solution told apart"
  exit 0
fi
echo "$me: $dir written, but its tests do not tell the solutions apart" >&2
exit 1
