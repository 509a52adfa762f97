#!/usr/bin/env bash
# Keeps the manual page, the command-line reference and the bash completion
# in step with the program, and checks that they install.
#
#   docs_sync.sh options CHECKER SOURCE_DIR   every option --help lists is in
#                                             the manual page, docs/usage.md
#                                             and the completion's words
#   docs_sync.sh values CHECKER SOURCE_DIR    every value the program takes
#                                             for an option with a fixed set
#                                             of values is completed
#   docs_sync.sh man SOURCE_DIR               the manual page renders without
#                                             a warning (skipped, status 77,
#                                             without groff)
#   docs_sync.sh install SOURCE_DIR BUILD_DIR MANDIR DATAROOTDIR
#                                             cmake --install puts the page
#                                             and the completion in place
#   docs_sync.sh readme BIN_DIR SOURCE_DIR    every "$ command" in the README's
#                                             examples, run in order in a copy
#                                             of examples/ with the programs
#                                             of BIN_DIR on the PATH, writes
#                                             the lines shown below it
set -euo pipefail

fail() {
  echo "FAIL: $*" >&2
  failed=1
}
failed=0
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

# complete LINE: the words the completion offers at the end of LINE, one a line.
complete_line() {
  bash -c '
    source "$1/completion/checker.bash"
    COMP_LINE=$2
    COMP_POINT=${#2}
    COMPREPLY=()
    _checker
    printf "%s\n" "${COMPREPLY[@]}"' complete "$source_dir" "$1"
}

# has_word FILE OPTION: OPTION stands in FILE as a whole word.
has_word() {
  grep -qE -- "(^|[^A-Za-z0-9-])$2([^A-Za-z0-9-]|\$)" "$1"
}

case ${1:-} in
  options)
    checker=$2 source_dir=$3
    "$checker" --help >"$scratch/help"
    mapfile -t options < <(grep -oE -- '--[A-Za-z][A-Za-z0-9-]*' "$scratch/help" | sort -u)
    ((${#options[@]} > 0)) || fail "no option found in checker --help"
    # The page as it reads: \- is a hyphen, and font changes are left out.
    sed -e 's/\\-/-/g' -e 's/\\f[BIRP]//g' -e 's/\\&//g' "$source_dir/man/checker.1" >"$scratch/page"
    complete_line "checker --" | sed 's/=$//' >"$scratch/words"
    for option in "${options[@]}"; do
      has_word "$scratch/page" "$option" || fail "$option is not in man/checker.1"
      has_word "$source_dir/docs/usage.md" "$option" || fail "$option is not in docs/usage.md"
      grep -qxF -- "$option" "$scratch/words" || fail "$option is not completed"
    done
    echo "${#options[@]} options checked: ${options[*]}"
    ;;

  values)
    checker=$(cd "$(dirname "$2")" && pwd)/$(basename "$2") source_dir=$(cd "$3" && pwd)
    "$checker" --help >"$scratch/help"
    mapfile -t options < <(grep -oE -- '--[A-Za-z][A-Za-z0-9-]*' "$scratch/help" | sort -u)
    mkdir "$scratch/run"
    cd "$scratch/run"
    probe='@probe@'
    fixed=0
    for option in "${options[@]}"; do
      # An option with a fixed set of values names them when given another:
      # "usage error: --X takes A, B or C, not '...'". It is asked alone and
      # with three operands, for an option that is checked only with them.
      context=()
      message=$("$checker" "$option=$probe" </dev/null 2>&1 >/dev/null || true)
      if [[ $message != *"$option takes "*", not '$probe'"* ]]; then
        context=(tree answer feedback)
        message=$("$checker" "$option=$probe" "${context[@]}" </dev/null 2>&1 >/dev/null || true)
        [[ $message == *"$option takes "*", not '$probe'"* ]] || continue
      fi
      # The candidates: the words of that message and of the option's entry
      # in --help; a placeholder after a colon (linear:K) stands for a number.
      entry=$(awk -v o="$option" '
        $1 ~ "^" o "([=,]|$)" { on = 1; print; next }
        on && (/^  --/ || /^$/) { exit }
        on { print }' "$scratch/help")
      mapfile -t candidates < <(printf '%s\n%s\n' "${message#*takes }" "$entry" |
        grep -oE '(^|[^A-Za-z0-9:-])[a-z][a-z0-9-]*(:[A-Z]+)?' | sed 's/^[^a-z]//' | sort -u)
      accepted=()
      for word in "${candidates[@]}"; do
        value=$word
        [[ $word == *:* ]] && value=${word%%:*}:1
        message=$("$checker" "$option=$value" "${context[@]}" </dev/null 2>&1 >/dev/null || true)
        [[ $message == *"$option takes "* ]] && continue
        # What the completion offers: the word up to its placeholder.
        accepted+=("${word%%:*}${word//[^:]/}")
      done
      ((${#accepted[@]} > 0)) || continue
      fixed=$((fixed + 1))
      offered=$(complete_line "checker $option=")
      for value in "${accepted[@]}"; do
        grep -qxF -- "$value" <<<"$offered" || fail "$option=$value is not completed"
      done
      echo "$option: ${accepted[*]}"
    done
    ((fixed > 0)) || fail "no option with fixed values found: the probe is broken"
    ;;

  man)
    source_dir=$2
    if ! command -v groff >/dev/null; then
      echo "groff is not installed: the manual page's rendering is not checked"
      exit 77
    fi
    warnings=$(groff -man -ww -z "$source_dir/man/checker.1" 2>&1)
    [[ -z $warnings ]] || fail "groff warns about man/checker.1:"$'\n'"$warnings"
    ;;

  install)
    source_dir=$2 build_dir=$3 mandir=$4 datarootdir=$5
    cmake --install "$build_dir" --prefix "$scratch/prefix" >/dev/null
    page=$scratch/prefix/$mandir/man1/checker.1
    completion=$scratch/prefix/$datarootdir/bash-completion/completions/checker
    cmp -s "$page" "$source_dir/man/checker.1" || fail "the manual page is not installed as $mandir/man1/checker.1"
    cmp -s "$completion" "$source_dir/completion/checker.bash" ||
      fail "the completion is not installed as $datarootdir/bash-completion/completions/checker"
    if [[ -f $completion ]]; then
      bash -c 'source "$1" && complete -p checker' complete "$completion" >/dev/null ||
        fail "the installed completion does not complete checker"
    fi
    ;;

  readme)
    bin_dir=$2 source_dir=$3
    mkdir "$scratch/work"
    cp -R "$source_dir/examples" "$scratch/work/examples"
    commands=0
    # Each block's "$ " lines in turn, with the lines up to the next one (or
    # the block's end) as the standard output expected.
    run_example() {
      [[ -n ${command-} ]] || return 0
      commands=$((commands + 1))
      actual=$(cd "$scratch/work" && PATH="$bin_dir:$PATH" bash -c "$command" 2>/dev/null) || true
      [[ $actual == "$expected" ]] ||
        fail "README: \$ $command"$'\n'"expected:"$'\n'"$expected"$'\n'"got:"$'\n'"$actual"
      unset command
    }
    in_block=0
    while IFS= read -r line; do
      if [[ $line == '```'* ]]; then
        run_example
        in_block=$((!in_block))
      elif ((in_block)) && [[ $line == '$ '* ]]; then
        run_example
        command=${line#'$ '} expected=""
      elif ((in_block)) && [[ -n ${command-} ]]; then
        expected+=${expected:+$'\n'}$line
      fi
    done <"$source_dir/README.md"
    ((commands > 0)) || fail "no example command found in README.md"
    echo "$commands README commands checked"
    ;;

  *)
    echo "usage: $0 options|values|man|install|readme ..." >&2
    exit 2
    ;;
esac
exit "$failed"
