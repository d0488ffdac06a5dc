#!/bin/sh
# The project's habits, checked: every C++ file of the repository is as clang-format (Debian's
# clang-format, the project's .clang-format) lays it out, and no commit since the check began
# has a subject longer than 72 characters. Fails, naming each file or commit, on a difference.
set -eu
cd "$(dirname "$0")/.."

scripts/deps.sh clang-format git
failures=0

# Each file clang-format would change, with the lines it would change.
for file in $(git ls-files '*.cpp' '*.h' '*.c'); do
    if ! clang-format --style=file "$file" | diff -u --label "$file" --label "$file (clang-format)" "$file" - \
        >&2; then
        echo "style-check: $file is not as clang-format lays it out (clang-format -i $file)" >&2
        failures=$((failures + 1))
    fi
done

# The commits from the one after which subjects were first checked; earlier history stays as it is.
first_checked=fc9201e
if ! git merge-base --is-ancestor "$first_checked" HEAD 2>/dev/null; then
    echo "style-check: commit $first_checked is not in this clone's history (a shallow clone?)" >&2
    exit 1
fi
long=$(git log --format='%h %s' "$first_checked..HEAD" | while IFS= read -r line; do
    subject=${line#* }
    length=$(printf "%s" "$subject" | LC_ALL=C.UTF-8 wc -m)
    [ "$length" -le 72 ] || echo "  $line ($length characters)"
done)
if [ -n "$long" ]; then
    echo "style-check: commit subjects longer than 72 characters:" >&2
    echo "$long" >&2
    failures=$((failures + 1))
fi

if [ $failures -ne 0 ]; then
    echo "style-check: $failures check(s) failed" >&2
    exit 1
fi
echo "style-check: every C++ file as clang-format lays it out, every subject at most 72 characters"
