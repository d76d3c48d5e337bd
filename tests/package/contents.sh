#!/usr/bin/env bash
# What the package holds: exactly the game's files with their modes, and each of them
# what it should be: icons of their sizes, a desktop entry that names the launcher and
# the icon, metainfo and changelog at the package's version, manual pages that render
# cleanly (biljart-sim's from its --help), and a copyright file with the license.
# Arguments: VERSION DEB_DIR LICENSE
# shellcheck source=common.sh
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
license=${PKG_ARGS[0]}
root=$(pkg_unpack)

# The desktop entry is named after the AppStream ID, and so is the metainfo file.
shopt -s nullglob
entries=("$root"/usr/share/applications/*.desktop)
[ ${#entries[@]} -eq 1 ] || pkg_fail "expected one desktop entry, found ${#entries[@]}"
id=$(basename "${entries[0]}" .desktop)

icons=""
for n in 48 64 128 256; do
    icons+="-rw-r--r-- root/root ./usr/share/icons/hicolor/${n}x$n/apps/biljart.png"$'\n'
done
expected=$(sort <<LIST
-rwxr-xr-x root/root ./usr/bin/biljart-sim
-rwxr-xr-x root/root ./usr/games/biljart
-rwxr-xr-x root/root ./usr/lib/biljart/biljart-sim-draw
-rwxr-xr-x root/root ./usr/lib/games/biljart/biljart
-rw-r--r-- root/root ./usr/share/applications/$id.desktop
-rw-r--r-- root/root ./usr/share/doc/biljart/changelog.gz
-rw-r--r-- root/root ./usr/share/doc/biljart/copyright
-rw-r--r-- root/root ./usr/share/games/biljart/ballhit7.wav
-rw-r--r-- root/root ./usr/share/games/biljart/oefeningen.json
-rw-r--r-- root/root ./usr/share/locale/en/LC_MESSAGES/biljart.mo
${icons}-rw-r--r-- root/root ./usr/share/man/man1/biljart-sim.1.gz
-rw-r--r-- root/root ./usr/share/man/man6/biljart.6.gz
-rw-r--r-- root/root ./usr/share/metainfo/$id.metainfo.xml
LIST
)
actual=$(dpkg-deb --contents "$PKG_DEB" | awk '$1 !~ /^d/ { print $1, $2, $6 }' | sort)
[ "$actual" = "$expected" ] ||
    pkg_fail "the package's files differ (< expected, > in the package):
$(diff <(echo "$expected") <(echo "$actual") | grep '^[<>]')"
pkg_log "ok: the package holds exactly the $(wc -l <<<"$expected") expected files"

for n in 48 64 128 256; do
    kind=$(file -b "$root/usr/share/icons/hicolor/${n}x$n/apps/biljart.png")
    [[ "$kind" == "PNG image data, $n x $n,"* ]] || pkg_fail "the ${n}x$n icon is: $kind"
done
pkg_log "ok: icons are PNGs of 48, 64, 128 and 256 px"

# The catalogue is gettext's, for English.
kind=$(file -b "$root/usr/share/locale/en/LC_MESSAGES/biljart.mo")
[[ "$kind" == "GNU message catalog"* ]] || pkg_fail "the English catalogue is: $kind"
msgunfmt "$root/usr/share/locale/en/LC_MESSAGES/biljart.mo" | grep -qx 'msgstr "speed %s"' ||
    pkg_fail "the English catalogue does not translate the stroke's strength"
pkg_log "ok: the English catalogue"

# Desktop entry: its command is the launcher, its icon the one installed.
entry=${entries[0]}
command=$(sed -n 's/^Exec=\([^ ]*\).*/\1/p' "$entry")
if [ -z "$command" ] || [ ! -x "$root/usr/games/$command" ]; then
    pkg_fail "Exec=$command is not the launcher in /usr/games"
fi
icon=$(sed -n 's/^Icon=//p' "$entry")
[ -f "$root/usr/share/icons/hicolor/48x48/apps/$icon.png" ] || pkg_fail "Icon=$icon is not installed"
grep -qx 'Categories=Game;SportsGame;' "$entry" || pkg_fail "the entry's categories: $(grep Categories "$entry")"
pkg_log "ok: desktop entry starts /usr/games/$command with icon $icon"

# Metainfo and changelog name this version as their newest.
meta=$root/usr/share/metainfo/$id.metainfo.xml
grep -q "<id>$id</id>" "$meta" || pkg_fail "the metainfo's id is not $id"
grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$meta" ||
    pkg_fail "the metainfo does not launch $id.desktop"
grep -Eq '<image>https://[^<]+/screenshot\.png</image>' "$meta" || pkg_fail "the metainfo has no screenshot"
release=$(grep -o '<release version="[^"]*"' "$meta" | head -1 | cut -d'"' -f2)
[ "$release" = "$PKG_VERSION" ] || pkg_fail "the metainfo's newest release is $release, not $PKG_VERSION"
zcat "$root/usr/share/doc/biljart/changelog.gz" >"$PKG_TMP/changelog"
entry_version=$(dpkg-parsechangelog -l "$PKG_TMP/changelog" -S Version)
[ "$entry_version" = "$PKG_VERSION" ] ||
    pkg_fail "the changelog's newest entry is $entry_version, not $PKG_VERSION"
pkg_log "ok: metainfo and changelog at version $PKG_VERSION"

# Manual pages render without a warning; biljart-sim's lists every subcommand of its --help.
render() {
    local out
    out=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l -Tutf8 "$1" 2>"$PKG_TMP/man.err") ||
        pkg_fail "man cannot render $1: $(cat "$PKG_TMP/man.err")"
    [ ! -s "$PKG_TMP/man.err" ] || pkg_fail "man warns on $1: $(cat "$PKG_TMP/man.err")"
    col -bx <<<"$out"  # without the overstrikes for bold and underline
}
game_page=$(render "$root/usr/share/man/man6/biljart.6.gz")
grep -q 'biljart - three-cushion carom billiards training game' <<<"$game_page" ||
    pkg_fail "biljart(6) has no NAME line"
grep -q "/usr/share/games/biljart/ballhit7.wav" <<<"$game_page" || pkg_fail "biljart(6) does not name the sound"
sim_page=$(render "$root/usr/share/man/man1/biljart-sim.1.gz")
grep -q "biljart-sim $PKG_VERSION" <<<"$sim_page" || pkg_fail "biljart-sim(1) is not of version $PKG_VERSION"
subcommands=$("$root/usr/bin/biljart-sim" --help | awk '/^Subcommands:/ { on = 1; next } on && NF { print $1 }')
[ -n "$subcommands" ] || pkg_fail "biljart-sim --help lists no subcommands"
for sub in $subcommands; do
    grep -Eq "^ +$sub( |$)" <<<"$sim_page" || pkg_fail "biljart-sim(1) does not list the subcommand $sub"
done
pkg_log "ok: manual pages render; biljart-sim(1) lists $(tr '\n' ' ' <<<"$subcommands")"

# Copyright: the machine-readable format, the holder and year of LICENSE, and its text.
copyright=$root/usr/share/doc/biljart/copyright
head -1 "$copyright" | grep -qx 'Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' ||
    pkg_fail "the copyright file is not in the machine-readable format"
holder=$(sed -n 's/^Copyright (c) //p' "$license")
grep -qx "Copyright: $holder" "$copyright" || pkg_fail "the copyright file does not name $holder"
grep -qx 'License: Expat' "$copyright" || pkg_fail "the copyright file does not name the license Expat (MIT)"
# The last paragraph is the stand-alone License one: its text one space in, "." for a blank line.
paragraph=$(awk 'BEGIN { RS = "" } { last = $0 } END { print last }' "$copyright")
[ "$(head -1 <<<"$paragraph")" = "License: Expat" ] || pkg_fail "the copyright file ends without the license text"
text=$(tail -n +2 <<<"$paragraph" | sed 's/^ //; s/^\.$//')
[ "$text" = "$(sed -n '/^Permission/,$p' "$license")" ] ||
    pkg_fail "the copyright file's license text differs from LICENSE"
pkg_log "ok: copyright file: $holder, Expat, text of LICENSE"
