#!/usr/bin/env bash
# A drill on a real display. With training mode on (O), F2 opens the list of drills, Down and
# Enter choose the second drill: its balls are placed and the panel set to its object ball.
# Its recommended stroke is set on the panel (a click on the aim slider, a press on the
# cue-ball picture at its tip) and played as struck, the realistic stroke being off: it
# scores, so the board's points, average and run change and the inning's count does not move
# past one. A moment after the balls rest the drill's position comes back by itself. O off:
# the three-cushion counter counted the point as well.
# shellcheck source=lib.sh
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
e2e_time_limit 140

readonly BOARD=16,24,72     # training mode's board over the counters, and the list's ground
readonly CUE_X=227 CUE_Y=40 # the cue-ball picture's centre at the full-ball aim
readonly HALF_SHIFT=1.42    # px the cue-ball picture moves per aim pixel
readonly FULL_AIM=46.5      # the aim a chosen drill starts from
readonly AIM_Y=27           # panel y within the aim slider's band
readonly WHEEL_NOTCH=0.023  # speed per notch of the mouse wheel over the table

# The second drill of the library's listing: its id, balls and stroke.
listing=$("$E2E_SIM" drills --drills "$E2E_BUILD/oefeningen.json")
drill=$(awk '/^  [a-z]/ { n++ } n == 2 { print } n == 3 { exit }' <<<"$listing")
read -r id _ <<<"$(sed -n 1p <<<"$drill")"
read -r _ yellow _ white _ red <<<"$(sed -n 2p <<<"$drill")"
read -r ball aim speed tip margin <<<"$(sed -n 3p <<<"$drill" |
    sed 's/, aim / /; s/, speed / /; s/, tip / /; s/  margin / /')"
[ -n "$id" ] && [ -n "$margin" ] || e2e_fail "cannot read the second drill of: $listing"
e2e_log "drill $id: yellow $yellow, white $white, red $red; $ball, aim $aim, speed $speed, tip $tip, margin $margin"

# The press that plays the stroke. The cue-ball picture moves with the aim; the press lands on
# a whole pixel, so the tip played is the press's offset from the picture's centre.
read -r press_x press_y tip_played <<<"$(awk -v a="$aim" -v t="$tip" -v f=$FULL_AIM \
    -v s=$HALF_SHIFT -v cx=$CUE_X -v cy=$CUE_Y 'BEGIN {
    split(t, p, ","); mx = cx + s * (a - f); x = int(mx + p[1] + 0.5); y = int(cy + p[2] + 0.5);
    printf "%d %d %.4f,%.4f\n", x, y, x - mx, y - cy }')"
# The speed: notches of the wheel down from the speed at start, as near as they come.
read -r notches speed_played <<<"$(awk -v v="$speed" -v n=$WHEEL_NOTCH 'BEGIN {
    k = int((1 - v) / n + 0.5); printf "%d %.4f\n", k, 1 - k * n }')"
# That stroke, played by the simulation alone, scores.
sim=$("$E2E_SIM" shot --pos "$yellow,$white,$red" --target "$ball" --aim "$aim" --speed "$speed_played" --tip "$tip_played")
grep -q '"driebander":true' <<<"$sim" || e2e_fail "the stroke as the panel plays it scores nothing: $sim"
white_end=$(sed -n 's/.*"white":\[\([-0-9.e]*\),\([-0-9.e]*\)\].*/\1,\2/p' <<<"$sim")
e2e_log "the simulation scores the panel's stroke (speed $speed_played, tip $tip_played), white ends at ($white_end)"

ball_pixels() {
    local shot=$1 xy=$2 colour=$3 x y
    IFS=, read -r x y <<<"$xy"
    e2e_count_around "$shot" "$x" "$(e2e_ty "$y")" 5 "$colour" "$BALL_TOL"
}
at_drill() {
    [ "$(ball_pixels "$1" "$white" "$WHITE_BALL")" -ge 30 ] &&
        [ "$(ball_pixels "$1" "$red" "$RED_BALL")" -ge 30 ] &&
        [ "$(ball_pixels "$1" "$yellow" "$YELLOW_BALL")" -ge 30 ]
}
shows_drill() { e2e_new_shot && at_drill "$E2E_LAST_SHOT"; }
board_count() { e2e_probe "$1" count 350 4 465 76 "$BOARD" 0; }
board_shown() { e2e_new_shot && [ "$(board_count "$E2E_LAST_SHOT")" -gt 3000 ]; }
list_shown() { e2e_new_shot && [ "$(e2e_probe "$E2E_LAST_SHOT" count 0 80 766 501 "$BOARD" 0)" -gt 30000 ]; }
list_gone() { e2e_new_shot && [ "$(e2e_probe "$E2E_LAST_SHOT" count 0 80 766 501 "$BOARD" 0)" -lt 100 ]; }
# The panel's background, at spots that neither the board nor the drill's tally covers.
E2E_PANEL_SPOTS=("2 2" "100 75" "640 70" "700 20" "760 75")
# Changed pixels of a figure's value on the board (row 0 points ... row 4 high run), or of
# the counters' texts, between two screenshots.
value_changed() { e2e_probe "$2" diff "$1" 420 $((5 + 14 * $3)) 462 $((19 + 14 * $3)) 0; }

E2E_DRILLS=1
e2e_start_xvfb
e2e_start_game SDL_AUDIODRIVER=dummy
counters_before=$E2E_LAST_SHOT

e2e_key o
e2e_wait_for "training mode's board over the counters" 10 board_shown
e2e_key F2
e2e_wait_for "the list of drills over the table" 10 list_shown
e2e_key Down
e2e_key Return
e2e_wait_for "the list to close" 10 list_gone
e2e_wait_for "the balls of drill $id" 10 shows_drill
before=$E2E_LAST_SHOT
e2e_log "ok: drill $id chosen with the keys"

# The recommended stroke from the panel.
e2e_click_panel "$aim" $AIM_Y
xdotool mousemove --sync $((E2E_WIN_X + 383)) $((E2E_WIN_Y + 300))
for _ in $(seq "$notches"); do xdotool click 5; done
e2e_click_panel "$press_x" "$press_y"
shot_started() {
    e2e_panel_shows "$RED" || return 1
    [ "$(ball_pixels "$E2E_LAST_SHOT" "$white" "$WHITE_BALL")" -le 5 ]
}
e2e_wait_for "the red panel with the white ball moving" 10 shot_started
e2e_wait_for "the balls to rest" 40 e2e_panel_shows "$BLUE"
end=$E2E_LAST_SHOT
e2e_log "ok: the stroke played"

# A point: points, average and run changed (and the high run); the innings' count shows the
# one inning, which a point continues.
for row_name in "0 points" "1 innings" "2 average" "3 run" "4 high run"; do
    read -r row name <<<"$row_name"
    e2e_expect_ge "$(value_changed "$before" "$end" "$row")" 10 "changed pixels of the board's $name"
done
# The drill's tally, right in the panel.
e2e_expect_ge "$(e2e_probe "$end" diff "$before" 620 52 766 66 0)" 10 "changed pixels of the drill's tally"

# The position comes back by itself; the white ball has left where the shot ended.
restored() {
    shows_drill || return 1
    [ "$(ball_pixels "$E2E_LAST_SHOT" "$white_end" "$WHITE_BALL")" -le 5 ]
}
e2e_wait_for "the drill's position back" 10 restored
e2e_log "ok: the position came back"
e2e_expect_le "$(value_changed "$end" "$E2E_LAST_SHOT" 0)" 0 "changed pixels of the points when the balls came back"

# Training mode off: the counters are seen again, and the three-cushion counter counted the
# point.
e2e_key o
board_gone() { e2e_new_shot && [ "$(board_count "$E2E_LAST_SHOT")" -lt 100 ]; }
e2e_wait_for "the board to go" 10 board_gone
e2e_expect_ge "$(e2e_probe "$E2E_LAST_SHOT" diff "$counters_before" 330 29 470 45 0)" 10 "changed pixels of the three-cushion counter"
e2e_log "PASS"
