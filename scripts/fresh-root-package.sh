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

if [ "$(id -u)" -ne 0 ]; then
    echo "fresh-root-package: making a Debian root needs root; run this as root (CI does)" >&2
    exit 1
fi
scripts/deps.sh mmdebstrap git || {
    echo "fresh-root-package: mmdebstrap could not be installed, so no fresh Debian 12 root can be made" >&2
    exit 1
}

scratch=$(mktemp -d "${TMPDIR:-/var/tmp}/tandoro-fresh-package.XXXXXX")
trap 'rm -rf "$scratch"' EXIT
git clone --quiet --no-local --no-hardlinks . "$scratch/tandoro"
git -C "$scratch/tandoro" checkout --quiet --detach "$(git rev-parse HEAD)"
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

path=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin
inside="exec env -i HOME=/root LANG=C.UTF-8 TERM=dumb PATH=$path ${DEB_BUILD_OPTIONS:+DEB_BUILD_OPTIONS=$DEB_BUILD_OPTIONS} sh /root/tandoro-inside.sh"

started=$(date +%s)
made=$scratch/root-made
if TMPDIR="$scratch" mmdebstrap --quiet --mode=root --variant=apt \
    --customize-hook="touch '$made'" \
    --customize-hook="copy-in $scratch/tandoro $scratch/tandoro-inside.sh /root" \
    --customize-hook="chroot \"\$1\" sh -c '$inside'" \
    bookworm /dev/null; then
    echo "fresh-root-package: a fresh Debian 12 root built the package after apt-get build-dep," \
        "lintian --pedantic said nothing and the autopkgtest passed, in $(($(date +%s) - started)) s"
elif [ -f "$made" ]; then
    echo "fresh-root-package: building or checking the package failed in a fresh Debian 12 root (see above)" >&2
    exit 1
else
    echo "fresh-root-package: no fresh Debian 12 root could be made with mmdebstrap from this machine's" \
        "package sources (see above), so the package was not built on a new machine" >&2
    exit 1
fi
