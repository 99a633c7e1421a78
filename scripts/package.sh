#!/usr/bin/env bash
# Builds the Debian packages vezo_<version>_<arch>.deb (the programs) and
# vezo-www_<version>_<arch>.deb (the update page's web view module, which alone needs the
# web engine) into the current folder (or OUT_DIR): a build with Debian's own compiler and
# hardening flags in BUILD_DIR (default build-deb), installed under /usr by CPack's DEB
# generator, dependencies worked out by dpkg-shlibdeps.
# Install them with: sudo apt install ./vezo_*.deb ./vezo-www_*.deb
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/scripts/setup.sh" --packaging
build="${BUILD_DIR:-$root/build-deb}"
out="${OUT_DIR:-$PWD}"

# Debian's flags with every hardening feature. CMake has no CPPFLAGS of its own: the
# fortify define goes with the compiler flags. The linker flags go to the programs and to
# the web view module alike. Passed on every run, as CMake keeps the flags of its first
# configure otherwise.
export DEB_BUILD_MAINT_OPTIONS="hardening=+all"
cxxflags="$(dpkg-buildflags --get CXXFLAGS) $(dpkg-buildflags --get CPPFLAGS)"
ldflags="$(dpkg-buildflags --get LDFLAGS)"
# The build type "None" adds nothing to Debian's flags, as Debian's own builds do.
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=None -DCMAKE_INSTALL_PREFIX=/usr \
      -DCMAKE_CXX_FLAGS="$cxxflags" -DCMAKE_EXE_LINKER_FLAGS="$ldflags" \
      -DCMAKE_MODULE_LINKER_FLAGS="$ldflags" -DCMAKE_SHARED_LINKER_FLAGS="$ldflags" \
      -DCMAKE_SKIP_INSTALL_ALL_DEPENDENCY=ON -DVEZO_SANITIZE=OFF >/dev/null
# Only what the package holds; the tests and benchmarks are built by scripts/test.sh.
cmake --build "$build" -j"$(nproc)" --target vezo vezo-cli vezo-sim vezo_www install_files
rm -f "$build"/pkg/*.deb
(cd "$build" && cpack -G DEB -B "$build/pkg" >/dev/null)
mkdir -p "$out"
for deb in "$build"/pkg/*.deb; do
  cp "$deb" "$out/"
  echo "$out/$(basename "$deb")"
done
