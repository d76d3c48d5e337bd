#!/usr/bin/env bash
# The click sound, recorded by the disk audio driver (raw 44.1 kHz 16-bit stereo, written
# as it is played): silence until the cue ball is struck, a click when it meets red, and
# after the best-aim search (second Hint button) the louder burst of three full-volume plays.
# shellcheck source=lib.sh
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
e2e_time_limit 140

audio=$E2E_TMP/audio.raw
e2e_start_xvfb
e2e_start_game SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$audio"

size() { stat -c %s "$audio"; }
# SAMPLES NONZERO PEAK FIRST_NONZERO FULL_SCALE of a byte range of the recording.
audio_stats() { "$E2E_AUDIO_PROBE" "$audio" "$1" "$2"; }
has_audio() { [ -e "$audio" ] && [ "$(size)" -gt 0 ]; }
e2e_wait_for "the disk audio driver to write" 10 has_audio

# Sound after byte offset FROM: at least one non-zero sample, and (optional) a sample
# within 1% of full scale.
sound_after() {
    local from=$1 need_full=${2:-0} nonzero full
    read -r _ nonzero _ _ full <<<"$(audio_stats "$from" end)"
    [ "$nonzero" -gt 0 ] && [ "$full" -ge "$need_full" ]
}

press=$(size)
e2e_click_panel 227 40
e2e_wait_for "a click after the cue ball was struck" 10 sound_after "$press"
read -r samples nonzero _ <<<"$(audio_stats 0 "$press")"
e2e_log "before the press: $samples samples, $nonzero not silent"
[ "$samples" -gt 0 ] || e2e_fail "no audio recorded before the press"
e2e_expect_le "$nonzero" 0 "non-silent samples before the cue ball was struck"

e2e_wait_for "the shot to end" 40 e2e_panel_shows "$BLUE"
after_shot=$(size)
read -r samples nonzero ball_peak first full <<<"$(audio_stats "$press" "$after_shot")"
e2e_log "during the shot: $nonzero non-silent samples from byte $first, peak $ball_peak"
# The first contact, full ball at full speed, plays the click at full volume (its peak is
# about 0.89 of full scale).
e2e_expect_ge "$ball_peak" 20000 "peak of the ball clicks"

# Best-aim search: it ends with three plays at full volume at once, which together reach
# full scale, where one play of the click never goes.
e2e_click_panel 573 30
e2e_wait_for "the burst after the best-aim search" 60 sound_after "$after_shot" 10
read -r samples nonzero burst_peak first full <<<"$(audio_stats "$after_shot" end)"
e2e_log "after the search: peak $burst_peak, $full samples at full scale, from byte $first"
e2e_expect_ge "$burst_peak" 32440 "peak of the burst"
[ "$burst_peak" -gt "$ball_peak" ] || e2e_fail "the burst ($burst_peak) is not louder than the ball clicks ($ball_peak)"
e2e_log "PASS"
