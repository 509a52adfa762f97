#!/usr/bin/env bash
# The benchmark at n = 10^7, on one core (taskset -c 0), as judging systems
# often run a checker: every shape with its vertex labels and its edge order
# shuffled, and the path from one end as built. Times the plain run against
# the reading floor (the checker stopped right after reading) and the scan
# floor (wc -l counting the file's lines: the limit no reader can pass),
# --optimal and
# --order=std against the plain run, and records the plain run's peak memory
# per vertex. Prints a Markdown table and writes it to OUT/bench-1e7.md.
#
#   BENCH_1E7=1 bash bench/run.sh        # runs this
#   SHAPES_1E7="random path" bash bench/run-1e7.sh
#
# Runs per shape, each program or mode: 3 (1 warm-up), under a 2 MiB stack.
set -euo pipefail
cd "$(dirname "$0")/.."
. bench/setup.sh

N=${N_1E7:-10000000}
SHAPES=${SHAPES_1E7:-"star-random path-random random broom-random spider spider-equal caterpillar binary star-of-stars alternating-paths power-paths nested-stars few-huge-stars deep-random path"}
OUT=${OUT:-bench/out}

commonTools
command -v taskset >/dev/null || missing+=(util-linux)
setupBench checker read_floor gen_tree
BIN="$OUT/build"
DATA="$OUT/data-1e7"
rm -rf "$DATA"
mkdir -p "$DATA"
input="$OUT/input-1e7.txt"

# run ARGS: the command line of one pinned run of the checker with ARGS.
run() { echo "taskset -c 0 sh -c 'ulimit -s 2048; exec $BIN/checker $* < $input'"; }

for shape in $SHAPES; do
  echo "bench: $shape n=$N" >&2
  "$BIN/bench/gen_tree" "$shape" "$N" 1 >"$input"
  hyperfine -N --warmup 1 --runs 3 --style none --export-json "$DATA/$shape.json" \
    "taskset -c 0 sh -c 'exec wc -l < $input'" \
    "taskset -c 0 sh -c 'ulimit -s 2048; exec $BIN/bench/read_floor < $input'" \
    "$(run)" "$(run --optimal)" "$(run --order=std)" >>"$OUT/hyperfine-1e7.log" 2>&1
  /usr/bin/time -f '%M' -o "$DATA/$shape.peak" taskset -c 0 sh -c \
    "ulimit -s 2048; exec $BIN/checker < $input" >/dev/null
done
rm -f "$input"

python3 - "$DATA" "$N" "$SHAPES" "$OUT/bench-1e7.md" <<'PY'
import json, statistics, sys
data, n, shapes, out = sys.argv[1], int(sys.argv[2]), sys.argv[3].split(), sys.argv[4]
lines = [f"n = {n:,}, one core; medians of 3 runs.", "",
         "| shape | scan s | floor s | plain s | floor / scan | plain / floor | --optimal / plain "
         "| --order=std / plain | peak bytes / vertex |",
         "|---|---:|---:|---:|---:|---:|---:|---:|---:|"]
for shape in shapes:
    with open(f"{data}/{shape}.json") as f:
        results = json.load(f)["results"]
    scan, floor, plain, optimal, order = (statistics.median(r["times"]) for r in results)
    with open(f"{data}/{shape}.peak") as f:
        peak = int(f.read().split()[-1]) * 1024
    lines.append(f"| {shape} | {scan:.3f} | {floor:.2f} | {plain:.2f} | {floor / scan:.1f} | "
                 f"{plain / floor:.1f} | "
                 f"{optimal / plain:.2f} | {order / plain:.2f} | {peak / n:.1f} |")
text = "\n".join(lines) + "\n"
print(text)
with open(out, "w") as f:
    f.write(text)
PY
