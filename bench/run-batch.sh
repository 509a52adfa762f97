#!/usr/bin/env bash
# Many answers against one tree: the CPU time of one run that measures
# ANSWERS answers (checker --tree=TREE ANSWER...) against that of one run
# per answer (checker --tree=TREE ANSWER, each started by xargs), on a random
# tree of N vertices. The answers are DISTINCT random orders of the tree's
# edges, each edge turned round at random, listed again and again up to
# ANSWERS. CPU time is user + system from GNU time, the run's children
# included; each measurement is taken ROUNDS times, the two kinds in turn,
# and the medians compared. Also the batch run with --json. Prints a
# Markdown table and writes it to OUT/bench-batch.md.
#
#   BENCH_BATCH=1 bash bench/run.sh      # runs this
#   N_BATCH=100000 ANSWERS=1000 DISTINCT=50 ROUNDS=3 bash bench/run-batch.sh
set -euo pipefail
cd "$(dirname "$0")/.."
. bench/setup.sh

N=${N_BATCH:-100000}
ANSWERS=${ANSWERS:-1000}
DISTINCT=${DISTINCT:-50}
ROUNDS=${ROUNDS:-3}
OUT=${OUT:-bench/out}

# GNU time and python3 only.
missing=()
[ -x /usr/bin/time ] || missing+=(time)
command -v python3 >/dev/null || missing+=(python3)
setupBench checker gen_tree
BIN="$OUT/build"
DATA="$OUT/data-batch"
rm -rf "$DATA"
mkdir -p "$DATA"

echo "bench: a random tree of $N vertices, $DISTINCT answers" >&2
"$BIN/bench/gen_tree" random "$N" 1 >"$DATA/tree.txt"
python3 - "$DATA" "$DISTINCT" <<'EOF'
import random, sys
folder, distinct = sys.argv[1], int(sys.argv[2])
lines = open(folder + "/tree.txt").read().split("\n")
count, edges = lines[0], [line.split() for line in lines[1:] if line.strip()]
rng = random.Random(2026)
for k in range(distinct):
    order = edges[:]
    rng.shuffle(order)
    with open("%s/answer%d.txt" % (folder, k), "w") as out:
        out.write(count + "\n")
        out.write("".join("%s %s\n" % ((b, a) if rng.random() < 0.5 else (a, b)) for a, b in order))
EOF
: >"$DATA/list"
for ((k = 0; k < ANSWERS; k++)); do echo "$DATA/answer$((k % DISTINCT)).txt" >>"$DATA/list"; done

# cpu FILE COMMAND...: runs COMMAND under GNU time, its output thrown away,
# and appends its CPU seconds (user + system) to FILE.
cpu() {
  local file=$1
  shift
  /usr/bin/time -f "%U %S" -o "$DATA/time" "$@" >/dev/null 2>&1 || true
  awk '{ printf "%.3f\n", $1 + $2 }' "$DATA/time" >>"$file"
}

tree="$DATA/tree.txt"
for ((r = 1; r <= ROUNDS; r++)); do
  echo "bench: round $r of $ROUNDS" >&2
  cpu "$DATA/single" xargs -n 1 "$BIN/checker" "--tree=$tree" <"$DATA/list"
  cpu "$DATA/batch" xargs "$BIN/checker" "--tree=$tree" <"$DATA/list"
  cpu "$DATA/batch-json" xargs "$BIN/checker" --json "--tree=$tree" <"$DATA/list"
done
# xargs must have passed the whole list to one batch run.
count=$(xargs "$BIN/checker" "--tree=$tree" <"$DATA/list" | grep -c '^==> ')
[ "$count" = "$ANSWERS" ] || {
  echo "bench: the batch run measured $count answers, not $ANSWERS" >&2
  exit 1
}

median() { sort -n "$1" | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }
single=$(median "$DATA/single")
batch=$(median "$DATA/batch")
json=$(median "$DATA/batch-json")
{
  echo "| $ANSWERS answers, n = $N | CPU s (median of $ROUNDS) | per answer, ms | against one run per answer |"
  echo "|---|---|---|---|"
  awk -v s="$single" -v b="$batch" -v j="$json" -v a="$ANSWERS" 'BEGIN {
    printf "| one run per answer | %.2f | %.2f | 1 |\n", s, 1000 * s / a
    printf "| one run, all answers | %.2f | %.2f | %.3f |\n", b, 1000 * b / a, b / s
    printf "| one run, all answers, --json | %.2f | %.2f | %.3f |\n", j, 1000 * j / a, j / s
  }'
} | tee "$OUT/bench-batch.md"
