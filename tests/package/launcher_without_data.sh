#!/usr/bin/env bash
# The launcher of the unpacked package when the game's data folder is missing: one line on
# standard error that says so and names the folder, exit status 1, and no game started
# elsewhere (in the caller's folder, say, where a click sound may well lie). In the unpacked
# root the game is replaced by a stand-in that records the folder it was started in, so that
# any start shows, whatever the real game would then do.
# Arguments: VERSION DEB_DIR
# shellcheck source=common.sh
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
root=$(pkg_unpack)
launcher=$root/usr/games/biljart
data=$(realpath "$root/usr/share/games/biljart")
started=$PKG_TMP/started

cat >"$root/usr/lib/games/biljart/biljart" <<STANDIN
#!/bin/sh
pwd -P >"$started"
STANDIN
caller=$(mktemp -d "$PKG_TMP/caller.XXXXXX")
cp "$data/ballhit7.wav" "$caller/"

# With its data folder the launcher starts the stand-in there: a start is seen.
(cd "$caller" && exec "$launcher") || pkg_fail "the launcher with its data folder ended with status $?"
[ "$(cat "$started" 2>/dev/null)" = "$data" ] ||
    pkg_fail "the stand-in was not started in $data: $(cat "$started" 2>/dev/null || echo never)"
rm "$started"
pkg_log "ok: with its data folder the launcher starts the game in it"

rm -r "$data"
status=0
(cd "$caller" && exec "$launcher" >"$PKG_TMP/out" 2>"$PKG_TMP/err") || status=$?
err=$(cat "$PKG_TMP/err")
[ ! -e "$started" ] || pkg_fail "without its data folder the game was started in $(cat "$started")"
[ "$status" -eq 1 ] || pkg_fail "without its data folder: exit status $status, expected 1 ($err)"
[ ! -s "$PKG_TMP/out" ] || pkg_fail "wrote to standard output: $(cat "$PKG_TMP/out")"
[ "$(wc -l <"$PKG_TMP/err")" -eq 1 ] || pkg_fail "expected one line on standard error: $err"
[[ "$err" == *"data folder"*/share/games/biljart ]] ||
    pkg_fail "the line does not say that the data folder share/games/biljart is missing: $err"
pkg_log "ok: without its data folder: status 1, no game started, one line: $err"
