#!/bin/sh
# Builds the Debian source and binary packages (scripts/package.sh) and checks them as a
# distribution and a family's machine would get them: lintian --pedantic says nothing about
# either, the package holds exactly the game's files where they belong, runs no maintainer
# script and depends on Qt 6 and the font, the manual in every language is wholly translated and
# formats without a warning, the desktop entry and the metainfo pass their validators and name
# each other, the program from the unpacked package starts on the offscreen platform, loads its
# settings and ends cleanly when told to, and the package's own test (debian/tests) passes on
# the unpacked program under Xvfb. Then `cmake --install` is checked with a prefix and DESTDIR.
# BUILD_DIR picks the build folder (default build-package).
set -eu
cd "$(dirname "$0")/.."

scripts/deps.sh dpkg-dev debhelper file desktop-file-utils appstream lintian man-db xvfb xauth
. scripts/lib/watched.sh
build=${BUILD_DIR:-build-package}
BUILD_DIR=$build scripts/package.sh
deb=$(ls "$build"/tandoro_*.deb)
changes=$(ls "$build"/tandoro_*.changes)
# The CMake build folder debhelper made in the copied source.
cmake_build=$build/tandoro-$(dpkg-parsechangelog -S Version)/obj-$(dpkg-architecture -qDEB_HOST_GNU_TYPE)

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
failures=0
fail() {
    echo "package-check: $*" >&2
    failures=$((failures + 1))
}

app_id=org.tandoro.Tandoro
icon_sizes="16 24 32 48 64 128 256"
# Where the build installs the sound module, relative to the prefix.
libdir=$(sed -n 's/^CMAKE_INSTALL_LIBDIR:PATH=//p' "$cmake_build/CMakeCache.txt")
# The languages the manual is translated into, beside the English.
man_languages="de es fr it nl pl pt_BR"
# Every file of the game, relative to the prefix.
game_files() {
    echo games/tandoro
    echo "$libdir/tandoro/tandoro-sound.so"
    echo share/applications/$app_id.desktop
    echo share/doc/tandoro/changelog.gz
    echo share/doc/tandoro/copyright
    for size in $icon_sizes; do
        echo "share/icons/hicolor/${size}x$size/apps/$app_id.png"
    done
    echo share/man/man6/tandoro.6.gz
    for language in $man_languages; do
        echo "share/man/$language/man6/tandoro.6.gz"
    done
    echo share/metainfo/$app_id.metainfo.xml
}

# Checks the installed files under a prefix folder ($1) against the list, and the desktop entry
# and the metainfo there; $2 is the Exec line the entry must hold.
check_tree() {
    root=$1
    game_files | sort >"$scratch/expected"
    (cd "$root" && find . -type f -o -type l) | sed 's|^\./||' | sort >"$scratch/found"
    diff -u "$scratch/expected" "$scratch/found" >&2 || fail "$root holds other files than the game's"

    entry=$root/share/applications/$app_id.desktop
    hints=$(desktop-file-validate "$entry" 2>&1) || fail "desktop-file-validate rejects $entry"
    [ -z "$hints" ] || fail "desktop-file-validate: $hints"
    grep -qxF "$2" "$entry" || fail "$entry lacks the line $2"
    grep -qxF "Icon=$app_id" "$entry" || fail "$entry names another icon"

    metainfo=$root/share/metainfo/$app_id.metainfo.xml
    appstreamcli validate --pedantic --no-net "$metainfo" >&2 || fail "appstreamcli rejects $metainfo"
    grep -qF "<launchable type=\"desktop-id\">$app_id.desktop</launchable>" "$metainfo" ||
        fail "$metainfo launches another desktop entry"
    grep -qF "<binary>tandoro</binary>" "$metainfo" || fail "$metainfo provides another program"

    for size in $icon_sizes; do
        png=$root/share/icons/hicolor/${size}x$size/apps/$app_id.png
        file -b "$png" | grep -qF "PNG image data, $size x $size, 8-bit/color RGBA" ||
            fail "$png is no $size × $size PNG with transparency"
    done
    [ -x "$root/games/tandoro" ] || fail "$root/games/tandoro is not executable"

    # Every manual formats without a warning from groff or man, and names the program first.
    for page in "$root/share/man/man6/tandoro.6.gz" "$root"/share/man/*/man6/tandoro.6.gz; do
        warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "$page" 2>&1 >/dev/null) ||
            fail "man cannot format $page"
        [ -z "$warnings" ] || fail "man --warnings on $page: $warnings"
        lexgrog "$page" | grep -q ': "tandoro - ' || fail "$page has no whatis line for tandoro"
    done
}

echo "== the manual's translations"
cmake -DSOURCE_DIR="$PWD" -DWORK_DIR="$scratch/man-translations" -P tests/ManTranslationsComplete.cmake ||
    fail "the manual's translations lag behind data/tandoro.6"

echo "== lintian --pedantic, on the source and the binary packages"
# Its tags come on standard output; standard error has only its own remarks (that it runs as root).
if ! tags=$(lintian --pedantic --fail-on error,warning,info,pedantic "$changes"); then
    fail "lintian --pedantic fails on $changes"
fi
[ -z "$tags" ] || fail "lintian --pedantic on $changes:
$tags"

echo "== contents and control fields"
dpkg-deb -c "$deb" | awk '
    $2 != "root/root" { print; next }
    $1 ~ /^d/ { if ($1 != "drwxr-xr-x") print; next }
    $6 == "./usr/games/tandoro" { if ($1 != "-rwxr-xr-x") print; next }
    $1 != "-rw-r--r--" { print }' >"$scratch/modes"
[ ! -s "$scratch/modes" ] || fail "entries not owned by root or not of mode 0755 (folders, the program) or 0644:
$(cat "$scratch/modes")"
[ "$(dpkg-deb -f "$deb" Section)" = games ] || fail "the package's section is not games"
# No ldconfig, nor anything else run on installing: the sound module is the game's own, opened by
# its path, and no library.
control=$(dpkg-deb --ctrl-tarfile "$deb" | tar -tf - | sed 's|^\./||' | grep -v '^$' | sort | tr '\n' ' ')
[ "$control" = "control md5sums " ] || fail "the package's control archive holds more than control and md5sums: $control"
depends=$(dpkg-deb -f "$deb" Depends)
# Qt Multimedia and the synthesiser, with its voices, for the sound module the program loads.
# Qt's platform plugins, without which no window opens, are only recommended by Qt's libraries.
for package in libqt6core6 libqt6gui6 libqt6widgets6 libqt6multimedia6 libespeak-ng1 espeak-ng-data \
    fonts-liberation2 qt6-qpa-plugins; do
    echo "$depends" | grep -qE "(^|, )$package( |,|$)" || fail "the package does not depend on $package: $depends"
done

echo "== the unpacked package"
dpkg-deb -x "$deb" "$scratch/deb"
check_tree "$scratch/deb/usr" "Exec=/usr/games/tandoro"

echo "== the unpacked program, started and closed"
home=$scratch/home
mkdir -p "$home"
run=$scratch/run
watched_start "$run" env HOME="$home" XDG_CONFIG_HOME="$home/config" QT_QPA_PLATFORM=offscreen \
    "$scratch/deb/usr/games/tandoro"
# The game window's first activation loads the store, which creates the settings file.
settings=$home/config/Tandoro/Tandoro.reg
watched_wait "$run" '[ -f "$settings" ]' || true
sleep 1
if watched_ended "$run"; then
    fail "the program ended by itself before it was sent SIGTERM, with status $(watched_status "$run"); it printed:
$(cat "$run/log")"
else
    [ -f "$settings" ] || fail "the program runs but never loaded its settings"
    if ! watched_end "$run"; then
        fail "the program still ran 20 seconds after SIGTERM and was killed; it printed:
$(cat "$run/log")"
    elif [ "$(watched_status "$run")" -ne 0 ]; then
        fail "the program ended with status $(watched_status "$run") after SIGTERM; it printed:
$(cat "$run/log")"
    fi
fi

echo "== the package's own test, on the unpacked program"
TANDORO=$scratch/deb/usr/games/tandoro AUTOPKGTEST_TMP=$scratch/autopkgtest debian/tests/start-and-end ||
    fail "debian/tests/start-and-end fails on the unpacked program"

echo "== cmake --install with a prefix and DESTDIR"
prefix="/opt/tandoro games"
DESTDIR=$scratch/destdir cmake --install "$cmake_build" --prefix "$prefix" >/dev/null
check_tree "$scratch/destdir$prefix" "Exec=\"$prefix/games/tandoro\""

if [ $failures -ne 0 ]; then
    echo "package-check: $failures check(s) failed" >&2
    exit 1
fi
echo "package-check: $deb is sound"
