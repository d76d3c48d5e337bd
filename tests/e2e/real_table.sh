#!/usr/bin/env bash
# The real table on a real display, with HOME in the test's folder: F3 puts the real table on
# the frame's line and draws the balls smaller; the start position's Hint is found and played in
# training mode, and the history records its carom on the real table, a job the tool plays to the
# same balls; the game closed and started again with the same HOME is still on the real table;
# F3 goes back to the standard table, and the settings say so.
# shellcheck source=lib.sh
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
e2e_time_limit 280

# The game's folder holds the drills, as the installed data folder does.
E2E_DRILLS=1
# The panel's colour at spots that training mode's board (x 346 to 468) leaves free.
E2E_PANEL_SPOTS=("2 2" "100 75" "700 40" "640 70" "760 75")
readonly RAIL_TEXT=236,236,236
readonly WHITE_START="208.7 254.7"
settings=$E2E_HOME/.config/biljart/instellingen.json

# Light text pixels on the frame's line above the top cushion, around its middle.
line_pixels() {
    e2e_screenshot "$E2E_TMP/line.png"
    e2e_probe "$E2E_TMP/line.png" count 330 84 436 96 "$RAIL_TEXT" 40
}
white_pixels() {
    local x y
    read -r x y <<<"$WHITE_START"
    e2e_screenshot "$E2E_TMP/white.png"
    e2e_count_around "$E2E_TMP/white.png" "$x" "$(e2e_ty "$y")" 10 "$WHITE_BALL" "$BALL_TOL"
}
table_in_settings() {
    python3 -c 'import json, sys; print(json.load(open(sys.argv[1]))["table"])' "$settings"
}

e2e_start_xvfb
e2e_start_game SDL_AUDIODRIVER=dummy
e2e_expect_le "$(line_pixels)" 0 "no table line on the standard table"
standard_white=$(white_pixels)
[ ! -e "$settings" ] || e2e_fail "settings written before anything changed"

e2e_key F3
e2e_wait_for "the real table's line" 10 test "$(line_pixels)" -gt 20
cp "$E2E_TMP/line.png" "$E2E_TMP/real.png"
[ -z "${E2E_REAL_PICTURE:-}" ] || cp "$E2E_TMP/real.png" "$E2E_REAL_PICTURE"
real_white=$(white_pixels)
e2e_expect_ge "$((standard_white - real_white))" 30 "the white ball drawn smaller (standard $standard_white, real $real_white)"
[ "$(table_in_settings)" = real ] || e2e_fail "settings: $(cat "$settings")"
e2e_log "ok: the real table is on the frame and in the settings"

e2e_key o # training mode: the history records the shot
e2e_click_panel 503 49 # Hint: found
sleep 1
e2e_click_panel 503 49 # and played
e2e_wait_for "the Hint's search and its shot to start" 90 e2e_panel_shows "$RED"
e2e_wait_for "the Hint's shot to end" 60 e2e_panel_shows "$BLUE"
e2e_log "ok: the Hint played"
[ -z "${E2E_REAL_PLAYED:-}" ] || e2e_screenshot "$E2E_REAL_PLAYED"

status=0
e2e_close_game || status=$?
[ "$status" -eq 0 ] || e2e_fail "the game ended with status $status"
[ ! -s "$E2E_TMP/game.err" ] || e2e_fail "the game said: $(cat "$E2E_TMP/game.err")"
shots=$(XDG_DATA_HOME=$E2E_DATA HOME=$E2E_HOME "$E2E_SIM" history --json)
python3 -c '
import json, subprocess, sys
shots = json.loads(sys.argv[1])
assert len(shots) == 1 and shots[0]["carom"], shots
# Its job names the real table, and the tool plays it there to the same balls.
job = shots[0]["job"]
assert job["table"] == "real", job
a = json.loads(subprocess.run([sys.argv[2], "batch"], input=json.dumps(job) + "\n",
                              capture_output=True, text=True, check=True).stdout)
assert a["yellow"] + a["white"] + a["red"] == shots[0]["after"], (a, shots[0]["after"])
' "$shots" "$E2E_SIM" || e2e_fail "the history does not hold the Hint's carom on the real table: $shots"
e2e_log "ok: the Hint scored a carom, recorded on the real table"

e2e_start_game SDL_AUDIODRIVER=dummy
e2e_wait_for "the real table's line after a restart" 10 test "$(line_pixels)" -gt 20
e2e_log "ok: still the real table after a restart"
e2e_key F3
e2e_wait_for "the line to go" 10 test "$(line_pixels)" -eq 0
e2e_expect_ge "$(white_pixels)" "$standard_white" "the white ball at the standard size again"
[ "$(table_in_settings)" = standard ] || e2e_fail "settings: $(cat "$settings")"
status=0
e2e_close_game || status=$?
[ "$status" -eq 0 ] || e2e_fail "the game ended with status $status"
e2e_log "PASS"
