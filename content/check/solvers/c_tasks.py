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
    return [len(distinct), sp.Integer(round(math.degrees(distinct[-1])))]


def intervals(task):
    fs = statement_formulas(task)
    ineq, seg = fs[0], mk.interval(fs[1])
    from .a_tasks import solve_relation
    solution = solve_relation(ineq)
    ints = [n for n in range(int(seg.start), int(seg.end) + 1) if solution.contains(n) == sp.true]
    return [len(ints), max(ints)]


def cube(task):
    """Distances in the cube ABCDA1B1C1D1, by coordinates."""
    t = plain(task["statement"])
    m = re.search(r"равно (\d*)\*?(Sqrt\((\d)\))?[.>$ ]", t)
    a = sp.Integer(m.group(1) or 1) * (sp.sqrt(int(m.group(3))) if m.group(2) else 1)
    P = lambda x, y, z: sp.Matrix([x, y, z]) * a
    A, B, D, A1, C1, D1, B1 = P(0, 0, 0), P(1, 0, 0), P(0, 1, 0), P(0, 0, 1), P(1, 1, 1), P(0, 1, 1), P(1, 0, 1)
    if "до плоскости" in t:
        n = (B - A1).cross(D - A1)
        point = C1 if "вершины C{{1}" in t else A
        return [sp.nsimplify(sp.Abs(n.dot(point - A1)) / n.norm())]
    if "между прямыми" in t:
        u, v = A1 - A, D - B
        n = u.cross(v)
        return [sp.nsimplify(sp.Abs(n.dot(B - A)) / n.norm())]
    if "отрезка MN" in t:
        M, N = (A + B) / 2, (B1 + C1) / 2
        return [sp.nsimplify((N - M).dot(N - M))]
    M = (C1 + D1) / 2
    return [sp.nsimplify((M - A).dot(M - A))]


def modulus_sum(task):
    """Values of a by the number of solutions of a sum of moduli = a, from the function's least value."""
    t = task["statement"]
    if "бесконечно" in t:
        return parameter(task)
    lhs = mk.expr(mk.split_relation([s for s in statement_formulas(task) if "=" in s][0], "=")[0])
    fn = real_function(lhs)
    least = min(fn(i / 100) for i in range(-4000, 4001))
    # a broken line falling to its least value and rising after it: two solutions above, none below
    if count_roots(lhs, least + 0.5) != 2 or count_roots(lhs, least - 0.5) != 0:
        return ["not a valley"]
    if "ровно одно" in t:
        return [sp.nsimplify(round(least, 6))]
    if "ровно два" in t:
        return [math.floor(least + 1e-9) + 1]
    return [math.ceil(least - 1e-9) - 1]


def quadratic_parameter(task):
    """Integer values of a by the signs of the roots of a quadratic in x, root by root."""
    a = sp.Symbol("a")
    f = [s for s in statement_formulas(task) if "=" in s][0].replace("ax", "a*x")
    expr = mk.parse_expr(mk.to_python(mk.split_relation(f, "=")[0]), local_dict={"x": X, "a": a},
                         transformations=mk.TRANSFORMS)
    coefficients = [sp.lambdify(a, c) for c in sp.Poly(expr, X).all_coeffs()]

    def roots(k):
        p, q, r = (float(c(k)) for c in coefficients)
        d = q * q - 4 * p * r
        return sorted(((-q - math.sqrt(d)) / (2 * p), (-q + math.sqrt(d)) / (2 * p))) if d > 1e-9 else []
    t = task["statement"]
    if "разные знаки" in t:
        return [max(k for k in range(-60, 61) if roots(k) and roots(k)[0] < 0 < roots(k)[1])]
    if "отрицательных" in t:
        return [sum(1 for k in range(-60, 61) if roots(k) and roots(k)[1] < 0)]
    return [min(k for k in range(-60, 61) if roots(k) and roots(k)[0] > 0)]


def regular_pyramid(task):
    """Distances, sections and angles of a regular quadrilateral pyramid, by coordinates."""
    t = plain(task["statement"])
    num = lambda pattern: (lambda m: sp.Integer(m.group(1)) if m else None)(re.search(pattern, t))
    a, h = num(r"сторона основания равна (\d+)"), num(r"(?<!\()высота равна (\d+)")
    l, b = num(r"апофема \(высота боковой грани\) равна (\d+)"), num(r"боковое ребро равно (\d+)")
    if h is None:
        h = sp.sqrt((l or 0) ** 2 - (a / 2) ** 2) if l else sp.sqrt(b ** 2 - a ** 2 / 2)
    if a is None:
        a = 2 * sp.sqrt(l ** 2 - h ** 2) if l else sp.sqrt(2 * (b ** 2 - h ** 2))
    m = a / 2
    A, B, C, D = (sp.Matrix(v) for v in ([-m, -m, 0], [m, -m, 0], [m, m, 0], [-m, m, 0]))
    S, O = sp.Matrix([0, 0, h]), sp.zeros(3, 1)
    normal = lambda P, Q: (P - S).cross(Q - S)
    n1, n2, up = normal(B, C), normal(A, D), sp.Matrix([0, 0, 1])
    cos = lambda u, v: sp.Abs(u.dot(v)) / (u.norm() * v.norm())
    if "расстояние от центра" in t:
        return [sp.nsimplify(sp.Abs(n1.dot(O - S)) / n1.norm())]
    if "расстояние от вершины" in t:
        return [sp.nsimplify(sp.Abs(n1.dot(A - S)) / n1.norm())]
    if "площадь сечения" in t:
        return [sp.nsimplify(((A + D) / 2 - S).cross((B + C) / 2 - S).norm() / 2)]
    if "косинус угла между боковой гранью" in t:
        return [sp.nsimplify(cos(n1, up))]
    if "тангенс угла между боковой гранью" in t:
        c = cos(n1, up)
        return [sp.nsimplify(sp.sqrt(1 - c ** 2) / c)]
    if "между плоскостями" in t:
        return [sp.nsimplify(cos(n1, n2))]
    return [sp.nsimplify(sp.Abs((A - S).dot(up)) / (A - S).norm())]


def count_roots(e, a):
    return len(real_roots(e - a, -40, 40, steps=16000))


def parameter(task):
    f = [s for s in statement_formulas(task) if "=" in s]
    lhs = mk.expr(mk.split_relation(f[0], "=")[0])
    # infinitely many solutions: the sum is constant on a segment
    fn = real_function(lhs)
    xs = [i / 50 for i in range(-2000, 2001)]
    vals = [round(fn(x), 9) for x in xs]
    best = max(set(vals), key=vals.count)
    return [sp.nsimplify(best)] if vals.count(best) > 10 else ["no segment"]


def abs_parameter(task):
    """Values of a by the number of roots of |f(x)| = a: the count changes only at the extreme values."""
    lhs = mk.expr(mk.split_relation([s for s in statement_formulas(task) if "=" in s][0], "=")[0])
    t = task["statement"]
    wanted = 3 if "ровно три" in t else 4 if "ровно четыре" in t else 2
    f = real_function(lhs)
    ys = [f(i / 100) for i in range(-4000, 4001)]
    crit = sorted({round(ys[i], 6) for i in range(1, len(ys) - 1) if (ys[i] - ys[i - 1]) * (ys[i + 1] - ys[i]) <= 0} | {0.0})
    if wanted == 3:
        good = [c for c in crit if count_roots(lhs, c) == 3]
        return [sp.nsimplify(good[0])] if len(good) == 1 else ["%d values" % len(good)]
    # between neighbouring extreme values the count is constant: try one point inside each gap
    gaps = list(zip(crit, crit[1:])) + [(crit[-1], crit[-1] + 1000)]
    whole = set()
    for lo, hi in gaps:
        if count_roots(lhs, (lo + min(hi, lo + 1)) / 2) == wanted:
            whole |= {k for k in range(math.floor(lo) + 1, math.ceil(min(hi, 300))) if lo < k < hi}
    whole |= {int(c) for c in crit if c == int(c) and count_roots(lhs, c) == wanted}
    if wanted == 4:
        return [len(whole)]
    return [min(k for k in whole if k > 0)]


def extremum_study(task):
    f = mk.rhs(statement_formulas(task)[0])
    d = sp.diff(f, X)
    kinds = {}
    for p in sp.solve(d, X):
        second = sp.diff(d, X).subs(X, p)
        kinds["max" if second < 0 else "min"] = f.subs(X, p)
    t = task["statement"]
    if "сумму" in t:
        return [kinds["max"] + kinds["min"]]
    return [kinds["max"] if "максимума." in t else kinds["min"]]


def integer_answer(task):
    """Count, sum, greatest or least of the integer solutions, tried one by one."""
    f = statement_formulas(task)[0]
    sign = next(s for s in "утм<>б" if s in f)
    lhs, rhs = (mk.expr(p) for p in mk.split_relation(f, sign))
    below = sign in "ум<"
    g = real_function(lhs - rhs if below else rhs - lhs)

    def holds(n):
        try:
            v = g(n)
        except OverflowError:
            return False
        return v is not None and (v < -1e-9 if sign in "<>" else v <= 1e-9)
    hits = [n for n in range(-100, 101) if holds(n)]
    if not hits or hits[0] == -100 or hits[-1] == 100:
        raise ValueError("the integer solutions do not end")
    t = task["statement"]
    if "сумму" in t:
        return [sum(hits)]
    if "наибольшее" in t:
        return [max(hits)]
    if "наименьшее" in t:
        return [min(hits)]
    return [len(hits)]


def product_roots(task):
    """Integer roots of a product, one factor zero and the other defined: their sum, product or greatest."""
    lhs = mk.split_relation(statement_formulas(task)[0], "=")[0]
    a, b = (mk.expr(f) for f in mk.split_args(lhs.replace(")*", "),", 1)))
    fa, fb = real_function(a), real_function(b)
    found = [r for r in real_roots(a, -60, 60, 24000) if fb(r) is not None]
    found += [r for r in real_roots(b, -60, 60, 24000) if fa(r) is not None]
    found.sort()
    roots = [sp.Integer(round(r)) for i, r in enumerate(found) if i == 0 or r - found[i - 1] > 1e-6]
    t = task["statement"]
    if "сумму" in t:
        return [sum(roots)]
    if "произведение" in t:
        return [sp.prod(roots)]
    return [max(roots)]


def fraction_roots(task):
    """Zeros of the numerator where the denominator is defined and not zero."""
    fs = statement_formulas(task)
    lhs = mk.split_relation(fs[0], "=")[0]
    num, den = (mk.expr(p) for p in mk.split_relation(lhs, "/"))
    g = real_function(den)
    roots = [r for r in roots_on(num, mk.interval(fs[1])) if g(r) is not None and abs(g(r)) > 1e-9]
    return [len(roots), sp.Integer(round(math.degrees(roots[-1])))]


SOLVERS = {
    "C01/trig_equation": trig_equation,
    "C01/extremum_study": extremum_study,
    "C01/cos_equation": trig_equation,
    "C03/log_sum": integer_answer,
    "C03/exp_substitution": integer_answer,
    "C02/domain_poly": product_roots,
    "C02/fraction_trig": fraction_roots,
    "C02/domain_trig": domain_trig,
    "C03/intervals": intervals,
    "C04/pyramid": regular_pyramid,
    "C04/pyramid_angle": regular_pyramid,
    "C04/cube": cube,
    "C05/abs": abs_parameter,
    "C05/distance": modulus_sum,
    "C05/quadratic": quadratic_parameter,
}
