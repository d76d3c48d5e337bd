#!/usr/bin/env bash
# The window in English on a real display: the game started with LANG=en_US.UTF-8 (and nothing
# else of the locale set) shows the start screen, the help (F1), the list of drills (F2), a drill
# in training mode with the realistic stroke (O, E, Enter), the match form (W) and the progress
# overlay (G); the same steps with LANG=C show the Dutch window. Each screen's texts differ
# between the two while the table around them does not, and the English words are the shorter
# ones where the catalogue makes them so ("Caroms" for "Caramboles", "KEYS" for "TOETSEN").
# BILJART_SCREENSHOT_DIR=docs keeps the English pictures as en-*.png.
# shellcheck source=lib.sh
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
e2e_time_limit 170

E2E_DRILLS=1
# The panel's colour at spots that training mode's board (x 346 to 468) leaves free.
E2E_PANEL_SPOTS=("2 2" "100 75" "700 40" "640 70" "760 75")
readonly GROUND=16,24,72 # the overlays' and the boards' dark ground
readonly SCREENS=(start help drills training match progress)

# Dark ground pixels around a window point of the newest screenshot.
ground_around() {
    e2e_new_shot || return 1
    e2e_count_around "$E2E_LAST_SHOT" "$1" "$2" 20 "$GROUND" 0
}
# Waits for an overlay's ground over the table's middle (or, with "gone", for none there).
overlay() {
    if [ "${1:-}" = gone ]; then
        e2e_wait_for "the overlay to close" 10 test "$(ground_around 383 290)" -lt 10
    else
        e2e_wait_for "the overlay" 10 test "$(ground_around 383 290)" -gt 100
    fi
}
# A screenshot of its own (the waits take theirs in a subshell).
keep() { e2e_screenshot "$E2E_TMP/$1-$2.png"; }

# The six screens in one language, LANG=$1 and every other locale variable unset.
screens() {
    local lang=$1 name=$2
    e2e_start_game LANG="$lang" LC_ALL= LC_MESSAGES= LANGUAGE= BILJART_SEED=7 SDL_AUDIODRIVER=dummy
    keep "$name" start
    e2e_key F1
    overlay
    keep "$name" help
    e2e_key space
    overlay gone
    e2e_key F2
    overlay
    keep "$name" drills
    e2e_key Return
    overlay gone
    e2e_key o
    e2e_key e
    e2e_wait_for "training mode's board" 10 test "$(ground_around 407 40)" -gt 100
    keep "$name" training
    e2e_key g
    overlay
    keep "$name" progress
    e2e_key space
    overlay gone
    e2e_key o
    e2e_key w
    overlay
    keep "$name" match
    local status=0
    e2e_close_game || status=$?
    [ "$status" -eq 0 ] || e2e_fail "the game ($lang) ended with status $status"
    [ ! -s "$E2E_TMP/game.err" ] || e2e_fail "the game ($lang) said: $(cat "$E2E_TMP/game.err")"
    e2e_log "ok: the six screens with LANG=$lang"
}

e2e_start_xvfb
screens en_US.UTF-8 en
screens C nl

# Each screen's texts differ between the languages; the table's corner (no text there) does not.
for s in "${SCREENS[@]}"; do
    e2e_expect_ge "$(e2e_probe "$E2E_TMP/en-$s.png" diff "$E2E_TMP/nl-$s.png" 0 0 765 500 60)" 200 \
        "pixels of the $s screen that the language changes"
    e2e_expect_le "$(e2e_probe "$E2E_TMP/en-$s.png" diff "$E2E_TMP/nl-$s.png" 30 440 120 490 60)" 0 \
        "pixels of the table's corner on the $s screen that differ"
done
# The widths of the white text in the counters' first row and of the help's title.
text_width() {
    local n x0 x1
    read -r n x0 _ x1 _ <<<"$(e2e_probe "$1" bbox "$2" "$3" "$4" "$5" "$6" 60)"
    [ "$n" -gt 0 ] || e2e_fail "no text in $1 at $2,$3 to $4,$5"
    echo $((x1 - x0))
}
en=$(text_width "$E2E_TMP/en-start.png" 340 6 460 24 "$WHITE_TEXT")
nl=$(text_width "$E2E_TMP/nl-start.png" 340 6 460 24 "$WHITE_TEXT")
e2e_expect_le "$en" $((nl - 20)) "the width of \"Caroms: 0\" against \"Caramboles: 0\" ($nl px)"
# The help's title row, in its light text colour.
readonly LIGHT=255,255,255
help_top=$(e2e_probe "$E2E_TMP/en-help.png" bbox 183 81 583 500 "$GROUND" 0 | awk '{ print $3 }')
en=$(text_width "$E2E_TMP/en-help.png" 283 "$help_top" 483 $((help_top + 30)) "$LIGHT")
nl=$(text_width "$E2E_TMP/nl-help.png" 283 "$help_top" 483 $((help_top + 30)) "$LIGHT")
e2e_expect_le "$en" $((nl - 15)) "the width of \"KEYS\" against \"TOETSEN\" ($nl px)"

if [ -n "${BILJART_SCREENSHOT_DIR:-}" ]; then
    for s in "${SCREENS[@]}"; do cp "$E2E_TMP/en-$s.png" "$BILJART_SCREENSHOT_DIR/en-$s.png"; done
    e2e_log "saved as $BILJART_SCREENSHOT_DIR/en-*.png"
fi
