# A fresh Debian 12 root for the check scripts (sourced): nothing but Debian's minimal system and
# apt, made by mmdebstrap from the package sources this machine's apt uses, in a temporary folder
# removed afterwards, with a clean clone of the commit checked out here (what is not committed
# does not count). Needs root: mmdebstrap makes the root with chroot and mounts /dev, /proc and
# /sys in it.

# fresh_root_begin NAME: NAME says who speaks in messages. Sets scratch, a temporary folder
# removed at exit, and puts the clean clone in $scratch/tandoro.
fresh_root_begin() {
    fresh_root_name=$1
    if [ "$(id -u)" -ne 0 ]; then
        echo "$fresh_root_name: making a Debian root needs root; run this as root (CI does)" >&2
        exit 1
    fi
    scripts/deps.sh mmdebstrap git || {
        echo "$fresh_root_name: mmdebstrap could not be installed, so no fresh Debian 12 root can be made" >&2
        exit 1
    }
    scratch=$(mktemp -d "${TMPDIR:-/var/tmp}/$fresh_root_name.XXXXXX")
    trap 'rm -rf "$scratch"' EXIT
    git clone --quiet --no-local --no-hardlinks . "$scratch/tandoro"
    git -C "$scratch/tandoro" checkout --quiet --detach "$(git rev-parse HEAD)"
}

# fresh_root_run PACKAGES SCRIPT PASSED FAILED [VARIABLE=VALUE ...]: makes the root with the
# packages (a comma-separated list, maybe empty) besides apt, copies $scratch/tandoro and the
# shell script SCRIPT into /root, and runs the script there with sh in a new login's environment,
# not this shell's, with the variables given. Says PASSED with the time taken, or FAILED, or that
# no root could be made; exits on a failure.
fresh_root_run() {
    fresh_root_includes=${1:+--include=$1}
    fresh_root_script=$2
    fresh_root_passed=$3
    fresh_root_failed=$4
    shift 4
    fresh_root_path=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin
    fresh_root_inside="exec env -i HOME=/root LANG=C.UTF-8 TERM=dumb PATH=$fresh_root_path $* sh /root/$(basename "$fresh_root_script")"
    fresh_root_started=$(date +%s)
    # /dev/null as the target: mmdebstrap makes the root in a temporary folder of its own, runs
    # the hooks in it and keeps no image. A failing hook fails the whole call; the first hook,
    # run on this machine once the root is whole, tells a root that could not be made from a
    # failed command.
    fresh_root_made=$scratch/root-made
    # shellcheck disable=SC2086
    if TMPDIR="$scratch" mmdebstrap --quiet --mode=root --variant=apt $fresh_root_includes \
        --customize-hook="touch '$fresh_root_made'" \
        --customize-hook="copy-in $scratch/tandoro $fresh_root_script /root" \
        --customize-hook="chroot \"\$1\" sh -c '$fresh_root_inside'" \
        bookworm /dev/null; then
        echo "$fresh_root_name: $fresh_root_passed, in $(($(date +%s) - fresh_root_started)) s"
    elif [ -f "$fresh_root_made" ]; then
        echo "$fresh_root_name: $fresh_root_failed (see above)" >&2
        exit 1
    else
        echo "$fresh_root_name: no fresh Debian 12 root could be made with mmdebstrap from this" \
            "machine's package sources (see above), so nothing was tried on a new machine" >&2
        exit 1
    fi
}
