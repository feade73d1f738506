#!/usr/bin/env python3
"""Writes one ctest folder that runs the tests of several build folders and the fuzz targets side by
side, so that a single `ctest -j N` keeps N processes busy until the last entry ends, instead of
three runs one after the other, each with an idle tail while its longest programs finish.

Usage: ci-plan.py <out> <costs> [--tests <build> <timeout> [NAME=VALUE ...]]... [--fuzz <build> <secs> <target>...]

Each test keeps its command, environment, timeout and working folder; its name is
"<build folder>/<test name>" (the same program runs in two builds). The stage's NAME=VALUE settings
come before the test's own environment, which overrides them as it overrode ctest's environment. A
test without a timeout of its own takes the stage's, as `ctest --timeout` gave it. Each command runs
under /usr/bin/time, which adds its user and system time to <out>/cpu-<build folder>.txt (an absolute
path: each entry runs in its own folder). Each fuzz
target is one entry running `scripts/run-fuzzers.sh --one <target> <secs>`.

The plan is refused (exit non-zero, no test file written) when a stage has no entry, when the entries of a
test stage are not the tests `ctest -N` counts in its folder, or when a fuzz target's program is not
built; the number of entries is written to <out>/entries.txt, so that the caller can check that ctest
ran them all.

<costs> (ctest's cost file, names as above) is copied where ctest reads it, so the longest entries
start first even in a fresh clone; a missing name runs after those listed. ctest rewrites the copy at
<out>/Testing/Temporary/CTestCostData.txt after the run: copying it back refreshes the list.
"""
import json
import os
import re
import shutil
import subprocess
import sys


def quote(s):
    return '"' + str(s).replace("\\", "\\\\").replace('"', '\\"').replace("$", "\\$") + '"'


def quote_list(values):
    return quote(";".join(str(v).replace(";", "\\;") for v in values))


# Properties naming other tests or fixtures: renamed with the stage's prefix, so that a fixture of one
# build never stands in for the same fixture of another.
RENAMED = {"DEPENDS", "FIXTURES_SETUP", "FIXTURES_CLEANUP", "FIXTURES_REQUIRED"}


def stage_tests(out, build, timeout, environment):
    shown = subprocess.run(["ctest", "--test-dir", build, "--show-only=json-v1"], check=True,
                           capture_output=True, text=True).stdout
    tests = json.loads(shown)["tests"]
    if not tests:
        sys.exit(f"ci-plan: {build} has no test")
    listed = subprocess.run(["ctest", "--test-dir", build, "-N"], check=True, capture_output=True,
                            text=True).stdout
    total = re.search(r"^Total Tests: (\d+)$", listed, re.M)
    if not total or int(total.group(1)) != len(tests):
        sys.exit(f"ci-plan: {build}: ctest -N counts {total.group(1) if total else 'no'} tests, "
                 f"its test list {len(tests)}")
    cpu = os.path.join(out, f"cpu-{build}.txt")
    lines = []
    for test in tests:
        name = f"{build}/{test['name']}"
        if "command" not in test:
            sys.exit(f"ci-plan: {name} has no command (its program is not built)")
        command = ["/usr/bin/time", "-a", "-o", cpu, "-f", "%U %S"] + test["command"]
        lines.append(f"add_test({quote(name)} {' '.join(quote(a) for a in command)})")
        props = {p["name"]: p["value"] for p in test.get("properties", [])}
        props["ENVIRONMENT"] = environment + props.get("ENVIRONMENT", [])
        props.setdefault("TIMEOUT", timeout)
        for key in RENAMED & props.keys():
            props[key] = [f"{build}/{v}" for v in props[key]]
        settings = []
        for key, value in props.items():
            if isinstance(value, list):
                settings.append(f"{key} {quote_list(value)}")
            elif isinstance(value, bool):
                settings.append(f"{key} {'ON' if value else 'OFF'}")
            else:
                settings.append(f"{key} {quote(value)}")
        lines.append(f"set_tests_properties({quote(name)} PROPERTIES {' '.join(settings)})")
    return lines


def fuzz_tests(out, build, secs, targets, root):
    if not targets:
        sys.exit(f"ci-plan: {build} has no fuzz target")
    for target in targets:
        if not os.access(os.path.join(root, build, "bin", target), os.X_OK):
            sys.exit(f"ci-plan: {build}/bin/{target} is not built")
    cpu = os.path.join(out, f"cpu-{build}.txt")
    lines = []
    for target in targets:
        name = f"{build}/{target}"
        command = ["/usr/bin/time", "-a", "-o", cpu, "-f", "%U %S", "bash",
                   os.path.join(root, "scripts", "run-fuzzers.sh"), "--one", target, secs]
        lines.append(f"add_test({quote(name)} {' '.join(quote(a) for a in command)})")
        # Twice its fuzzing time and two minutes for starting and reading its corpus.
        lines.append(f"set_tests_properties({quote(name)} PROPERTIES WORKING_DIRECTORY {quote(root)}"
                     f" TIMEOUT {quote(2 * int(secs) + 120)})")
    return lines


def main(argv):
    if len(argv) < 3:
        sys.exit(__doc__)
    out, costs, rest = os.path.abspath(argv[1]), argv[2], argv[3:]
    root = os.getcwd()
    shutil.rmtree(out, ignore_errors=True)
    os.makedirs(os.path.join(out, "Testing", "Temporary"))
    lines = ["# Written by scripts/ci-plan.py: every stage's tests and the fuzz targets in one run."]
    counts = []
    while rest:
        kind = rest.pop(0)
        args = []
        while rest and rest[0] not in ("--tests", "--fuzz"):
            args.append(rest.pop(0))
        if kind == "--tests" and len(args) >= 2:
            stage = stage_tests(out, args[0], float(args[1]), args[2:])
        elif kind == "--fuzz" and len(args) >= 2:
            stage = fuzz_tests(out, args[0], args[1], args[2:], root)
        else:
            sys.exit(f"ci-plan: bad stage {kind} {' '.join(args)}")
        lines += stage
        counts.append((args[0], sum(line.startswith("add_test(") for line in stage)))
    entries = sum(n for _, n in counts)
    if not entries:
        sys.exit("ci-plan: no entry")
    with open(os.path.join(out, "CTestTestfile.cmake"), "w", encoding="utf-8") as f:
        f.write("\n".join(lines) + "\n")
    with open(os.path.join(out, "entries.txt"), "w", encoding="utf-8") as f:
        f.write(f"{entries}\n")
    print(f"ci-plan: {entries} entries (" + ", ".join(f"{b} {n}" for b, n in counts) + ")")
    if os.path.exists(costs):
        shutil.copy(costs, os.path.join(out, "Testing", "Temporary", "CTestCostData.txt"))


if __name__ == "__main__":
    main(sys.argv)
