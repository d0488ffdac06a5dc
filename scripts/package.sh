#!/bin/sh
# Builds the Debian source package of Tandoro and the binary package from it, as a distribution
# builds them, from the files of this checkout (committed or not, but for those git ignores),
# and prints the binary package's path: build-package/tandoro_<version>_<arch>.deb. Beside it
# are the source package (.dsc and .tar.xz), the debug symbols' package and the .changes file.
# BUILD_DIR picks the folder (default build-package), which is made anew; DEB_BUILD_OPTIONS
# goes to the build (default parallel=<the number of processors>).
set -eu
cd "$(dirname "$0")/.."

scripts/deps.sh dpkg-dev debhelper file git
out=${BUILD_DIR:-build-package}
version=$(dpkg-parsechangelog -S Version)
source=$out/tandoro-$version

# dpkg-buildpackage writes its packages beside the source folder, so the source is copied into
# the build folder first: nothing is written outside it.
rm -rf "$out"
mkdir -p "$source"
git ls-files --cached --others --exclude-standard | while IFS= read -r file; do
    [ ! -e "$file" ] || printf '%s\n' "$file"
done | tar -cf - -T - | tar -xf - -C "$source"

(cd "$source" && DEB_BUILD_OPTIONS=${DEB_BUILD_OPTIONS:-parallel=$(nproc)} dpkg-buildpackage -us -uc)
ls "$out"/tandoro_*.deb
