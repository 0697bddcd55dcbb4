#!/usr/bin/env python3
"""One summary line for a fuzz target's run, and one line per distinct fault it left behind.

    triage.py TARGET BINARY LOG ARTIFACT_DIR SOURCE_ROOT

Reads the run's log for its execution count and coverage, and reruns the target on each crash
artifact to name the fault (sanitizer report, uncaught exception or broken rule) and the first
place in the game's code where it happened. Exits with 1 when there is any artifact.
"""

import re
import subprocess
import sys
from pathlib import Path


def stats(log):
    runs, cov = 0, 0
    for line in log.splitlines():
        m = re.match(r"#(\d+):?\s.*?cov: (\d+)", line)
        if m:
            runs, cov = int(m.group(1)), int(m.group(2))
    return runs, cov


def first_frame(report, root):
    for line in report.splitlines():
        m = re.match(r"\s*#\d+ 0x[0-9a-f]+ in .*? (/\S+?):(\d+)", line)
        if m and m.group(1).startswith(root) and "/FuzzSupport.cpp" not in m.group(1):
            return f"{Path(m.group(1)).relative_to(root)}:{m.group(2)}"
    return "?"


def name_fault(binary, artifact, root):
    """(what kind of fault, where), and the report's message."""
    try:
        run = subprocess.run([binary, str(artifact)], capture_output=True, text=True, errors="replace", timeout=120)
        report = run.stdout + run.stderr
    except subprocess.TimeoutExpired:
        return ("no fault on rerun (timed out)", ""), ""
    m = re.search(r"^(/\S+?):(\d+):\d+: runtime error: (.*)$", report, re.M)
    if m and m.group(1).startswith(root):
        return ("undefined behaviour", f"{Path(m.group(1)).relative_to(root)}:{m.group(2)}"), m.group(3)
    m = re.search(r"runtime error: (.*)$", report, re.M)
    if m:
        return ("undefined behaviour", first_frame(report, root)), m.group(1)
    m = re.search(r"ERROR: AddressSanitizer: (\S+)", report)
    if m:
        return (f"AddressSanitizer {m.group(1)}", first_frame(report, root)), ""
    if "ERROR: LeakSanitizer" in report:
        return ("memory leak, allocated", first_frame(report, root)), ""
    m = re.search(r"terminate called after throwing an instance of '([^']*)'\n\s*what\(\):\s*(.*)", report)
    if m:
        return (f"uncaught {m.group(1)}", first_frame(report, root)), m.group(2)
    m = re.search(r"==fuzz== broken rule: (.*)", report)
    if m:
        return (f"broken rule \"{m.group(1)}\"", first_frame(report, root)), ""
    m = re.search(r"ERROR: libFuzzer: (.*)", report)
    if m:
        return (f"libFuzzer: {m.group(1)}", first_frame(report, root)), ""
    return ("no fault on rerun", ""), ""


def main():
    target, binary, log_path, artifact_dir, root = sys.argv[1:6]
    root = str(Path(root).resolve()) + "/"
    log = Path(log_path).read_text(errors="replace") if Path(log_path).exists() else ""
    runs, cov = stats(log)
    artifacts = sorted(p for p in Path(artifact_dir).glob("*") if p.is_file())
    kinds = {}
    faults = {}
    for artifact in artifacts:
        kind = artifact.name.split("-", 1)[0]
        kinds[kind] = kinds.get(kind, 0) + 1
        if kind in ("crash", "leak"):
            key, message = name_fault(binary, artifact, root)
        else:
            key, message = (f"{kind} (not rerun)", ""), ""
        faults.setdefault(key, []).append((artifact, message))
    plural = {"crash": "crashes", "leak": "leaks", "timeout": "timeouts", "oom": "out-of-memory inputs"}
    found = ", ".join(f"{n} {k if n == 1 else plural.get(k, k)}" for k, n in sorted(kinds.items())) or "0 crashes"
    distinct = f" ({len(faults)} distinct)" if faults else ""
    print(f"{target:12} {runs:>10} runs, coverage {cov:<6} {found}{distinct}")
    for (fault, place), inputs in sorted(faults.items()):
        artifact, message = inputs[0]
        print(f"    {fault}{' at ' + place if place else ''}{': ' + message[:140] if message else ''}")
        print(f"        {len(inputs)} input{'s' if len(inputs) > 1 else ''}, e.g. {artifact}")
    sys.exit(1 if artifacts else 0)


if __name__ == "__main__":
    main()
