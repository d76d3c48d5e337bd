#!/usr/bin/env bash
# A full-speed centre-tip shot from the start position, played with a press on the cue-ball
# picture: the panel turns red and the balls move; when they rest the panel is blue again,
# white and red stand where the simulation puts them, the ghost circle and aim line are drawn
# for the new position (the old ones gone) and the turn counter has changed, the others not.
# shellcheck source=lib.sh
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
e2e_time_limit 140

# Where the balls come to rest after this shot (table coordinates).
readonly WHITE_START="208.7 254.7" RED_START="550.1 208.7" YELLOW_START="208.7 208.7"
readonly WHITE_END="70.52 312.18" RED_END="593.32 240.23"

e2e_start_xvfb
e2e_start_game SDL_AUDIODRIVER=dummy
start=$E2E_LAST_SHOT

# Count of colour C (ball tolerance) in the 11 x 11 box around a table point "X Y".
ball_pixels() {
    local shot=$1 xy=$2 colour=$3 x y
    read -r x y <<<"$xy"
    e2e_count_around "$shot" "$x" "$(e2e_ty "$y")" 5 "$colour" "$BALL_TOL"
}

# Ghost point and aim-line ends (window coordinates) for a full-ball aim at red from white:
# the ghost is 18 px before red on the line from white; the line is checked from 14 px past
# white's centre (clear of the ball and its shadow) to 10 px before the ghost.
aim_geometry() {
    awk -v w="$1" -v r="$2" -v h=$E2E_PANEL_HEIGHT 'BEGIN {
        split(w, a, " "); split(r, b, " ");
        dx = b[1] - a[1]; dy = b[2] - a[2]; d = sqrt(dx * dx + dy * dy); ux = dx / d; uy = dy / d;
        gx = b[1] - 18 * ux; gy = b[2] - 18 * uy;
        printf "%.2f %.2f %.2f %.2f %.2f %.2f\n", gx, gy + h, a[1] + 14 * ux, a[2] + 14 * uy + h,
            gx - 10 * ux, gy - 10 * uy + h }'
}

percent() { awk -v s="$1" 'BEGIN { split(s, a, " "); printf "%d", 100 * a[1] / a[2] }'; }

read -r old_gx old_gy old_lx0 old_ly0 old_lx1 old_ly1 <<<"$(aim_geometry "$WHITE_START" "$RED_START")"

e2e_click_panel 227 40

# The shot is under way: the panel is red and the white ball has left its place.
shot_started() {
    e2e_panel_shows "$RED" || return 1
    [ "$(ball_pixels "$E2E_LAST_SHOT" "$WHITE_START" "$WHITE_BALL")" -le 5 ]
}
e2e_wait_for "the red panel with the white ball moving" 10 shot_started
e2e_log "ok: panel red, white ball moving"

e2e_wait_for "the balls to rest and the panel to turn blue" 40 e2e_panel_shows "$BLUE"
end=$E2E_LAST_SHOT
e2e_log "ok: panel blue again"

e2e_expect_ge "$(ball_pixels "$end" "$WHITE_END" "$WHITE_BALL")" 30 "white ball at table ($WHITE_END)"
e2e_expect_ge "$(ball_pixels "$end" "$RED_END" "$RED_BALL")" 30 "red ball at table ($RED_END)"
e2e_expect_ge "$(ball_pixels "$end" "$YELLOW_START" "$YELLOW_BALL")" 30 "yellow ball still at table ($YELLOW_START)"
read -r x y <<<"$WHITE_START"
e2e_expect_ge "$(e2e_count_around "$end" "$x" "$(e2e_ty "$y")" 6 "$CLOTH" 6)" 160 \
    "cloth pixels (of 169) where the white ball stood"
read -r x y <<<"$RED_START"
e2e_expect_ge "$(e2e_count_around "$end" "$x" "$(e2e_ty "$y")" 6 "$CLOTH" 6)" 160 \
    "cloth pixels (of 169) where the red ball stood"

# The ghost circle and aim line for the new position; the old ones are gone.
read -r gx gy lx0 ly0 lx1 ly1 <<<"$(aim_geometry "$WHITE_END" "$RED_END")"
e2e_expect_ge "$(percent "$(e2e_probe "$end" ring "$gx" "$gy" 9 "$BLACK" "$DARK_TOL")")" 90 \
    "percent of the new ghost circle at ($gx, $gy) drawn"
e2e_expect_ge "$(percent "$(e2e_probe "$end" line "$lx0" "$ly0" "$lx1" "$ly1" "$BLACK" "$DARK_TOL")")" 95 \
    "percent of the new aim line drawn"
e2e_expect_le "$(percent "$(e2e_probe "$end" ring "$old_gx" "$old_gy" 9 "$BLACK" "$DARK_TOL")")" 10 \
    "percent of the old ghost circle left"
e2e_expect_le "$(percent "$(e2e_probe "$end" line "$old_lx0" "$old_ly0" "$old_lx1" "$old_ly1" "$BLACK" "$DARK_TOL")")" 5 \
    "percent of the old aim line left"

# One turn, no carom, no three-cushion point: only the "BEURTEN" text changed, still white.
e2e_expect_le "$(e2e_probe "$end" diff "$start" 330 7 470 23 0)" 0 "changed pixels of the carom counter"
e2e_expect_le "$(e2e_probe "$end" diff "$start" 330 29 470 45 0)" 0 "changed pixels of the three-cushion counter"
e2e_expect_ge "$(e2e_probe "$end" diff "$start" 330 51 470 67 0)" 10 "changed pixels of the turn counter"
e2e_expect_ge "$(e2e_probe "$end" count 330 51 470 67 "$WHITE_TEXT" 30)" 60 "white pixels of the turn counter"
e2e_log "PASS"
