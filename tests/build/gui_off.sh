#!/usr/bin/env bash
# The simulation, the tool, their tests and the benchmarks build without the window on a
# machine without SDL: every SDL2 package (and fontconfig, which only the window uses) is
# hidden from CMake and pkg-config. First the same hiding must break a build with the window,
# or it would hide nothing; then the tool must link no SDL library and answer a shot.
#   gui_off.sh SOURCE_DIR WORK_DIR
set -euo pipefail
src=$1
work=$2
rm -rf "$work"
mkdir -p "$work/no-pkgconfig"

hidden=()
for package in SDL2 SDL2_mixer SDL2_image SDL2_ttf Fontconfig; do
  hidden+=("-DCMAKE_DISABLE_FIND_PACKAGE_${package}=ON")
done
generator=()
command -v ninja >/dev/null && generator=(-G Ninja)

configure() {
  PKG_CONFIG_LIBDIR="$work/no-pkgconfig" PKG_CONFIG_PATH="" \
    cmake -S "$src" -B "$1" "${generator[@]}" -DCMAKE_BUILD_TYPE=Release "${hidden[@]}" "${@:2}"
}

if configure "$work/with-window" -DBILJART_GUI=ON >"$work/with-window.log" 2>&1; then
  echo "FAIL: the window configured with SDL hidden, so the hiding hides nothing" >&2
  exit 1
fi

configure "$work/build" -DBILJART_GUI=OFF >"$work/configure.log" 2>&1 || {
  cat "$work/configure.log" >&2
  echo "FAIL: configuring without the window needs a hidden package" >&2
  exit 1
}
cmake --build "$work/build" -j "$(nproc)" >"$work/build.log" 2>&1 || {
  tail -n 40 "$work/build.log" >&2
  echo "FAIL: building without the window" >&2
  exit 1
}

for target in src/cli/biljart-sim tests/sim/sim_tests tests/cli/cli_tests tests/cli/tool_tests \
  bench/bench_sim bench/bench_searches; do
  [ -x "$work/build/$target" ] || { echo "FAIL: $target was not built" >&2; exit 1; }
done
for target in biljart tests/window/window_tests; do
  [ ! -e "$work/build/$target" ] || { echo "FAIL: $target was built without the window" >&2; exit 1; }
done

tool="$work/build/src/cli/biljart-sim"
if ldd "$tool" | grep -i sdl; then
  echo "FAIL: biljart-sim links SDL" >&2
  exit 1
fi
answer=$(echo '{"op":"shot","pos":[208.7,208.7,208.7,254.7,550.1,208.7],"target_red":true,"aim":46.5,"speed":1.0,"tip":[0,0]}' |
  "$tool" batch)
case "$answer" in
  *'"steps":568'*) ;;
  *) echo "FAIL: unexpected answer: $answer" >&2; exit 1 ;;
esac

# Pictures need the window's libraries: the help says draw is left out, and asking for one
# fails with that reason and writes nothing.
help=$("$tool" --help)
case "$help" in
  *"draw"*"not built into this biljart-sim"*) ;;
  *) echo "FAIL: --help does not say that draw is left out: $help" >&2; exit 1 ;;
esac
status=0
message=$(cd "$work" && "$tool" draw shot --out picture.png 2>&1) || status=$?
if [ "$status" -ne 2 ] || [[ "$message" != *"not built into this biljart-sim"* ]] ||
  [ -e "$work/picture.png" ]; then
  echo "FAIL: draw without the window: status $status, $message" >&2
  exit 1
fi
answer=$(cd "$work" && echo '{"op":"draw","what":"shot","pos":[208.7,208.7,208.7,254.7,550.1,208.7],"target_red":true,"aim":46.5,"speed":1.0,"tip":[0,0],"out":"picture.png"}' |
  "$tool" batch) || true
case "$answer" in
  *'"error":"drawing is not built into this biljart-sim'*) ;;
  *) echo "FAIL: a draw job without the window answered: $answer" >&2; exit 1 ;;
esac
echo "built without SDL; biljart-sim links: $(ldd "$tool" | awk '{print $1}' | tr '\n' ' ')"
