# bash completion for generator: its long options, the values of those that
# take one of a fixed set, and its shapes.
# Installed as share/bash-completion/completions/generator; without the
# bash-completion package, source this file from ~/.bashrc.

# The long options: NAME= for those that take a value.
_generator_options=(
  --seed= --labels= --order= --keep-ends --star= --legs= --arity= --window= --effort=
  --help --version
)
_generator_shapes="path star broom caterpillar spider binary kary random window stars-of-stars comb hard"

# _generator_values OPTION: the fixed values of OPTION, or nothing for a
# number.
_generator_values() {
  case $1 in
    --labels) echo "shuffle keep" ;;
    --order) echo "shuffle keep bfs dfs" ;;
  esac
}

_generator() {
  # The words as the program sees them: bash splits the line at '=' too, so
  # the line up to the cursor is split at blanks here.
  local line=${COMP_LINE:0:COMP_POINT}
  local -a words
  read -ra words <<<"$line"
  [[ $line =~ [[:space:]]$ ]] && words+=("")
  local cur=${words[${#words[@]} - 1]}
  local prev=""
  ((${#words[@]} > 1)) && prev=${words[${#words[@]} - 2]}
  local breaks=${COMP_WORDBREAKS:-=:}
  local kept=${cur%["$breaks"]*}
  [[ $kept == "$cur" ]] && kept= || kept=${cur:0:${#kept}+1}

  local candidates=() option="" value="" o v
  if [[ $cur == --*=* ]]; then
    option=${cur%%=*}
    value=${cur#*=}
  elif [[ $cur != -* && $prev == --* && $prev != *=* && " ${_generator_options[*]} " == *" $prev= "* ]]; then
    option=$prev
    value=$cur
  fi
  if [[ -n $option ]]; then
    for v in $(_generator_values "$option"); do
      [[ $v == "$value"* ]] && candidates+=("${cur%"$value"}$v")
    done
  elif [[ $cur == -* ]]; then
    for o in "${_generator_options[@]}"; do
      [[ $o == "$cur"* ]] && candidates+=("$o")
    done
  else
    # SHAPE, the first operand; N is a number.
    local i operands=0
    for ((i = 1; i < ${#words[@]} - 1; i++)); do
      [[ ${words[i]} != -* ]] && operands=$((operands + 1))
      [[ ${words[i]} == --* && ${words[i]} != *=* && " ${_generator_options[*]} " == *" ${words[i]}= "* ]] &&
        operands=$((operands - 1))
    done
    if ((operands == 0)); then
      for v in $_generator_shapes; do
        [[ $v == "$cur"* ]] && candidates+=("$v")
      done
    fi
  fi

  # Whole words, less the part before the word bash completes.
  COMPREPLY=()
  local c
  for c in "${candidates[@]}"; do
    [[ -n ${c#"$kept"} ]] && COMPREPLY+=("${c#"$kept"}")
  done
  for c in "${COMPREPLY[@]}"; do
    [[ $c == *= ]] && compopt -o nospace 2>/dev/null && break
  done
  return 0
}

complete -F _generator generator
