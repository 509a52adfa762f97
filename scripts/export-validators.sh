#!/usr/bin/env bash
# Puts the checker into a judging system:
#
#   scripts/export-validators.sh [--for=package] [--only=output|input]
#       [--flags="..."] [--input-flags="..."] PACKAGE_DIR [NAME]
#   scripts/export-validators.sh --for=testlib [--flags="..."] [--input-flags="..."] DIR
#   scripts/export-validators.sh --for=cms [--flags="..."] DIR
#
# package (the default) writes PACKAGE_DIR/output_validators/NAME/ and
# PACKAGE_DIR/input_validators/NAME/ (NAME: tree_checker by default; --only
# writes one of them), each with the program's sources, an executable
# `build` that compiles them with g++ alone, and an executable `run`.
# Judging systems copy such a folder, run `build` inside the copy, then call
# its `run`:
#   output validator: run INPUT JUDGE_ANSWER FEEDBACK_DIR [flags] < team_output
#   input validator:  run [flags] < test.in   (run adds --validate-input)
# testlib writes DIR/check.cpp, the checker in testlib's interface, and
# DIR/validator.cpp, the input validator in testlib's interface, each the
# whole program as one source file that g++ -std=c++17 compiles alone.
# cms writes DIR/checker.cpp, the checker in CMS's interface, as one file,
# and builds DIR/checker from it (static) where g++ is installed.
#
# --flags are the checker's flags that the judging system will not pass
# (--accept=optimal --score=ratio, say), --input-flags the input
# validator's (--max-n=100000): they go before the flags a system passes.
set -euo pipefail

usage() {
  echo "usage: $0 [--for=package|testlib|cms] [--only=output|input] [--flags=\"...\"]" \
    "[--input-flags=\"...\"] DIR [NAME]" >&2
  exit 2
}
target=package
kinds="output input"
only=""
flags=()
inputFlags=()
while (($# > 0)); do
  case "$1" in
    --for=package | --for=testlib | --for=cms) target=${1#--for=} ;;
    --only=output | --only=input) only=${1#--only=} ;;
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

if [ "$target" != package ]; then
  (($# == 1)) && [ -z "$only" ] || usage
  dir=$1
  mkdir -p -- "$dir"
  if [ "$target" = testlib ]; then
    bash "$oneFile" --interface=testlib ${flags[@]+"${flags[@]}"} >"$dir/check.cpp"
    bash "$oneFile" --validate-input --interface=testlib \
      ${inputFlags[@]+"${inputFlags[@]}"} >"$dir/validator.cpp"
    echo "$dir/check.cpp"
    echo "$dir/validator.cpp"
  else
    ((${#inputFlags[@]} == 0)) || {
      echo "$0: --input-flags: CMS takes no input validator" >&2
      exit 2
    }
    bash "$oneFile" --interface=cms ${flags[@]+"${flags[@]}"} >"$dir/checker.cpp"
    echo "$dir/checker.cpp"
    if command -v g++ >/dev/null; then
      g++ -std=c++17 -O2 -static -o "$dir/checker" "$dir/checker.cpp"
      echo "$dir/checker"
    else
      echo "$0: g++ not found: compile $dir/checker.cpp into $dir/checker" >&2
    fi
  fi
  exit 0
fi

[ -z "$only" ] || kinds=$only
package=$1
name=${2:-tree_checker}
# One plain folder name: nothing outside the package is written.
if [[ ! $name =~ ^[A-Za-z0-9_][A-Za-z0-9_.-]*$ ]]; then
  echo "$0: NAME must be letters, digits, '_', '.' or '-': '$name'" >&2
  exit 2
fi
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
  cp "$root"/src/*.cpp "$root"/src/*.h "$target/src/"
  cat >"$target/build" <<BUILD
#!/bin/sh
# Builds the tree checker with g++ alone, next to this script.
set -e
cd "\$(dirname "\$0")"
exec g++ -std=c++17 -O2 -DCHECKER_VERSION='"$version"' -Isrc -o checker src/*.cpp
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
