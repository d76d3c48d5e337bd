#!/usr/bin/env bash
# Builds the .deb from the build folder with cpack into a folder of its own, so that
# nothing lands in the source tree or on a package someone made with `make package`,
# and checks its name and control fields. The dependencies must be those of the
# binaries: every shared library the three programs load comes from a package that
# the .deb depends on.
# Arguments: VERSION DEB_DIR BUILD_DIR
# shellcheck source=common.sh
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
build=${PKG_ARGS[0]}
deb_dir=$(dirname "$PKG_DEB")

rm -rf "$deb_dir"
cpack --config "$build/CPackConfig.cmake" -B "$deb_dir" >"$PKG_TMP/cpack.log" 2>&1 ||
    pkg_fail "cpack failed: $(cat "$PKG_TMP/cpack.log")"
made=$(find "$deb_dir" -maxdepth 1 -name '*.deb')
[ "$made" = "$PKG_DEB" ] || pkg_fail "expected the one package $PKG_DEB, cpack made: ${made:-nothing}"
pkg_log "ok: built $(basename "$PKG_DEB")"

field() { dpkg-deb -f "$PKG_DEB" "$1"; }
expect_field() {
    [ "$(field "$1")" = "$2" ] || pkg_fail "control field $1 is \"$(field "$1")\", expected \"$2\""
}
expect_field Package biljart
expect_field Version "$PKG_VERSION"
expect_field Architecture "$(dpkg --print-architecture)"
expect_field Section games
pkg_log "ok: control fields"

depends=$(field Depends)
# The package names in Depends, one a line (alternatives too, versions dropped).
depends_names=$(sed 's/([^)]*)//g; s/|/,/g' <<<"$depends" | tr ',' '\n' | awk 'NF { print $1 }')
multiarch=$(dpkg-architecture -qDEB_HOST_MULTIARCH)
root=$(pkg_unpack)
checked=0
for program in usr/lib/games/biljart/biljart usr/bin/biljart-sim usr/lib/biljart/biljart-sim-draw; do
    [ -x "$root/$program" ] || pkg_fail "no program $program in the package"
    for lib in $(objdump -p "$root/$program" | awk '$1 == "NEEDED" { print $2 }'); do
        owners=$(dpkg -S "*/$multiarch/$lib" 2>/dev/null | cut -d: -f1 | sort -u) ||
            pkg_fail "no installed package holds $lib, which $program needs"
        found=0
        for owner in $owners; do
            grep -Fxq "$owner" <<<"$depends_names" && found=1
        done
        [ "$found" -eq 1 ] || pkg_fail "$program needs $lib from $owners, but Depends is: $depends"
        checked=$((checked + 1))
    done
done
[ "$checked" -gt 0 ] || pkg_fail "found no shared libraries in the programs"
pkg_log "ok: Depends covers the $checked libraries the programs load: $depends"
