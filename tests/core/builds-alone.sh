#!/bin/bash
# Configures the portable core alone in a folder of its own, with every package the desktop
# programs need made unfindable, builds it and its tests, and runs them.
# Usage: builds-alone.sh SOURCE_DIR BUILD_DIR
set -euo pipefail
source_dir=$1
build_dir=$2
launcher=()
if command -v ccache >/dev/null; then
  launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache)
fi
cmake -S "$source_dir" -B "$build_dir" -G Ninja -DZUNTA_CORE_ONLY=ON "${launcher[@]}" \
  -DCMAKE_DISABLE_FIND_PACKAGE_Qt6=ON -DCMAKE_DISABLE_FIND_PACKAGE_SDL2=ON \
  -DCMAKE_DISABLE_FIND_PACKAGE_SDL2_mixer=ON -DCMAKE_DISABLE_FIND_PACKAGE_PkgConfig=ON \
  -DCMAKE_DISABLE_FIND_PACKAGE_X11=ON >/dev/null
if grep -Eq '^(Qt6|SDL2|X11|PkgConfig)[A-Za-z_]*_DIR:PATH=/' "$build_dir/CMakeCache.txt"; then
  echo "the core's build looked for a desktop package:" >&2
  grep -E '^(Qt6|SDL2|X11|PkgConfig)[A-Za-z_]*_DIR:PATH=/' "$build_dir/CMakeCache.txt" >&2
  exit 1
fi
cmake --build "$build_dir" -j 2
# Nothing the core built links a desktop library.
if ldd "$build_dir/bin/core_tests" | grep -Ei 'libQt|libSDL|fluidsynth|gdk_pixbuf|libX11'; then
  echo "the core's tests link a desktop library" >&2
  exit 1
fi
ctest --test-dir "$build_dir" --output-on-failure -j 2
