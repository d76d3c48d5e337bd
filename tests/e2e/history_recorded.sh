#!/usr/bin/env bash
# The training history on a real display, with HOME and XDG_DATA_HOME in the test's folder:
# training mode on (O), the first drill chosen (F2, Enter), three shots played with presses on
# the cue-ball picture; G shows the progress overlay and a key closes it; the window closed,
# biljart-sim history --json lists exactly those three shots of that drill, each a job that the
# tool plays to where the window left the balls. Nothing is written into HOME.
# shellcheck source=lib.sh
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
e2e_time_limit 170

# The game's folder holds the drills too, as the installed data folder does.
E2E_DRILLS=1
# The panel's colour at spots that training mode's board (x 346 to 468) leaves free.
E2E_PANEL_SPOTS=("2 2" "100 75" "700 40" "640 70" "760 75")

e2e_start_xvfb
e2e_start_game SDL_AUDIODRIVER=dummy
db=$E2E_DATA/biljart/geschiedenis.sqlite3
[ -f "$db" ] || e2e_fail "no history at $db"
e2e_key o
e2e_key F2
e2e_key Return
for n in 1 2 3; do
    e2e_click_panel 227 40
    e2e_wait_for "shot $n to start" 10 e2e_panel_shows "$RED"
    e2e_wait_for "shot $n to end" 60 e2e_panel_shows "$BLUE"
    e2e_log "ok: shot $n played"
    sleep 2 # the drill's position comes back
done
# The overlay's dark ground over the middle of the table, and gone after a key.
readonly GROUND=16,24,72
# (Called in a command substitution: a screenshot of its own, not a numbered one.)
ground_at_centre() {
    e2e_screenshot "$E2E_TMP/overlay.png"
    e2e_count_around "$E2E_TMP/overlay.png" 383 290 20 "$GROUND" 0
}
e2e_key g
e2e_wait_for "the progress overlay" 10 test "$(ground_at_centre)" -gt 100
# E2E_PROGRESS_PICTURE=FILE keeps the picture (docs/progress.png is one).
[ -z "${E2E_PROGRESS_PICTURE:-}" ] || cp "$E2E_TMP/overlay.png" "$E2E_PROGRESS_PICTURE"
e2e_log "ok: G shows the progress overlay"
e2e_key space
e2e_wait_for "the overlay to close" 10 test "$(ground_at_centre)" -lt 10
e2e_log "ok: a key closes it"
status=0
e2e_close_game || status=$?
[ "$status" -eq 0 ] || e2e_fail "the game ended with status $status"
[ ! -s "$E2E_TMP/game.err" ] || e2e_fail "the game said: $(cat "$E2E_TMP/game.err")"
[ -z "$(ls -A "$E2E_HOME")" ] || e2e_fail "something was written into HOME: $(ls -A "$E2E_HOME")"

export_json=$(XDG_DATA_HOME=$E2E_DATA HOME=$E2E_HOME "$E2E_SIM" history --json) ||
    e2e_fail "biljart-sim history --json failed: $export_json"
count=$(python3 -c 'import json, sys; print(len(json.load(sys.stdin)))' <<<"$export_json")
[ "$count" -eq 3 ] || e2e_fail "expected 3 shots in the history, found $count: $export_json"
e2e_log "ok: the history holds the 3 shots"
# Each shot's job, played by the tool, leaves the balls where the window's shot left them.
printf '%s\n' "$export_json" >"$E2E_TMP/history.json"
python3 - "$E2E_SIM" "$E2E_TMP/history.json" <<'PY' || e2e_fail "an exported shot did not play again the same"
import json, subprocess, sys
shots = json.load(open(sys.argv[2]))
jobs = "".join(json.dumps(s["job"]) + "\n" for s in shots)
answers = subprocess.run([sys.argv[1], "batch"], input=jobs, capture_output=True, text=True, check=True).stdout.splitlines()
for s, line in zip(shots, answers):
    a = json.loads(line)
    after = a["yellow"] + a["white"] + a["red"]
    assert after == s["after"], (after, s["after"])
    assert a["driebander"] == s["point"]
    assert s["session"] == shots[0]["session"] and s["stray"] is None
    assert s["drill"] is not None and s["drill"] == shots[0]["drill"], s["drill"]
PY
e2e_log "ok: every exported shot plays again to the same balls"
text=$("$E2E_SIM" history --db "$db")
[[ "$text" == *"sessions: 1"* ]] || e2e_fail "biljart-sim history --db: $text"
e2e_log "PASS"
