#!/usr/bin/env bash
# The start screen: one window "created by Tobrenzel" of 766 x 501 with the idle blue panel,
# the cloth, the three balls at their start places, the counters in white, the ghost circle
# and the aim line for a full-ball hit on red. Closing the game ends it cleanly and leaves
# its folder as it was. The screenshot is kept in the build folder for the documentation.
# shellcheck source=lib.sh
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
e2e_time_limit 80

e2e_start_xvfb
e2e_start_game SDL_AUDIODRIVER=dummy
listing_before=$(e2e_listing "$E2E_GAME_DIR")

# Window: title, size, and no second window.
[ "$(e2e_game_windows | wc -l)" -eq 1 ] || e2e_fail "expected exactly one game window"
[ "$(xdotool getwindowname "$E2E_WID")" = "$E2E_TITLE" ] || e2e_fail "window title"
[ "${E2E_WIN_W}x${E2E_WIN_H}" = "${E2E_WIDTH}x${E2E_HEIGHT}" ] ||
    e2e_fail "window is ${E2E_WIN_W}x${E2E_WIN_H}, expected ${E2E_WIDTH}x${E2E_HEIGHT}"
e2e_log "ok: one window \"$E2E_TITLE\", ${E2E_WIN_W}x${E2E_WIN_H}"

shot=$E2E_LAST_SHOT
[ "$(e2e_probe "$shot" size)" = "$E2E_WIDTH $E2E_HEIGHT" ] || e2e_fail "screenshot size"
e2e_panel_is "$shot" "$BLUE" || e2e_fail "the panel is not blue"
e2e_log "ok: panel blue"

# Cloth of the table picture, away from balls, marks and the aim line.
for xy in "300 100" "100 300" "650 350" "400 330" "60 60" "700 60" "383 211"; do
    read -r x y <<<"$xy"
    e2e_probe "$shot" is "$x" "$(e2e_ty "$y")" "$CLOTH" 6 >/dev/null ||
        e2e_fail "no cloth colour at table ($x, $y): $(e2e_probe "$shot" rgb "$x" "$(e2e_ty "$y")")"
done
e2e_log "ok: cloth"

# Each ball's colour at its centre, and not the other balls' colours.
check_ball() {
    local name=$1 x=$2 y=$3 own=$4
    shift 4
    local wy n other
    wy=$(e2e_ty "$y")
    n=$(e2e_count_around "$shot" "$x" "$wy" 5 "$own" "$BALL_TOL")
    e2e_expect_ge "$n" 30 "$name ball colour around table ($x, $y)"
    for other in "$@"; do
        n=$(e2e_count_around "$shot" "$x" "$wy" 5 "$other" "$BALL_TOL")
        e2e_expect_le "$n" 5 "other ball colour ($other) at the $name ball"
    done
}
check_ball yellow 208.7 208.7 "$YELLOW_BALL" "$WHITE_BALL" "$RED_BALL"
check_ball white 208.7 254.7 "$WHITE_BALL" "$YELLOW_BALL" "$RED_BALL"
check_ball red 550.1 208.7 "$RED_BALL" "$WHITE_BALL" "$YELLOW_BALL"

# Counters: white text centred on (400, y), on the blue panel.
for y in 15 37 59; do
    box=(330 $((y - 8)) 470 $((y + 8)))
    read -r n x0 y0 x1 y1 <<<"$(e2e_probe "$shot" bbox "${box[@]}" "$WHITE_TEXT" 30)"
    e2e_expect_ge "$n" 60 "white text pixels of the counter at y $y"
    awk -v x0="$x0" -v x1="$x1" -v y0="$y0" -v y1="$y1" -v y="$y" \
        'BEGIN { cx = (x0 + x1) / 2; cy = (y0 + y1) / 2; exit !((cx - 400) ^ 2 < 9 && (cy - y) ^ 2 < 16) }' ||
        e2e_fail "counter text at y $y spans ($x0, $y0)-($x1, $y1), not centred on (400, $y)"
    n=$(e2e_probe "$shot" count "${box[@]}" "$BLUE" 0)
    e2e_expect_ge "$n" 1000 "blue around the counter at y $y"
done

# Ghost circle 18 px before red on the line from white, and the aim line to it (the line
# runs over the white ball at start, so it is checked from just outside the ball).
gy=$(e2e_ty 211.10)
read -r hits samples <<<"$(e2e_probe "$shot" ring 532.26 "$gy" 9 "$BLACK" "$DARK_TOL")"
e2e_expect_ge "$((hits * 100 / samples))" 90 "percent of the ghost circle drawn"
read -r hits samples <<<"$(e2e_probe "$shot" line 222 "$(e2e_ty 252.9)" 522 "$(e2e_ty 212.4)" "$BLACK" "$DARK_TOL")"
e2e_expect_ge "$((hits * 100 / samples))" 95 "percent of the aim line drawn"

mkdir -p "$E2E_BUILD/tests/e2e"
cp "$shot" "$E2E_BUILD/tests/e2e/screenshot.png"
e2e_log "start screen saved as $E2E_BUILD/tests/e2e/screenshot.png"

# Closing ends the program normally and writes nothing into its folder.
status=0
e2e_close_game || status=$?
[ "$status" -eq 0 ] || e2e_fail "the game ended with status $status on close"
listing_after=$(e2e_listing "$E2E_GAME_DIR")
[ "$listing_before" = "$listing_after" ] ||
    e2e_fail "the game folder changed: $(diff <(echo "$listing_before") <(echo "$listing_after"))"
[ "$(e2e_game_windows | wc -l)" -eq 0 ] || e2e_fail "the window is still there after the game ended"
e2e_log "ok: closed with status 0, folder unchanged"
e2e_log "PASS"
