# bash completion for checker: its long options, the values of those that
# take one of a fixed set, and file names elsewhere.
# Installed as share/bash-completion/completions/checker; without the
# bash-completion package, source this file from ~/.bashrc.

# The long options: NAME= for those that take a value.
_checker_options=(
  --explain --optimal --order= --dot= --json --tree= --answer= --accept=
  --interface= --score= --score-max= --validate-input --min-n= --max-n=
  --testset= --group= --testOverviewLogFileName= --testMarkupFileName=
  --testCase= --testCaseFileName= --help --version
)

# _checker_values OPTION: the fixed values of OPTION, or "file" for a file
# name, or nothing for a free value.
_checker_values() {
  case $1 in
    --order) echo "std optimal" ;;
    --dot) echo "your std optimal" ;;
    --answer) echo "input pairs indices" ;;
    --accept) echo "std optimal answer" ;;
    --interface) echo "package testlib cms" ;;
    --score) echo "ratio linear:" ;;
    --tree | --testOverviewLogFileName | --testMarkupFileName | --testCaseFileName) echo file ;;
  esac
}

# _checker_option NAME: the long option NAME stands for, spelled out as the
# program reads it (a unique abbreviation is taken), or nothing.
_checker_option() {
  local o found=""
  for o in "${_checker_options[@]}"; do
    o=${o%=}
    [[ $o == "$1" ]] && echo "$o" && return
    [[ $o == "$1"* ]] && found+="$o "
  done
  [[ $found == *' '*' '* ]] || echo "${found% }"
}

_checker() {
  # The words as the program sees them: bash splits the line at '=' and
  # ':' too, so the line up to the cursor is split at blanks here.
  local line=${COMP_LINE:0:COMP_POINT}
  local -a words
  read -ra words <<<"$line"
  [[ $line =~ [[:space:]]$ ]] && words+=("")
  local cur=${words[${#words[@]} - 1]}
  local prev=""
  ((${#words[@]} > 1)) && prev=${words[${#words[@]} - 2]}
  # What bash replaces: the end of cur after its last word break.
  local breaks=${COMP_WORDBREAKS:-=:}
  local kept=${cur%["$breaks"]*}
  [[ $kept == "$cur" ]] && kept= || kept=${cur:0:${#kept}+1}

  local i options_end=""
  for ((i = 1; i < ${#words[@]} - 1; i++)); do
    [[ ${words[i]} == -- ]] && options_end=1
  done

  local option="" value="" candidates=()
  if [[ -z $options_end && $cur == --*=* ]]; then
    option=$(_checker_option "${cur%%=*}")
    value=${cur#*=}
  elif [[ -z $options_end && $cur != -* && $prev == --* && $prev != *=* ]]; then
    option=$(_checker_option "$prev")
    value=$cur
    # An option without a value before cur: cur is an operand.
    [[ $(_checker_values "$option") == "" && " ${_checker_options[*]} " != *" $option= "* ]] &&
      option=
  elif [[ -z $options_end && $cur == -* ]]; then
    local o
    for o in "${_checker_options[@]}"; do
      [[ $o == "$cur"* ]] && candidates+=("$o")
    done
  fi

  local values=""
  [[ -n $option ]] && values=$(_checker_values "$option")
  if [[ -n $option && $values != file ]]; then
    local v
    for v in $values; do
      [[ $v == "$value"* ]] && candidates+=("${cur%"$value"}$v")
    done
  elif ((${#candidates[@]} == 0)) && [[ -z $option || $values == file ]]; then
    # A file name, alone or after an option's '='.
    local name=$value
    [[ -z $option ]] && name=$cur
    compopt -o filenames 2>/dev/null
    if declare -F _filedir >/dev/null; then
      cur=$name _filedir
    else
      mapfile -t COMPREPLY < <(compgen -f -- "$name")
    fi
    return 0
  fi

  # Whole words, less the part before the word bash completes.
  COMPREPLY=()
  local c
  for c in "${candidates[@]}"; do
    [[ -n ${c#"$kept"} ]] && COMPREPLY+=("${c#"$kept"}")
  done
  # No space after an option's '=' or a value's ':', where more follows.
  for c in "${COMPREPLY[@]}"; do
    [[ $c == *[=:] ]] && compopt -o nospace 2>/dev/null && break
  done
  return 0
}

complete -F _checker checker
