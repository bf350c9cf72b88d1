#!/usr/bin/env python3
"""Packs a built site with tools/web-dist.sh and checks the tarball: one
velquor-web-VERSION.tar.gz whose folder holds the site file for file and
byte for byte, HOSTING.md and the nginx configuration (web/nginx.conf with
the policy web/serve.py sends for the site). Leaves it unpacked in
OUT_DIR/unpacked for the checks that serve it.

    dist_web_check.py SOURCE_DIR SITE_DIR VERSION OUT_DIR
"""
import filecmp
import glob
import os
import shutil
import subprocess
import sys
import tarfile


def files_under(folder):
    return sorted(os.path.relpath(os.path.join(parent, name), folder)
                  for parent, _, names in os.walk(folder) for name in names)


def main(source_dir, site_dir, version, out_dir):
    shutil.rmtree(out_dir, ignore_errors=True)
    subprocess.run([os.path.join(source_dir, "tools/web-dist.sh"), site_dir, version, out_dir], check=True)
    name = f"velquor-web-{version}"
    made = glob.glob(os.path.join(out_dir, "*"))
    if made != [os.path.join(out_dir, f"{name}.tar.gz")]:
        return f"expected {name}.tar.gz alone in {out_dir}, found {made}"

    unpacked = os.path.join(out_dir, "unpacked")
    with tarfile.open(made[0]) as tarball:
        members = tarball.getmembers()
        outside = [m.name for m in members if not (m.name == name or m.name.startswith(name + "/"))]
        if outside:
            return f"the tarball has files outside {name}/: {outside}"
    os.makedirs(unpacked)
    subprocess.run(["tar", "-xzf", made[0], "-C", unpacked], check=True)
    top = os.path.join(unpacked, name)

    problems = []
    expected = ["HOSTING.md", "nginx.conf"] + [os.path.join("site", path) for path in files_under(site_dir)]
    if files_under(top) != sorted(expected):
        problems.append(f"the tarball holds {files_under(top)}, expected {sorted(expected)}")
    originals = {os.path.join("site", path): os.path.join(site_dir, path) for path in files_under(site_dir)}
    originals["HOSTING.md"] = os.path.join(source_dir, "docs/HOSTING.md")
    sys.path.insert(0, os.path.join(source_dir, "web"))
    import serve
    with open(os.path.join(source_dir, "web/nginx.conf")) as template:
        filled = template.read().replace("@POLICY@", serve.site_policy(site_dir))
    with open(os.path.join(top, "nginx.conf")) as packed:
        if packed.read() != filled:
            problems.append("nginx.conf is not web/nginx.conf with the site's policy filled in")
    for packed, original in originals.items():
        if not os.path.exists(os.path.join(top, packed)):
            continue
        if not filecmp.cmp(os.path.join(top, packed), original, shallow=False):
            problems.append(f"{packed} differs from {original}")
    if problems:
        return "\n".join(problems)
    print(f"{made[0]}: the site ({len(originals) - 1} files), HOSTING.md and nginx.conf")
    return 0


if __name__ == "__main__":
    sys.exit(main(*sys.argv[1:]))
