#!/usr/bin/env bash
# The test generator beside the checker: the time of `generator random N`
# against that of the checker's plain run on the tree it writes, each
# pinned to one core (taskset -c 0), in ROUNDS rounds that turn round which
# goes first (CPU time, user + system: the median of the rounds' means);
# and the generator's peak memory at N and at 10^7 vertices
# (GNU time). Prints a Markdown table and writes it to
# OUT/bench-generator.md.
#
#   BENCH_GENERATOR=1 bash bench/run.sh      # runs this
#   N_GENERATOR=1000000 ROUNDS=3 bash bench/run-generator.sh
set -euo pipefail
cd "$(dirname "$0")/.."
. bench/setup.sh

N=${N_GENERATOR:-1000000}
ROUNDS=${ROUNDS:-3}
OUT=${OUT:-bench/out}

commonTools
command -v taskset >/dev/null || missing+=(util-linux)
setupBench checker generator
BIN="$OUT/build"
DATA="$OUT/data-generator"
rm -rf "$DATA"
mkdir -p "$DATA"
input="$DATA/random.$N.txt"
"$BIN/generator" random "$N" >"$input"

cmds=("taskset -c 0 $BIN/generator random $N" "taskset -c 0 $BIN/checker $input")
for round in $(seq "$ROUNDS"); do
  hyperfine -N --warmup 1 --runs 5 --style none --export-json "$DATA/$round.json" \
    "${cmds[@]}" >/dev/null 2>&1
  cmds=("${cmds[1]}" "${cmds[0]}")
done

# peak COMMAND...: the largest peak resident memory of three runs, in KiB.
peak() {
  local most=0 kb
  for _ in 1 2 3; do
    kb=$({ /usr/bin/time -f '%M' "$@" >/dev/null; } 2>&1 | tail -n 1)
    ((kb > most)) && most=$kb
  done
  echo "$most"
}
generatorPeak=$(peak "$BIN/generator" random "$N")
checkerPeak=$(peak "$BIN/checker" "$input")
bigPeak=$(peak "$BIN/generator" random 10000000)
rm -f "$input"

python3 - "$DATA" "$N" "$generatorPeak" "$checkerPeak" "$bigPeak" <<'PY' | tee "$OUT/bench-generator.md"
import glob, json, statistics, sys
data, n, gen_kb, chk_kb, big_kb = sys.argv[1], sys.argv[2], *map(int, sys.argv[3:])
times = {"generator": [], "checker": []}
for path in sorted(glob.glob(data + "/*.json")):
    for result in json.load(open(path))["results"]:
        kind = "generator" if "/generator " in result["command"] else "checker"
        times[kind].append(result["user"] + result["system"])
gen, chk = statistics.median(times["generator"]), statistics.median(times["checker"])
print(f"| N = {n}, one core | CPU time | peak memory |")
print("| --- | ---: | ---: |")
print(f"| `generator random {n}` | {gen:.3f} s | {gen_kb / 1024:.0f} MiB |")
print(f"| `checker` on that tree | {chk:.3f} s | {chk_kb / 1024:.0f} MiB |")
print(f"| generator / checker | {gen / chk:.2f} | |")
print(f"| `generator random 10000000` | | {big_kb / 1024:.0f} MiB |")
PY
