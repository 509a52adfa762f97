#!/usr/bin/env bash
# The weak solutions' orders, byte for byte: each solution in each answer
# form on a fixed set of trees, against the SHA-256 of all its answers. The
# package's tests are chosen to catch these orders, so a change to the
# solutions (a faster one, say) must leave every answer as it was.
#
#   weak_orders_test.sh GENERATOR SOURCE_DIR CACHE_DIR
#
# The solutions are compiled with warnings as errors and kept in CACHE_DIR,
# by their source and flags, for the next run. Exit status 77 (skipped)
# where g++ or sha256sum is missing.
set -euo pipefail
generator=$1
root=$2
cache=$3
for tool in g++ sha256sum; do
  if ! command -v "$tool" >/dev/null; then
    echo "weak_orders_test skipped: $tool not found"
    exit 77
  fi
done
work=$(mktemp -d)
trap 'rm -rf -- "$work"' EXIT

# The trees: the smallest, every shape, orders and labels kept and not, and
# two of 10^5 vertices.
k=0
while read -r line; do
  k=$((k + 1))
  # shellcheck disable=SC2086 # the words are the generator's arguments
  "$generator" $line >"$work/$k.in"
done <<'TREES'
path 1
path 2
path 1000 --labels=keep --order=keep --keep-ends
star 100
broom 1000 --star=19
caterpillar 1000
spider 1000 --legs=7
binary 1000 --order=bfs
kary 1000 --arity=5 --order=dfs --labels=keep
random 1000
window 1000 --window=3
stars-of-stars 1000
comb 1000 --order=keep
hard 100
random 100000
window 100000 --window=5
TREES

failures=0
while read -r name form sum; do
  define=
  [ "$form" = input ] || define=-DANSWER_${form^^}
  flags="-O1 -Wall -Wextra -Wpedantic -Werror $define"
  key=$(cat "$root/solutions/weak/$name.cpp" "$root/solutions/weak/tree_io.h" - <<<"$flags" |
    sha256sum | cut -c1-16)
  binary=$cache/$name-$form-$key
  if [ ! -x "$binary" ]; then
    mkdir -p "$cache"
    # shellcheck disable=SC2086 # the flags are words
    g++ $flags -I "$root/solutions/weak" "$root/solutions/weak/$name.cpp" -o "$work/binary"
    mv "$work/binary" "$binary"
  fi
  got=$(for ((i = 1; i <= k; i++)); do "$binary" <"$work/$i.in"; done | sha256sum | cut -d' ' -f1)
  if [ "$got" != "$sum" ]; then
    echo "FAIL: $name, answer form $form: the answers changed (SHA-256 $got)" >&2
    failures=$((failures + 1))
  fi
done <<'SUMS'
bfs_centre input c86d9cf98ab69a33d49ee4c1ea4fdadebddeef10ff16c98ac898b932fd2839c5
bfs_centre pairs ce45fc2161e5ddb1ead81c1349908a9692bc19c21a828a99f8030a7f00f56c25
bfs_centre indices a2c2fb827c84357a9f042b6f8af2bf45594fc10d2a3359a80ad78f2d3d1d45e8
centroid input c8c77d9e3f738a879c128c564f1142166bb820cb85e98773d1001c8920dc84d0
centroid pairs e2af612cf8649150004df5e266728c5b837b5fd4aadacbd5263a8ab523665abe
centroid indices b9b47c0b6cfbe3fcf7e0fe59419a07039275e3614eb97113504e4c89731fcb50
dfs input 9aa02a40d5a5938dfb4b58dfb018b29f371cdb6b503a4d72c7859ec64c3aac9e
dfs pairs 3faab7663ab5e958b6e7a453394cb3a571237fdf77b3b89d09bcb879fef331d9
dfs indices 8dfd84a77251564c6e69e9eadae3ee8f74ff55a02dcb2e5d59f204ec539c1fa5
given input 36d5eafb9c161cfe04e124e2d7f6dacc47f8d22e5871e7534076a9e03752902e
given pairs 969bb258986cce532047a8d81d37a74cb1b9a1ee2af47b6f0933bd2810930891
given indices 6f187b9c60e02713b931a2cb5c4ccbd8cc1cc98b29276bc95d471daa4e318f1c
random input 8292a98c5e1558bb41270ffb0fc04f31522edc544f9afd959bb97984a9852d83
random pairs b8e2514bfbb7a6b75c0a3f3b4bd5664e95ba891b605738bda589752ace22562c
random indices cc0be5be9874a52cb6a9f2d4376e149a4f78d7d472a0c491151d4c57efea9d84
SUMS
[ "$failures" = 0 ] || exit 1
echo "weak_orders_test: every weak solution's answers as before"
