#!/bin/sh
# Installs the Debian 12 packages that building and testing Tandoro need, where missing.
# Extra package names may be given as arguments.
set -eu

packages="cmake ninja-build g++ pkg-config qt6-base-dev libgl-dev libxcb1-dev libgtest-dev libgmock-dev
libbenchmark-dev fonts-liberation2 qt6-tools-dev qt6-l10n-tools qt6-translations-l10n po4a gettext
qt6-multimedia-dev libespeak-ng-dev espeak-ng-data libvorbis-dev
gstreamer1.0-plugins-base gstreamer1.0-plugins-good gstreamer1.0-pulseaudio libqt6svg6 $*"

missing=""
for p in $packages; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
        missing="$missing $p"
    fi
done
[ -n "$missing" ] || exit 0

if [ "$(id -u)" -eq 0 ]; then
    as_root=""
elif command -v sudo >/dev/null 2>&1; then
    as_root="sudo"
else
    echo "These packages are missing and installing them needs root:$missing" >&2
    exit 1
fi
echo "Installing:$missing"
# Another apt or dpkg at work (an unattended upgrade, a second build) holds the package manager's
# locks: wait for them, up to ten minutes each, rather than fail at once. apt-get waits for the
# dpkg lock itself; the package lists' lock, which only `update` takes, it does not wait for, so
# that is tried again every five seconds while apt says the lock is held.
lock_timeout=600
lock_wait="-o DPkg::Lock::Timeout=$lock_timeout"
waited=0
# shellcheck disable=SC2086
until output=$($as_root env LC_ALL=C apt-get $lock_wait update -qq 2>&1); do
    case $output in
    *"Could not get lock"*) [ "$waited" -lt "$lock_timeout" ] || { printf '%s\n' "$output" >&2; exit 1; } ;;
    *) printf '%s\n' "$output" >&2; exit 1 ;;
    esac
    [ "$waited" -gt 0 ] || echo "Waiting for another package manager to let go of the package lists" >&2
    sleep 5
    waited=$((waited + 5))
done
[ -z "$output" ] || printf '%s\n' "$output"
# shellcheck disable=SC2086
$as_root env DEBIAN_FRONTEND=noninteractive apt-get $lock_wait install -y -qq --no-install-recommends $missing
