#!/usr/bin/env bash
# Installs the build into a scratch prefix and checks what a desktop finds there, then builds the
# Debian package and checks its contents and dependencies.
set -u
source "$(dirname "${BASH_SOURCE[0]}")/session_bus.sh"
build_dir=$1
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
    share/doc/sumwright/copyright
    share/doc/sumwright/changelog.gz
)

prefix=$scratch/prefix
cmake --install "$build_dir" --prefix "$prefix" >/dev/null || fail "cmake --install"
for file in "${installed_files[@]}"; do
    [ -f "$prefix/$file" ] || fail "not installed: $file"
done
[ "$("$prefix/bin/sumwright-eval" 2+3×4)" = 14 ] || fail "the installed sumwright-eval does not calculate"
desktop-file-validate "$prefix/share/applications/$app_id.desktop" || fail "desktop entry"
desktop-file-validate "$prefix/$runner_file" || fail "KRunner's metadata"
grep -qx "DesktopId=$app_id.desktop" "$prefix/$search_provider_file" ||
    fail "the search provider names no desktop entry that is installed"

# The session bus starts the installed provider from the installed service file.
[ "$(grep '^Exec=' "$prefix/$service_file")" = "Exec=$prefix/bin/sumwright-search-provider" ] ||
    fail "the service file does not name the installed program: $(cat "$prefix/$service_file")"
write_session_bus_config "$scratch/session.conf" "$scratch" "$prefix/share/dbus-1/services"
answer=$(dbus-run-session --config-file="$scratch/session.conf" -- gdbus call --session \
    --dest "$provider" --object-path "/${provider//.//}" \
    --method org.kde.krunner1.Match 2+3 2>/dev/null)
[[ "$answer" == "([('2+3', '5', "* ]] || fail "the installed provider answers: $answer"
appstreamcli validate --no-net --pedantic --explain "$prefix/share/metainfo/$app_id.metainfo.xml" \
    >"$scratch/appstream.log" || { cat "$scratch/appstream.log"; fail "metainfo"; }
grep -q '^Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/$' \
    "$prefix/share/doc/sumwright/copyright" || fail "the copyright file is not machine-readable"
zcat "$prefix/share/doc/sumwright/changelog.gz" >"$scratch/changelog"
[ "$(dpkg-parsechangelog --file "$scratch/changelog" --show-field Version)" = \
    "$("$prefix/bin/sumwright-eval" --version | cut -d' ' -f2)" ] ||
    fail "the changelog's version is not the program's"
for page in sumwright sumwright-eval sumwright-search-provider; do
    warnings=$(zcat "$prefix/share/man/man1/$page.1.gz" | groff -man -Tutf8 -ww 2>&1 >/dev/null)
    [ -z "$warnings" ] || fail "manual page $page: $warnings"
done

cpack -G DEB -B "$scratch/package" --config "$build_dir/CPackConfig.cmake" >/dev/null || fail "cpack"
package=$(ls "$scratch"/package/sumwright_*.deb 2>/dev/null | head -n 1)
if [ -z "$package" ]; then
    fail "no Debian package"
else
    contents=$(dpkg-deb --contents "$package")
    for file in "${installed_files[@]}"; do
        grep -q " \./usr/$file\$" <<<"$contents" || fail "not in the package: /usr/$file"
    done
    dpkg-deb --fsys-tarfile "$package" | tar -xO "./usr/$service_file" |
        grep -qx 'Exec=/usr/bin/sumwright-search-provider' ||
        fail "the package's service file does not name the packaged program"
    # Debian's own checks of a package; what it only suggests (its "info" tags) is left.
    lintian --fail-on error,warning "$package" >"$scratch/lintian.log" 2>&1 ||
        { cat "$scratch/lintian.log"; fail "lintian"; }
    depends=$(dpkg-deb --field "$package" Depends)
    for library in libqt5widgets5 libqt5dbus5 libmpfr6 libgmp10; do
        grep -q "$library" <<<"$depends" || fail "the package does not depend on $library: $depends"
    done
fi

[ "$failures" -eq 0 ] && echo "installation and package checked"
exit $((failures > 0))
