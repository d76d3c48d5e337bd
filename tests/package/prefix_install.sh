#!/usr/bin/env bash
# `cmake --install BUILD --prefix DIR` lays out under DIR the same files the package
# holds under /usr, and the launcher finds its data there: without the click sound it
# names the sound in DIR's data folder.
# Arguments: VERSION DEB_DIR BUILD_DIR
# shellcheck source=common.sh
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
build=${PKG_ARGS[0]}
prefix=$PKG_TMP/prefix

cmake --install "$build" --prefix "$prefix" >"$PKG_TMP/install.log" 2>&1 ||
    pkg_fail "cmake --install failed: $(cat "$PKG_TMP/install.log")"
installed=$(cd "$prefix" && find . ! -type d | sed 's|^\./||' | sort)
packaged=$(dpkg-deb --contents "$PKG_DEB" | awk '$1 !~ /^d/ { print $6 }' | sed 's|^\./usr/||' | sort)
[ "$installed" = "$packaged" ] ||
    pkg_fail "the installed tree differs from the package's (< installed, > packaged):
$(diff <(echo "$installed") <(echo "$packaged") | grep '^[<>]')"
pkg_log "ok: the same $(wc -l <<<"$installed") files under the prefix as under /usr in the package"

data=$(realpath "$prefix/share/games/biljart")
rm "$data/ballhit7.wav"
status=0
(cd "$PKG_TMP" && exec env -u DISPLAY -u WAYLAND_DISPLAY SDL_AUDIODRIVER=dummy \
    timeout -s KILL 10 "$prefix/games/biljart" 2>"$PKG_TMP/err") || status=$?
[ "$status" -eq 1 ] || pkg_fail "the launcher without the sound: status $status, expected 1"
grep -qF "$data" "$PKG_TMP/err" || pkg_fail "the launcher did not start the game in $data: $(cat "$PKG_TMP/err")"
pkg_log "ok: the launcher under the prefix starts the game in $data"
