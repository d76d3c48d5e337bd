#!/usr/bin/env bash
# The package unpacked into a throwaway root (dpkg -x), started as a player starts it:
# its launcher, from a folder without the click sound, opens the game's window under
# Xvfb; the process is the program itself, in the data folder, so the sound came
# through the launcher. With the sound removed or broken in that root the launcher
# ends with status 1 and one line (checked first, so that a launcher which loses the
# game's status fails there). The root's biljart-sim answers a shot job and draws it.
# Arguments: the five of the end-to-end tests' lib.sh (its GAME and SIM_TOOL are
# replaced by the unpacked ones), then VERSION DEB_DIR.
version=$6
deb=$7/biljart_${version}_$(dpkg --print-architecture).deb
# shellcheck source=../e2e/lib.sh
source "$(dirname "${BASH_SOURCE[0]}")/../e2e/lib.sh"
e2e_time_limit 150

[ -f "$deb" ] || e2e_fail "no package $deb"
root=$E2E_TMP/root
dpkg-deb -x "$deb" "$root"
E2E_GAME=$root/usr/games/biljart
E2E_SIM=$root/usr/bin/biljart-sim
program=$(realpath "$root/usr/lib/games/biljart/biljart")
data=$(realpath "$root/usr/share/games/biljart")

# The command-line tool.
job='{"op":"shot","pos":[208.7,208.7,208.7,254.7,550.1,208.7],"target_red":true,"aim":46.5,"speed":1.0,"tip":[0,0]}'
answer=$(echo "$job" | "$E2E_SIM" batch) || e2e_fail "biljart-sim batch failed: $answer"
[[ "$answer" == *'"steps":568'* ]] || e2e_fail "biljart-sim answered: $answer"
[ "$("$E2E_SIM" --version)" = "biljart-sim $version" ] || e2e_fail "biljart-sim --version: $("$E2E_SIM" --version)"
e2e_log "ok: biljart-sim answers the shot job in 568 steps, version $version"
# Its pictures come from the drawing program in the root, the one the tool finds from its own
# folder; without a display, as on a server.
answer=$(env -u DISPLAY -u WAYLAND_DISPLAY "$E2E_SIM" draw shot --out "$E2E_TMP/shot.png") ||
    e2e_fail "biljart-sim draw shot failed: $answer"
[ "$answer" = "{\"out\":\"$E2E_TMP/shot.png\",\"width\":766,\"height\":493}" ] ||
    e2e_fail "biljart-sim draw shot answered: $answer"
[[ "$(file -b "$E2E_TMP/shot.png")" == "PNG image data, 766 x 493,"* ]] ||
    e2e_fail "the picture is: $(file -b "$E2E_TMP/shot.png")"
e2e_log "ok: biljart-sim draw shot writes a 766 x 493 PNG"
# Its words in English from the root's own catalogue, with no English locale generated.
answer=$(env -u LC_ALL -u LANGUAGE LANG=en_US.UTF-8 "$E2E_SIM" shot --units --aim 11 --speed 0.74) ||
    e2e_fail "biljart-sim shot --units failed: $answer"
[[ "$answer" == *'"words":{"stroke":"⅛ ball left · centre · speed 7","pattern":"red · S · L · L · S · yellow"}'* ]] ||
    e2e_fail "biljart-sim under LANG=en_US.UTF-8 answered: $answer"
e2e_log "ok: biljart-sim speaks English under LANG=en_US.UTF-8"

# Without a usable sound in the root. The launcher is started from a folder that does
# hold a good copy, which a launcher that stayed in its caller's folder would load.
cwd=$(mktemp -d "$E2E_TMP/cwd.XXXXXX")
cp "$E2E_BUILD/ballhit7.wav" "$cwd/"
expect_one_line_failure() {
    local case=$1 status=0 err
    (cd "$cwd" && exec env -u DISPLAY -u WAYLAND_DISPLAY SDL_AUDIODRIVER=dummy \
        timeout -s KILL 10 "$E2E_GAME" >"$E2E_TMP/$case.out" 2>"$E2E_TMP/$case.err") || status=$?
    err=$(cat "$E2E_TMP/$case.err")
    [ "$status" -eq 1 ] || e2e_fail "$case: exit status $status, expected 1 (stderr: $err)"
    [ ! -s "$E2E_TMP/$case.out" ] || e2e_fail "$case: wrote to standard output: $(cat "$E2E_TMP/$case.out")"
    [ "$(wc -l <"$E2E_TMP/$case.err")" -eq 1 ] || e2e_fail "$case: expected one line on standard error: $err"
    [[ "$err" == *ballhit7.wav* && "$err" == *"$data"* ]] ||
        e2e_fail "$case: the line does not name ballhit7.wav in $data: $err"
    e2e_log "ok: $case: status 1, one line: $err"
}
mv "$data/ballhit7.wav" "$E2E_TMP/ballhit7.wav"
expect_one_line_failure removed
printf 'This is a text file, not a sound.\n' >"$data/ballhit7.wav"
expect_one_line_failure broken
mv "$E2E_TMP/ballhit7.wav" "$data/ballhit7.wav"

# Started from an empty folder: the click sound can only be found through the launcher.
e2e_game_folder() { mktemp -d "$E2E_TMP/cwd.XXXXXX"; }
e2e_start_xvfb
e2e_start_game SDL_AUDIODRIVER=dummy
[ "$(e2e_game_windows | wc -l)" -eq 1 ] || e2e_fail "expected exactly one game window"
[ "$(xdotool getwindowname "$E2E_WID")" = "$E2E_TITLE" ] || e2e_fail "window title"
[ "$(readlink -f "/proc/$E2E_GAME_PID/exe")" = "$program" ] ||
    e2e_fail "the launcher's process is $(readlink -f "/proc/$E2E_GAME_PID/exe"), not the program: it must exec"
[ "$(readlink -f "/proc/$E2E_GAME_PID/cwd")" = "$data" ] ||
    e2e_fail "the game runs in $(readlink -f "/proc/$E2E_GAME_PID/cwd"), not in $data"
e2e_log "ok: window \"$E2E_TITLE\" from the launcher; the game runs in $data"
status=0
e2e_close_game || status=$?
[ "$status" -eq 0 ] || e2e_fail "the game ended with status $status on close"
e2e_log "ok: closed with status 0"

e2e_log "PASS"
