#!/usr/bin/env bash
# Scaling benchmark: times the optimised checker on trees of every shape at
# several sizes, side by side with the reading floor (the checker stopped
# right after reading, the cost no checker can beat), the scan floor (wc -l
# counting the input's lines, the cost no reader can beat) and with the checker's
# modes --optimal, --explain, --order=std, --order=optimal, --dot=std,
# --dot=optimal, --tree, validator mode and --validate-input, in rounds that
# turn round which goes first. Records peak memory, and times the literal
# quadratic search on the same inputs where one run takes at most
# about QUAD_LIMIT seconds. Prints a table; writes the same figures as CSV and
# a log-log plot of time against n into the output folder.
#
#   bash bench/run.sh                    # n = 1000, 5004, 10^4, 10^5, 10^6
#   BENCH_1E7=1 bash bench/run.sh        # the table at n = 10^7 instead (bench/run-1e7.sh)
#   BENCH_BATCH=1 bash bench/run.sh      # many answers in one run instead (bench/run-batch.sh)
#   BENCH_GENERATOR=1 bash bench/run.sh  # the test generator beside the checker (bench/run-generator.sh)
#   SIZES="1000 10000" SHAPES="star path" bash bench/run.sh
#
# Runs per point, each program or mode: 3 rounds x 10 runs (2 warm-ups per
# round) up to n = 10^4, 3 x 5 (1 warm-up) up to 10^5, 3 x 3 (1 warm-up) up
# to 10^6. Every run is
# sh -c 'ulimit -s 2048; exec PROGRAM [OPTION] < INPUT', under a 2 MiB stack.
set -euo pipefail
cd "$(dirname "$0")/.."
. bench/setup.sh

if [ "${BENCH_1E7:-0}" = 1 ]; then exec bash bench/run-1e7.sh; fi
if [ "${BENCH_BATCH:-0}" = 1 ]; then exec bash bench/run-batch.sh; fi
if [ "${BENCH_GENERATOR:-0}" = 1 ]; then exec bash bench/run-generator.sh; fi
SIZES=${SIZES:-"1000 5004 10000 100000 1000000"}
SHAPES=${SHAPES:-"star star-random path path-random path-deepest-find random broom spider spider-equal caterpillar binary star-of-stars alternating-paths power-paths nested-stars few-huge-stars deep-random"}
QUAD_LIMIT=${QUAD_LIMIT:-10}
# The checker's options timed beside it; --optimal gives the least depth.
# The input is also the answer: --tree holds it against itself, validator
# mode judges it, and so do testlib's and CMS's interfaces with the input as
# the contestant's output file, and --validate-input checks it as a test
# (@IN stands for the input's path, @FB for a feedback folder, @NONE for an
# empty judge's answer).
MODES=(--optimal --explain --order=std --order=optimal --dot=std --dot=optimal --tree=@IN
  "@IN @NONE @FB" "--interface=testlib @IN @IN @NONE" "--interface=cms @IN @NONE @IN"
  --validate-input)
# A mode's name in file names: --order=std is order-std.
modeName() {
  case "$1" in
    --tree=*) echo tree ;;
    @IN*) echo validator ;;
    --interface=testlib*) echo testlib ;;
    --interface=cms*) echo cms ;;
    *)
      local name=${1#--}
      echo "${name//=/-}"
      ;;
  esac
}
OUT=${OUT:-bench/out}

# Tools: those of every benchmark, and gnuplot draws.
commonTools
command -v gnuplot >/dev/null || missing+=(gnuplot-nox)
command -v timeout >/dev/null || missing+=(coreutils)
setupBench checker read_floor gen_tree quadratic
BIN="$OUT/build"
DATA="$OUT/data"
rm -rf "$DATA" "$OUT/inputs" "$OUT/feedback"
mkdir -p "$DATA" "$OUT/inputs" "$OUT/feedback"
: >"$OUT/none.ans"
: >"$OUT/hyperfine.log"

# modeArgs MODE INPUT: the mode's arguments for that input.
modeArgs() {
  local args=${1//@IN/$2}
  args=${args//@NONE/$OUT/none.ans}
  echo "${args//@FB/$OUT/feedback}"
}

# plan N: rounds, runs per round, warm-ups per round.
plan() {
  if (($1 <= 10000)); then
    echo "3 10 2"
  elif (($1 <= 100000)); then
    echo "3 5 1"
  elif (($1 <= 1000000)); then
    echo "3 3 1"
  else
    echo "1 3 1"
  fi
}

# Seconds since some fixed point, with fractions.
now() { date +%s.%N; }

read -r -a sizes <<<"$SIZES"
read -r -a shapes <<<"$SHAPES"
total=$((${#sizes[@]} * ${#shapes[@]}))
point=0
declare -A quadN quadSeconds quadOver
for n in "${sizes[@]}"; do
  for shape in "${shapes[@]}"; do
    point=$((point + 1))
    echo "bench: [$point/$total] $shape n=$n ($((total - point)) points left after it)" >&2
    tag="$shape.$n"
    input="$OUT/inputs/$tag.txt"
    "$BIN/bench/gen_tree" "$shape" "$n" 1 >"$input"
    read -r rounds runs warmup <<<"$(plan "$n")"
    echo "$rounds x $runs" >"$DATA/$tag.plan"
    # The checker without options, the two floors, and the checker in each
    # mode, in an order that turns round by one each round.
    cmds=("sh -c 'ulimit -s 2048; exec $BIN/checker < $input'"
      "sh -c 'ulimit -s 2048; exec $BIN/bench/read_floor < $input'"
      "sh -c 'exec wc -l < $input'")
    for mode in "${MODES[@]}"; do
      cmds+=("sh -c 'ulimit -s 2048; exec $BIN/checker $(modeArgs "$mode" "$input") < $input'")
    done
    for round in $(seq "$rounds"); do
      # -i: validator mode ends in 42 or 43 by design.
      hyperfine -N -i --warmup "$warmup" --runs "$runs" --style none \
        --export-json "$DATA/$tag.$round.json" "${cmds[@]}" >>"$OUT/hyperfine.log" 2>&1
      cmds=("${cmds[@]:1}" "${cmds[0]}")
    done
    # Peak memory of each program and mode: the largest of three runs. The
    # checker's report gives your / std, the --optimal run's the least.
    for program in bench/read_floor checker "${MODES[@]}"; do
      case "$program" in
        --* | @*) run="$BIN/checker $(modeArgs "$program" "$input")" name=$(modeName "$program") ;;
        *) run="$BIN/$program" name=$(basename "$program") ;;
      esac
      peak=0
      for _ in 1 2 3; do
        kb=$({ /usr/bin/time -f '%M' sh -c "ulimit -s 2048; exec $run" <"$input" \
          >"$DATA/$tag.out.$name" || true; } 2>&1 | tail -n 1)
        ((kb > peak)) && peak=$kb
      done
      echo "$peak" >"$DATA/$tag.peak.$name"
    done
    mv "$DATA/$tag.out.checker" "$DATA/$tag.report"
    mv "$DATA/$tag.out.optimal" "$DATA/$tag.optimal"
    rm -f "$DATA/$tag".out.*

    # The quadratic search, unless the last size of this shape says it would
    # take too long: its time grows about as n^2.
    note=""
    if [ -n "${quadOver[$shape]:-}" ]; then
      note="skipped: over $((2 * QUAD_LIMIT)) s at n=${quadOver[$shape]}"
    elif [ -n "${quadN[$shape]:-}" ]; then
      expect=$(python3 -c "print(${quadSeconds[$shape]} * ($n / ${quadN[$shape]}) ** 2)")
      if python3 -c "import sys; sys.exit(0 if $expect > $QUAD_LIMIT else 1)"; then
        note=$(python3 -c "print(f'skipped: about {$expect:.3g} s expected')")
      fi
    fi
    if [ -z "$note" ]; then
      start=$(now)
      if timeout $((2 * QUAD_LIMIT)) "$BIN/bench/quadratic" <"$input" >"$DATA/$tag.quadratic"; then
        seconds=$(python3 -c "print($(now) - $start)")
        if ! cmp -s "$DATA/$tag.report" "$DATA/$tag.quadratic"; then
          echo "bench: the quadratic search disagrees with the checker on $tag" >&2
          exit 1
        fi
        # Quick ones are timed again, three times, for a median.
        if python3 -c "import sys; sys.exit(0 if $seconds < 1 else 1)"; then
          hyperfine -N --warmup 1 --runs 3 --style none --export-json "$DATA/$tag.quad.json" \
            "sh -c 'ulimit -s 2048; exec $BIN/bench/quadratic < $input'" >>"$OUT/hyperfine.log" 2>&1
        else
          echo "$seconds" >"$DATA/$tag.quadtime"
        fi
        quadN[$shape]=$n
        quadSeconds[$shape]=$seconds
      else
        quadOver[$shape]=$n
        note="skipped: over $((2 * QUAD_LIMIT)) s"
      fi
    fi
    echo "$note" >"$DATA/$tag.quadnote"
    rm -f "$input"
  done
done

cores=$(nproc)
day=$(date -u +%Y-%m-%d)
echo "sizes $SIZES; runs per program and point as planned below; $(hyperfine --version)," \
  "$cores cores, $day"
echo
python3 bench/summarise.py "$DATA" "$OUT" "$SIZES" "$SHAPES"
gnuplot -e "datadir='$OUT/plot'; outfile='$OUT/scaling.png'; shapes='$SHAPES';" \
  -e "subtitle='$day, $cores cores'" bench/plot.gp
echo
echo "CSV: $OUT/scaling.csv; plot: $OUT/scaling.png" >&2
