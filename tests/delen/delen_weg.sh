#!/usr/bin/env bash
# Every part of the window comes out by removing its one line in training.cpp. For each part
# named: that line removed, the game built against the same window library, and then either a
# compiler's message that names what the part gave another (the tracks' drawing, which the units
# line numbers), or a short session under Xvfb: a shot, then the key of every part (T, R, P, M,
# Ctrl+plus, D, O, F2 and a drill, G, W, F1). A key whose part is there changes the window; the key
# of the part taken out changes nothing; the game never exits on its own and ends cleanly.
#
# Arguments: GAME BUILD_DIR PIXEL_PROBE AUDIO_PROBE SIM_TOOL TRAINING_CPP PART...
#   PART is one of: sporen herhaling voorbeeld marges zoom diamant oefenmodus oefeningen
#   melding voortgang wedstrijd hulp afmaken, or "geen" for the whole game.
# The variant is written to BUILD_DIR/tests/delen/training_zonder.cpp and built as the target
# biljart_zonder_deel (not part of the normal build).
# shellcheck source=../e2e/lib.sh
source "$(dirname "${BASH_SOURCE[0]}")/../e2e/lib.sh" "$1" "$2" "$3" "$4" "$5"
# A screenshot never waits on a window that has gone with its game.
e2e_screenshot() { timeout 10 import -window "$E2E_WID" "png:$1" 2>/dev/null; }
readonly TRAINING_CPP=$6
shift 6
readonly DELEN=("$@")
readonly VARIANT=$E2E_BUILD/tests/delen/training_zonder.cpp
readonly ZONDER=$E2E_BUILD/tests/delen/biljart_zonder_deel
e2e_time_limit $((60 + 240 * ${#DELEN[@]}))

# Each part's line in training.cpp, as a pattern.
declare -A REGEL=(
    [sporen]='voegToe<Sporen>' [herhaling]='voegToe<Herhaling>' [voorbeeld]='voegToe<Voorbeeld>'
    [marges]='voegToe<Marges>' [zoom]='voegToe<Zoom>' [diamant]='voegToe<DiamantWeergave>'
    [oefenmodus]='voegToe<Oefenbord>' [oefeningen]='voegToe<OefenLijst>'
    [melding]='voegToe<GeschiedenisMelding>' [voortgang]='voegToe<VoortgangOverzicht>'
    [wedstrijd]='voegToe<Wedstrijdleiding>' [hulp]='voegToe<Hulp>' [afmaken]='voegToe<Afmaken>'
)
# What another part's line names of it, where it gives a service: the compiler must say so.
declare -A NODIG=([sporen]="'sporen' was not declared")

# The regions whose pixels a part's key changes, as window boxes X0 Y0 X1 Y1.
readonly TAFEL="0 80 765 500"
readonly PANEEL_RECHTS="610 0 765 79"
readonly BORD="350 4 465 76"
readonly RAIL="0 481 765 500" # the bottom rail, where the history's note stands

# The game with no line of training.cpp, or without that part's: its build output in $E2E_TMP.
bouw() {
    local deel=$1
    mkdir -p "$(dirname "$VARIANT")"
    if [ "$deel" = geen ]; then
        cp "$TRAINING_CPP" "$VARIANT"
    else
        grep -q "${REGEL[$deel]}" "$TRAINING_CPP" || e2e_fail "no line of $deel in training.cpp"
        grep -v "${REGEL[$deel]}" "$TRAINING_CPP" >"$VARIANT"
    fi
    LC_ALL=C cmake --build "$E2E_BUILD" --target biljart_zonder_deel >"$E2E_TMP/bouw.$deel.log" 2>&1
}

heeft() { [ "$ZONDER_DEEL" != "$1" ]; }

# The game must never end by itself, nor say anything but that it has no history: checked before
# every screenshot, so that a game that does fails at once, with what it said.
gezegd() { grep -v 'no training history' "$E2E_TMP/game.err" || true; }
levend() {
    [ -z "$(gezegd)" ] || e2e_fail "without $ZONDER_DEEL the game said: $(gezegd)"
    # (A game that has ended but not yet been waited for still answers kill -0: its state tells.)
    case $(ps -o stat= -p "$E2E_GAME_PID" 2>/dev/null || true) in
        '' | Z*) e2e_fail "the game ended by itself without $ZONDER_DEEL" ;;
    esac
}
opname() {
    levend
    e2e_new_shot
}

# Pixels of a box that differ between two screenshots.
verschil() {
    local a=$1 b=$2 box
    read -r -a box <<<"$3"
    e2e_probe "$b" diff "$a" "${box[@]}" 8
}

# KEY pressed: with PART there, the box changes within a few seconds; without it, nothing changes.
# The screenshot after it is left in E2E_LAST_SHOT.
verandert() {
    local key=$1 deel=$2 box=$3 voor
    opname
    voor=$E2E_LAST_SHOT
    e2e_key "$key"
    if heeft "$deel"; then
        anders() { opname && [ "$(verschil "$voor" "$E2E_LAST_SHOT" "$box")" -ge 20 ]; }
        e2e_wait_for "$key to show $deel" 10 anders
        e2e_log "ok: $key shows $deel"
    else
        sleep 1
        opname
        e2e_expect_le "$(verschil "$voor" "$E2E_LAST_SHOT" "$box")" 0 "pixels $key changed without $deel"
    fi
}

ruststand() {
    levend
    e2e_panel_shows "$BLUE"
}
rollend() {
    levend
    e2e_panel_shows "$RED"
}

sessie() {
    local deel=$1
    ZONDER_DEEL=$deel
    E2E_GAME=$ZONDER
    # A history that cannot be opened: the note on the bottom rail says so for a moment.
    : >"$E2E_TMP/geen-map"
    E2E_DATA=$E2E_TMP/geen-map/data
    E2E_DRILLS=1
    e2e_start_game SDL_AUDIODRIVER=dummy
    local begin=$E2E_LAST_SHOT

    # A shot from the panel: the cue-ball picture's centre at the start. It rolls longer than
    # the history's note stays on the rail: the rail has changed since the start with the note.
    e2e_click_panel 227 40
    e2e_wait_for "the shot to start" 10 rollend
    e2e_wait_for "the balls to rest" 60 ruststand
    sleep 1
    opname
    if heeft melding; then
        e2e_expect_ge "$(verschil "$begin" "$E2E_LAST_SHOT" "$RAIL")" 40 "rail pixels of the history's note"
    else
        e2e_expect_le "$(verschil "$begin" "$E2E_LAST_SHOT" "$RAIL")" 0 "rail pixels without the history's note"
    fi
    verandert t sporen "$TAFEL"
    e2e_key t
    if heeft herhaling; then
        e2e_key r
        e2e_wait_for "the replay" 10 rollend
        e2e_wait_for "the replay's end" 60 ruststand
        e2e_log "ok: R replays"
    else
        e2e_key r
        sleep 1
        ruststand || e2e_fail "R did something without the replay"
    fi
    # The preview under the pointer resting on the cue-ball picture. The pointer rests there
    # since the first shot's click: it moves off and back, so the window hears where it is.
    xdotool mousemove --sync $((E2E_WIN_X + 220)) $((E2E_WIN_Y + 40))
    xdotool mousemove --sync $((E2E_WIN_X + 227)) $((E2E_WIN_Y + 40))
    verandert p voorbeeld "$TAFEL"
    e2e_key p
    xdotool mousemove --sync $((E2E_WIN_X + 700)) $((E2E_WIN_Y + 300))
    verandert m marges "$PANEEL_RECHTS"
    e2e_key m
    # Ctrl+plus: a larger window, or the same.
    local breed=$E2E_WIN_W
    e2e_key ctrl+plus
    sleep 1
    e2e_window_geometry
    if heeft zoom; then
        e2e_expect_ge "$E2E_WIN_W" $((breed + 100)) "window width after Ctrl+plus"
    else
        e2e_expect_le "$E2E_WIN_W" "$breed" "window width after Ctrl+plus without the zoom"
    fi
    e2e_key ctrl+minus
    sleep 1
    e2e_window_geometry
    verandert d diamant "$TAFEL"
    e2e_key d
    verandert o oefenmodus "$BORD"
    e2e_key o
    # F2 and Enter: the list, then the first drill's balls.
    verandert F2 oefeningen "$TAFEL"
    verandert Return oefeningen "$TAFEL"
    verandert g voortgang "$TAFEL"
    e2e_key Escape
    verandert w wedstrijd "$TAFEL"
    e2e_key Escape
    verandert F1 hulp "$TAFEL"
    e2e_key Escape

    levend
    local status=0
    e2e_close_game || status=$?
    [ "$status" -eq 0 ] || e2e_fail "the game ended with status $status"
    [ -z "$(gezegd)" ] || e2e_fail "without $ZONDER_DEEL the game said: $(gezegd)"
}

e2e_start_xvfb_sized 1600x1100x24
for deel in "${DELEN[@]}"; do
    e2e_log "--- without $deel"
    [ "$deel" = geen ] || [ -n "${REGEL[$deel]:-}" ] || e2e_fail "no such part: $deel"
    if ! bouw "$deel"; then
        verwacht=${NODIG[$deel]:-}
        [ -n "$verwacht" ] || e2e_fail "without $deel the game does not build: $(grep -m3 error "$E2E_TMP/bouw.$deel.log")"
        grep -q "$verwacht" "$E2E_TMP/bouw.$deel.log" ||
            e2e_fail "without $deel the build fails, but not naming it: $(grep -m3 error "$E2E_TMP/bouw.$deel.log")"
        e2e_log "ok: without $deel the game does not compile, and says: $(grep -m1 "$verwacht" "$E2E_TMP/bouw.$deel.log" | sed 's/.*error: //')"
        continue
    fi
    [ -n "${NODIG[$deel]:-}" ] && e2e_fail "without $deel the game built, though another part needs it"
    sessie "$deel"
    e2e_log "ok: without $deel the game plays and ends cleanly"
done
# The variant back to the whole game, so that a later build of it is the game.
cp "$TRAINING_CPP" "$VARIANT"
e2e_log "PASS"
