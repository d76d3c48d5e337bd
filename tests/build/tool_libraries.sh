#!/usr/bin/env bash
# biljart-sim built with the window loads no SDL library, nor any other the window-less build
# does without: its pictures are a program of their own, biljart-sim-draw, which alone loads
# them. ldd must see SDL in the drawing program, or the checks would prove nothing.
#   tool_libraries.sh TOOL WINDOWLESS_TOOL DRAW_PROGRAM
set -euo pipefail
tool=$1
windowless=$2
draw=$3

fail() {
  echo "FAIL: $*" >&2
  exit 1
}
# The shared libraries a program loads, by name, one a line, sorted.
libraries() {
  ldd "$1" | awk '$1 != "linux-vdso.so.1" { print $1 }' | sort
}

libraries "$draw" | grep -q '^libSDL2-2\.0\.so' ||
  fail "ldd finds no SDL library in the drawing program $draw: $(libraries "$draw" | tr '\n' ' ')"
if sdl=$(libraries "$tool" | grep -i sdl); then
  fail "biljart-sim loads $(tr '\n' ' ' <<<"$sdl")"
fi
[ "$(libraries "$tool")" = "$(libraries "$windowless")" ] ||
  fail "biljart-sim loads other libraries than the tool without the window (< tool, > window-less):
$(diff <(libraries "$tool") <(libraries "$windowless") | grep '^[<>]')"
echo "biljart-sim loads $(libraries "$tool" | wc -l) libraries, as without the window:" \
  "$(libraries "$tool" | tr '\n' ' ')"
echo "biljart-sim-draw loads $(libraries "$draw" | wc -l)"
