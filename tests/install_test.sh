#!/usr/bin/env bash
# Checks what a desktop finds in an installation: the programs, the desktop entry, icon, metainfo
# and manual pages, and the search provider, which a private session bus starts through its
# installed service file.
# Usage: install_test.sh BUILD_DIR           installs the build into a scratch prefix first
#        install_test.sh --installed PREFIX  checks what is installed there (the Debian packages)
set -u
source "$(dirname "${BASH_SOURCE[0]}")/session_bus.sh"
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
failures=0
fail() { echo "FAIL $*"; failures=$((failures + 1)); }

app_id=io.github.sumwright.Sumwright
provider=$app_id.SearchProvider
service_file=share/dbus-1/services/$provider.service
search_provider_file=share/gnome-shell/search-providers/$provider.ini
runner_file=share/krunner/dbusplugins/$provider.desktop
installed_files=(
    bin/sumwright
    bin/sumwright-eval
    bin/sumwright-search-provider
    "$service_file"
    "$search_provider_file"
    "$runner_file"
    share/applications/$app_id.desktop
    share/icons/hicolor/scalable/apps/$app_id.svg
    share/icons/hicolor/48x48/apps/$app_id.png
    share/icons/hicolor/256x256/apps/$app_id.png
    share/metainfo/$app_id.metainfo.xml
    share/man/man1/sumwright.1.gz
    share/man/man1/sumwright-eval.1.gz
    share/man/man1/sumwright-search-provider.1.gz
    share/doc/sumwright/changelog.gz
)

if [ "$1" = --installed ]; then
    prefix=$2
else
    prefix=$scratch/prefix
    cmake --install "$1" --prefix "$prefix" >/dev/null || fail "cmake --install"
    empty_folders=$(find "$prefix" -type d -empty)
    [ -z "$empty_folders" ] || fail "empty folders installed: $empty_folders"
    cmp -s "$prefix/share/doc/sumwright/LICENSE" "$(dirname "${BASH_SOURCE[0]}")/../LICENSE" ||
        fail "the licence is not installed"
fi
for file in "${installed_files[@]}"; do
    [ -f "$prefix/$file" ] || fail "not installed: $file"
done
[ "$("$prefix/bin/sumwright-eval" 2+3×4)" = 14 ] || fail "the installed sumwright-eval does not calculate"
desktop-file-validate "$prefix/share/applications/$app_id.desktop" || fail "desktop entry"
# The entry names the installed program, so that it works although the prefix's bin is not on PATH.
[ "$(grep '^Exec=' "$prefix/share/applications/$app_id.desktop")" = "Exec=$prefix/bin/sumwright" ] ||
    fail "the desktop entry does not name the installed program"
desktop-file-validate "$prefix/$runner_file" || fail "KRunner's metadata"
grep -qx "DesktopId=$app_id.desktop" "$prefix/$search_provider_file" ||
    fail "the search provider names no desktop entry that is installed"

# The session bus starts the installed provider from the installed service file.
[ "$(grep '^Exec=' "$prefix/$service_file")" = "Exec=$prefix/bin/sumwright-search-provider" ] ||
    fail "the service file does not name the installed program: $(cat "$prefix/$service_file")"
# One call of each desktop's interface, then the program that answered them.
write_session_bus_config "$scratch/session.conf" "$scratch" "$prefix/share/dbus-1/services"
answers=$(dbus-run-session --config-file="$scratch/session.conf" -- sh -c '
    name=$1 path=$2
    ask() { gdbus call --session --dest "$name" --object-path "$path" --method "$@"; }
    ask org.gnome.Shell.SearchProvider2.GetInitialResultSet "[\"2+3\"]" &&
        ask org.kde.krunner1.Match 2+3 &&
        pid=$(gdbus call --session --dest org.freedesktop.DBus --object-path /org/freedesktop/DBus \
            --method org.freedesktop.DBus.GetConnectionUnixProcessID "$name") &&
        pid=${pid#(uint32 } && readlink "/proc/${pid%,)}/exe"' \
    sh "$provider" "/${provider//.//}" 2>/dev/null)
[[ "$answers" == "(['2+3'],)
([('2+3', '5', "*")
$prefix/bin/sumwright-search-provider" ]] || fail "the installed provider answers: $answers"
appstreamcli validate --no-net --pedantic --explain "$prefix/share/metainfo/$app_id.metainfo.xml" \
    >"$scratch/appstream.log" || { cat "$scratch/appstream.log"; fail "metainfo"; }
zcat "$prefix/share/doc/sumwright/changelog.gz" >"$scratch/changelog"
[ "$(dpkg-parsechangelog --file "$scratch/changelog" --show-field Version)" = \
    "$("$prefix/bin/sumwright-eval" --version | cut -d' ' -f2)" ] ||
    fail "the changelog's version is not the program's"
for page in sumwright sumwright-eval sumwright-search-provider; do
    warnings=$(zcat "$prefix/share/man/man1/$page.1.gz" | groff -man -Tutf8 -ww 2>&1 >/dev/null)
    [ -z "$warnings" ] || fail "manual page $page: $warnings"
done

[ "$failures" -eq 0 ] && echo "installation checked"
exit $((failures > 0))
