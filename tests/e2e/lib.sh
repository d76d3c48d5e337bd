# shellcheck shell=bash disable=SC2034  # the variables are for the scripts that source this
# Shared helpers for the end-to-end tests: a private Xvfb display, the game started in a
# fresh folder, clicks at panel and table coordinates, screenshots and pixel checks, and a
# clean-up that leaves no process and no temporary folder behind.
#
# A test script sources this file with its five arguments:
#   GAME BUILD_DIR PIXEL_PROBE AUDIO_PROBE SIM_TOOL
# and then calls e2e_start_xvfb, e2e_start_game, ... Every wait polls for a state with a
# generous time limit; nothing passes or fails on how fast the machine is.
# E2E_KEEP=1 keeps the temporary folder (screenshots, recordings) for a look afterwards.

set -euo pipefail

E2E_GAME=$(realpath "$1")
E2E_BUILD=$(realpath "$2")
E2E_PROBE=$(realpath "$3")
E2E_AUDIO_PROBE=$(realpath "$4")
E2E_SIM=$(realpath "$5")
E2E_NAME=$(basename "$0" .sh)
E2E_TMP=$(mktemp -d "${TMPDIR:-/tmp}/biljart-e2e-$E2E_NAME.XXXXXX")
E2E_XVFB_PID=""
E2E_GAME_PID=""
E2E_WID=""
E2E_WIN_X=0
E2E_WIN_Y=0
E2E_SHOTS=0
E2E_WATCHDOG_PID=""

# Window layout: the aim panel is the top 80 rows, the table view lies below it.
readonly E2E_PANEL_HEIGHT=80
readonly E2E_TITLE="created by Tobrenzel"
readonly E2E_WIDTH=766
readonly E2E_HEIGHT=501

# Colours (R,G,B) as the game draws them, and what the end-to-end checks call a match.
readonly BLUE=0,0,255
readonly RED=255,0,0
readonly BLACK=0,0,0
readonly CLOTH=0,167,222
readonly WHITE_TEXT=255,255,255
# Ball pictures are shaded; these are their mid tones, matched with a wide tolerance.
readonly WHITE_BALL=222,216,190
readonly YELLOW_BALL=229,177,60
readonly RED_BALL=188,49,52
readonly BALL_TOL=40
# Lines and outlines are anti-aliased black; this tolerance takes their darker half, not
# the cloth.
readonly DARK_TOL=100

e2e_log() { echo "[$E2E_NAME $(date +%T)] $*" >&2; }
e2e_fail() {
    echo "FAIL [$E2E_NAME]: $*" >&2
    exit 1
}

# Kills one process that this script started: politely, then for sure.
e2e_stop_pid() {
    local pid=$1 i
    [ -n "$pid" ] || return 0
    kill -0 "$pid" 2>/dev/null || return 0
    kill -TERM "$pid" 2>/dev/null || true
    for i in $(seq 50); do
        kill -0 "$pid" 2>/dev/null || break
        sleep 0.1
    done
    kill -KILL "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
}

e2e_cleanup() {
    local status=$?
    set +e
    if [ "$status" -ne 0 ] && [ -d "$E2E_TMP" ]; then
        # Leave what the game said in the test log; screenshots go with the folder.
        for f in "$E2E_TMP"/game.err "$E2E_TMP"/game.out; do
            [ -s "$f" ] && { echo "--- $(basename "$f"):"; cat "$f"; } >&2
        done
    fi
    e2e_stop_pid "$E2E_GAME_PID"
    e2e_stop_pid "$E2E_XVFB_PID"
    [ -n "$E2E_WATCHDOG_PID" ] && kill "$E2E_WATCHDOG_PID" 2>/dev/null
    [ -n "${E2E_KEEP:-}" ] || rm -rf "$E2E_TMP"
    exit "$status"
}
trap e2e_cleanup EXIT
trap 'exit 130' INT
trap 'exit 143' TERM

# Ends this script (with its clean-up) after SECONDS, before a test runner would kill it
# outright and leave the game and Xvfb running.
e2e_time_limit() {
    local me=$$
    (
        trap 'kill "$nap" 2>/dev/null; wait "$nap"; exit 0' TERM
        sleep "$1" &
        nap=$!
        wait "$nap"
        echo "FAIL [$E2E_NAME]: the whole test took longer than $1 s" >&2
        kill -TERM "$me"
    ) &
    E2E_WATCHDOG_PID=$!
}

# Runs "$@" every 0.2 s until it succeeds; fails the test after TIMEOUT seconds.
e2e_wait_for() {
    local what=$1 timeout=$2
    shift 2
    local deadline=$((SECONDS + timeout))
    until "$@"; do
        [ "$SECONDS" -lt "$deadline" ] || e2e_fail "timed out after ${timeout}s waiting for $what"
        sleep 0.2
    done
}

# Starts Xvfb on the first free display from 120 up and exports DISPLAY.
e2e_start_xvfb() {
    e2e_start_xvfb_sized 1024x768x24
}

# Makes a fresh folder holding a copy of the click sound and prints its path; with
# E2E_DRILLS=1 also the drills' library, as the package installs it beside the sound.
e2e_game_folder() {
    local dir
    dir=$(mktemp -d "$E2E_TMP/game.XXXXXX")
    cp "$E2E_BUILD/ballhit7.wav" "$dir/"
    if [ "${E2E_DRILLS:-0}" = 1 ]; then cp "$E2E_BUILD/oefeningen.json" "$dir/"; fi
    echo "$dir"
}

# Every entry of a folder with its size, time and mode, the folder itself included, so a
# file written and removed again shows too.
e2e_listing() {
    find "$1" -printf '%P %s %T@ %M\n' | sort
}

# The ids of the game's windows on the display (none is fine).
e2e_game_windows() {
    xdotool search --name "^${E2E_TITLE}\$" 2>/dev/null || true
}

e2e_window_geometry() {
    local geometry
    geometry=$(xdotool getwindowgeometry --shell "$E2E_WID") || return 1
    eval "$(grep -E '^(X|Y|WIDTH|HEIGHT)=[0-9]+$' <<<"$geometry")"
    E2E_WIN_X=$X
    E2E_WIN_Y=$Y
    E2E_WIN_W=$WIDTH
    E2E_WIN_H=$HEIGHT
}

# Starts the game in a fresh folder with the given extra environment (NAME=VALUE ...),
# waits for its window and for the first drawing of the idle (blue) panel. HOME and
# XDG_DATA_HOME lie in the test's folder (E2E_HOME, E2E_DATA), so the training history is the
# test's own and the player's is never touched.
E2E_HOME=$E2E_TMP/home
E2E_DATA=$E2E_TMP/data
e2e_start_game() {
    E2E_GAME_DIR=$(e2e_game_folder)
    mkdir -p "$E2E_HOME"
    (cd "$E2E_GAME_DIR" && exec env HOME="$E2E_HOME" XDG_DATA_HOME="$E2E_DATA" "$@" "$E2E_GAME" \
        >"$E2E_TMP/game.out" 2>"$E2E_TMP/game.err") &
    E2E_GAME_PID=$!
    local deadline=$((SECONDS + 30)) ids
    while :; do
        kill -0 "$E2E_GAME_PID" 2>/dev/null || e2e_fail "the game ended at start-up: $(cat "$E2E_TMP/game.err")"
        ids=$(e2e_game_windows)
        [ -n "$ids" ] && break
        [ "$SECONDS" -lt "$deadline" ] || e2e_fail "no game window after 30 s"
        sleep 0.1
    done
    [ "$(wc -l <<<"$ids")" -eq 1 ] || e2e_fail "more than one window titled \"$E2E_TITLE\": $ids"
    E2E_WID=$ids
    e2e_window_geometry || e2e_fail "cannot read the window's geometry"
    e2e_wait_for "the idle panel to be drawn" 30 e2e_panel_shows "$BLUE"
    e2e_log "game window $E2E_WID at ($E2E_WIN_X, $E2E_WIN_Y), ${E2E_WIN_W}x${E2E_WIN_H}"
}

# Takes a screenshot of the game's window into FILE (PNG, window pixels).
e2e_screenshot() {
    import -window "$E2E_WID" "png:$1" 2>/dev/null
}

# A new numbered screenshot, kept until the test ends; its path is left in E2E_LAST_SHOT.
# (Not to be called in a command substitution: the count must go on in this shell.)
e2e_new_shot() {
    E2E_SHOTS=$((E2E_SHOTS + 1))
    E2E_LAST_SHOT=$(printf '%s/shot-%03d.png' "$E2E_TMP" "$E2E_SHOTS")
    e2e_screenshot "$E2E_LAST_SHOT"
}

e2e_probe() { "$E2E_PROBE" "$@"; }

# True when the panel's background shows colour R,G,B at spots that no item ever covers
# (the cue-ball picture and the object-ball half move with the aim between x 110 and 345).
# A test whose training texts cover some of them names its own spots in E2E_PANEL_SPOTS.
E2E_PANEL_SPOTS=("2 2" "100 75" "455 5" "455 75" "700 40" "640 70" "760 75")
e2e_panel_is() {
    local shot=$1 colour=$2 x y x_y
    for x_y in "${E2E_PANEL_SPOTS[@]}"; do
        read -r x y <<<"$x_y"
        e2e_probe "$shot" is "$x" "$y" "$colour" 0 >/dev/null || return 1
    done
}

# Takes a screenshot and tells whether the panel shows colour R,G,B; the screenshot's path
# is left in E2E_LAST_SHOT.
e2e_panel_shows() {
    e2e_new_shot || return 1
    e2e_panel_is "$E2E_LAST_SHOT" "$1"
}

# Moves the pointer to window point (X, Y), whole pixels, and waits until it is there. xdotool's
# --sync waits for a motion, and when the pointer already rests there none comes: it then waits
# out its own time limit (about 15 s), so a second click on the same spot is not moved at all.
e2e_move_pointer() {
    local sx=$((E2E_WIN_X + $1)) sy=$((E2E_WIN_Y + $2)) loc
    loc=$(xdotool getmouselocation --shell)
    if [ "$(sed -n 's/^X=//p' <<<"$loc")" = "$sx" ] && [ "$(sed -n 's/^Y=//p' <<<"$loc")" = "$sy" ]; then
        return 0
    fi
    xdotool mousemove --sync "$sx" "$sy"
}

# Presses and releases the left button at panel or table coordinates.
e2e_click_window() {
    local x y
    x=$(printf '%.0f' "$1")
    y=$(printf '%.0f' "$2")
    e2e_move_pointer "$x" "$y"
    xdotool click 1
}
e2e_click_panel() { e2e_click_window "$1" "$2"; }

# Window y of a table y.
e2e_ty() { awk -v y="$1" -v h=$E2E_PANEL_HEIGHT 'BEGIN { printf "%.2f", y + h }'; }
e2e_click_table() { e2e_click_window "$1" "$(e2e_ty "$2")"; }

# The square of half-size HALF around the window point (X, Y), as "X0 Y0 X1 Y1".
e2e_square() { awk -v x="$1" -v y="$2" -v h="$3" 'BEGIN { print x - h, y - h, x + h, y + h }'; }

# Number of pixels of colour R,G,B within TOL in the square of half-size HALF around the
# window point (X, Y).
e2e_count_around() {
    local shot=$1 x=$2 y=$3 half=$4 colour=$5 tol=$6 box
    read -r -a box <<<"$(e2e_square "$x" "$y" "$half")"
    e2e_probe "$shot" count "${box[@]}" "$colour" "$tol"
}

# Fails unless A >= B (integers), naming the check.
e2e_expect_ge() {
    [ "$1" -ge "$2" ] || e2e_fail "$3: got $1, expected at least $2"
    e2e_log "ok: $3 ($1 >= $2)"
}
e2e_expect_le() {
    [ "$1" -le "$2" ] || e2e_fail "$3: got $1, expected at most $2"
    e2e_log "ok: $3 ($1 <= $2)"
}

# Closes the game. With no window manager there is no close button to press; SDL turns
# SIGTERM into the same quit request. Fails if the game has not ended within 10 s, and
# returns its exit status.
e2e_close_game() {
    local i
    kill -TERM "$E2E_GAME_PID"
    for i in $(seq 100); do
        kill -0 "$E2E_GAME_PID" 2>/dev/null || break
        sleep 0.1
    done
    kill -0 "$E2E_GAME_PID" 2>/dev/null && e2e_fail "the game did not end on SIGTERM"
    local status=0
    wait "$E2E_GAME_PID" || status=$?
    E2E_GAME_PID=""
    return "$status"
}

# Starts Xvfb with a screen of SIZE (WxHxDEPTH) on the first free display from 120 up and
# exports DISPLAY; e2e_start_xvfb takes a 1024x768 screen, a window zoomed larger a larger one.
e2e_start_xvfb_sized() {
    local size=$1 n log ready
    for n in $(seq 120 199); do
        [ -e "/tmp/.X$n-lock" ] || [ -e "/tmp/.X11-unix/X$n" ] && continue
        log="$E2E_TMP/xvfb.$n.log"
        Xvfb ":$n" -screen 0 "$size" -nolisten tcp -noreset >"$log" 2>&1 &
        E2E_XVFB_PID=$!
        ready=0
        for _ in $(seq 100); do
            # Another test may have taken the number a moment before us: our Xvfb then
            # ends, and the display that answers must be the one whose lock holds our pid.
            kill -0 "$E2E_XVFB_PID" 2>/dev/null || break
            if [ "$(tr -d ' \n' 2>/dev/null <"/tmp/.X$n-lock")" = "$E2E_XVFB_PID" ] &&
                DISPLAY=":$n" xdotool getdisplaygeometry >/dev/null 2>&1; then
                ready=1
                break
            fi
            sleep 0.1
        done
        if [ "$ready" -eq 1 ]; then
            export DISPLAY=":$n"
            e2e_log "Xvfb on $DISPLAY, screen $size"
            return 0
        fi
        e2e_stop_pid "$E2E_XVFB_PID"
        E2E_XVFB_PID=""
    done
    e2e_fail "no free X display between :120 and :199"
}

# Presses a key (as xdotool names it, e.g. F1, ctrl+plus) in the game's window. With no window
# manager the window has the keyboard only once it is given the focus.
e2e_key() {
    xdotool windowfocus --sync "$E2E_WID"
    xdotool key --clearmodifiers "$1"
}
