#!/usr/bin/env python3
"""Compiler launcher of the precompiled-header targets (cmake/Zorda.cmake, zorda_use_pch).

    pch_checksum.py <source root> <launcher and compiler command ...>

Runs the command as given. When its output is a precompiled header (<x>.gch of GCC, <x>.pch of
clang), writes <output>.sum beside it: the compiler cache hashes that file instead of the header
itself (ccache's pch_external_checksum). A compiler does not write the same precompiled header twice,
so keying every object on the header's bytes would make each fresh clone compile the whole tree
again; the .sum names what the header is made of, the same in every clone:
  - the compiler's binaries (their bytes), so another compiler never reuses an object;
  - every argument of the compiler, with the source root's path replaced by a fixed name (the build
    folder and the header's own path are under it), so a change of flags changes the .sum (the
    launcher's settings before the compiler -- the cache's size and folder -- are left out);
  - the path and the bytes of every file the compiler read (its dependency file), so a header changed
    -- ours, Qt's or the standard library's -- changes the .sum and every object that uses it.
The old header and its .sum are removed before the compiler runs: a failed or interrupted run never
leaves a .sum beside a header it does not describe.
"""

import hashlib
import os
import shutil
import subprocess
import sys

PCH_SUFFIXES = (".gch", ".pch")


def option_value(args, name):
    for i, arg in enumerate(args[:-1]):
        if arg == name:
            return args[i + 1]
    return None


def file_digest(path):
    h = hashlib.sha256()
    with open(path, "rb") as f:
        for block in iter(lambda: f.read(1 << 20), b""):
            h.update(block)
    return h.hexdigest()


def compiler_of(args):
    """The compiler of a launcher line such as `env A=1 ccache g++ ...`."""
    for i, arg in enumerate(args):
        name = os.path.basename(arg)
        if name == "env" or "=" in arg or name == "ccache":
            continue
        return arg, args[i + 1:]
    raise SystemExit("pch_checksum.py: no compiler on the command line")


def compiler_binaries(compiler):
    """The driver and, for GCC, the C++ front end that writes the header."""
    driver = shutil.which(compiler) or compiler
    found = [os.path.realpath(driver)]
    try:
        front = subprocess.run([driver, "-print-prog-name=cc1plus"], capture_output=True, text=True,
                               check=True).stdout.strip()
        if os.path.isabs(front) and os.path.exists(front):
            found.append(os.path.realpath(front))
    except (OSError, subprocess.CalledProcessError):
        pass
    return found


def depfile_paths(text):
    """The prerequisites of a make-style dependency file as the compiler writes it."""
    text = text.replace("\\\n", " ")
    _, _, rest = text.partition(": ")
    paths, current, i = [], "", 0
    while i < len(rest):
        c = rest[i]
        if c == "\\" and i + 1 < len(rest) and rest[i + 1] in " #":
            current += rest[i + 1]
            i += 2
            continue
        if c.isspace():
            if current:
                paths.append(current)
            current = ""
        elif c == "$" and rest[i + 1:i + 2] == "$":
            current += "$"
            i += 1
        else:
            current += c
        i += 1
    if current:
        paths.append(current)
    return paths


def main():
    if len(sys.argv) < 3:
        raise SystemExit(__doc__)
    root = os.path.realpath(sys.argv[1])
    command = sys.argv[2:]
    output = option_value(command, "-o")
    is_pch = output is not None and output.endswith(PCH_SUFFIXES)
    if not is_pch:
        os.execvp(command[0], command)
    summary = output + ".sum"
    for stale in (output, summary):
        if os.path.exists(stale):
            os.remove(stale)
    status = subprocess.call(command)
    if status != 0:
        return status
    depfile = option_value(command, "-MF")
    if depfile is None:
        print("pch_checksum.py: the precompiled header's compile writes no dependency file (-MF)",
              file=sys.stderr)
        return 1

    def relative(path):
        real = os.path.realpath(path)
        if real == root or real.startswith(root + os.sep):
            return "<root>" + real[len(root):]
        return real

    given = os.path.abspath(sys.argv[1])

    def argument(arg):
        # An argument may carry a path anywhere in it (-I<path>, -MF <path>, CCACHE_BASEDIR=<path>).
        return arg.replace(root, "<root>").replace(given, "<root>")

    # The launcher's own settings (the cache's size, its folder) do not change the header.
    compiler, arguments = compiler_of(command)
    lines = ["precompiled-header summary 1"]
    for binary in compiler_binaries(compiler):
        lines.append("compiler %s %s" % (binary, file_digest(binary)))
    lines.append("folder %s" % relative(os.getcwd()))
    for arg in arguments:
        lines.append("argument %s" % argument(arg))
    with open(depfile, encoding="utf-8", errors="surrogateescape") as f:
        inputs = depfile_paths(f.read())
    for path in sorted(set(relative(p) for p in inputs)):
        real = path.replace("<root>", root, 1) if path.startswith("<root>") else path
        lines.append("input %s %s" % (path, file_digest(real)))
    temporary = summary + ".tmp"
    with open(temporary, "w", encoding="utf-8", errors="surrogateescape") as f:
        f.write("\n".join(lines) + "\n")
    os.replace(temporary, summary)
    return 0


if __name__ == "__main__":
    sys.exit(main())
