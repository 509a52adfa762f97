#!/usr/bin/env bash
# Times the optimised checker at full capacity (n = 5004) on trees of every
# shape, side by side with the reading floor: a program that reads the same
# input the same way and exits. Prints one table.
#
#   bash bench/run.sh            # defaults: 3 rounds of 10 runs per program
#   ROUNDS=5 RUNS=20 bash bench/run.sh
set -euo pipefail
cd "$(dirname "$0")/.."

ROUNDS=${ROUNDS:-3}
RUNS=${RUNS:-10}
N=${N:-5004}
OUT=bench/out
SHAPES="star path path-random random broom spider caterpillar binary"

# Tools: hyperfine times whole commands, GNU time reads peak memory, python3
# summarises hyperfine's JSON.
missing=()
command -v hyperfine >/dev/null || missing+=(hyperfine)
[ -x /usr/bin/time ] || missing+=(time)
command -v python3 >/dev/null || missing+=(python3)
if ((${#missing[@]})); then
  if [ "$(id -u)" = 0 ] && command -v apt-get >/dev/null; then
    echo "bench: installing ${missing[*]}" >&2
    apt-get update >/dev/null
    DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}" >/dev/null
  else
    echo "bench: needs ${missing[*]} (Debian packages: ${missing[*]}); install them and run again" >&2
    exit 1
  fi
fi

cmake -S . -B "$OUT/build" -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF >/dev/null
cmake --build "$OUT/build" -j2 --target checker read_floor gen_tree >/dev/null
BIN="$OUT/build"

mkdir -p "$OUT/inputs" "$OUT/json"
rm -f "$OUT"/json/* "$OUT/hyperfine.log"
for shape in $SHAPES; do
  "$BIN/bench/gen_tree" "$shape" "$N" 1 >"$OUT/inputs/$shape.txt"
done

for shape in $SHAPES; do
  input="$OUT/inputs/$shape.txt"
  echo "bench: $shape" >&2
  for round in $(seq "$ROUNDS"); do
    # Alternate which program goes first from round to round.
    # No intermediate shell to subtract: each run is one sh that execs the
    # program on the input, the same fixed cost for both.
    cmds=("sh -c 'exec $BIN/checker < $input'" "sh -c 'exec $BIN/bench/read_floor < $input'")
    if ((round % 2 == 0)); then cmds=("${cmds[1]}" "${cmds[0]}"); fi
    hyperfine -N --warmup 2 --runs "$RUNS" --style none \
      --export-json "$OUT/json/$shape.$round.json" "${cmds[@]}" >>"$OUT/hyperfine.log" 2>&1
  done
  # Peak memory over three runs; their report gives the depths for the table.
  peak=0
  for _ in 1 2 3; do
    kb=$( { /usr/bin/time -f '%M' "$BIN/checker" <"$input" >"$OUT/json/$shape.report"; } 2>&1 | tail -n 1)
    ((kb > peak)) && peak=$kb
  done
  echo "$peak" >"$OUT/json/$shape.peak"
  grep -oE '[0-9]+' "$OUT/json/$shape.report" | tr '\n' ' ' >"$OUT/json/$shape.depths"
done

echo "n = $N, $ROUNDS rounds x $RUNS runs of each program after 2 warm-up runs," \
  "$(hyperfine --version), $(nproc) cores, $(date -u +%Y-%m-%d)"
echo
python3 - "$OUT/json" $SHAPES <<'PY'
import json, statistics, sys, glob, os
folder, shapes = sys.argv[1], sys.argv[2:]
print("| shape | checker median ms (min-max) | floor median ms (min-max) | checker / floor | peak RSS MiB | your / std |")
print("|---|---|---|---|---|---|")
for shape in shapes:
    times = {"checker": [], "floor": []}
    for path in sorted(glob.glob(os.path.join(folder, shape + ".*.json"))):
        for result in json.load(open(path))["results"]:
            key = "floor" if "read_floor" in result["command"] else "checker"
            times[key].extend(t * 1000 for t in result["times"])
    c, f = times["checker"], times["floor"]
    cm, fm = statistics.median(c), statistics.median(f)
    peak = int(open(os.path.join(folder, shape + ".peak")).read()) / 1024
    your, std = open(os.path.join(folder, shape + ".depths")).read().split()
    ratio = f"{cm / fm:.1f}" if fm > 0 else "n/a"
    print(f"| {shape} | {cm:.1f} ({min(c):.1f}-{max(c):.1f}) | {fm:.1f} ({min(f):.1f}-{max(f):.1f}) "
          f"| {ratio} | {peak:.1f} | {your} / {std} |")
PY
