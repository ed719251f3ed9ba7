#!/usr/bin/env bash
# The checks a packager runs on the Debian package and its parts.
#
#   scripts/check-package.sh metadata DESKTOP-DATEI METAINFO-DATEI
#       desktop-file-validate and appstreamcli validate --no-net
#   scripts/check-package.sh manpages VARNAPLEX-CLI HANDBUCH-ORDNER
#       the manual pages render without warnings, and varnaplex-cli.6 shows
#       every command line that `varnaplex-cli --help` shows
#   scripts/check-package.sh deb PAKET.deb
#       the package's fields and files, the metadata inside it, lintian
#       without errors, and varnaplex-cli answering --help from the package
#   scripts/check-package.sh cpack BUILD-ORDNER
#       makes the package from the build folder in a temporary folder, then
#       checks it as `deb` does
#
# Exits with 0 when everything passes, 1 on a finding, 2 on a wrong call and
# 77 when none of the tools a check needs is installed.
set -euo pipefail

SKIPPED=77
failures=0
temporary=()
trap 'rm -rf "${temporary[@]}"' EXIT

# A temporary folder in REPLY that goes when the script ends.
new_temporary_folder() {
    REPLY=$(mktemp -d)
    temporary+=("$REPLY")
}

fail() {
    echo "FEHLER: $*" >&2
    failures=$((failures + 1))
}

have() {
    command -v "$1" >/dev/null 2>&1
}

usage() {
    sed -n '3,16p' "${BASH_SOURCE[0]}" | sed 's/^# \{0,1\}//' >&2
    exit 2
}

finish() {
    if [ "$failures" -gt 0 ]; then
        echo "$failures Befund(e)." >&2
        exit 1
    fi
    echo "Alles in Ordnung."
}

check_metadata() {
    local desktop="$1" metainfo="$2" ran=0
    [ -f "$desktop" ] || { fail "Desktop-Datei fehlt: $desktop"; return 0; }
    [ -f "$metainfo" ] || { fail "AppStream-Datei fehlt: $metainfo"; return 0; }
    if have desktop-file-validate; then
        ran=1
        echo "desktop-file-validate $(basename "$desktop")"
        # Hints are fine; warnings and errors are not.
        local findings
        findings=$(desktop-file-validate "$desktop" 2>&1 | grep -v ': hint: ' || true)
        [ -z "$findings" ] || fail "desktop-file-validate: $findings"
    else
        echo "desktop-file-validate fehlt (Debian-Paket desktop-file-utils): übersprungen."
    fi
    if have appstreamcli; then
        ran=1
        echo "appstreamcli validate --no-net $(basename "$metainfo")"
        appstreamcli validate --no-net "$metainfo" || fail "appstreamcli validate: $(basename "$metainfo")"
    else
        echo "appstreamcli fehlt (Debian-Paket appstream): übersprungen."
    fi
    # What software centres show: a German and an English summary and
    # description, and the age rating.
    grep -q '<summary>' "$metainfo" || fail "$(basename "$metainfo") ohne deutsche Zusammenfassung"
    grep -q '<summary xml:lang="en">' "$metainfo" || fail "$(basename "$metainfo") ohne englische Zusammenfassung"
    grep -q '<p>' "$metainfo" || fail "$(basename "$metainfo") ohne deutsche Beschreibung"
    grep -q '<p xml:lang="en">' "$metainfo" || fail "$(basename "$metainfo") ohne englische Beschreibung"
    grep -q '<content_rating type="oars-' "$metainfo" || fail "$(basename "$metainfo") ohne Altersfreigabe"
    # The software centre starts the program through the desktop entry
    # named after the AppStream id.
    local id
    id=$(sed -n 's:.*<id>\(.*\)</id>.*:\1:p' "$metainfo" | head -n 1)
    [ "$(basename "$desktop")" = "$id.desktop" ] || fail "Desktop-Datei $(basename "$desktop") passt nicht zur Kennung $id"
    grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$metainfo" \
        || fail "$(basename "$metainfo") startet nicht $id.desktop"
    return $((ran == 0 ? SKIPPED : 0))
}

# A manual page as plain text, one long line per paragraph or tag.
render_manual_page() {
    LC_ALL=C.UTF-8 MANWIDTH=400 man -E UTF-8 -l "$1" 2>/dev/null | col -b | tr -s ' '
}

check_manpages() {
    local cli="$1" dir="$2"
    have man || { echo "man fehlt (Debian-Paket man-db): übersprungen."; return $SKIPPED; }
    local page warnings
    for page in "$dir"/*.6 "$dir"/*.6.gz; do
        [ -f "$page" ] || continue
        echo "man --warnings $(basename "$page")"
        warnings=$(LC_ALL=C.UTF-8 man --warnings -E UTF-8 -l -Tutf8 -Z "$page" 2>&1 >/dev/null || true)
        [ -z "$warnings" ] || fail "$(basename "$page"): $warnings"
    done
    local cli_page="$dir/varnaplex-cli.6"
    [ -f "$cli_page" ] || cli_page="$cli_page.gz"
    [ -f "$cli_page" ] || { fail "varnaplex-cli.6 fehlt in $dir"; return 0; }
    local rendered help_lines line
    rendered=$(render_manual_page "$cli_page")
    # The help's command lines are its lines indented by exactly two blanks.
    help_lines=$("$cli" --help | grep '^  [^ ]' | sed 's/^ *//' | tr -s ' ')
    [ -n "$help_lines" ] || fail "varnaplex-cli --help zeigt keine Befehle"
    while IFS= read -r line; do
        [ -z "$line" ] && continue
        grep -qF -- "$line" <<<"$rendered" || fail "varnaplex-cli.6 fehlt der Befehl: $line"
    done <<<"$help_lines"
}

# Every file a user of the package relies on, below the package's root.
expected_files() {
    local id="$1"
    cat <<EOF
./usr/games/varnaplex
./usr/bin/varnaplex
./usr/bin/varnaplex-cli
./usr/share/applications/$id.desktop
./usr/share/icons/hicolor/scalable/apps/varnaplex.svg
./usr/share/metainfo/$id.metainfo.xml
./usr/share/man/man6/varnaplex.6.gz
./usr/share/man/man6/varnaplex-cli.6.gz
./usr/share/doc/varnaplex/copyright
./usr/share/doc/varnaplex/changelog.gz
EOF
}

check_deb() {
    local deb="$1"
    have dpkg-deb || { echo "dpkg-deb fehlt: übersprungen."; return $SKIPPED; }
    [ -f "$deb" ] || { fail "Paket fehlt: $deb"; return 0; }
    local name version arch
    name=$(dpkg-deb -f "$deb" Package)
    version=$(dpkg-deb -f "$deb" Version)
    arch=$(dpkg-deb -f "$deb" Architecture)
    echo "Paket $(basename "$deb"): $name $version $arch"
    [ "$(basename "$deb")" = "${name}_${version}_${arch}.deb" ] || fail "Dateiname passt nicht zu ${name}_${version}_${arch}.deb"
    [ "$name" = varnaplex ] || fail "Paketname $name statt varnaplex"
    [ "$(dpkg-deb -f "$deb" Section)" = games ] || fail "Abschnitt $(dpkg-deb -f "$deb" Section) statt games"
    [ -n "$(dpkg-deb -f "$deb" Maintainer)" ] || fail "kein Maintainer"

    # What the programs link (found by dpkg-shlibdeps) and what Qt loads at
    # run time: platform plugin, SVG icon engine, German translations, the
    # web engine's helper.
    local depends dependency
    depends=$(dpkg-deb -f "$deb" Depends)
    for dependency in libc6 libqt6core6 libqt6widgets6 libqt6webenginewidgets6 libqt6gui6 libqt6svg6 \
        qt6-translations-l10n libqt6webenginecore6-bin; do
        grep -qE "(^|, )$dependency( |,|$)" <<<"$depends" || fail "Depends ohne $dependency: $depends"
    done

    local description
    description=$(dpkg-deb -f "$deb" Description)
    grep -q 'players of the German KENO lottery' <<<"$description" || fail "Beschreibung ohne englischen Teil"
    grep -q 'Spieler der deutschen Lotterie KENO' <<<"$description" || fail "Beschreibung ohne deutschen Teil"

    # Removing the package must leave the players' data folders alone: no
    # maintainer scripts at all.
    local control
    control=$(dpkg-deb --ctrl-tarfile "$deb" | tar -t)
    local script
    for script in preinst postinst prerm postrm; do
        if grep -qE "(^|/)$script\$" <<<"$control"; then
            fail "Paket enthält das Skript $script"
        fi
    done

    local contents id file
    contents=$(dpkg-deb --fsys-tarfile "$deb" | tar -t)
    id=$(dpkg-deb --fsys-tarfile "$deb" | tar -xO --wildcards './usr/share/metainfo/*.metainfo.xml' 2>/dev/null \
        | sed -n 's:.*<id>\(.*\)</id>.*:\1:p' | head -n 1)
    [ -n "$id" ] || fail "keine AppStream-Datei mit Kennung unter usr/share/metainfo"
    while IFS= read -r file; do
        grep -qxF -- "$file" <<<"$contents" || fail "Paket enthält nicht $file"
    done < <(expected_files "$id")

    new_temporary_folder
    local unpacked="$REPLY"
    dpkg-deb -x "$deb" "$unpacked"
    local metadata_status=0
    check_metadata "$unpacked/usr/share/applications/$id.desktop" "$unpacked/usr/share/metainfo/$id.metainfo.xml" \
        || metadata_status=$?
    [ "$metadata_status" -eq 0 ] || [ "$metadata_status" -eq $SKIPPED ] || fail "Metadaten im Paket"
    check_manpages "$unpacked/usr/bin/varnaplex-cli" "$unpacked/usr/share/man/man6" || true
    [ "$(readlink -f "$unpacked/usr/bin/varnaplex")" = "$unpacked/usr/games/varnaplex" ] \
        || fail "usr/bin/varnaplex führt nicht zu usr/games/varnaplex"
    # The tool runs from the package's own copy (Qt and the C++ library come
    # from the system, as after installing).
    local help
    help=$("$unpacked/usr/bin/varnaplex-cli" --help) || fail "varnaplex-cli --help aus dem Paket endet mit einem Fehler"
    [[ "$help" == varnaplex-cli* ]] || fail "varnaplex-cli --help aus dem Paket antwortet nicht"

    if have lintian; then
        echo "lintian $(basename "$deb")"
        local report
        report=$(lintian --tag-display-limit 0 --allow-root "$deb" 2>&1 || true)
        [ -z "$report" ] || echo "$report"
        if grep -q '^E: ' <<<"$report"; then
            fail "lintian meldet Fehler"
        fi
    else
        echo "lintian fehlt (Debian-Paket lintian): übersprungen."
    fi
    return 0
}

check_cpack() {
    local build="$1"
    [ -f "$build/CPackConfig.cmake" ] || { fail "keine CPack-Konfiguration in $build"; return 0; }
    have dpkg-shlibdeps || { echo "dpkg-shlibdeps fehlt (Debian-Paket dpkg-dev): übersprungen."; return $SKIPPED; }
    new_temporary_folder
    local out="$REPLY"
    (cd "$build" && cpack -G DEB -B "$out" >"$out/cpack.log" 2>&1) || { cat "$out/cpack.log" >&2; fail "cpack"; return 0; }
    local deb
    deb=$(find "$out" -maxdepth 1 -name '*.deb' | head -n 1)
    [ -n "$deb" ] || { fail "cpack hat kein Paket geschrieben"; return 0; }
    check_deb "$deb"
}

[ $# -ge 2 ] || usage
status=0
case "$1" in
metadata) [ $# -eq 3 ] || usage; check_metadata "$2" "$3" || status=$? ;;
manpages) [ $# -eq 3 ] || usage; check_manpages "$2" "$3" || status=$? ;;
deb) [ $# -eq 2 ] || usage; check_deb "$2" || status=$? ;;
cpack) [ $# -eq 2 ] || usage; check_cpack "$2" || status=$? ;;
*) usage ;;
esac
if [ "$status" -eq $SKIPPED ] && [ "$failures" -eq 0 ]; then
    exit $SKIPPED
fi
finish
