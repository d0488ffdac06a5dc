#!/bin/sh
# Runs the README's test command as a new user would: in a fresh Debian 12 root that has nothing
# but Debian's minimal system, apt and git (scripts/lib/fresh-root.sh). A package that
# scripts/test.sh forgets to install fails here, though the machine that runs this may have it.
# Needs root.
set -eu
cd "$(dirname "$0")/.."
. scripts/lib/fresh-root.sh

fresh_root_begin fresh-root
printf 'cd /root/tandoro && exec scripts/test.sh\n' >"$scratch/test-inside.sh"
fresh_root_run git,ca-certificates "$scratch/test-inside.sh" \
    "the README's test command passed in a fresh Debian 12 root" \
    "the README's test command (scripts/test.sh) failed in a fresh Debian 12 root"
