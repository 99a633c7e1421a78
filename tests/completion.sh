#!/usr/bin/env bash
# The bash completion files: bash reads them, and with bash-completion's helpers stood in
# for, they offer every long option the program's --help lists, the commands, and the
# values of the options that have a fixed set.
# Arguments: the folder of the completion files, the folder of the programs.
set -uo pipefail
dir="$1"
bin="$2"
fail=0
for f in vezo vezo-cli; do
  bash -n "$dir/$f" || { echo "$f: bash cannot read it"; fail=1; }
done
[ $fail = 0 ] || exit 1

# offers FILE WORDS...: what the completion offers for the last word, one a line, sorted.
offers() {
  local file="$1"
  shift
  bash -c '
    _init_completion() { cur=${COMP_WORDS[COMP_CWORD]}; prev=${COMP_WORDS[COMP_CWORD-1]}
                         words=("${COMP_WORDS[@]}"); cword=$COMP_CWORD; was_split=; }
    _filedir() { COMPREPLY=("<files${1:+ .$1}>"); }
    compopt() { :; }
    complete() { fn=${2}; }
    source "$0"
    COMP_WORDS=("${@}"); COMP_CWORD=$(( ${#COMP_WORDS[@]} - 1 ))
    $fn
    printf "%s\n" "${COMPREPLY[@]}"' "$dir/$file" "$@" | sort
}
expect() { # file expected words...
  local file="$1" want="$2"
  shift 2
  local got
  got="$(offers "$file" "$@" | paste -sd' ')"
  [ "$got" = "$want" ] || { echo "$dir/$file: for \"$*\" offered \"$got\", expected \"$want\""; fail=1; }
}

for prog in vezo vezo-cli; do
  help="$(env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=offscreen "$bin/$prog" --help)"
  from_help="$(sed -nE 's/^ +(-[^ ,]+, )*--([a-z][a-z0-9-]*).*/--\2/p' <<<"$help" | sort -u | paste -sd' ')"
  expect "$prog" "$from_help" "$prog" --
done
expect vezo-cli "set-table show" vezo-cli s
expect vezo-cli "show" vezo-cli --lang en sh
expect vezo-cli "auto d2xx serial sim" vezo-cli read x.qor --link ""
expect vezo-cli "en pl" vezo-cli --lang ""
expect vezo-cli "<files .qor>" vezo-cli --password 28461205 diff ""
expect vezo-cli "<files .pdf>" vezo-cli cards a.qor --pdf ""
expect vezo-cli "" vezo-cli codes ""
expect vezo "<files .qor>" vezo --link sim ""
expect vezo "39 40" vezo --sim-version ""
exit $fail
