#!/usr/bin/env bash
# Installs the build into a DESTDIR tree under the build folder and runs the installed
# programs' --version with no display at all, as over ssh or in a package build.
# Arguments: the build folder, the version the programs must print.
set -euo pipefail
build="$1"
version="$2"
tree="$build/installed-tree"
rm -rf "$tree"
DESTDIR="$tree" cmake --install "$build" --prefix /usr >/dev/null
fail=0
for f in usr/bin/vezo usr/bin/vezo-cli usr/bin/vezo-sim \
         usr/share/applications/pl.zyr.vezo.desktop usr/share/metainfo/pl.zyr.vezo.metainfo.xml \
         usr/share/mime/packages/pl.zyr.vezo.xml usr/share/icons/hicolor/scalable/apps/pl.zyr.vezo.svg \
         usr/lib/udev/rules.d/70-vezo-cable.rules usr/share/doc/vezo/copyright usr/share/doc/vezo/changelog.gz \
         usr/share/man/man1/vezo.1.gz usr/share/man/man1/vezo-cli.1.gz usr/share/man/man1/vezo-sim.1.gz; do
  if [ ! -e "$tree/$f" ]; then echo "missing from the install: /$f"; fail=1; fi
done
for prog in vezo-cli vezo vezo-sim; do
  out="$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$tree/usr/bin/$prog" --version 2>&1)" || {
    echo "$prog --version failed: $out"; fail=1; continue; }
  if [ "$out" != "$prog $version" ]; then
    echo "$prog --version printed \"$out\", expected \"$prog $version\""; fail=1
  fi
done
exit $fail
