#!/usr/bin/env bash
# The desktop entry and the AppStream metainfo as the package installs them pass their
# validators; validate-tree also checks that the metainfo's desktop entry is there.
# Arguments: VERSION DEB_DIR
# shellcheck source=common.sh
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
root=$(pkg_unpack)

shopt -s nullglob
desktop=("$root"/usr/share/applications/*.desktop)
metainfo=("$root"/usr/share/metainfo/*.metainfo.xml)
[ ${#desktop[@]} -eq 1 ] || pkg_fail "expected one desktop entry, found ${#desktop[@]}"
[ ${#metainfo[@]} -eq 1 ] || pkg_fail "expected one metainfo file, found ${#metainfo[@]}"

# desktop-file-validate prints only problems, and exits 0 on some of them.
out=$(desktop-file-validate "${desktop[0]}" 2>&1) || pkg_fail "desktop-file-validate: $out"
[ -z "$out" ] || pkg_fail "desktop-file-validate: $out"
pkg_log "ok: desktop-file-validate $(basename "${desktop[0]}")"

out=$(appstreamcli validate --no-net "${metainfo[0]}" 2>&1) || pkg_fail "appstreamcli validate: $out"
pkg_log "ok: appstreamcli validate --no-net $(basename "${metainfo[0]}")"
out=$(appstreamcli validate-tree --no-net "$root" 2>&1) || pkg_fail "appstreamcli validate-tree: $out"
pkg_log "ok: appstreamcli validate-tree --no-net"

# The menu and the software centre show the name and the summary in English and in Dutch, and the
# metainfo names the gettext domain of the catalogues the package holds.
for key in Name GenericName Comment Keywords; do
    grep -Eq "^$key=.+" "${desktop[0]}" || pkg_fail "the desktop entry has no $key"
    grep -Eq "^$key\\[nl\\]=.+" "${desktop[0]}" || pkg_fail "the desktop entry has no $key[nl]"
done
for element in name summary; do
    grep -q "<$element>[^<]" "${metainfo[0]}" || pkg_fail "the metainfo has no <$element>"
    grep -q "<$element xml:lang=\"nl\">[^<]" "${metainfo[0]}" ||
        pkg_fail "the metainfo has no Dutch <$element>"
done
domain=$(sed -n 's|.*<translation type="gettext">\([^<]*\)</translation>.*|\1|p' "${metainfo[0]}")
[ -n "$domain" ] || pkg_fail "the metainfo names no gettext domain"
catalogues=("$root"/usr/share/locale/*/LC_MESSAGES/"$domain".mo)
[ ${#catalogues[@]} -ge 1 ] || pkg_fail "the package holds no catalogue of the domain $domain"
pkg_log "ok: English and Dutch names and summaries; the metainfo's domain $domain has ${#catalogues[@]} catalogue(s)"
