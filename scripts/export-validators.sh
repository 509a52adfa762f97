#!/usr/bin/env bash
# Puts the checker into a judging system:
#
#   scripts/export-validators.sh [--for=package] [--only=output|input]
#       [--flags="..."] [--input-flags="..."] PACKAGE_DIR [NAME]
#   scripts/export-validators.sh --for=package --one-file [--flags="..."] DIR
#   scripts/export-validators.sh --for=testlib [--flags="..."] [--input-flags="..."] DIR
#   scripts/export-validators.sh --for=cms|syzoj|hustoj|qduoj|coci [--flags="..."] DIR
#   scripts/export-validators.sh --for=lemon|arbiter [--name=PROBLEM] [--flags="..."] DIR
#   scripts/export-validators.sh --for=generator DIR
#
# package (the default) writes PACKAGE_DIR/output_validators/NAME/ and
# PACKAGE_DIR/input_validators/NAME/ (NAME: tree_checker by default; --only
# writes one of them), each with the program's sources, an executable
# `build` that compiles them with g++ alone, and an executable `run`.
# Judging systems copy such a folder, run `build` inside the copy, then call
# its `run`:
#   output validator: run INPUT JUDGE_ANSWER FEEDBACK_DIR [flags] < team_output
#   input validator:  run [flags] < test.in   (run adds --validate-input)
# --one-file writes the output validator as one source instead,
# DIR/checker.cpp, for systems that take a source rather than a folder.
#
# Every other system gets the checker as one source file in its own
# interface, the flags baked in, named as the system wants it, and, where
# the system takes a program rather than a source, a static executable
# beside it (built where g++ is installed):
#   testlib  DIR/check.cpp, and DIR/validator.cpp, the input validator
#   cms      DIR/checker.cpp and DIR/checker
#   lemon    DIR/checker.cpp and DIR/checker (DIR/PROBLEM with --name)
#   arbiter  DIR/checker.cpp and DIR/checker_e (DIR/PROBLEM_e with --name)
#   syzoj    DIR/spj_cpp17.cpp
#   hustoj   DIR/spj.cc
#   qduoj    DIR/checker.cpp
#   coci     DIR/checker.cpp
# Each compiles alone with g++ (C++14 or later); see docs/judging.md for
# each system's recipe.
#
# --for=generator writes the test generator as one C++17 source,
# DIR/generator.cpp, that compiles alone with g++ -O2, for systems that run
# a setter's generator themselves (see docs/setting.md).
#
# --flags are the checker's flags that the judging system will not pass
# (--accept=optimal --score=ratio, say), --input-flags the input
# validator's (--max-n=100000): they go before the flags a system passes.
set -euo pipefail

usage() {
  echo "usage: $0 [--for=package|testlib|cms|lemon|arbiter|syzoj|hustoj|qduoj|coci|generator]" \
    "[--only=output|input] [--one-file] [--name=PROBLEM] [--flags=\"...\"]" \
    "[--input-flags=\"...\"] DIR [NAME]" >&2
  exit 2
}
target=package
kinds="output input"
only=""
oneFileOnly=0
problem=""
flags=()
inputFlags=()
while (($# > 0)); do
  case "$1" in
    --for=package | --for=testlib | --for=cms | --for=lemon | --for=arbiter | --for=syzoj | \
      --for=hustoj | --for=qduoj | --for=coci | --for=generator) target=${1#--for=} ;;
    --only=output | --only=input) only=${1#--only=} ;;
    --one-file) oneFileOnly=1 ;;
    --name=*) problem=${1#--name=} ;;
    --flags=*) read -ra flags <<<"${1#--flags=}" ;;
    --input-flags=*) read -ra inputFlags <<<"${1#--input-flags=}" ;;
    --*) usage ;;
    *) break ;;
  esac
  shift
done
(($# >= 1 && $# <= 2)) || usage
root=$(cd "$(dirname "$0")/.." && pwd)
oneFile="$root/scripts/single-source.sh"
# Flags of plain characters only: they are written into scripts and sources.
bash "$oneFile" --check ${flags[@]+"${flags[@]}"} ${inputFlags[@]+"${inputFlags[@]}"}
# A program's name: one plain file name, nothing outside DIR is written.
plainName() {
  if [[ ! $1 =~ ^[A-Za-z0-9_][A-Za-z0-9_.-]*$ ]]; then
    echo "$0: $2 must be letters, digits, '_', '.' or '-': '$1'" >&2
    exit 2
  fi
}
[ -z "$problem" ] || plainName "$problem" --name
case $target in
  lemon | arbiter) ;;
  *) [ -z "$problem" ] || usage ;;
esac
if ((oneFileOnly)) && [ "$target" != package ]; then usage; fi

# oneSource FILE INTERFACE: the checker in that interface as one source.
oneSource() {
  bash "$oneFile" --interface="$2" ${flags[@]+"${flags[@]}"} >"$1"
  echo "$1"
}
# staticProgram SOURCE PROGRAM: built from the source where g++ is here.
staticProgram() {
  if command -v g++ >/dev/null; then
    g++ -std=c++17 -O2 -static -o "$2" "$1"
    echo "$2"
  else
    echo "$0: g++ not found: compile $1 into $2" >&2
  fi
}

if [ "$target" != package ] || ((oneFileOnly)); then
  (($# == 1)) && [ -z "$only" ] || usage
  dir=$1
  mkdir -p -- "$dir"
  if [ "$target" = generator ] && ((${#flags[@]} > 0)); then
    echo "$0: --flags: the generator takes its options on its own command line" >&2
    exit 2
  fi
  if [ "$target" != testlib ] && ((${#inputFlags[@]} > 0)); then
    echo "$0: --input-flags: only package and testlib take an input validator" >&2
    exit 2
  fi
  case $target in
    package) oneSource "$dir/checker.cpp" package ;;
    testlib)
      oneSource "$dir/check.cpp" testlib
      bash "$oneFile" --validate-input --interface=testlib \
        ${inputFlags[@]+"${inputFlags[@]}"} >"$dir/validator.cpp"
      echo "$dir/validator.cpp"
      ;;
    cms)
      oneSource "$dir/checker.cpp" cms
      staticProgram "$dir/checker.cpp" "$dir/checker"
      ;;
    lemon)
      oneSource "$dir/checker.cpp" lemon
      staticProgram "$dir/checker.cpp" "$dir/${problem:-checker}"
      ;;
    arbiter)
      oneSource "$dir/checker.cpp" arbiter
      staticProgram "$dir/checker.cpp" "$dir/${problem:-checker}_e"
      ;;
    syzoj) oneSource "$dir/spj_cpp17.cpp" syzoj ;;
    hustoj) oneSource "$dir/spj.cc" hustoj ;;
    qduoj | coci) oneSource "$dir/checker.cpp" "$target" ;;
    generator)
      bash "$oneFile" --generator >"$dir/generator.cpp"
      echo "$dir/generator.cpp"
      ;;
  esac
  exit 0
fi

[ -z "$only" ] || kinds=$only
package=$1
name=${2:-tree_checker}
# One plain folder name: nothing outside the package is written.
plainName "$name" NAME
if [ ! -d "$package" ]; then
  echo "$0: no such package directory: $package" >&2
  exit 2
fi

version=$(sed -n 's/^project(.* VERSION \([0-9.]*\).*/\1/p' "$root/CMakeLists.txt")

# export KIND MODE_FLAGS: one validator folder whose run puts MODE_FLAGS
# before the flags it is given.
export_one() {
  local target="$package/${1}_validators/$name"
  mkdir -p "$target"
  rm -rf "$target/src" "$target/checker"
  mkdir "$target/src"
  mkdir "$target/src/interfaces"
  cp "$root"/src/*.cpp "$root"/src/*.h "$target/src/"
  cp "$root"/src/interfaces/*.cpp "$root"/src/interfaces/*.h "$target/src/interfaces/"
  cat >"$target/build" <<BUILD
#!/bin/sh
# Builds the tree checker with g++ alone, next to this script.
set -e
cd "\$(dirname "\$0")"
exec g++ -std=c++17 -O2 -DCHECKER_VERSION='"$version"' -Isrc -o checker src/*.cpp src/interfaces/*.cpp
BUILD
  cat >"$target/run" <<RUN
#!/bin/sh
# The tree checker as the package's $1 validator.
exec "\$(dirname "\$0")/checker" $2"\$@"
RUN
  chmod +x "$target/build" "$target/run"
  echo "$target"
}

# The baked flags as words of the run script (plain characters, checked above).
words() {
  local word
  for word in "$@"; do printf '%s ' "$word"; done
}
for kind in $kinds; do
  case $kind in
    output) export_one output "$(words ${flags[@]+"${flags[@]}"})" ;;
    input) export_one input "$(words --validate-input ${inputFlags[@]+"${inputFlags[@]}"})" ;;
  esac
done
