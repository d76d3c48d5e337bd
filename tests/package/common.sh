# shellcheck shell=bash disable=SC2034  # the variables are for the scripts that source this
# Shared by the package tests that need no display. A script sources this with
#   VERSION DEB_DIR [more arguments]
# and finds the package in PKG_DEB, a fresh temporary folder in PKG_TMP (removed at
# exit) and its own further arguments in PKG_ARGS.
set -euo pipefail

PKG_NAME=$(basename "$0" .sh)
PKG_VERSION=$1
PKG_DEB=$2/biljart_${PKG_VERSION}_$(dpkg --print-architecture).deb
PKG_ARGS=("${@:3}")
PKG_TMP=$(mktemp -d "${TMPDIR:-/tmp}/biljart-package-$PKG_NAME.XXXXXX")
trap 'rm -rf "$PKG_TMP"' EXIT

pkg_log() { echo "[$PKG_NAME] $*" >&2; }
pkg_fail() {
    echo "FAIL [$PKG_NAME]: $*" >&2
    exit 1
}

# Unpacks the package into a new folder under PKG_TMP and prints that folder.
pkg_unpack() {
    local root
    root=$(mktemp -d "$PKG_TMP/root.XXXXXX")
    dpkg-deb -x "$PKG_DEB" "$root"
    echo "$root"
}

[ "$PKG_NAME" = build_deb ] || [ -f "$PKG_DEB" ] || pkg_fail "no package $PKG_DEB"
