#!/usr/bin/env python3
"""Checks the Flatpak manifest offline, without flatpak-builder, the runtime or any source.

The manifest must be YAML that flatpak-builder reads as this project means it: only the
properties flatpak-builder knows, of the types it wants (a runtime version as text, not a
number), the app id that the desktop entry, the icons and the metainfo are named for, the KDE 6
runtime and SDK, a window on Wayland and X11, the sound server, the host's /etc read-only with
the sentence a reviewer needs, and no network. Its modules build espeak-ng before the game, each
source of a kind flatpak-builder knows with what that kind needs (an archive its sha256), and
the game's CMake options are options this project has.

Usage: flatpak-check.py [MANIFEST]   (default org.tandoro.Tandoro.yml at the top of the checkout)
Exits 0 when the manifest is sound; otherwise prints each fault and exits 1.
"""
import os
import re
import sys

import yaml

TOP = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
APP_ID = "org.tandoro.Tandoro"

# The properties of a manifest, of a module and of a source that flatpak-builder reads, with
# the type of each (flatpak-manifest(5)); a misspelt one would be ignored or refused.
TOP_PROPERTIES = {
    "id": str, "app-id": str, "branch": str, "default-branch": str, "collection-id": str,
    "runtime": str, "runtime-version": str, "runtime-commit": str, "sdk": str, "sdk-commit": str,
    "base": str, "base-version": str, "base-commit": str, "base-extensions": list,
    "var": str, "metadata": str, "command": str, "build-runtime": bool, "build-extension": bool,
    "separate-locales": bool, "id-platform": str, "metadata-platform": str, "writable-sdk": bool,
    "appstream-compose": bool, "sdk-extensions": list, "platform-extensions": list,
    "inherit-extensions": list, "inherit-sdk-extensions": list, "tags": list,
    "build-options": dict, "modules": list, "add-extensions": dict, "add-build-extensions": dict,
    "cleanup": list, "cleanup-commands": list, "cleanup-platform": list,
    "cleanup-platform-commands": list, "prepare-platform-commands": list, "finish-args": list,
    "rename-desktop-file": str, "rename-appdata-file": str, "rename-mime-file": str,
    "rename-icon": str, "appdata-license": str, "copy-icon": bool, "desktop-file-name-prefix": str,
    "desktop-file-name-suffix": str, "rename-mime-icons": list, "extension-tag": str,
}
MODULE_PROPERTIES = {
    "name": str, "disabled": bool, "sources": list, "config-opts": list, "make-args": list,
    "make-install-args": list, "rm-configure": bool, "no-autogen": bool, "no-parallel-make": bool,
    "install-rule": str, "no-make-install": bool, "no-python-timestamp-fix": bool,
    "cmake": bool, "buildsystem": str, "builddir": bool, "subdir": str, "build-options": dict,
    "build-commands": list, "post-install": list, "cleanup": list, "ensure-writable": list,
    "only-arches": list, "skip-arches": list, "cleanup-platform": list, "run-tests": bool,
    "test-rule": str, "test-commands": list, "modules": list,
}
BUILD_SYSTEMS = {"autotools", "cmake", "cmake-ninja", "meson", "simple", "qmake"}
# Each kind of source, the properties it may have, and those of which it needs one.
SOURCES = {
    "archive": ({"path", "url", "mirror-urls", "git-init", "archive-type", "md5", "sha1", "sha256",
                 "sha512", "strip-components", "dest-filename"}, {"path", "url"}),
    "git": ({"path", "url", "branch", "tag", "commit", "disable-fsckobjects", "disable-shallow-clone",
             "disable-submodules"}, {"path", "url"}),
    "dir": ({"path", "skip"}, {"path"}),
    "file": ({"path", "url", "mirror-urls", "md5", "sha1", "sha256", "sha512", "dest-filename"},
             {"path", "url"}),
    "patch": ({"path", "paths", "strip-components", "use-git", "use-git-am", "options"},
              {"path", "paths"}),
    "shell": ({"commands"}, {"commands"}),
}
SOURCE_COMMON = {"type", "dest", "only-arches", "skip-arches"}

faults = []


def fault(message):
    faults.append(message)


def check_types(where, mapping, known):
    for key, value in mapping.items():
        if key not in known:
            fault(f"{where}: flatpak-builder knows no property {key!r}")
        elif not isinstance(value, known[key]):
            fault(f"{where}: {key!r} is {type(value).__name__}, flatpak-builder wants "
                  f"{known[key].__name__} (quote a version such as '6.8')")


def project_cache_variables():
    """The options and cache variables the project's CMake files declare."""
    names = set()
    for folder, _, files in os.walk(TOP):
        first = os.path.relpath(folder, TOP).split(os.sep)[0]
        if first != "." and first.startswith(("build", ".")):
            continue
        for name in files:
            if name == "CMakeLists.txt" or name.endswith(".cmake"):
                with open(os.path.join(folder, name), encoding="utf-8") as text:
                    source = text.read()
                names.update(re.findall(r"\boption\(\s*([A-Z0-9_]+)", source))
                names.update(re.findall(r"\bset\(\s*([A-Z0-9_]+)\s+[^)]*\bCACHE\b", source))
    return names


def check_finish_args(args, raw):
    if not all(isinstance(arg, str) for arg in args):
        fault("finish-args: every entry must be text")
        return
    for arg in args:
        if not re.fullmatch(r"--[a-z-]+(=\S+)?", arg):
            fault(f"finish-args: {arg!r} is not a flatpak permission")
    for needed in ("--socket=wayland", "--socket=pulseaudio", "--filesystem=host-etc:ro"):
        if needed not in args:
            fault(f"finish-args: {needed} is missing")
    if "--socket=fallback-x11" not in args and "--socket=x11" not in args:
        fault("finish-args: no X11 socket (--socket=fallback-x11)")
    for arg in args:
        if arg.startswith(("--share=network", "--socket=system-bus", "--socket=session-bus",
                           "--device=all", "--talk-name", "--system-talk-name")):
            fault(f"finish-args: {arg} reaches beyond what the game needs")
        if arg.startswith("--filesystem=") and arg != "--filesystem=host-etc:ro":
            fault(f"finish-args: {arg}: the game reads no file but its own and the school's")
    # A reviewer reads why /etc is shared in the comment just above it.
    lines = raw.splitlines()
    for number, line in enumerate(lines):
        if line.strip() == "- --filesystem=host-etc:ro":
            comment = []
            for before in reversed(lines[:number]):
                if not before.strip().startswith("#"):
                    break
                comment.insert(0, before.strip().lstrip("#").strip())
            if "reads a school's settings from /etc/xdg/tandoro" not in " ".join(comment).lower():
                fault("finish-args: the comment above --filesystem=host-etc:ro does not say that it "
                      "reads a school's settings from /etc/xdg/Tandoro")


def check_source(where, source):
    if not isinstance(source, dict) or source.get("type") not in SOURCES:
        fault(f"{where}: a source of no kind flatpak-builder knows: {source!r}")
        return
    allowed, needs_one = SOURCES[source["type"]]
    for key in source:
        if key not in allowed | SOURCE_COMMON:
            fault(f"{where}: a {source['type']} source has no property {key!r}")
    if not needs_one & set(source):
        fault(f"{where}: a {source['type']} source needs one of {sorted(needs_one)}")
    if source["type"] in ("archive", "file"):
        if not re.fullmatch(r"[0-9a-f]{64}", str(source.get("sha256", ""))):
            fault(f"{where}: the {source['type']} source needs its sha256, 64 hexadecimal digits")


def check_modules(modules, cache_variables):
    names = []
    for index, module in enumerate(modules):
        if not isinstance(module, dict) or not isinstance(module.get("name"), str):
            fault(f"modules[{index}]: a module needs a name")
            continue
        where = f"module {module['name']}"
        names.append(module["name"])
        check_types(where, module, MODULE_PROPERTIES)
        if module.get("buildsystem", "autotools") not in BUILD_SYSTEMS:
            fault(f"{where}: flatpak-builder knows no build system {module.get('buildsystem')!r}")
        sources = module.get("sources")
        if not isinstance(sources, list) or not sources:
            fault(f"{where}: no sources")
        else:
            for source in sources:
                check_source(where, source)
        for option in module.get("config-opts", []):
            if not isinstance(option, str):
                fault(f"{where}: config option {option!r} is not text")
    if len(set(names)) != len(names):
        fault(f"modules: a name is given twice: {names}")
    if "espeak-ng" not in names or "tandoro" not in names:
        fault(f"modules: espeak-ng and tandoro are both built, found {names}")
    elif names.index("espeak-ng") > names.index("tandoro"):
        fault("modules: espeak-ng must be built before the game, which links it")
    for module in modules:
        if isinstance(module, dict) and module.get("name") == "tandoro":
            if module.get("buildsystem") not in ("cmake", "cmake-ninja"):
                fault("module tandoro: the game builds with CMake")
            options = module.get("config-opts", [])
            for option in options:
                match = re.match(r"-D([A-Za-z0-9_]+)(:[A-Z]+)?=", str(option))
                if match and match.group(1).startswith("TANDORO_") \
                        and match.group(1) not in cache_variables:
                    fault(f"module tandoro: the project has no option {match.group(1)}")
            # flatpak run finds the command in /app/bin.
            if "-DTANDORO_INSTALL_GAMESDIR=bin" not in options:
                fault("module tandoro: the program must be installed in /app/bin "
                      "(-DTANDORO_INSTALL_GAMESDIR=bin)")


def main():
    path = sys.argv[1] if len(sys.argv) > 1 else os.path.join(TOP, APP_ID + ".yml")
    with open(path, encoding="utf-8") as text:
        raw = text.read()
    try:
        manifest = yaml.safe_load(raw)
    except yaml.YAMLError as error:
        print(f"flatpak-check: {path} is no YAML: {error}", file=sys.stderr)
        return 1
    if not isinstance(manifest, dict):
        print(f"flatpak-check: {path} holds no mapping of properties", file=sys.stderr)
        return 1

    check_types("manifest", manifest, TOP_PROPERTIES)
    app_id = manifest.get("id", manifest.get("app-id"))
    if app_id != APP_ID or os.path.basename(path) != APP_ID + ".yml":
        fault(f"manifest: the id {app_id!r} and the file's name must both be {APP_ID}")
    with open(os.path.join(TOP, "data", APP_ID + ".metainfo.xml.in"), encoding="utf-8") as text:
        if f"<id>{APP_ID}</id>" not in text.read():
            fault(f"manifest: the metainfo's id is not {APP_ID}")
    if manifest.get("runtime") != "org.kde.Platform" or manifest.get("sdk") != "org.kde.Sdk":
        fault("manifest: the runtime and the SDK are KDE's, org.kde.Platform and org.kde.Sdk")
    if not re.fullmatch(r"6\.[0-9]+", str(manifest.get("runtime-version"))):
        fault(f"manifest: runtime-version {manifest.get('runtime-version')!r} is not KDE 6's")
    if manifest.get("command") != "tandoro":
        fault("manifest: the command is tandoro")
    check_finish_args(manifest.get("finish-args") or [], raw)
    check_modules(manifest.get("modules") or [], project_cache_variables())

    if faults:
        for message in faults:
            print(f"flatpak-check: {path}: {message}", file=sys.stderr)
        return 1
    print(f"flatpak-check: {path} is sound")
    return 0


if __name__ == "__main__":
    sys.exit(main())
