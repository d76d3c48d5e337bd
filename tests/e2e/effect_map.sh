#!/usr/bin/env bash
# The tip map: from the start position the Hint button sets up the shot that the shot finder
# finds; Effect then draws the tip map of that setting over the cue-ball picture, which has
# moved with the aim. Every dot is checked against the simulation's own tip map: a red dot
# where a tip scores three cushions, a black dot where it scores a carom, nothing elsewhere.
# shellcheck source=lib.sh
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
e2e_time_limit 140

readonly START_POS=208.7,208.7,208.7,254.7,550.1,208.7

# The shot the finder sets up from the start (tip x, tip y, flag, speed, aim); the flag is
# the negation of the found object ball's target flag, so false means red.
hint=$("$E2E_SIM" hint --pos "$START_POS")
[[ "$hint" =~ \"hint\":\[([-0-9.e]+),([-0-9.e]+),(true|false),([-0-9.e]+),([-0-9.e]+)\] ]] ||
    e2e_fail "unexpected answer of the shot finder: $hint"
flag=${BASH_REMATCH[3]} speed=${BASH_REMATCH[4]} aim=${BASH_REMATCH[5]}
target=$([ "$flag" = false ] && echo red || echo yellow)
e2e_log "the shot finder sets up: target $target, aim $aim, speed $speed"
awk -v s="$speed" 'BEGIN { exit !(s < 0.95) }' || e2e_fail "speed $speed leaves the speed marker in place"

codes=$("$E2E_SIM" tipmap --pos "$START_POS" --target "$target" --aim "$aim" --speed "$speed")
codes=${codes#*\[}
codes=${codes%%\]*}
read -r -a code <<<"${codes//,/ }"
[ "${#code[@]}" -eq 163 ] || e2e_fail "tip map of ${#code[@]} codes, expected 163"
three_cushion=$(printf '%s\n' "${code[@]}" | grep -c '^2$' || true)
carom=$(printf '%s\n' "${code[@]}" | grep -c '^1$' || true)
e2e_log "the simulation's tip map: $three_cushion three-cushion tips, $carom carom tips"
e2e_expect_ge "$three_cushion" 1 "three-cushion tips in the simulation's tip map"

# The tip grid, in map order: multiples of 4 from -28 to 24 within a radius of sqrt(832),
# by x, then y. The cue-ball picture's centre follows the aim dot 1.42 times as far; a dot's
# pixel centre is the floor of the picture's centre plus the tip offset.
read -r cx cy <<<"$(awk -v a="$aim" 'BEGIN { printf "%.2f 40", 227 + 1.42 * (a - 46.5) }')"
read -r -a points <<<"$(awk -v cx="$cx" -v cy="$cy" 'BEGIN {
    for (x = -28; x <= 24; x += 4) for (y = -28; y <= 24; y += 4)
        if (x * x + y * y <= 832) printf "%d %d ", int(cx + x), int(cy + y) }')"
[ "${#points[@]}" -eq $((2 * 163)) ] || e2e_fail "tip grid of $((${#points[@]} / 2)) points"

e2e_start_xvfb
e2e_start_game SDL_AUDIODRIVER=dummy

# The speed marker (red, 5 px wide) stands at x = speed * 83.42 - 8.43 after the Hint,
# no longer at its full-speed place from x = 75.
marker_moved() {
    e2e_panel_shows "$BLUE" || return 1
    local left
    left=$(awk -v s="$speed" 'BEGIN { printf "%d", s * 83.42 - 8.43 }')
    [ "$(e2e_probe "$E2E_LAST_SHOT" count $((left - 1)) 54 $((left + 6)) 72 "$RED" 0)" -ge 20 ] &&
        [ "$(e2e_probe "$E2E_LAST_SHOT" count 73 54 83 72 "$RED" 0)" -eq 0 ]
}
e2e_click_panel 503 49
e2e_wait_for "the Hint search to set speed $speed" 60 marker_moved
before=$E2E_LAST_SHOT
e2e_log "ok: Hint done"

read -r -a box <<<"$(e2e_square "$cx" "$cy" 30)"
e2e_expect_le "$(e2e_probe "$before" count "${box[@]}" "$RED" 30)" 0 "red pixels over the cue-ball picture before Effect"

tip_map_drawn() {
    e2e_panel_shows "$BLUE" || return 1
    [ "$(e2e_probe "$E2E_LAST_SHOT" count "${box[@]}" "$RED" 30)" -gt 0 ]
}
e2e_click_panel 573 11
e2e_wait_for "red tip-map dots around ($cx, $cy)" 60 tip_map_drawn
map=$E2E_LAST_SHOT

# Each grid point: red fill for code 2, black fill for code 1, untouched for code 0.
mapfile -t now < <(e2e_probe "$map" rgb "${points[@]}")
mapfile -t was < <(e2e_probe "$before" rgb "${points[@]}")
[ "${#now[@]}" -eq 163 ] || e2e_fail "could not read the tip-map pixels"
[ "${#was[@]}" -eq 163 ] || e2e_fail "could not read the pixels before the tip map"
wrong=0
red_dots=0
for i in "${!code[@]}"; do
    case ${code[$i]} in
        2) want="$RED" ;;
        1) want="$BLACK" ;;
        *) want=${was[$i]} ;;
    esac
    if awk -v a="${now[$i]}" -v b="$want" 'BEGIN { split(a, p, /[ ,]/); split(b, q, /[ ,]/);
            for (k = 1; k <= 3; k++) if ((p[k] - q[k]) ^ 2 > 900) exit 1 }'; then
        [ "${code[$i]}" != 2 ] || red_dots=$((red_dots + 1))
    else
        wrong=$((wrong + 1))
        e2e_log "tip $i at (${points[2 * i]}, ${points[2 * i + 1]}): code ${code[$i]}, shows ${now[$i]}, expected $want"
    fi
done
e2e_expect_le "$wrong" 0 "tip-map dots that differ from the simulation's map"
e2e_expect_ge "$red_dots" 1 "red dots within 30 px of the cue-ball picture's centre ($cx, $cy)"

# No red anywhere else on the panel but the speed marker.
n=$(e2e_probe "$map" count 0 0 765 79 "$RED" 30)
inside=$(e2e_probe "$map" count "${box[@]}" "$RED" 30)
marker=$(e2e_probe "$map" count 0 54 100 72 "$RED" 30)
[ "$n" -eq $((inside + marker)) ] || e2e_fail "red pixels on the panel away from the cue-ball picture"
e2e_log "PASS"
