#!/usr/bin/env python3
"""Checks of the Debian package, one command per ctest test.

    deb_check.py build CPACK BUILD_DIR OUT_DIR VERSION
        cpack makes exactly one .deb, velquor_VERSION_ARCH.deb, in OUT_DIR
    deb_check.py lintian OUT_DIR
        lintian reports no error (its warnings and notes are shown)
    deb_check.py metadata OUT_DIR
        the desktop entry and the metainfo it installs validate
    deb_check.py install OUT_DIR
        dpkg -i, --version from the installed path, purge: nothing left

`install` changes the machine, so it is careful: it runs as root (or through
`sudo -n`), holds a lock for the whole cycle so that two checkouts on one
machine never install at once, refuses to touch a velquor package that it did
not install itself, and purges its package again whatever happens in between.
"""
import fcntl
import glob
import io
import os
import signal
import subprocess
import sys
import tarfile
import tempfile
import time

PACKAGE = "velquor"
# Machine-wide, not per build tree: every checkout installs the same package.
LOCK = "/var/lock/velquor-package-check.lock"
# Written before installing, removed after purging: a check that was killed in
# between leaves it, and the next one purges what that one left.
MARK = "/var/lock/velquor-package-check.installed"


def run(command, **options):
    return subprocess.run(command, capture_output=True, text=True, **options)


def fail(message):
    print(message, file=sys.stderr)
    return 1


def the_deb(out_dir):
    debs = glob.glob(os.path.join(out_dir, "*.deb"))
    if len(debs) != 1:
        raise SystemExit(f"expected one .deb in {out_dir}, found {debs}")
    return debs[0]


# ---- build: what `make package` does, into a directory of the check's own.

def build(cpack, build_dir, out_dir, version):
    for old in glob.glob(os.path.join(out_dir, "*.deb")):
        os.remove(old)
    made = run([cpack, "-G", "DEB", "--config", os.path.join(build_dir, "CPackConfig.cmake"), "-B", out_dir])
    print(made.stdout, made.stderr, sep="")
    if made.returncode != 0:
        return fail(f"cpack failed with status {made.returncode}")
    arch = run(["dpkg", "--print-architecture"], check=True).stdout.strip()
    expected = os.path.join(out_dir, f"{PACKAGE}_{version}_{arch}.deb")
    if the_deb(out_dir) != expected:
        return fail(f"the package is {the_deb(out_dir)}, expected {expected}")
    return 0


# ---- lintian: errors fail the check; warnings and notes are printed.

def lintian(out_dir):
    # --no-cfg: the machine's lintian profile and overrides play no part.
    checked = run(["lintian", "--no-cfg", "--display-info", "--color", "never", the_deb(out_dir)])
    print(checked.stdout, end="")
    errors = [line for line in checked.stdout.splitlines() if line.startswith("E:")]
    if errors or checked.returncode not in (0, 1):
        return fail(f"lintian: {len(errors)} errors, status {checked.returncode}\n{checked.stderr}")
    warnings = sum(line.startswith("W:") for line in checked.stdout.splitlines())
    print(f"lintian: no errors, {warnings} warnings")
    return 0


# ---- metadata: validated as the package installs it.

def metadata(out_dir):
    with tempfile.TemporaryDirectory() as root:
        subprocess.run(["dpkg-deb", "-x", the_deb(out_dir), root], check=True)
        desktop = glob.glob(os.path.join(root, "usr/share/applications/*.desktop"))
        metainfo = glob.glob(os.path.join(root, "usr/share/metainfo/*.metainfo.xml"))
        if len(desktop) != 1 or len(metainfo) != 1:
            return fail(f"expected one desktop entry and one metainfo file, found {desktop} and {metainfo}")
        # Each command, and whether any output at all (a hint) counts as failing.
        checks = [
            (["desktop-file-validate", desktop[0]], True),
            (["appstreamcli", "validate", "--no-net", "--explain", metainfo[0]], False),
            # The tree as a whole: the metainfo's launchable and icon are there.
            (["appstreamcli", "validate-tree", "--no-net", "--explain", root], False),
        ]
        failed = False
        for command, silent in checks:
            checked = run(command)
            print("$", " ".join(command), "\n", checked.stdout, checked.stderr, sep="")
            failed |= checked.returncode != 0 or (silent and bool(checked.stdout.strip()))
        return fail("the package's metadata does not validate") if failed else 0


# ---- install: the package on this machine, and gone again.

def as_root(command):
    return command if os.geteuid() == 0 else ["sudo", "-n", *command]


def dpkg(*arguments):
    """dpkg, waiting while another program (apt, another dpkg) holds its lock."""
    for _ in range(120):
        done = run(as_root(["dpkg", *arguments]))
        if done.returncode == 0 or "lock" not in done.stderr:
            return done
        time.sleep(1)
    return done


def installed_status():
    found = run(["dpkg-query", "-W", "-f=${db:Status-Abbrev}", PACKAGE])
    return found.stdout.strip() if found.returncode == 0 else ""


def purge():
    purged = dpkg("--purge", PACKAGE)
    if purged.returncode != 0:
        raise SystemExit(f"dpkg --purge {PACKAGE} failed:\n{purged.stdout}{purged.stderr}")
    run(as_root(["rm", "-f", MARK]), check=True)


def package_paths(deb):
    """Every path the package would install, from its own contents."""
    tar = subprocess.run(["dpkg-deb", "--fsys-tarfile", deb], capture_output=True, check=True).stdout
    with tarfile.open(fileobj=io.BytesIO(tar)) as contents:
        names = contents.getnames()
    return {"/" + name.removeprefix("./").rstrip("/") for name in names if name not in ("./", ".")}


def install_cycle(deb):
    """Installs, runs, purges; returns the problems found."""
    problems = []
    there_before = {path for path in package_paths(deb) if os.path.lexists(path)}
    listed = []
    run(as_root(["touch", MARK]), check=True)
    try:
        done = dpkg("-i", deb)
        if done.returncode != 0:
            return [f"dpkg -i failed:\n{done.stdout}{done.stderr}"]
        listed = [path for path in run(["dpkg", "-L", PACKAGE], check=True).stdout.splitlines() if path != "/."]
        # The game in /usr/games, the tools that are no game in /usr/bin.
        for program in ("/usr/games/velquor", "/usr/bin/velquor-script", "/usr/bin/velquor-catalogue"):
            name = os.path.basename(program)
            if program not in listed:
                problems.append(f"{program} is not installed")
                continue
            ran = run([program, "--version"], timeout=60)
            print(f"$ {program} --version\n{ran.stdout}{ran.stderr}", end="")
            if ran.returncode != 0 or not ran.stdout.startswith(f"{name} "):
                problems.append(f"{program} --version: status {ran.returncode}, {ran.stdout!r}")
    finally:
        purge()
    # Folders that were there before (/usr, /usr/share/man/man6, ...) stay;
    # everything the package brought must be gone.
    left = [path for path in listed if os.path.lexists(path) and path not in there_before]
    if left:
        problems.append("left behind after dpkg --purge:\n  " + "\n  ".join(left))
    if installed_status():
        problems.append(f"dpkg still knows {PACKAGE}: {installed_status()}")
    return problems


def install(out_dir):
    deb = the_deb(out_dir)
    if os.geteuid() != 0 and run(["sudo", "-n", "true"]).returncode != 0:
        return fail("installing the package needs root: run as root or with password-less sudo")
    # A stop by ctest's time-out still purges.
    signal.signal(signal.SIGTERM, lambda *_: sys.exit("stopped"))
    with open(LOCK, "a") as lock:
        fcntl.flock(lock, fcntl.LOCK_EX)
        if installed_status():
            if not os.path.exists(MARK):
                return fail(f"{PACKAGE} is installed on this machine and not by this check: "
                            f"remove it (dpkg --purge {PACKAGE}) to run it")
            print("purging the package a stopped check left installed")
            purge()
        problems = install_cycle(deb)
    if problems:
        return fail("\n".join(problems))
    print("installed, ran --version, purged: nothing left")
    return 0


COMMANDS = {"build": build, "lintian": lintian, "metadata": metadata, "install": install}

if __name__ == "__main__":
    sys.exit(COMMANDS[sys.argv[1]](*sys.argv[2:]))
