#!/usr/bin/env bash
# Start-up without a usable click sound or audio output: the program ends with status 1
# within a few seconds, says on one line of standard error which file, which folder and why,
# opens no window and writes nothing. Without a display (SDL would fall back to a video
# driver that shows nothing) it ends the same way, with one line saying so, unless
# SDL_VIDEODRIVER names that driver on purpose.
# shellcheck source=lib.sh
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
e2e_time_limit 110

# The game's home is an empty folder of its own, so anything written there shows too.
home=$E2E_TMP/home
mkdir "$home"

# Runs the game in FOLDER with the extra environment given (NAME=VALUE or -u NAME; no display
# unless it names one) and checks that it ended with status 1 within 10 s, one line on standard
# error, nothing on standard output and nothing written; the line is left in LINE.
run_failing_start() {
    local case=$1 folder=$2
    shift 2
    local before after status=0 err out
    before=$(e2e_listing "$folder")
    (cd "$folder" && exec env -u DISPLAY -u WAYLAND_DISPLAY HOME="$home" env "$@" \
        timeout -s KILL 10 "$E2E_GAME" >"$E2E_TMP/$case.out" 2>"$E2E_TMP/$case.err") || status=$?
    after=$(e2e_listing "$folder")
    err=$(cat "$E2E_TMP/$case.err")
    out=$(cat "$E2E_TMP/$case.out")

    [ "$status" -ne 137 ] || e2e_fail "$case: still running after 10 s"
    [ "$status" -eq 1 ] || e2e_fail "$case: exit status $status, expected 1 (stderr: $err)"
    [ -z "$out" ] || e2e_fail "$case: wrote to standard output: $out"
    if [ "$(wc -l <"$E2E_TMP/$case.err")" -ne 1 ] || [ -z "$err" ]; then
        e2e_fail "$case: expected exactly one line on standard error, got: $err"
    fi
    [ "$before" = "$after" ] || e2e_fail "$case: the folder changed: $(diff <(echo "$before") <(echo "$after"))"
    [ -z "$(ls -A "$home")" ] || e2e_fail "$case: something was written into HOME: $(ls -A "$home")"
    LINE=$err
}

# A start without the click sound, in FOLDER with the extra environment given.
# REASON_RE must match (case-insensitive) the text after the folder on the error line;
# NOT_RE must not (empty: no such condition).
expect_start_failure() {
    local case=$1 folder=$2 reason_re=$3 not_re=$4
    shift 4
    local line reason
    folder=$(cd "$folder" && pwd -P)
    run_failing_start "$case" "$folder" "$@"
    line=$LINE
    [[ "$line" == *ballhit7.wav* ]] || e2e_fail "$case: the error does not name ballhit7.wav: $line"
    [[ "$line" == *"$folder"* ]] || e2e_fail "$case: the error does not name the folder $folder: $line"
    reason=${line##*"$folder"}
    reason=${reason,,}
    [[ "$reason" =~ [a-z]{3} ]] || e2e_fail "$case: no reason after the folder: $line"
    [[ "$reason" =~ $reason_re ]] || e2e_fail "$case: the reason should match /$reason_re/: $line"
    if [ -n "$not_re" ] && [[ "$reason" =~ $not_re ]]; then
        e2e_fail "$case: the reason should not match /$not_re/: $line"
    fi
    e2e_log "ok: $case: status 1, one line: $line"
}

new_folder() { mktemp -d "$E2E_TMP/$1.XXXXXX"; }

missing=$(new_folder missing)
expect_start_failure missing "$missing" 'not found|no such|missing|does not exist' '' SDL_AUDIODRIVER=dummy

empty=$(new_folder empty)
: >"$empty/ballhit7.wav"
expect_start_failure empty "$empty" '.' 'not found|no such|does not exist' SDL_AUDIODRIVER=dummy

text=$(new_folder text)
printf 'This is a text file, not a sound.\n' >"$text/ballhit7.wav"
expect_start_failure text "$text" '.' 'not found|no such|does not exist' SDL_AUDIODRIVER=dummy

no_audio=$(new_folder no_audio)
cp "$E2E_BUILD/ballhit7.wav" "$no_audio/"
expect_start_failure no_audio "$no_audio" 'audio' 'not found|no such|does not exist' \
    SDL_AUDIODRIVER=no_such_audio_driver

# No display, the sound and the audio fine: SDL falls back to its off-screen video driver. The
# line says so and how to start the game, whatever the environment around it: without
# XDG_RUNTIME_DIR (libwayland complains while SDL looks for a display), with a private one as a
# login session has, and with a DISPLAY where no X server answers.
no_x=$E2E_TMP/no_x
for n in $(seq 190 199); do
    [ -e "/tmp/.X$n-lock" ] || [ -e "/tmp/.X11-unix/X$n" ] || { no_x=:$n; break; }
done
runtime=$E2E_TMP/runtime
mkdir -m 700 "$runtime"
for case in "no_display -u XDG_RUNTIME_DIR" "no_display_session XDG_RUNTIME_DIR=$runtime" \
    "no_x_server DISPLAY=$no_x"; do
    read -r name setting <<<"$case"
    folder=$(new_folder "$name")
    cp "$E2E_BUILD/ballhit7.wav" "$folder/"
    # shellcheck disable=SC2086  # the setting is one word: NAME=VALUE or -u NAME
    run_failing_start "$name" "$folder" -u SDL_VIDEODRIVER $setting SDL_AUDIODRIVER=dummy
    [[ "${LINE,,}" == "biljart: no display found"* ]] || e2e_fail "$name: the line does not say that no display was found: $LINE"
    [[ "$LINE" == *"ssh -X"* ]] || e2e_fail "$name: the line does not say how to start the game: $LINE"
    e2e_log "ok: $name: status 1, one line: $LINE"
done

# SDL_VIDEODRIVER naming the off-screen drivers: the game runs unseen, as asked, until it is
# told to end.
for driver in offscreen dummy; do
    folder=$(new_folder "unseen_$driver")
    cp "$E2E_BUILD/ballhit7.wav" "$folder/"
    (cd "$folder" && exec env -u DISPLAY -u WAYLAND_DISPLAY HOME="$home" SDL_VIDEODRIVER=$driver \
        SDL_AUDIODRIVER=dummy "$E2E_GAME" >"$E2E_TMP/unseen_$driver.out" 2>"$E2E_TMP/unseen_$driver.err") &
    E2E_GAME_PID=$!
    sleep 3
    kill -0 "$E2E_GAME_PID" 2>/dev/null ||
        e2e_fail "SDL_VIDEODRIVER=$driver: the game ended at start: $(cat "$E2E_TMP/unseen_$driver.err")"
    status=0
    e2e_close_game || status=$?
    [ "$status" -eq 0 ] || e2e_fail "SDL_VIDEODRIVER=$driver: the game ended with status $status on close"
    e2e_log "ok: SDL_VIDEODRIVER=$driver: the game runs unseen and ends on SIGTERM with status 0"
done

# With a display: the game window never appears. Where a message box can be shown it is
# answered with Return; it must not be the game window.
e2e_start_xvfb
missing_x=$(new_folder missing_x)
before=$(e2e_listing "$missing_x")
(cd "$missing_x" && exec env HOME="$home" SDL_AUDIODRIVER=dummy "$E2E_GAME" \
    >"$E2E_TMP/missing_x.out" 2>"$E2E_TMP/missing_x.err") &
E2E_GAME_PID=$!
deadline=$((SECONDS + 20))
boxes=0
while kill -0 "$E2E_GAME_PID" 2>/dev/null; do
    [ -z "$(e2e_game_windows)" ] || e2e_fail "the game window opened without the click sound"
    for w in $(xdotool search --onlyvisible --name '.' 2>/dev/null || true); do
        e2e_log "a window appeared: \"$(xdotool getwindowname "$w" 2>/dev/null || true)\"; answering it with Return"
        xdotool windowfocus --sync "$w" key Return 2>/dev/null ||
            xdotool key --window "$w" Return 2>/dev/null || true
        boxes=$((boxes + 1))
    done
    [ "$SECONDS" -lt "$deadline" ] || e2e_fail "the game did not end within 20 s without its click sound"
    sleep 0.1
done
status=0
wait "$E2E_GAME_PID" || status=$?
E2E_GAME_PID=""
[ -z "$(e2e_game_windows)" ] || e2e_fail "a game window is left on the display"
[ "$status" -eq 1 ] || e2e_fail "with a display: exit status $status, expected 1"
grep -q 'ballhit7.wav' "$E2E_TMP/missing_x.err" || e2e_fail "with a display: the error does not name ballhit7.wav"
[ "$(wc -l <"$E2E_TMP/missing_x.err")" -eq 1 ] ||
    e2e_fail "with a display: expected one line on standard error: $(cat "$E2E_TMP/missing_x.err")"
[ "$before" = "$(e2e_listing "$missing_x")" ] || e2e_fail "with a display: the folder changed"
e2e_log "ok: with a display: no game window, status 1 ($boxes message box(es) answered)"
e2e_log "PASS"
