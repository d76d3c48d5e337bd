#!/usr/bin/env bash
# A match against the computer on a real display. W opens the form over the table; Down, 3 and
# Enter start a match to 3 points against the computer at club level (the form's default). The
# player's strokes are the shot finder's: Hint finds one, a second press on Hint plays it. The
# computer's turns play by themselves. The board over the counters shows light figures on its
# dark ground, its mark on the name of whoever is at the table; at the end the summary covers
# the middle of the table, and a key closes it.
# E2E_MATCH_PICTURE=FILE keeps a screenshot taken during the computer's turn (docs/match.png).
# shellcheck source=lib.sh
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
e2e_time_limit 580

# The game's folder holds the drills, as the installed data folder does.
E2E_DRILLS=1
readonly GROUND=16,24,72   # the board's, the form's and the summary's ground
readonly MARK=48,72,160    # the mark behind the name of the player at the table
readonly HINT_X=503 HINT_Y=49
# The panel's colour at spots that the board (x 346 to 468) leaves free.
E2E_PANEL_SPOTS=("2 2" "100 75" "700 40" "640 70" "760 75")

e2e_start_xvfb
e2e_start_game SDL_AUDIODRIVER=dummy

# The form (440 x 176) and the summary (440 x 212) lie in the middle of the table.
centre_ground() { e2e_probe "$1" count 200 230 560 340 "$GROUND" 0; }
form_shown() { e2e_new_shot && [ "$(centre_ground "$E2E_LAST_SHOT")" -gt 20000 ]; }
# The board: its ground over the counters, the light of its figures, and whose name is marked.
board_ground() { e2e_probe "$1" count 350 4 465 76 "$GROUND" 0; }
board_light() { e2e_probe "$1" count 350 20 465 76 "$WHITE_TEXT" 60; }
mark_white() { e2e_probe "$1" count 349 4 390 19 "$MARK" 0; }
mark_yellow() { e2e_probe "$1" count 424 4 465 19 "$MARK" 0; }
board_shown() { e2e_new_shot && [ "$(board_ground "$E2E_LAST_SHOT")" -gt 3000 ]; }

e2e_key w
e2e_wait_for "the match form" 10 form_shown
e2e_expect_ge "$(e2e_probe "$E2E_LAST_SHOT" count 163 200 603 360 "$WHITE_TEXT" 60)" 200 "light text pixels of the form"
e2e_key Down
e2e_key 3
e2e_key Return
e2e_wait_for "the board over the counters" 10 board_shown
e2e_expect_ge "$(board_light "$E2E_LAST_SHOT")" 150 "light figures on the board"
e2e_expect_ge "$(mark_white "$E2E_LAST_SHOT")" 200 "white marked at the table first"
e2e_expect_le "$(mark_yellow "$E2E_LAST_SHOT")" 0 "yellow not marked"

# The player's stroke has ended: the panel free again, or the computer already at the table.
stroke_over() {
    e2e_new_shot || return 1
    e2e_panel_is "$E2E_LAST_SHOT" "$BLUE" || [ "$(mark_yellow "$E2E_LAST_SHOT")" -gt 200 ]
}
# One step of the match: the player's stroke when his name is marked and the panel is free;
# otherwise the computer plays. Answers 1 once the summary shows.
player_strokes=0
computer_seen=0
picture_kept=0
step() {
    e2e_new_shot
    local shot=$E2E_LAST_SHOT
    if [ "$(board_ground "$shot")" -lt 100 ] && [ "$(centre_ground "$shot")" -gt 20000 ]; then
        return 1
    fi
    if [ "$(mark_yellow "$shot")" -gt 200 ]; then
        computer_seen=1
        if [ "$picture_kept" -eq 0 ] && e2e_panel_is "$shot" "$RED"; then
            # Its stroke rolling: the board, the rail and the balls in motion.
            e2e_expect_ge "$(board_light "$shot")" 150 "light figures on the board in the computer's turn"
            [ -z "${E2E_MATCH_PICTURE:-}" ] || cp "$shot" "$E2E_MATCH_PICTURE"
            picture_kept=1
        fi
        sleep 0.3
        return 0
    fi
    if [ "$(mark_white "$shot")" -gt 200 ] && e2e_panel_is "$shot" "$BLUE"; then
        e2e_click_panel $HINT_X $HINT_Y
        sleep 1.5 # the search
        e2e_click_panel $HINT_X $HINT_Y
        player_strokes=$((player_strokes + 1))
        e2e_wait_for "the player's stroke $player_strokes to start" 20 e2e_panel_shows "$RED"
        e2e_wait_for "the player's stroke $player_strokes to end" 60 stroke_over
        return 0
    fi
    sleep 0.3
}
while step; do
    [ "$player_strokes" -le 40 ] || e2e_fail "no end after 40 strokes of the player"
done
e2e_log "ok: the summary after $player_strokes strokes of the player"
# White reaching the target first leaves yellow its last inning: the computer always plays.
[ "$computer_seen" -eq 1 ] || e2e_fail "the computer never came to the table"
e2e_expect_ge "$(e2e_probe "$E2E_LAST_SHOT" count 163 184 603 396 "$WHITE_TEXT" 60)" 300 "light text pixels of the summary"
e2e_expect_le "$(board_ground "$E2E_LAST_SHOT")" 99 "the board gone with the match"
e2e_key space
summary_gone() { e2e_new_shot && [ "$(centre_ground "$E2E_LAST_SHOT")" -lt 100 ]; }
e2e_wait_for "the summary to close" 10 summary_gone
# The ordinary game again: a press on the cue-ball picture plays.
e2e_click_panel 227 40
e2e_wait_for "a shot after the match" 10 e2e_panel_shows "$RED"
e2e_wait_for "its end" 60 e2e_panel_shows "$BLUE"
status=0
e2e_close_game || status=$?
[ "$status" -eq 0 ] || e2e_fail "the game ended with status $status"
[ ! -s "$E2E_TMP/game.err" ] || e2e_fail "the game said: $(cat "$E2E_TMP/game.err")"
e2e_log "PASS"
