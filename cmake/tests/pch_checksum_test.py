#!/usr/bin/env python3
"""The precompiled header's summary (cmake/pch_checksum.py): the same in any clone, new for any change of
what the header is made of, never left beside a header it does not describe.

A stand-in compiler writes a header of random bytes (as a real one never writes the same header twice)
and a dependency file naming the inputs it is given, so each case runs in milliseconds."""

import os
import shutil
import subprocess
import sys
import tempfile
import textwrap
import unittest

SCRIPT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "pch_checksum.py")

COMPILER = textwrap.dedent("""\
    #!/usr/bin/env python3
    import os, sys
    args = sys.argv[1:]
    if args == ["-print-prog-name=cc1plus"]:
        print("cc1plus")
        sys.exit(0)
    out = args[args.index("-o") + 1]
    dep = args[args.index("-MF") + 1]
    inputs = [a[len("-input="):] for a in args if a.startswith("-input=")]
    status = int(os.environ.get("FAKE_STATUS", "0"))
    if status:
        sys.exit(status)
    with open(out, "wb") as f:
        f.write(os.urandom(64))
    with open(dep, "w") as f:
        f.write(out + ": " + " \\\\\\n  ".join(i.replace(" ", "\\\\ ") for i in inputs) + "\\n")
    """)


class Tree:
    """A source root with a build folder inside, as a clone has."""

    def __init__(self, base, name):
        self.root = os.path.join(base, name)
        self.build = os.path.join(self.root, "build")
        os.makedirs(os.path.join(self.build, "pch"))
        os.makedirs(os.path.join(self.root, "inc dir"))
        self.compiler = os.path.join(base, "fakecc")
        if not os.path.exists(self.compiler):
            with open(self.compiler, "w") as f:
                f.write(COMPILER)
            os.chmod(self.compiler, 0o755)
        self.write("build/pch/cmake_pch.hxx", "#include <vector>\n")
        self.write("inc dir/a.h", "int a;\n")

    def write(self, rel, text):
        with open(os.path.join(self.root, rel), "w") as f:
            f.write(text)

    def compile(self, *flags, output="pch/cmake_pch.hxx.gch", launcher=(), status=0):
        inputs = [os.path.join(self.build, "pch", "cmake_pch.hxx"), os.path.join(self.root, "inc dir", "a.h")]
        command = [sys.executable, SCRIPT, self.root, *launcher, self.compiler, *flags,
                   *("-input=" + i for i in inputs), "-I" + os.path.join(self.root, "inc dir"),
                   "-MF", output + ".d", "-o", output, "-c", os.path.join(self.build, "pch", "cmake_pch.hxx.cxx")]
        env = dict(os.environ, FAKE_STATUS=str(status))
        return subprocess.run(command, cwd=self.build, env=env, capture_output=True, text=True)

    def summary(self, output="pch/cmake_pch.hxx.gch"):
        with open(os.path.join(self.build, output + ".sum")) as f:
            return f.read()


class PchSummary(unittest.TestCase):
    def setUp(self):
        self.base = tempfile.mkdtemp()
        self.addCleanup(shutil.rmtree, self.base)

    def test_two_clones_in_other_folders_write_the_same_summary_for_different_header_bytes(self):
        a, b = Tree(self.base, "clone-a"), Tree(self.base, "elsewhere/clone-b")
        self.assertEqual(a.compile("-O2").returncode, 0)
        self.assertEqual(b.compile("-O2").returncode, 0)
        with open(os.path.join(a.build, "pch/cmake_pch.hxx.gch"), "rb") as fa, \
                open(os.path.join(b.build, "pch/cmake_pch.hxx.gch"), "rb") as fb:
            self.assertNotEqual(fa.read(), fb.read())
        self.assertEqual(a.summary(), b.summary())
        self.assertNotIn(a.root, a.summary())
        self.assertIn("input <root>/inc dir/a.h ", a.summary())

    def test_what_the_header_is_made_of_changes_its_summary(self):
        tree = Tree(self.base, "clone")
        self.assertEqual(tree.compile("-O2").returncode, 0)
        first = tree.summary()
        cases = [
            ("a header's bytes", lambda: tree.write("inc dir/a.h", "int b;\n"), ("-O2",)),
            ("the list of headers", lambda: tree.write("build/pch/cmake_pch.hxx", "#include <map>\n"), ("-O2",)),
            ("a flag", lambda: None, ("-O0",)),
            ("a macro", lambda: None, ("-O2", "-DQT_NO_DEBUG")),
        ]
        seen = {first}
        for name, change, flags in cases:
            with self.subTest(name):
                change()
                self.assertEqual(tree.compile(*flags).returncode, 0)
                self.assertNotIn(tree.summary(), seen)
                seen.add(tree.summary())

    def test_the_caches_own_settings_before_the_compiler_leave_the_summary_alone(self):
        tree = Tree(self.base, "clone")
        tree.compile("-O2", launcher=("env", "CCACHE_MAXSIZE=30G", "CCACHE_BASEDIR=" + tree.root))
        first = tree.summary()
        tree.compile("-O2", launcher=("env", "CCACHE_MAXSIZE=5G", "CCACHE_DIR=/tmp/other"))
        self.assertEqual(tree.summary(), first)

    def test_a_failed_compile_leaves_neither_the_old_header_nor_its_summary(self):
        tree = Tree(self.base, "clone")
        self.assertEqual(tree.compile("-O2").returncode, 0)
        result = tree.compile("-O2", status=3)
        self.assertEqual(result.returncode, 3)
        self.assertFalse(os.path.exists(os.path.join(tree.build, "pch/cmake_pch.hxx.gch")))
        self.assertFalse(os.path.exists(os.path.join(tree.build, "pch/cmake_pch.hxx.gch.sum")))

    def test_an_ordinary_object_gets_no_summary(self):
        tree = Tree(self.base, "clone")
        self.assertEqual(tree.compile("-O2", output="pch/unit.cpp.o").returncode, 0)
        self.assertTrue(os.path.exists(os.path.join(tree.build, "pch/unit.cpp.o")))
        self.assertFalse(os.path.exists(os.path.join(tree.build, "pch/unit.cpp.o.sum")))

    def test_clangs_header_gets_its_summary_too(self):
        tree = Tree(self.base, "clone")
        self.assertEqual(tree.compile("-O2", output="pch/cmake_pch.hxx.pch").returncode, 0)
        self.assertIn("input <root>/build/pch/cmake_pch.hxx ", tree.summary("pch/cmake_pch.hxx.pch"))


if __name__ == "__main__":
    unittest.main()
