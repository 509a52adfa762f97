#!/usr/bin/env bash
# Puts the checker into a problem package as its validators:
#
#   scripts/export-validators.sh [--only=output|input] PACKAGE_DIR [NAME]
#
# writes PACKAGE_DIR/output_validators/NAME/ and PACKAGE_DIR/input_validators/NAME/
# (NAME: tree_checker by default; --only writes one of them), each with the
# program's sources, an executable `build` that compiles them with g++ alone,
# and an executable `run`. Judging systems copy such a folder, run `build`
# inside the copy, then call its `run`:
#   output validator: run INPUT JUDGE_ANSWER FEEDBACK_DIR [flags] < team_output
#   input validator:  run [flags] < test.in   (run adds --validate-input)
set -euo pipefail

usage() {
  echo "usage: $0 [--only=output|input] PACKAGE_DIR [NAME]" >&2
  exit 2
}
kinds="output input"
case "${1:-}" in
  --only=output) kinds=output && shift ;;
  --only=input) kinds=input && shift ;;
  --*) usage ;;
esac
(($# >= 1 && $# <= 2)) || usage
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

root=$(cd "$(dirname "$0")/.." && pwd)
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

for kind in $kinds; do
  case $kind in
    output) export_one output "" ;;
    input) export_one input "--validate-input " ;;
  esac
done
