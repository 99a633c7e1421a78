#!/usr/bin/env bash
# Builds and runs the whole test suite headless. The build, with warnings as errors,
# goes to its own folder (BUILD_DIR, default build-test) so the program's build/ keeps
# its own options.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
export BUILD_DIR="${BUILD_DIR:-$root/build-test}"
"$root/scripts/build.sh" -DVEZO_WERROR=ON "$@"
cd "$BUILD_DIR"
QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j"$(nproc)"
