#!/usr/bin/env bash
# The player's units on a real display: with D and T on, the start position's Hint shot (two
# presses on Hint) leaves the balls where the simulation puts them, the diamonds on the frame,
# the track's cushions with their diamond readings, and on the panel, right of the buttons, the
# stroke just played and its pattern. BILJART_SCREENSHOT_DIR=docs keeps the picture as units.png.
# shellcheck source=lib.sh
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
# The stroke line in three rows and the pattern under it cover the panel at 640,70 after the
# shot: the panel's background is read beside them.
E2E_PANEL_SPOTS=("2 2" "100 75" "455 5" "455 75" "700 40" "600 76" "760 75")
e2e_time_limit 140

readonly START_POS=208.7,208.7,208.7,254.7,550.1,208.7
readonly DIAMOND=232,226,208
readonly PATTERN=255,236,150
readonly FRAME_MIDDLE=10.5  # px, the diamonds' line in the frame

# The Hint's shot from the start, and where the simulation leaves the white ball after it.
hint=$("$E2E_SIM" hint --pos "$START_POS" --target red)
read -r tip_x tip_y yellow speed aim <<<"$(sed 's/.*"hint":\[\([^]]*\)\].*/\1/; s/,/ /g' <<<"$hint")"
[ "$yellow" = false ] || e2e_fail "the Hint from the start aims at red, not yellow: $hint"
shot=$("$E2E_SIM" shot --pos "$START_POS" --target red --aim "$aim" --speed "$speed" --tip "$tip_x,$tip_y" --units)
read -r white_x white_y <<<"$(sed -n 's/.*"white":\[\([-0-9.e]*\),\([-0-9.e]*\)\].*/\1 \2/p' <<<"$shot")"
e2e_log "the Hint plays aim $aim at speed $speed; white ends at ($white_x, $white_y): $(sed 's/.*"pattern":"\([^"]*\)".*/\1/' <<<"$shot")"

e2e_start_xvfb
e2e_start_game SDL_AUDIODRIVER=dummy
e2e_key d
e2e_key t

# The diamonds: on the top rail's frame, 86.25 px apart from the cloth's corner.
diamonds_shown() {
    e2e_new_shot || return 1
    local k
    for k in 1 4 7; do
        e2e_probe "$E2E_LAST_SHOT" is "$(awk -v k=$k 'BEGIN { printf "%d", 38 + 86.25 * k }')" \
            "$(e2e_ty $FRAME_MIDDLE | cut -d. -f1)" "$DIAMOND" 30 >/dev/null || return 1
    done
}
e2e_wait_for "the diamonds on the frame" 10 diamonds_shown
e2e_log "ok: D shows the diamonds"

e2e_click_panel 503 49  # Hint: the search
sleep 1
e2e_wait_for "the search to end" 60 e2e_panel_shows "$BLUE"
e2e_click_panel 503 49  # Hint again: the shot
e2e_wait_for "the shot to start" 10 e2e_panel_shows "$RED"
e2e_wait_for "the shot to end" 40 e2e_panel_shows "$BLUE"
after=$E2E_LAST_SHOT

e2e_expect_ge "$(e2e_count_around "$after" "$white_x" "$(e2e_ty "$white_y")" 5 "$WHITE_BALL" "$BALL_TOL")" 30 \
    "white ball where the simulation leaves it"
# Right of the buttons, under the margin's rows: the stroke in white, the pattern under it.
e2e_expect_ge "$(e2e_probe "$after" count 612 40 764 60 "$WHITE_TEXT" 40)" 40 "stroke text pixels on the panel"
e2e_expect_ge "$(e2e_probe "$after" count 612 60 764 72 "$PATTERN" 40)" 20 "pattern text pixels on the panel"
# The readings beside the track's numbers, on the cushion bands, in the pattern's colour.
e2e_expect_ge "$(e2e_probe "$after" count 0 80 766 501 "$PATTERN" 40)" 20 "diamond readings on the cushions"

mkdir -p "$E2E_BUILD/tests/e2e"
cp "$after" "$E2E_BUILD/tests/e2e/units.png"
if [ -n "${BILJART_SCREENSHOT_DIR:-}" ]; then
    cp "$after" "$BILJART_SCREENSHOT_DIR/units.png"
    e2e_log "saved as $BILJART_SCREENSHOT_DIR/units.png"
fi
e2e_log "ok: D and T after the Hint's shot"
e2e_close_game
