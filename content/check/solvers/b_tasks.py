"""Part B: a typed number (a sum of roots, solution pairs)."""
import math
import re

import sympy as sp

import markup as mk

from .common import X, numbers, plain, statement_formulas
from .numeric import exact, real_roots


def value(task):
    from .a_tasks import exact_decimals
    return [sp.nsimplify(mk.expr(exact_decimals(statement_formulas(task)[-1])))]


def equation_roots(f, lo=-60, hi=60):
    lhs, rhs = (mk.expr(p) for p in mk.split_relation(f, "="))
    return [exact(r) for r in real_roots(lhs - rhs, lo, hi, steps=24000)]


def sum_of_roots(task):
    f = [s for s in statement_formulas(task) if "=" in s][0]
    return [sum(equation_roots(f))]


def single_root(task):
    roots = equation_roots(statement_formulas(task)[-1])
    return roots[:1] if len(roots) == 1 else ["%d roots" % len(roots)]


def parity(task):
    text = plain(task["statement"])
    odd = text.startswith("Нечётная")
    period = int(re.search(r"периодом (\d+)", text).group(1))
    a, v = map(int, re.search(r"f\((-?\d+)\)=(-?\d+)", text).groups())

    if odd and (2 * a) % period == 0 and v != 0:
        raise ValueError("an odd function with period %d has f(%d) = 0, not %d" % (period, a, v))

    def f(t):
        if (t - a) % period == 0:
            return v
        if (t + a) % period == 0:
            return -v if odd else v
        raise ValueError("f(%d) is not known" % t)
    wanted = re.search(r"Найдите (.*)\.$", text.strip()).group(1)
    terms = re.findall(r"([+-]?)f\((-?\d+)\)", wanted)
    return [sum((-1 if s == "-" else 1) * f(int(t)) for s, t in terms)]


def extremum(task):
    f = mk.rhs(statement_formulas(task)[0])
    d = sp.diff(f, X)
    want_max = "максимума" in task["statement"]
    points = [p for p in sp.solve(d, X) if p.is_real]
    for p in points:
        second = sp.diff(d, X).subs(X, p)
        if (second < 0) == want_max and second != 0:
            return [p]
    raise ValueError("no such extremum")


def trig_roots(task):
    fs = statement_formulas(task)
    eq = fs[0]
    seg = mk.interval(fs[1])
    lhs, rhs = (mk.expr(p) for p in mk.split_relation(eq, "="))
    roots = [r for r in real_roots(lhs - rhs, float(seg.start) - 1e-9, float(seg.end) + 1e-9, steps=40000)
             if float(seg.start) - 1e-7 <= r <= float(seg.end) + 1e-7]
    if "Сколько корней" in task["statement"]:
        return [len(roots)]
    return [sp.Integer(round(math.degrees(roots[-1 if "наибольший" in task["statement"] else 0])))]


def system(task):
    f = [s for s in statement_formulas(task) if s.startswith("SysUr(")][0]
    y = sp.Symbol("y", real=True)
    eqs = []
    for e in mk.split_args(f[len("SysUr("):-1]):
        lhs, rhs = mk.split_relation(e, "=")
        loc = {"x": X, "y": y}
        parse = lambda s: mk.parse_expr(mk.to_python(s).replace("xy", "x*y"), local_dict=loc,
                                        transformations=mk.TRANSFORMS)
        eqs.append(sp.Eq(parse(lhs), parse(rhs)))
    return sorted((s[X], s[y]) for s in sp.solve(eqs, [X, y], dict=True))


def percent(task):
    t = plain(task["statement"])
    n = numbers(t)
    if t.startswith("Цена товара"):
        return [n[0] * (100 + n[1]) * (100 - n[2]) / 10000]
    if t.startswith("В классе"):
        return [100 * n[1] / n[0]]
    if t.startswith("Вкладчик"):
        return [n[0] * ((100 + n[1]) / sp.Integer(100)) ** 2]
    if t.startswith("После снижения"):
        return [n[1] * 100 / (100 - n[0])]
    raise ValueError("unknown percent task")


def motion(task):
    t = plain(task["statement"])
    n = numbers(t)
    if t.startswith("Из двух городов") and "встретились через" in t:
        return [n[0] / n[1] - n[2]]
    if t.startswith("Из двух городов"):
        return [n[0] / (n[1] + n[2])]
    if t.startswith("Из посёлка"):
        walker, delay, rider = n[0], n[1], n[2]
        return [walker * delay / (rider - walker)]
    if t.startswith("Моторная лодка"):
        s, dt, u = n[0], n[1], n[2]
        v = sp.Symbol("v", positive=True)
        sols = [r for r in sp.solve(sp.Eq(s / (v - u) - s / (v + u), dt), v) if r > u]
        return sols
    if t.startswith("Две трубы"):
        together, first = n[0], n[1]
        return [1 / (sp.Rational(1, 1) / together - sp.Rational(1, 1) / first)]
    raise ValueError("unknown motion task")


def right_triangle(task):
    fs = statement_formulas(task)
    known = dict(re.match(r"(\w+)=(\d+)$", f).groups() for f in fs if re.match(r"\w+=\d+$", f))
    known = {k: sp.Integer(v) for k, v in known.items()}
    t = task["statement"]
    if "AH" in known:
        return [known["AC"] ** 2 / known["AH"]]
    if "AB" in known:
        bc = sp.sqrt(known["AB"] ** 2 - known["AC"] ** 2)
        return [known["AC"] * bc / 2]
    ab = sp.sqrt(known["AC"] ** 2 + known["BC"] ** 2)
    if "высоту" in t:
        return [known["AC"] * known["BC"] / ab]
    return [ab]


def solids(task):
    t = plain(task["statement"])
    n = numbers(t)
    if t.startswith("Два измерения"):
        return [sp.sqrt(n[2] ** 2 - n[0] ** 2 - n[1] ** 2)]
    if "параллелепипеда" in t:
        return [sp.sqrt(sum(k * k for k in n))]
    if "куба" in t:
        a = sp.Symbol("a", positive=True)
        return sp.solve(sp.Eq(6 * (a + 1) ** 2 - 6 * a ** 2, n[1]), a)
    raise ValueError("unknown solid")


def revolution(task):
    t = plain(task["statement"])
    n = numbers(t)
    if "общее основание и общую высоту" in t:
        return [3 * n[0]]
    if "цилиндра" in t and "объём" in t:
        r, h = n[0], n[1]
        return [r * r * h]
    if "полной поверхности цилиндра" in t:
        r, h = n[0], n[1]
        return [2 * r * h + 2 * r * r]
    if "Радиус шара" in t and "объём" in t:
        return [sp.Rational(4, 3) * n[0] ** 3]
    if "Радиус шара" in t:
        return [4 * n[0] ** 2]
    if "Объём шара" in t:
        r = sp.Symbol("r", positive=True)
        return sp.solve(sp.Eq(sp.Rational(4, 3) * r ** 3, n[0]), r)
    if "поверхности шара" in t:
        r = sp.Symbol("r", positive=True)
        return sp.solve(sp.Eq(4 * r ** 2, n[0]), r)
    if "боковой поверхности конуса" in t:
        r, h = n[0], n[1]
        return [r * sp.sqrt(r * r + h * h)]
    if "полной поверхности конуса" in t:
        r, h = n[0], n[1]
        return [r * sp.sqrt(r * r + h * h) + r * r]
    if "Объём конуса" in t:
        v, h = n[0], n[1]
        return [sp.sqrt(3 * v / h)]
    if "Образующая конуса" in t and "высота равна" in t:
        l, h = n[0], n[1]
        return [sp.Rational(1, 3) * (l * l - h * h) * h]
    if "Образующая конуса" in t:
        l, r = n[0], n[1]
        return [sp.Rational(1, 3) * r * r * sp.sqrt(l * l - r * r)]
    raise ValueError("unknown solid of revolution")


def segment_extreme(task):
    fs = statement_formulas(task)
    f, seg = mk.rhs(fs[0]), mk.interval(fs[1])
    d = sp.diff(f, X)
    points = [seg.start, seg.end] + [p for p in sp.solve(d, X) if p.is_real and seg.contains(p)]
    values = [f.subs(X, p) for p in points]
    return [max(values) if "наибольшее" in task["statement"] else min(values)]


def tangent(task):
    fs = statement_formulas(task)
    f = mk.rhs(fs[0])
    x0 = mk.expr(fs[1].split("=")[1])
    k = sp.diff(f, X).subs(X, x0)
    if "угловой коэффициент" in task["statement"]:
        return [k]
    return [(f.subs(X, x0) + k * (X - x0)).subs(X, 0)]


def nearest_root(task):
    f = statement_formulas(task)[0]
    lhs, rhs = (mk.expr(p) for p in mk.split_relation(f, "="))
    if "отрицательный" in task["statement"]:
        roots = [r for r in real_roots(lhs - rhs, -2 * math.pi, -1e-9, steps=40000) if r < -1e-7]
        return [sp.Integer(round(math.degrees(roots[-1])))]
    roots = [r for r in real_roots(lhs - rhs, 1e-9, 2 * math.pi, steps=40000) if r > 1e-7]
    return [sp.Integer(round(math.degrees(roots[0])))]


def integer_solutions(task):
    fs = statement_formulas(task)
    from .a_tasks import solve_relation
    solution, seg = solve_relation(fs[0]), mk.interval(fs[1])
    hits = [n for n in range(int(seg.start), int(seg.end) + 1) if solution.contains(n) == sp.true]
    return [sum(hits) if "сумму" in task["statement"] else len(hits)]


def lateral(task):
    t = plain(task["statement"])
    n = numbers(t)
    if "призмы" in t:
        sides = 3 if "треугольной" in t else 4 if "четырёхугольной" in t else 6
        return [sides * n[0] * n[1]]
    if "апофема" in t:
        # the apothem is the hypotenuse over half the base side: shorter, and no pyramid exists
        if 2 * n[1] <= n[0]:
            raise ValueError("no pyramid has base side %s and apothem %s" % (n[0], n[1]))
        return [2 * n[0] * n[1]]
    a, h = n[0], n[1]
    return [2 * a * sp.sqrt(h ** 2 + (a / 2) ** 2)]


def mixture(task):
    t = plain(task["statement"])
    n = numbers(t)
    if t.startswith("Смешали"):
        m1, p1, m2, p2 = n[:4]
        return [(m1 * p1 + m2 * p2) / (m1 + m2)]
    if t.startswith("К "):
        m, p, w = n[:3]
        return [m * p / (m + w)]
    total, p1, p2, target = n[:4]
    x = sp.Symbol("x")
    return sp.solve(sp.Eq(p1 * x + p2 * (total - x), target * total), x)


def plane(task):
    t = plain(task["statement"])
    n = numbers(t)
    if "равнобедренном" in t and "основание равно" in t:
        side, base = n[0], n[1]
        return [sp.sqrt(side ** 2 - (base / 2) ** 2)]
    if "равнобедренном" in t:
        side, h = n[0], n[1]
        return [sp.sqrt(side ** 2 - h ** 2) * h]
    if "ромба" in t:
        return [sp.sqrt((n[0] / 2) ** 2 + (n[1] / 2) ** 2)]
    if "трапеции" in t:
        b, B, side = n[:3]
        h = sp.sqrt(side ** 2 - ((B - b) / 2) ** 2)
        return [(b + B) / 2 * h]
    if "Центральный угол" in t:
        return [n[0] / 2]
    if "Вписанный угол" in t:
        return [2 * n[0]]
    if "Хорда" in t:
        return [sp.sqrt((n[0] / 2) ** 2 + n[1] ** 2)]
    raise ValueError("unknown figure")


def solid(task):
    t = plain(task["statement"])
    n = numbers(t)
    if "площадь его поверхности" in t:
        a, b, c = n[:3]
        return [2 * (a * b + b * c + a * c)]
    if "пирамиды" in t:
        a, h = n[:2]
        return [sp.Rational(1, 3) * a * a * h]
    if "призмы" in t:
        a, b, h = n[:3]
        return [a * b / 2 * h]
    if "объём куба" in t:
        return [n[0] ** 3]
    if "поверхности куба" in t:
        return [n[0] ** 2]
    raise ValueError("unknown solid")


def defined_by_formula(task):
    """f odd/even with a formula for x > 0, or periodic with a formula on [0, T)."""
    fs = statement_formulas(task)
    f = mk.rhs([s for s in fs if s.startswith("f(x)=")][0])
    t = plain(task["statement"])
    if t.startswith("Периодическая"):
        period = int(re.search(r"периодом (\d+)", t).group(1))
        wanted = re.search(r"Найдите (.*)\.$", t.strip()).group(1)
        return [sum(f.subs(X, int(k) % period) for k in re.findall(r"f\((-?\d+)\)", wanted))]
    odd = t.startswith("Нечётная")

    def value(v):
        return f.subs(X, v) if v > 0 else (-f.subs(X, -v) if odd else f.subs(X, -v))
    wanted = re.search(r"Найдите (.*)\.$", t.strip()).group(1)
    return [sum(value(int(a)) for a in re.findall(r"f\((-?\d+)\)", wanted))]


def roots_sum_degrees(task):
    fs = statement_formulas(task)
    lhs, rhs = (mk.expr(p) for p in mk.split_relation(fs[0], "="))
    seg = mk.interval(fs[1])
    roots = [r for r in real_roots(lhs - rhs, float(seg.start) - 1e-9, float(seg.end) + 1e-9, steps=40000)
             if float(seg.start) - 1e-7 <= r <= float(seg.end) + 1e-7]
    return [sp.Integer(round(sum(math.degrees(r) for r in roots)))]


SOLVERS = {
    "B01/value_log": value,
    "B01/value_pow": value,
    "B01/value_trig": value,
    "B02/roots_sum": sum_of_roots,
    "B03/logeq_def": single_root,
    "B03/logeq_equal": single_root,
    "B03/logeq_sum": single_root,
    "B04/parity": parity,
    "B04/parity_formula": defined_by_formula,
    "B04/period_formula": defined_by_formula,
    "B05/extremum": extremum,
    "B05/maxvalue": segment_extreme,
    "B05/tangent": tangent,
    "B06/nearest_root": nearest_root,
    "B06/roots_sum": roots_sum_degrees,
    "B10/lateral": lateral,
    "B07/intervals_count": integer_solutions,
    "B07/squares": system,
    "B02/substitution": single_root,
    "B02/radical": single_root,
    "B06/trigroots": trig_roots,
    "B07/system": system,
    "B08/percent": percent,
    "B08/motion": motion,
    "B08/mixture": mixture,
    "B09/isosceles": plane,
    "B09/circle": plane,
    "B10/prism": solid,
    "B09/right_triangle": right_triangle,
    "B10/solids": solids,
    "B11/cylinder": revolution,
    "B11/cone": revolution,
    "B11/sphere": revolution,
}
