#!/usr/bin/env bash
# Installs each package's part of the build (vezo, vezo-www) alone into a DESTDIR tree
# under the build folder, checks what each holds, and runs the installed programs with no
# display at all, as over ssh or in a package build.
# Arguments: the build folder, the version the programs must print, the folder the
# installed vezo looks for the web view module in, relative to its own.
set -euo pipefail
build="$1"
version="$2"
module_dir="$(realpath -m "/usr/bin/$3")"
fail=0
say() { echo "$*"; fail=1; }

install_part() { # component tree
  rm -rf "$2"
  DESTDIR="$2" cmake --install "$build" --prefix /usr --component "$1" >/dev/null
}

# vezo: the programs and everything around them, without the web view module.
tree="$build/installed-tree"
install_part vezo "$tree"
for f in usr/bin/vezo usr/bin/vezo-cli usr/bin/vezo-sim \
         usr/share/applications/pl.zyr.vezo.desktop usr/share/metainfo/pl.zyr.vezo.metainfo.xml \
         usr/share/mime/packages/pl.zyr.vezo.xml usr/share/icons/hicolor/scalable/apps/pl.zyr.vezo.svg \
         usr/share/icons/hicolor/{16x16,22x22,24x24,32x32,48x48,64x64,128x128,256x256}/apps/pl.zyr.vezo.png \
         usr/share/bash-completion/completions/vezo usr/share/bash-completion/completions/vezo-cli \
         usr/lib/udev/rules.d/70-vezo-cable.rules usr/share/doc/vezo/copyright usr/share/doc/vezo/changelog.gz \
         usr/share/man/man1/vezo.1.gz usr/share/man/man1/vezo-cli.1.gz usr/share/man/man1/vezo-sim.1.gz; do
  [ -e "$tree/$f" ] || say "vezo: missing from the install: /$f"
done
if find "$tree" -name 'vezo_www*' | grep -q .; then say "vezo: holds the web view module"; fi
for size in 16 22 24 32 48 64 128 256; do
  png="$tree/usr/share/icons/hicolor/${size}x${size}/apps/pl.zyr.vezo.png"
  [ -e "$png" ] || continue
  # PNG: width and height are the big-endian words at bytes 16 and 20.
  dims="$(od -An -tu1 -j16 -N8 "$png" | awk '{print $3*256+$4 "x" $7*256+$8}')"
  [ "$dims" = "${size}x${size}" ] || say "icon ${size}x${size} is $dims"
done

nodisplay() { env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$@"; }
for prog in vezo-cli vezo vezo-sim; do
  out="$(nodisplay "$tree/usr/bin/$prog" --version 2>&1)" || { say "$prog --version failed: $out"; continue; }
  [ "$out" = "$prog $version" ] || say "$prog --version printed \"$out\", expected \"$prog $version\""
  # A wrong option: status 2, the message and the usage line, still without a display.
  status=0
  err="$(nodisplay "$tree/usr/bin/$prog" --bogus 2>&1 >/dev/null)" || status=$?
  [ "$status" = 2 ] || say "$prog --bogus ended with $status, expected 2"
  case "$err" in
    *"Usage: $prog [options]"*) ;;
    *) say "$prog --bogus printed no usage line: $err" ;;
  esac
done

# The installed vezo-cli at work: a read from its simulated unit, shown as JSON.
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
export XDG_DATA_HOME="$work/data" XDG_CONFIG_HOME="$work/config"
if nodisplay "$tree/usr/bin/vezo-cli" read "$work/unit.qor" --link=sim --sim-version=39 \
   && out="$(nodisplay "$tree/usr/bin/vezo-cli" show "$work/unit.qor" --json)"; then
  case "$out" in
    *'"code_table": "'[0-9][0-9][0-9][0-9]'"'*) ;;
    *) say "vezo-cli show --json from the install printed: $out" ;;
  esac
else
  say "vezo-cli read or show from the install failed"
fi

# vezo-www: the module where the installed program looks for it, and its own notes.
www="$build/installed-tree-www"
install_part www "$www"
module="$(cd "$www" && find usr -type f -name vezo_www.so)"
[ "/$module" = "$module_dir/vezo_www.so" ] || say "vezo-www: the module is at /$module, vezo looks in $module_dir"
for f in usr/share/doc/vezo-www/copyright usr/share/doc/vezo-www/changelog.gz; do
  [ -e "$www/$f" ] || say "vezo-www: missing from the install: /$f"
done
others="$(cd "$www" && find usr -type f ! -name vezo_www.so ! -path 'usr/share/doc/vezo-www/*')"
[ -z "$others" ] || say "vezo-www: holds more than the module: $others"
exit $fail
