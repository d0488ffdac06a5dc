#!/bin/sh
# Runs the README's test command as a new user would: in a fresh Debian 12 root that has nothing
# but Debian's minimal system, apt and git, on a clean clone of the commit checked out here (what
# is not committed does not count). A package that scripts/test.sh forgets to install fails here,
# though the machine that runs this may have it. The root is made by mmdebstrap from the package
# sources this machine's apt uses, lives in a temporary folder and is removed afterwards.
# Needs root: mmdebstrap makes the root with chroot and mounts /dev, /proc and /sys in it.
set -eu
cd "$(dirname "$0")/.."

if [ "$(id -u)" -ne 0 ]; then
    echo "fresh-root: making a Debian root needs root; run this as root (CI does)" >&2
    exit 1
fi
scripts/deps.sh mmdebstrap git || {
    echo "fresh-root: mmdebstrap could not be installed, so no fresh Debian 12 root can be made" >&2
    exit 1
}

scratch=$(mktemp -d "${TMPDIR:-/var/tmp}/tandoro-fresh.XXXXXX")
trap 'rm -rf "$scratch"' EXIT
git clone --quiet --no-local --no-hardlinks . "$scratch/tandoro"
git -C "$scratch/tandoro" checkout --quiet --detach "$(git rev-parse HEAD)"

# The clean environment of a new login, not this shell's: only what a user's session would have.
path=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin
inside="cd /root/tandoro && exec env -i HOME=/root LANG=C.UTF-8 TERM=dumb PATH=$path scripts/test.sh"

started=$(date +%s)
# /dev/null as the target: mmdebstrap makes the root in a temporary folder of its own, runs the
# hooks in it and keeps no image. A failing hook fails the whole call; the first hook, run on
# this machine once the root is whole, tells a root that could not be made from a failed test.
made=$scratch/root-made
if TMPDIR="$scratch" mmdebstrap --quiet --mode=root --variant=apt --include=git,ca-certificates \
    --customize-hook="touch '$made'" \
    --customize-hook="copy-in $scratch/tandoro /root" \
    --customize-hook="chroot \"\$1\" sh -c '$inside'" \
    bookworm /dev/null; then
    echo "fresh-root: the README's test command passed in a fresh Debian 12 root in $(($(date +%s) - started)) s"
elif [ -f "$made" ]; then
    echo "fresh-root: the README's test command (scripts/test.sh) failed in a fresh Debian 12 root (see above)" >&2
    exit 1
else
    echo "fresh-root: no fresh Debian 12 root could be made with mmdebstrap from this machine's package" \
        "sources (see above), so the README's test command was not tried on a new machine" >&2
    exit 1
fi
