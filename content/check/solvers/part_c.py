"""Part C: the final answer of a written solution."""
import math
import re

import sympy as sp

import markup as mk

from .common import X, numbers, plain, statement_formulas
from .numeric import real_function, real_roots


def roots_on(e, seg, steps=60000):
    lo, hi = float(seg.start), float(seg.end)
    return [r for r in real_roots(e, lo - 1e-9, hi + 1e-9, steps) if lo - 1e-7 <= r <= hi + 1e-7]


def trig_equation(task):
    fs = statement_formulas(task)
    lhs, rhs = (mk.expr(p) for p in mk.split_relation(fs[0], "="))
    roots = roots_on(lhs - rhs, mk.interval(fs[1]))
    return [len(roots), sp.Integer(round(math.degrees(roots[-1])))]


def domain_trig(task):
    fs = statement_formulas(task)
    lhs = mk.split_relation(fs[0], "=")[0]
    factors = mk.split_args(lhs.replace(")*", "),", 1))
    a, b = (mk.expr(f) for f in factors)
    seg = mk.interval(fs[1])
    # a root makes one factor zero while the other is defined
    from .numeric import real_function
    fa, fb = real_function(a), real_function(b)
    found = [r for r in roots_on(a, seg) if fb(r) is not None]
    found += [r for r in roots_on(b, seg) if fa(r) is not None]
    found = sorted(found)
    distinct = [r for i, r in enumerate(found) if i == 0 or r - found[i - 1] > 1e-6]
    return [len(distinct)]


def intervals(task):
    fs = statement_formulas(task)
    ineq, seg = fs[0], mk.interval(fs[1])
    from .part_a import solve_relation
    solution = solve_relation(ineq)
    ints = [n for n in range(int(seg.start), int(seg.end) + 1) if solution.contains(n) == sp.true]
    return [len(ints), max(ints)]


def pyramid(task):
    t = plain(task["statement"])
    n = [k for k in numbers(t)]
    if "куба" in t:
        edge = sp.Integer(re.search(r"равно (\d+)\*Sqrt\(3\)", t).group(1)) * sp.sqrt(3)
        return [edge * sp.sqrt(3)]
    side = re.search(r"сторона основания равна (\d+)(\*Sqrt\(2\))?", t)
    if "45°" in t:
        a = sp.Integer(side.group(1))
        h = a * sp.sqrt(2) / 2  # the height equals half the diagonal
        return [sp.nsimplify(h * sp.sqrt(2))]
    if "боковое ребро пирамиды" in t:
        a = sp.Integer(side.group(1)) * (sp.sqrt(2) if side.group(2) else 1)
        h = sp.Integer(re.search(r"высота равна (\d+)", t).group(1))
        return [sp.sqrt(h ** 2 + (a * sp.sqrt(2) / 2) ** 2)]
    edge = sp.Integer(re.search(r"боковое ребро равно (\d+)", t).group(1))
    h = sp.Integer(re.search(r"высота равна (\d+)", t).group(1))
    half = sp.sqrt(edge ** 2 - h ** 2)
    return [(2 * half) ** 2 / 2]


def count_roots(e, a):
    return len(real_roots(e - a, -40, 40, steps=16000))


def parameter(task):
    f = [s for s in statement_formulas(task) if "=" in s]
    lhs = mk.expr(mk.split_relation(f[0], "=")[0])
    if "ровно три" in task["statement"]:
        want = lambda a: count_roots(lhs, a) == 3
        cands = [sp.Rational(k, 4) for k in range(-8, 4 * 50)]
        good = [a for a in cands if want(float(a))]
        return good if len(good) == 1 else ["%d values" % len(good)]
    # infinitely many solutions: the sum is constant on a segment
    fn = real_function(lhs)
    xs = [i / 50 for i in range(-2000, 2001)]
    vals = [round(fn(x), 9) for x in xs]
    best = max(set(vals), key=vals.count)
    return [sp.nsimplify(best)] if vals.count(best) > 10 else ["no segment"]


SOLVERS = {
    "C01/trig_equation": trig_equation,
    "C02/domain_trig": domain_trig,
    "C03/intervals": intervals,
    "C04/pyramid": pyramid,
    "C05/parameter": parameter,
}
