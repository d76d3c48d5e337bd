#!/usr/bin/env bash
# The training view on a real display. F1 shows the help over the table and any key closes it.
# Ctrl+plus twice makes the window twice its size; there a press on the cue-ball picture's
# centre, in screen pixels, plays the same shot as at 1x: the balls end where the simulation
# puts them, and with T on the white ball's track lies along the simulation's trace. Back at
# 1x (Ctrl+minus twice) the same shot after an undo ends in the same place; then, with P on,
# resting the pointer on the cue ball previews the next shot along its trace.
# shellcheck source=lib.sh
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
e2e_time_limit 170

readonly START_POS=208.7,208.7,208.7,254.7,550.1,208.7
readonly TRACK=255,255,255   # the white ball's track, solid
readonly PREVIEW=198,235,247 # its preview: see-through white over the cloth
readonly HELP=16,24,72       # the help's ground

# The full-speed centre shot at red, aim 46.5, from a position (yellow, white, red).
sim_shot() { "$E2E_SIM" shot --pos "$1" --target red --aim 46.5 --speed 1 --tip 0,0 --trace; }
# "X Y" of a ball in a tool answer.
ball_at() { sed -n "s/.*\"$1\":\[\([-0-9.e]*\),\([-0-9.e]*\)\].*/\1 \2/p" <<<"$2"; }
# Every 40th position of the white ball in the answer's trace, one "X Y" a line.
white_trace() {
    sed 's/.*"trace":\[\[//; s/\]\].*//; s/\],\[/\n/g' <<<"$1" | awk -F, 'NR % 40 == 0 { print $1, $2 }'
}

first=$(sim_shot "$START_POS")
read -r white_x white_y <<<"$(ball_at white "$first")"
read -r red_x red_y <<<"$(ball_at red "$first")"
read -r yellow_x yellow_y <<<"$(ball_at yellow "$first")"
e2e_log "the simulation ends the shot with white at ($white_x, $white_y), red at ($red_x, $red_y)"

# Window pixel of a table point at a zoom, as "X Y".
at_zoom() { awk -v z="$1" -v x="$2" -v y="$3" -v h=$E2E_PANEL_HEIGHT 'BEGIN { printf "%.1f %.1f", z * x, z * (y + h) }'; }
# Pixels of colour C within TOL in the box of half-size HALF (scaled) around a table point.
count_at() {
    local shot=$1 zoom=$2 x=$3 y=$4 half=$5 colour=$6 tol=$7 wx wy
    read -r wx wy <<<"$(at_zoom "$zoom" "$x" "$y")"
    e2e_count_around "$shot" "$wx" "$wy" "$(awk -v z="$zoom" -v h="$half" 'BEGIN { print z * h }')" "$colour" "$tol"
}
# The balls where the simulation leaves them, at a zoom.
balls_where_the_simulation_ends() {
    local shot=$1 zoom=$2 area
    area=$(awk -v z="$zoom" 'BEGIN { print int(30 * z * z) }')
    e2e_expect_ge "$(count_at "$shot" "$zoom" "$white_x" "$white_y" 5 "$WHITE_BALL" "$BALL_TOL")" "$area" "white ball at ${zoom}x"
    e2e_expect_ge "$(count_at "$shot" "$zoom" "$red_x" "$red_y" 5 "$RED_BALL" "$BALL_TOL")" "$area" "red ball at ${zoom}x"
    e2e_expect_ge "$(count_at "$shot" "$zoom" "$yellow_x" "$yellow_y" 5 "$YELLOW_BALL" "$BALL_TOL")" "$area" "yellow ball at ${zoom}x"
}
# How many trace points (given on standard input) show colour C near them, of how many
# lie clear of the balls at rest.
along_trace() {
    local shot=$1 zoom=$2 colour=$3 tol=$4 clear_of=$5 x y hits=0 tried=0
    while read -r x y; do
        awk -v x="$x" -v y="$y" -v c="$clear_of" 'BEGIN { n = split(c, p, " ");
            for (i = 1; i < n; i += 2) if ((x - p[i]) ^ 2 + (y - p[i + 1]) ^ 2 < 400) exit 1 }' || continue
        tried=$((tried + 1))
        [ "$(count_at "$shot" "$zoom" "$x" "$y" 1.5 "$colour" "$tol")" -gt 0 ] && hits=$((hits + 1))
    done
    echo "$hits $tried"
}
# The panel's background at a zoom, at spots no item covers.
panel_at_zoom_is() {
    local shot=$1 zoom=$2 colour=$3 x_y x y
    for x_y in "2 2" "455 5" "455 75" "700 40" "760 75"; do
        read -r x y <<<"$x_y"
        e2e_probe "$shot" is "$(awk -v z="$zoom" -v v="$x" 'BEGIN { printf "%d", z * v }')" \
            "$(awk -v z="$zoom" -v v="$y" 'BEGIN { printf "%d", z * v }')" "$colour" 0 >/dev/null || return 1
    done
}
panel_at_zoom_shows() {
    e2e_new_shot || return 1
    panel_at_zoom_is "$E2E_LAST_SHOT" "$1" "$2"
}
window_is() {
    e2e_window_geometry || return 1
    [ "$E2E_WIN_W" -eq "$1" ] && [ "$E2E_WIN_H" -eq "$2" ]
}
# A click at a window point given in logical (1x) coordinates, scaled to the screen.
click_logical() {
    local zoom=$1 x y
    x=$(awk -v z="$zoom" -v v="$2" 'BEGIN { printf "%d", z * v }')
    y=$(awk -v z="$zoom" -v v="$3" 'BEGIN { printf "%d", z * v }')
    xdotool mousemove --sync $((E2E_WIN_X + x)) $((E2E_WIN_Y + y)) click 1
}

e2e_start_xvfb_sized 1600x1200x24
e2e_start_game SDL_AUDIODRIVER=dummy

# --- help ------------------------------------------------------------------------------------
help_shown() {
    e2e_new_shot || return 1
    [ "$(e2e_probe "$E2E_LAST_SHOT" count 250 250 500 300 "$HELP" 0)" -gt 5000 ]
}
help_gone() { e2e_new_shot && ! help_shown_in "$E2E_LAST_SHOT"; }
help_shown_in() { [ "$(e2e_probe "$1" count 250 250 500 300 "$HELP" 0)" -gt 5000 ]; }
e2e_key F1
e2e_wait_for "the help over the table" 10 help_shown
e2e_expect_ge "$(e2e_probe "$E2E_LAST_SHOT" count 190 190 580 390 255,255,255 60)" 200 "light text pixels of the help"
e2e_key x
e2e_wait_for "any key to close the help" 10 help_gone
e2e_log "ok: F1 shows the help, a key closes it"

# --- 2x: the shot in screen pixels -------------------------------------------------------------
e2e_key ctrl+plus
e2e_wait_for "the window at 1.5x" 10 window_is 1149 752
e2e_key ctrl+plus
e2e_wait_for "the window at 2x" 10 window_is 1532 1002
e2e_key ctrl+plus
sleep 0.5
window_is 1532 1002 || e2e_fail "the window grew past 2x: ${E2E_WIN_W}x${E2E_WIN_H}"
e2e_log "ok: window 1532x1002 at ($E2E_WIN_X, $E2E_WIN_Y)"
e2e_wait_for "the blue panel drawn at 2x" 10 panel_at_zoom_shows 2 "$BLUE"
e2e_key t
click_logical 2 227 40  # the cue-ball picture's centre, in screen pixels
e2e_wait_for "the shot to start at 2x" 10 panel_at_zoom_shows 2 "$RED"
e2e_wait_for "the shot to end at 2x" 40 panel_at_zoom_shows 2 "$BLUE"
big=$E2E_LAST_SHOT
read -r w h <<<"$(e2e_probe "$big" size)"
[ "$w" -eq 1532 ] && [ "$h" -eq 1002 ] || e2e_fail "screenshot of ${w}x${h} at 2x"
balls_where_the_simulation_ends "$big" 2
read -r hits tried <<<"$(white_trace "$first" | along_trace "$big" 2 "$TRACK" 40 "$START_POS $white_x $white_y $red_x $red_y")"
e2e_expect_ge "$tried" 8 "trace points clear of the balls"
e2e_expect_ge "$hits" $((tried - 1)) "trace points on the white ball's track at 2x (of $tried)"

# --- back to 1x: the same shot after an undo ----------------------------------------------------
e2e_key ctrl+minus
e2e_key ctrl+minus
e2e_wait_for "the window at 1x" 10 window_is 766 501
e2e_wait_for "the blue panel at 1x" 10 e2e_panel_shows "$BLUE"
e2e_click_panel 503 11  # H
e2e_click_panel 227 40
e2e_wait_for "the shot to start at 1x" 10 e2e_panel_shows "$RED"
e2e_wait_for "the shot to end at 1x" 40 e2e_panel_shows "$BLUE"
small=$E2E_LAST_SHOT
balls_where_the_simulation_ends "$small" 1
e2e_log "ok: the same shot at 1x and 2x"

# --- the preview of the next shot while the pointer rests on the cue ball -----------------------
next=$(sim_shot "$yellow_x,$yellow_y,$white_x,$white_y,$red_x,$red_y")
e2e_key t  # the last shot's track off: only the preview is drawn
e2e_key p
# Off the cue ball first: the click left the pointer there, and a move to where it is never ends.
xdotool mousemove --sync $((E2E_WIN_X + 700)) $((E2E_WIN_Y + 70))
xdotool mousemove --sync $((E2E_WIN_X + 227)) $((E2E_WIN_Y + 40))
preview_shown() {
    e2e_new_shot || return 1
    read -r hits tried <<<"$(white_trace "$next" | along_trace "$E2E_LAST_SHOT" 1 "$PREVIEW" 30 "$white_x $white_y $red_x $red_y $yellow_x $yellow_y")"
    [ "$tried" -ge 5 ] && [ "$hits" -ge $((tried - 1)) ]
}
e2e_wait_for "the preview along the next shot's trace" 10 preview_shown
e2e_log "ok: preview on $hits of $tried trace points"
xdotool mousemove --sync $((E2E_WIN_X + 700)) $((E2E_WIN_Y + 70))
preview_gone() {
    e2e_new_shot || return 1
    read -r hits tried <<<"$(white_trace "$next" | along_trace "$E2E_LAST_SHOT" 1 "$PREVIEW" 30 "$white_x $white_y $red_x $red_y $yellow_x $yellow_y")"
    [ "$hits" -le 1 ]
}
e2e_wait_for "the preview to go with the pointer" 10 preview_gone
e2e_log "PASS"
