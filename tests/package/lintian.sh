#!/usr/bin/env bash
# lintian on the package: no error, and no warning beyond those left on purpose.
# Arguments: VERSION DEB_DIR
# shellcheck source=common.sh
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

# Warnings left on purpose, each for its reason:
#   package-section-games-but-has-usr-bin: biljart-sim is a command-line tool for
#     analysing positions in scripts, not a game, so it sits in /usr/bin.
allowed=(package-section-games-but-has-usr-bin)

# Only lintian failing to run fails here; the tags are judged below.
lintian --fail-on none "$PKG_DEB" >"$PKG_TMP/lintian.out" 2>"$PKG_TMP/lintian.err" ||
    pkg_fail "lintian did not run: $(cat "$PKG_TMP/lintian.err")"
cat "$PKG_TMP/lintian.out" >&2

bad=()
while read -r kind tag; do
    case $kind in
    E) bad+=("error $tag") ;;
    W) [[ " ${allowed[*]} " == *" $tag "* ]] || bad+=("warning $tag") ;;
    esac
done < <(sed -nE 's/^([EW]): biljart[^:]*: ([^ ]+).*/\1 \2/p' "$PKG_TMP/lintian.out")
[ ${#bad[@]} -eq 0 ] || pkg_fail "lintian: ${bad[*]}"
pkg_log "ok: no lintian error, no warning beyond: ${allowed[*]}"
