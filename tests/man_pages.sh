#!/usr/bin/env bash
# The manual pages: man formats each without a warning, and each page's OPTIONS name
# exactly the long options its program's --help lists.
# Arguments: the folder of the pages, then the programs (vezo, vezo-cli, vezo-sim).
set -euo pipefail
pages="$1"
shift
fail=0
for prog in "$@"; do
  name="$(basename "$prog")"
  page="$pages/$name.1"
  warnings="$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "$page" 2>&1 >/dev/null)" || {
    echo "$name: man failed: $warnings"; fail=1; continue; }
  if [ -n "$warnings" ]; then echo "$name.1: $warnings"; fail=1; fi

  help="$(env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=offscreen "$prog" --help)"
  from_help="$(sed -nE 's/^ +(-[^ ,]+, )*--([a-z][a-z0-9-]*).*/\2/p' <<<"$help" | sort -u)"
  # The first long option of each item's heading line in the OPTIONS section.
  from_page="$(awk '/^\.SH /{in_opts = ($2 == "OPTIONS")}
                    in_opts && prev == ".TP" && match($0, /\\-\\-[a-z][a-z0-9\\-]*/) {
                      o = substr($0, RSTART + 4, RLENGTH - 4); gsub(/\\/, "", o); print o }
                    {prev = $0}' "$page" | sort -u)"
  if [ -z "$from_help" ]; then echo "$name --help lists no option"; fail=1; fi
  if [ "$from_help" != "$from_page" ]; then
    echo "$name: options of --help and of the manual page differ (< --help, > page): each option"
    echo "  --help lists needs its item under OPTIONS in $page (.TP, then the option)"
    diff <(echo "$from_help") <(echo "$from_page") | grep '^[<>]' || true
    fail=1
  fi
done
exit $fail
