#!/usr/bin/env python3
"""The site's digest, the name of a visitor's offline copy and so how that copy learns of a new site,
changes with each input of the site, and a rebuild alone brings the change: a copy of the source is
built once with emscripten as tools/build-web builds it, then one input at a time is changed and the
build runs again (only the site step reruns, so each is quick).

    tests/web/digest_follows_inputs.py      (tools/test-web runs it; needs what tools/build-web installs)
"""
import os
import re
import shutil
import subprocess
import sys
import tempfile
import time
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]


def appended(extra):
    return lambda data: data + extra


def replaced(old, new):
    def change(data):
        if data.count(old) != 1:
            sys.exit(f"digest_follows_inputs.py: {old!r} is not in the file once; choose another change")
        return data.replace(old, new)
    return change


# Each input and a change of it that changes the site's files.
CHANGES = [
    ("resources/schematics/draw_schematics.py", replaced(b'DOT = "#8b0000"', b'DOT = "#8b0001"')),
    ("resources/icon/zvenar.svg", appended(b"<!-- redrawn -->\n")),
    ("ui/Unit3.ui", replaced("<string>Описание</string>".encode(), "<string>О версии</string>".encode())),
    ("web/make_site.py", replaced(b"LINE_EDIT_MAX_LENGTH = 32767", b"LINE_EDIT_MAX_LENGTH = 32766")),
]


def copy_source(target):
    """The work tree's files that git keeps or would keep (not its ignored build products)."""
    listed = subprocess.run(["git", "-C", str(ROOT), "ls-files", "-z", "--cached", "--others", "--exclude-standard"],
                            check=True, capture_output=True).stdout
    for name in filter(None, listed.decode().split("\0")):
        source = ROOT / name
        if source.is_file():  # a file deleted in the work tree is still listed
            (target / name).parent.mkdir(parents=True, exist_ok=True)
            shutil.copy2(source, target / name)


def run(*command):
    done = subprocess.run(command, capture_output=True, text=True)
    if done.returncode:
        sys.exit(f"{done.stdout}{done.stderr}digest_follows_inputs.py: {' '.join(command)} failed")


def digest_of(site_worker):
    return re.search(r'const VERSION = "([0-9a-f]+)"', site_worker.read_text(encoding="utf-8")).group(1)


def main():
    # Debian's emscripten finds its JavaScript modules (acorn) through Node's search path.
    os.environ["NODE_PATH"] = ":".join(filter(None, ["/usr/share/nodejs", os.environ.get("NODE_PATH")]))
    start = time.monotonic()
    with tempfile.TemporaryDirectory(prefix="zvenar-digest-") as folder:
        source, build = Path(folder) / "source", Path(folder) / "build"
        copy_source(source)
        run("emcmake", "cmake", "-S", str(source), "-B", str(build), "-G", "Ninja", "-DCMAKE_BUILD_TYPE=Release",
            f"-DZVENAR_WEB_SITE={build / 'site'}")
        run("cmake", "--build", str(build), "-j2")
        built = time.monotonic()
        # First the site step again on the same contents, which must keep the digest: what changes it
        # below is each change itself, not the rebuild.
        cases = [("nothing (web/make_site.py written as it was)", "web/make_site.py", lambda data: data, False)]
        cases += [(name, name, change, True) for name, change in CHANGES]
        site_worker, failed = build / "site" / "sw.js", 0
        for what, name, change, changes_digest in cases:
            before, written = digest_of(site_worker), site_worker.stat().st_mtime_ns
            (source / name).write_bytes(change((source / name).read_bytes()))
            run("cmake", "--build", str(build), "-j2")
            after = digest_of(site_worker)
            passed = site_worker.stat().st_mtime_ns != written and (after != before) == changes_digest
            failed += not passed
            print(f"{'ok' if passed else 'FAILED'}: changed {what}: digest {before} -> {after}")
        rebuilt = time.monotonic()
    print(f"(the first build {built - start:.0f} s, each rebuild {(rebuilt - built) / len(cases):.1f} s)")
    print(f"{len(cases) - failed} passed, {failed} failed")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
