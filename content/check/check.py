#!/usr/bin/env python3
"""Independent check of the mathematics grammars.

Generates every grammar of the catalogue over many seeds with
`orbelin-tool generate --json`, solves each task from its statement as a
learner would, and reports a wrong expected answer, a choice task without
exactly one right option, duplicate options, and a solution whose final
"Ответ:" line differs from the answer. Exit status 1 on any fault.
"""
import argparse
import json
import os
import re
import subprocess
import sys
import tempfile
from multiprocessing import Pool

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

import markup as mk  # noqa: E402
from solvers import SOLVERS  # noqa: E402


def catalogue_grammars(subject_dir):
    names = []
    with open(os.path.join(subject_dir, "catalogue.txt"), encoding="utf-8") as f:
        for line in f:
            m = re.match(r"\s+gra:\s*(\S+)", line)
            if m and m.group(1) not in names:
                names.append(m.group(1))
    return [os.path.join(subject_dir, *n.split("\\")) for n in names]


def family(path):
    parts = os.path.normpath(path).split(os.sep)
    return parts[-2] + "/" + os.path.splitext(parts[-1])[0]


def generate_run(tool, path, count):
    """A training run of count tasks: one engine, so variant balancing spreads them over every table row."""
    out = subprocess.run([tool, "generate", "--json", "--source", "--seed", "1", "--times", str(count), path],
                         capture_output=True, text=True, env=dict(os.environ, LC_ALL="C"))
    if out.returncode != 0:
        raise RuntimeError(out.stderr.strip() or "generate failed")
    return [json.loads(line) for line in out.stdout.splitlines() if line.strip()]


def generate_job(job):
    try:
        return generate_run(*job)
    except Exception as e:
        return str(e)


def task_key(task):
    """What makes two tasks the same mathematical task: their formulas, numbers and answer, not the wording."""
    text = task["statement"]
    parts = mk.formulas(text) + re.findall(r"\d+(?:,\d+)?", re.sub(r"\$<.*?>\$", " ", text, flags=re.S))
    return "|".join(parts) + "=" + "|".join(sorted(a["text"] + a["value"] for a in task["answers"]))


def guess_limit(key):
    """Share of tasks one typed answer may win: an exam C task is worth too much to allow more."""
    return 0.10 if key.startswith("C") else 0.15


def guess_faults(key, tasks):
    """A typed answer right too often, or one copied from the statement, gives points without solving."""
    picks = {sum(a["value"] == "1" for a in t["answers"]) for t in tasks if t["kind"] == 5}
    if len(picks) == 1 and len(tasks) > 1:
        return ["every task has exactly %d right options" % picks.pop()]
    typed = [t for t in tasks if t["kind"] in (0, 1, 2)]
    if not typed:
        return []
    limit = guess_limit(key)
    faults = []
    keys = [" ".join(sorted(a["value"] for a in t["answers"])) for t in typed]
    common = max(set(keys), key=keys.count)
    if keys.count(common) > limit * len(typed):
        faults.append("the answer %s is right in %d of %d tasks (limit %d %%)"
                      % (common, keys.count(common), len(typed), round(limit * 100)))
    shown = sum(1 for t in typed if stated_answer(t))
    if shown > limit * len(typed):
        faults.append("the answer stands in the statement in %d of %d tasks" % (shown, len(typed)))
    return faults


def stated_answer(task):
    """Every answer value written as a number of its own in the statement."""
    text = re.sub(r"\$<|>\$", " ", task["statement"])
    found = set(re.findall(r"(?<![\w.,^/*(])-?\d+(?:[.,]\d+)?(?![\w.,^/*(])", text))
    values = [a["value"].replace(".", ",") for a in task["answers"]]
    return bool(values) and all(v in found or v.replace(",", ".") in found for v in values)


def answer_line(task):
    lines = [l for l in task["solution"].replace("\r", "").split("\n") if l.strip()]
    # the answer closes the solution; a long one may wrap over a line or two
    if not any(l.startswith("Ответ:") for l in lines[-3:]):
        return None
    # an answer may run over several lines: take everything from the last "Ответ:"
    text = task["solution"].replace("\r", "")
    return text[text.rindex("Ответ:"):]


def option_value(text):
    fs = mk.formulas(text)
    return mk.expr(mk.split_relation(fs[0], "=")[-1]) if len(fs) == 1 else None


def faults_of(task, outcome):
    """Compare the grammar's answer set and solution with the solver's outcome."""
    kind, answers = task["kind"], task["answers"]
    faults = []
    line = answer_line(task)
    if line is None:
        faults.append("the solution does not end with an \"Ответ:\" line")
    texts = [a["text"] for a in answers]
    if kind in (4, 5):
        if len(set(texts)) != len(texts):
            faults.append("duplicate options: %s" % texts)
        if kind == 4 and len(texts) != 4:
            faults.append("%d options instead of four" % len(texts))
        if kind == 5 and len(texts) < 3:
            faults.append("%d options to choose from" % len(texts))
        right = outcome
        if kind == 4 and sum(right) != 1:
            faults.append("%d right options among %s" % (sum(right), texts))
        for a, r in zip(answers, right):
            if (a["value"] == "1") != r:
                faults.append("option %s is marked %s" % (a["text"], a["value"]))
        if kind == 4 and line is not None:
            good = [a["text"] for a, r in zip(answers, right) if r]
            if good and not answer_shows(line, good[0]):
                faults.append("the answer line %r differs from the right option %s" % (line, good[0]))
    elif kind in (0, 1):
        expected = [mk.number(a["value"]) for a in answers]
        if len(expected) != len(outcome) or not all(mk.same(e, o) for e, o in zip(expected, outcome)):
            faults.append("expected answer %s, the solver finds %s" % (expected, outcome))
        if line is not None:
            shown = mk.numbers_in(line)
            for o in outcome:
                if not any(mk.same(o, s) for s in shown):
                    faults.append("the answer line %r does not show %s" % (line.strip(), o))
    elif kind == 2:
        vals = [mk.number(a["value"]) for a in answers]
        pairs = sorted(tuple(vals[i:i + 2]) for i in range(0, len(vals), 2))
        if pairs != sorted(outcome):
            faults.append("expected pairs %s, the solver finds %s" % (pairs, sorted(outcome)))
    elif kind == 6:
        if [a["value"] for a in answers] != [str(p) for p in outcome]:
            faults.append("order %s, the solver finds %s" % ([a["value"] for a in answers], outcome))
    elif kind == 7:
        got = [a["value"] for a in answers if not a["text"].endswith("10")]
        if got != [str(c) for c in outcome]:
            faults.append("categories %s, the solver finds %s" % (got, outcome))
    return faults


def answer_shows(line, option):
    if option in line:
        return True
    want = option_value(option)
    if want is None:
        return False
    for f in mk.formulas(line):
        try:
            if mk.same(mk.expr(mk.split_relation(f, "=")[-1]), want):
                return True
        except Exception:
            pass
    return False


def notation_faults(task):
    """Doubled signs a teacher never writes: x+-3, x--3."""
    texts = [task["statement"], task["solution"]] + [a["text"] for a in task["answers"]]
    found = {m.group() for t in texts for f in mk.formulas(t) for m in re.finditer(r".{0,8}(?:\+-|--|-\+).{0,4}", f)}
    return ["doubled sign in %r" % sorted(found)[0]] if found else []


def render_faults(tool, task):
    """Markup the formula view cannot lay out, in any text the learner sees."""
    faults = []
    with tempfile.TemporaryDirectory() as tmp:
        texts = [task["statement"], task["solution"]] + [a["text"] for a in task["answers"]]
        for i, text in enumerate(texts):
            src = os.path.join(tmp, "text%d.txt" % i)
            with open(src, "w", encoding="utf-8") as f:
                f.write(text.replace("\r\n", "\n"))
            out = subprocess.run([tool, "render", "--dump", "--out", os.path.join(tmp, "view.png"), src],
                                 capture_output=True, text=True)
            if out.returncode != 0:
                faults.append("markup error %r in %r" % (out.stderr.strip(), text[:80]))
    return faults


def check_one(job):
    tool, path, seed, render, task = job
    key = family(path)
    try:
        outcome = SOLVERS[key](task)
        faults = faults_of(task, outcome) + notation_faults(task)
        if render:
            faults += render_faults(tool, task)
    except Exception as e:  # a solver that cannot read the task is a fault too
        return key, seed, ["%s: %s" % (type(e).__name__, e)], ""
    return key, seed, faults, task_key(task)


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--tool", default=os.path.join(os.environ.get("ORBELIN_BUILD_DIR", "build"), "bin", "orbelin-tool"))
    ap.add_argument("--seeds", type=int, default=200, help="tasks of one training run per grammar")
    ap.add_argument("--jobs", type=int, default=2)
    ap.add_argument("--subject", default=os.path.join(HERE, "..", "math"))
    ap.add_argument("--render-seeds", type=int, default=5,
                    help="lay out every text of the first seeds as the formula view does")
    ap.add_argument("--counts", action="store_true", help="also print the distinct tasks per grammar")
    ap.add_argument("--expect-faults", action="store_true",
                    help="succeed only if every grammar shows a fault (for planted mistakes)")
    ap.add_argument("grammars", nargs="*", help="grammar sources (default: the catalogue's)")
    args = ap.parse_args()
    grammars = args.grammars or catalogue_grammars(args.subject)
    missing = [g for g in grammars if family(g) not in SOLVERS]
    if missing:
        print("no solver for: " + ", ".join(missing))
        return 1
    bad, distinct, faulty, jobs = 0, {}, set(), []
    with Pool(args.jobs) as pool:
        runs = pool.map(generate_job, [(args.tool, g, args.seeds) for g in grammars])
    for g, run in zip(grammars, runs):
        if isinstance(run, str):
            bad += 1
            faulty.add(family(g))
            print("%s: %s" % (family(g), run))
            continue
        key = family(g)
        for f in guess_faults(key, run):
            bad += 1
            faulty.add(key)
            print("%s: %s" % (key, f))
        jobs += [(args.tool, g, s, s <= args.render_seeds, t) for s, t in enumerate(run, 1)]
    with Pool(args.jobs) as pool:
        for key, seed, faults, statement in pool.imap(check_one, jobs, chunksize=8):
            distinct.setdefault(key, set()).add(statement)
            for f in faults:
                bad += 1
                faulty.add(key)
                print("%s task %d: %s" % (key, seed, f))
    if args.counts:
        for key in sorted(distinct):
            print("%-22s %4d distinct tasks in %d" % (key, len(distinct[key]), args.seeds))
    print("check: %d grammars, %d tasks, %d faults" % (len(grammars), len(jobs), bad))
    if args.expect_faults:
        missed = sorted({family(g) for g in grammars} - faulty)
        if missed:
            print("check: no fault found in " + ", ".join(missed))
        return 1 if missed else 0
    return 1 if bad else 0


if __name__ == "__main__":
    sys.exit(main())
