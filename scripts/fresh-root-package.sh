#!/bin/sh
# Builds the Debian package as a distribution's build machine would: in a fresh Debian 12 root
# that has nothing but Debian's minimal system and apt, on a clean clone of the commit checked
# out here (what is not committed does not count), `apt-get build-dep` installs what
# debian/control asks for and nothing else, `dpkg-buildpackage -us -uc -b` builds the package
# and `-S` the source package, `lintian --pedantic` must say nothing about either, and the
# package's autopkgtest runs on the package installed there. A Build-Depends that debian/control
# forgets fails here, though the machine that runs this may have the package. The root is made
# by mmdebstrap from the package sources this machine's apt uses, lives in a temporary folder and
# is removed afterwards. Needs root, as scripts/fresh-root.sh does.
set -eu
cd "$(dirname "$0")/.."
. scripts/lib/fresh-root.sh

fresh_root_begin fresh-root-package
rm -rf "$scratch/tandoro/.git"

# What runs inside, as root in /root/tandoro; dpkg-buildpackage writes its files to /root.
# lintian and autopkgtest come in only after the build, so they cannot stand in for a missing
# Build-Depends. Each step says which it was when it fails.
cat >"$scratch/tandoro-inside.sh" <<'INSIDE'
set -eu
step() {
    echo "fresh-root-package: $1"
    current=$1
}
trap 'echo "fresh-root-package: failed while: $current" >&2' EXIT
export DEBIAN_FRONTEND=noninteractive
cd /root/tandoro
step "apt-get build-dep ./"
apt-get build-dep -y -qq --no-install-recommends ./ >/dev/null
step "dpkg-buildpackage -us -uc -b"
DEB_BUILD_OPTIONS=${DEB_BUILD_OPTIONS:-parallel=$(nproc)} dpkg-buildpackage -us -uc -b
step "dpkg-buildpackage -us -uc -S"
dpkg-buildpackage -us -uc -S
step "installing lintian and autopkgtest"
apt-get install -y -qq --no-install-recommends lintian autopkgtest >/dev/null
step "lintian --pedantic on the source and the binary packages"
tags=$(lintian --pedantic --fail-on error,warning,info,pedantic /root/tandoro_*_source.changes \
    /root/tandoro_*_"$(dpkg --print-architecture)".changes)
if [ -n "$tags" ]; then
    printf '%s\n' "$tags" >&2
    exit 1
fi
step "autopkgtest on the installed package"
autopkgtest /root/tandoro_*_"$(dpkg --print-architecture)".deb /root/tandoro -- null
trap - EXIT
INSIDE

fresh_root_run "" "$scratch/tandoro-inside.sh" \
    "a fresh Debian 12 root built the package after apt-get build-dep, lintian --pedantic said nothing and the autopkgtest passed" \
    "building or checking the package failed in a fresh Debian 12 root" \
    ${DEB_BUILD_OPTIONS:+DEB_BUILD_OPTIONS=$DEB_BUILD_OPTIONS}
