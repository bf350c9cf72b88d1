#!/usr/bin/env python3
"""Checks one program's --version: a single line with its name, the project's
version and, when the sources are a git checkout, the commit they are at.

    version_check.py PROGRAM NAME VERSION SOURCE_DIR
"""
import subprocess
import sys


def checkout_commit(source_dir):
    found = subprocess.run(["git", "-C", source_dir, "rev-parse", "--short=12", "HEAD"],
                           capture_output=True, text=True)
    return found.stdout.strip() if found.returncode == 0 else ""


def main(program, name, version, source_dir):
    ran = subprocess.run([program, "--version"], capture_output=True, text=True, timeout=60)
    commit = checkout_commit(source_dir)
    expected = f"{name} {version}" + (f" (commit {commit})" if commit else "") + "\n"
    if ran.returncode != 0 or ran.stdout != expected or ran.stderr:
        print(f"{program} --version: status {ran.returncode}, printed {ran.stdout!r}, "
              f"errors {ran.stderr!r}; expected {expected!r}", file=sys.stderr)
        return 1
    print(ran.stdout, end="")
    return 0


if __name__ == "__main__":
    sys.exit(main(*sys.argv[1:]))
