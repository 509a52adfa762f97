#!/usr/bin/env bash
# Puts the checker into a problem package as its output validator:
#
#   scripts/export-validator.sh PACKAGE_DIR [NAME]
#
# writes PACKAGE_DIR/output_validators/NAME/ (NAME: tree_checker by default)
# with the program's sources, an executable `build` that compiles them with
# g++ alone, and an executable `run` that runs the result with all its
# arguments. Judging systems copy the folder, run `build` inside the copy,
# then call `run INPUT JUDGE_ANSWER FEEDBACK_DIR [flags] < team_output`.
set -euo pipefail

usage() {
  echo "usage: $0 PACKAGE_DIR [NAME]" >&2
  exit 2
}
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
target="$package/output_validators/$name"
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

cat >"$target/run" <<'RUN'
#!/bin/sh
# The tree checker as an output validator:
#   run INPUT JUDGE_ANSWER FEEDBACK_DIR [flags] < team_output
exec "$(dirname "$0")/checker" "$@"
RUN

chmod +x "$target/build" "$target/run"
echo "$target"
