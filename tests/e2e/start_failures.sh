#!/usr/bin/env bash
# Start-up without a usable click sound or audio output: the program ends with status 1
# within a few seconds, says on one line of standard error which file, which folder and why,
# opens no window and writes nothing.
# shellcheck source=lib.sh
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
e2e_time_limit 110

# The game's home is an empty folder of its own, so anything written there shows too.
home=$E2E_TMP/home
mkdir "$home"

# Runs the game in FOLDER with the extra environment given, then checks what it left.
# REASON_RE must match (case-insensitive) the text after the folder on the error line;
# NOT_RE must not (empty: no such condition).
expect_start_failure() {
    local case=$1 folder=$2 reason_re=$3 not_re=$4
    shift 4
    local before after status=0 err out line reason
    folder=$(cd "$folder" && pwd -P)
    before=$(e2e_listing "$folder")
    (cd "$folder" && exec env -u DISPLAY -u WAYLAND_DISPLAY HOME="$home" "$@" \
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
    line=$err
    [[ "$line" == *ballhit7.wav* ]] || e2e_fail "$case: the error does not name ballhit7.wav: $line"
    [[ "$line" == *"$folder"* ]] || e2e_fail "$case: the error does not name the folder $folder: $line"
    reason=${line##*"$folder"}
    reason=${reason,,}
    [[ "$reason" =~ [a-z]{3} ]] || e2e_fail "$case: no reason after the folder: $line"
    [[ "$reason" =~ $reason_re ]] || e2e_fail "$case: the reason should match /$reason_re/: $line"
    if [ -n "$not_re" ] && [[ "$reason" =~ $not_re ]]; then
        e2e_fail "$case: the reason should not match /$not_re/: $line"
    fi
    [ "$before" = "$after" ] || e2e_fail "$case: the folder changed: $(diff <(echo "$before") <(echo "$after"))"
    [ -z "$(ls -A "$home")" ] || e2e_fail "$case: something was written into HOME: $(ls -A "$home")"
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
