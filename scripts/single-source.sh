#!/usr/bin/env bash
# Writes the whole checker as one C++ source file, for judging systems that
# take a checker as a single file and compile it themselves:
#
#   scripts/single-source.sh [ARG]... > checker.cpp
#
# The file compiles alone (g++ -std=c++17 -O2 checker.cpp -o checker: no
# other file, no -I, no -D) and acts as `checker ARG... [its own args]`:
# the ARGs are baked in before whatever the judging system passes, so a
# flag passed later overrides a baked one. Each ARG must be an option
# (--name or --name=value) of plain characters: letters, digits and
# _ . , : = / + -.
#
#   scripts/single-source.sh --check [ARG]...
#
# only checks the ARGs that way (exit status 2 and a message if one is not).
#
#   scripts/single-source.sh --generator > generator.cpp
#
# writes the test generator instead, as one file that compiles alone the
# same way: its own sources and the checker's that it calls (the
# reference, the least depth and what they need).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
src=$root/src
version=$(sed -n 's/^project(.* VERSION \([0-9.]*\).*/\1/p' "$root/CMakeLists.txt")

checkOnly=0
generator=0
if [ "${1:-}" = --check ]; then
  checkOnly=1
  shift
elif [ "${1:-}" = --generator ] && (($# == 1)); then
  generator=1
  shift
fi
baked=""
for arg in "$@"; do
  if [[ ! $arg =~ ^--[A-Za-z][A-Za-z0-9-]*(=[A-Za-z0-9_.,:=/+-]*)?$ ]]; then
    printf '%s: not a plain option: %q\n' "$0" "$arg" >&2
    exit 2
  fi
  baked+="${baked:+, }\"$arg\""
done
if ((checkOnly)); then exit 0; fi
# A judging build (an interface, no --validate-input) holds what judging an
# answer needs, and the least depth only when asked for it; an input
# validator (--validate-input) what validating a test needs: judging systems
# compile a checker or a validator under a time limit, and the code left out
# takes most of the file's compile time. The left-out options are usage
# errors there.
sources=$(cd "$src" && ls -- *.cpp interfaces/*.cpp)
judgeOnly=0
validateOnly=0
withoutOptimum=0
leftOut=""
leftOutHeaders=""
case " $* " in
  *" --validate-input "*)
    # The options refuse every other mode beside --validate-input (the least
    # depth included): the depths, the answers and the outputs are left out,
    # with their headers.
    validateOnly=1
    withoutOptimum=1
    leftOut='bfs_tree.cpp|chk_input.cpp|conquer.cpp|cuts.cpp|dot.cpp|explain.cpp|json.cpp|judge.cpp|tree_store.cpp'
    leftOutHeaders='bfs_tree.h|checker.h|conquer.h|cuts.h|dot.h|explain.h|json.h|judge.h|optimum.h'
    ;;
  *" --interface="*) judgeOnly=1 ;;
esac
# A judging build frames its own interface alone: the others stand in the
# interfaces' table without a framing, and naming one is a usage error.
others=()
if ((judgeOnly)); then
  leftOut='cuts.cpp|dot.cpp|explain.cpp|json.cpp|validate_input.cpp'
  own=package
  for arg in "$@"; do
    case $arg in --interface=*) own=${arg#--interface=} ;; esac
  done
  for file in $(cd "$src/interfaces" && ls -- *.cpp); do
    name=${file%.cpp}
    case $name in frame | interfaces | "$own") ;; *)
      others+=("$name")
      sources=$(printf '%s\n' $sources | grep -vx "interfaces/$file")
      ;;
    esac
  done
  case " $* " in
    *" --optimal "* | *" --accept=optimal "*) ;;
    *) withoutOptimum=1 ;;
  esac
fi
if ((withoutOptimum)); then leftOut+="${leftOut:+|}optimum.cpp"; fi
if [ -n "$leftOut" ]; then sources=$(printf '%s\n' $sources | grep -vxE "$leftOut"); fi

headerList=$(cd "$src" && ls -- *.h interfaces/*.h)
if [ -n "$leftOutHeaders" ]; then headerList=$(printf '%s\n' $headerList | grep -vxE "$leftOutHeaders"); fi
if ((generator)); then
  # The generator's files, and the checker's that the hard search calls.
  sources="big_vector.cpp tree_store.cpp bfs_tree.cpp conquer.cpp optimum.cpp safe_text.cpp
           $(cd "$src" && ls -- generator/*.cpp)"
  headerList="big_vector.h checker.h bfs_tree.h conquer.h optimum.h failure.h safe_text.h system.h
              $(cd "$src" && ls -- generator/*.h)"
fi

# The headers in an order where each comes after those it includes (each
# header's own includes read once).
declare -A includes=()
for h in $headerList; do
  deps=""
  while IFS= read -r line || [ -n "$line" ]; do
    if [[ $line =~ ^#include\ \"(.*)\"$ ]]; then deps+=" ${BASH_REMATCH[1]}"; fi
  done <"$src/$h"
  includes[$h]=$deps
done
headers=()
left=$headerList
while [ -n "$left" ]; do
  next=""
  progress=0
  for h in $left; do
    ready=1
    for dep in ${includes[$h]}; do
      case " ${headers[*]-} " in *" $dep "*) ;; *) ready=0 ;; esac
    done
    if ((ready)); then
      headers+=("$h")
      progress=1
    else
      next+=" $h"
    fi
  done
  if ((!progress)); then
    echo "$0: the headers include each other:$next" >&2
    exit 1
  fi
  left=$next
done

# The files' texts, each without its own #pragma once and local includes,
# after a line that names it.
bodies() {
  (cd "$src" && awk 'FNR == 1 { printf "\n// ---- %s ----\n", FILENAME }
                     /^#pragma once$/ || /^#include "[^"]*"$/ { next }
                     { print }' "$@")
}

{
  if ((generator)); then
    echo "// The test generator of the tree edge-order checker $version as one source"
    echo "// file, generated from its sources; do not edit: generate it again."
  else
    echo "// The tree edge-order checker $version as one source file, generated from"
    echo "// its sources; do not edit: generate it again."
  fi
  echo "#define CHECKER_VERSION \"$version\""
  if [ -n "$baked" ]; then echo "#define CHECKER_BAKED_ARGS $baked"; fi
  if ((judgeOnly)); then echo "#define CHECKER_JUDGE_ONLY"; fi
  if ((validateOnly)); then echo "#define CHECKER_VALIDATE_ONLY"; fi
  if ((withoutOptimum)); then echo "#define CHECKER_WITHOUT_OPTIMUM"; fi
  bodies "${headers[@]}" $sources
  if ((${#others[@]})); then
    printf '\n// ---- the interfaces this build leaves out ----\n'
    for name in "${others[@]}"; do
      echo "extern const InterfaceSpec k${name^}Interface = {\"$name\", \"\", \"\", 0, nullptr, nullptr};"
    done
  fi
}
