#!/usr/bin/env python3
"""The precompiled headers keep the layers: a source of a library that does not link Qt Gui (the engine,
the network layer) that uses a Gui or Widgets type, whose header it cannot include, fails to compile,
as it does without a precompiled header; and every object compiles with the code-shaping flags of
the header it takes.

    pch_layers_test.py <build folder>

Each library's own compile line (compile_commands.json) compiles a small unit in place of one of its
sources; the compiler cache is left out."""

import json
import os
import shlex
import subprocess
import sys
import tempfile
import unittest

BUILD = os.path.abspath(sys.argv.pop(1)) if len(sys.argv) > 1 else os.getcwd()


def compile_line(objects_dir):
    """The compile line of the first source of the object library whose folder is objects_dir."""
    with open(os.path.join(BUILD, "compile_commands.json"), encoding="utf-8") as f:
        commands = json.load(f)
    for entry in commands:
        args = shlex.split(entry["command"]) if "command" in entry else list(entry["arguments"])
        output = args[args.index("-o") + 1] if "-o" in args else ""
        if "/" + objects_dir + "/" in "/" + output and entry["file"].endswith(".cpp") and "_autogen" not in output:
            return entry["directory"], args, entry["file"]
    raise AssertionError("no compile line of %s in compile_commands.json" % objects_dir)


def without_launcher(args):
    """The compiler and its arguments, without `env A=B ... ccache` before it."""
    for i, arg in enumerate(args):
        name = os.path.basename(arg)
        if name == "env" or name == "ccache" or ("=" in arg and not arg.startswith("-")):
            continue
        return args[i:]
    raise AssertionError("no compiler in %s" % args)


def compile_unit(objects_dir, text):
    directory, args, source = compile_line(objects_dir)
    args = without_launcher(args)
    with tempfile.TemporaryDirectory() as tmp:
        unit = os.path.join(tmp, "unit.cpp")
        with open(unit, "w", encoding="utf-8") as f:
            f.write(text)
        args = [unit if a == source else a for a in args]
        args[args.index("-o") + 1] = os.path.join(tmp, "unit.o")
        args = [a for a in args if a not in ("-MD", "-MMD")]
        if "-MF" in args:
            i = args.index("-MF")
            del args[i:i + 2]
        if "-MT" in args:
            i = args.index("-MT")
            del args[i:i + 2]
        result = subprocess.run(args, cwd=directory, capture_output=True, text=True)
        return result.returncode, result.stderr


# Qt Core declares QColor and QWidget without defining them; an object of each needs their headers.
SCREEN_TYPES = "int f() { QColor c(1, 2, 3); QLabel l; return c.red() + l.width(); }\n"
CORE_TYPES = "#include <QString>\nint f() { return QString(\"abc\").size() + int(std::vector<int>(2).size()); }\n"


class CoreOnlyLayers(unittest.TestCase):
    LIBRARIES = ["platform/engine/CMakeFiles/zorda_engine_objects.dir",
                 "platform/net/CMakeFiles/zorda_net_objects.dir"]

    def test_core_and_standard_types_compile(self):
        for objects in self.LIBRARIES:
            with self.subTest(objects=objects):
                status, errors = compile_unit(objects, CORE_TYPES)
                self.assertEqual(status, 0, errors)

    def test_screen_types_are_unknown(self):
        for objects in self.LIBRARIES:
            with self.subTest(objects=objects):
                status, errors = compile_unit(objects, SCREEN_TYPES)
                self.assertNotEqual(status, 0, "a Widgets type compiled in " + objects)
                self.assertRegex(errors, r"error: .*QColor")
                self.assertRegex(errors, r"error: .*QLabel")


def code_flags(args):
    """The options that shape the code a header compiles to (optimisation, debug information,
    visibility, position independence, standard, sanitizers)."""
    return sorted(a for a in args if a.startswith(("-f", "-O", "-g", "-m", "-std=")))


class HeaderFlags(unittest.TestCase):
    def test_every_user_compiles_with_its_headers_flags(self):
        with open(os.path.join(BUILD, "compile_commands.json"), encoding="utf-8") as f:
            commands = json.load(f)
        headers, users = {}, []
        for entry in commands:
            args = shlex.split(entry["command"]) if "command" in entry else list(entry["arguments"])
            if entry["file"].endswith("cmake_pch.hxx.cxx"):
                headers[os.path.dirname(os.path.normpath(os.path.join(entry["directory"], entry["file"])))] = args
            elif "-include" in args:
                header = os.path.normpath(os.path.join(entry["directory"], args[args.index("-include") + 1]))
                users.append((entry["file"], os.path.dirname(header), args))
        self.assertTrue(users)
        for source, folder, args in users:
            self.assertIn(folder, headers, source)
            self.assertEqual(code_flags(args), code_flags(headers[folder]), source)


if __name__ == "__main__":
    unittest.main()
