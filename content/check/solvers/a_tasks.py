"""Part A: single choice from four options."""
import math
import re

import sympy as sp
from sympy.calculus.util import continuous_domain

import markup as mk

from .common import X, by_value, option_formulas, same_function, statement_formulas

ALPHA = sp.Symbol("alpha")


def powers(task):
    f = [s for s in statement_formulas(task) if ">" not in s][-1]
    letter = re.search(r"(?<![A-Za-z])[a-z](?![A-Za-z(])", f).group()  # a lone letter, not a keyword
    a = sp.Symbol(letter, positive=True)
    value = sp.powsimp(mk.parse_expr(mk.to_python(f), local_dict={letter: a}, transformations=mk.TRANSFORMS))
    return by_value(task, value, lambda o: sp.powsimp(
        mk.parse_expr(mk.to_python(o), local_dict={letter: a}, transformations=mk.TRANSFORMS)))


def value_of_statement(task):
    return by_value(task, sp.nsimplify(mk.expr(statement_formulas(task)[-1])))


def exact_decimals(f):
    """Decimal commas of a formula as exact fractions (0,25 as 1/4); a comma between the
    arguments of a call such as SqrtPow(2,3) stays."""
    def enclosing_call(at):
        depth = 0
        for i in range(at - 1, -1, -1):
            depth += (f[i] == ")") - (f[i] == "(")
            if depth < 0:
                return re.search(r"[A-Za-z]*$", f[:i]).group()
        return ""

    def convert(m):
        if enclosing_call(m.start()) not in ("", "Sqrt"):
            return m.group()
        return "(%s)" % sp.Rational(m.group(1) + "." + m.group(2))
    return re.sub(r"(\d+),(\d+)", convert, f)


def decimal_value(task):
    """Statement and options that may hold decimals written with a comma."""
    right = sp.nsimplify(mk.expr(exact_decimals(statement_formulas(task)[-1])))
    return by_value(task, right, read=lambda f: mk.expr(exact_decimals(mk.split_relation(f, "=")[-1])))


def graph_function(task):
    g = [f for f in statement_formulas(task) if f.startswith("Graphic(")][0]
    args = mk.split_args(g[len("Graphic("):-1])
    kind, coef = int(args[5]), [sp.nsimplify(a) for a in args[7:]]
    if kind == 4:
        return coef[0] * X**2 + coef[1] * X + coef[2]
    if kind == 5:
        return coef[0] * X**3 + coef[1] * X**2 + coef[2] * X + coef[3]
    if kind == 9:
        return coef[0] ** (coef[1] * X)
    if kind == 10:
        return sp.log(coef[1] * X) / sp.log(coef[0])
    raise ValueError("graph kind %d" % kind)


def graph(task):
    shown = graph_function(task)
    return [same_function(shown, mk.rhs(fs[0])) for fs in option_formulas(task)]


QUARTERS = {"RSkobki(0,ь/2)": (1, 1), "RSkobki(ь/2,ь)": (1, -1),
            "RSkobki(ь,(3*ь)/2)": (-1, -1), "RSkobki((3*ь)/2,2*ь)": (-1, 1)}


def trig(task):
    fs = statement_formulas(task)
    known = [f for f in fs if "=" in f][0]
    quarter = [f for f in fs if "ъ" in f][0].split("ъ")[1]
    ssign, csign = QUARTERS[quarter]
    value = mk.expr(known.split("=")[1])
    if known.startswith("cos"):
        c, s = value, ssign * sp.sqrt(1 - value**2)
    else:
        s, c = value, csign * sp.sqrt(1 - value**2)
    wanted = re.search(r"Найдите \$<(sin|cos|tg)\(", task["statement"]).group(1)
    return by_value(task, {"sin": s, "cos": c, "tg": s / c}[wanted])


def derivative(task):
    fs = statement_formulas(task)
    f = mk.rhs(fs[0])
    d = sp.diff(f, X)
    if len(fs) > 1:  # the value at a point
        x0 = mk.expr(fs[1].split("=")[1])
        return by_value(task, d.subs(X, x0))
    return [sp.simplify(mk.rhs(o[0]) - d) == 0 for o in option_formulas(task)]


def solve_relation(f):
    """A one-variable inequality or equation of the markup as a set of reals."""
    for sign, rel in (("т", sp.Ge), ("у", sp.Le), (">", sp.Gt), ("<", sp.Lt), ("=", sp.Eq)):
        parts = mk.split_relation(f, sign)
        if len(parts) == 2:
            lhs, rhs = mk.expr(parts[0]), mk.expr(parts[1])
            solution = sp.solveset(rel(lhs, rhs), X, sp.S.Reals)
            return solution if not isinstance(solution, sp.ConditionSet) else by_pieces(rel, lhs - rhs)
    raise ValueError("no relation in " + f)


def by_pieces(rel, difference):
    """rel(difference, 0) over the reals where SymPy leaves it unsolved (older
    versions do so with logarithms): the domain cut at the roots, each piece
    kept where the relation holds at a point inside it."""
    domain = continuous_domain(difference, X, sp.S.Reals)
    roots = sp.solveset(sp.Eq(difference, 0), X, domain)
    if not isinstance(roots, sp.FiniteSet):
        raise ValueError("cannot solve %s" % rel(difference, 0))
    holds = lambda point: bool(rel(sp.N(difference.subs(X, point)), 0))
    result = sp.S.EmptySet
    for piece in domain.args if isinstance(domain, sp.Union) else [domain]:
        cuts = sorted(r for r in roots if piece.contains(r) == True)
        ends = [piece.inf] + cuts + [piece.sup]
        for a, b in zip(ends, ends[1:]):
            inside = (a + b) / 2 if a.is_finite and b.is_finite else (b - 1 if b.is_finite else a + 1 if a.is_finite else 0)
            if a != b and holds(inside):
                result = result.union(sp.Interval.open(a, b))
        if rel in (sp.Ge, sp.Le, sp.Eq):
            result = result.union(sp.FiniteSet(*cuts))
    return result


def inequality(task):
    solution = solve_relation(statement_formulas(task)[-1])
    return [mk.interval(o[0].replace("+ж", "ж")) == solution for o in option_formulas(task)]


def trig_equation(task):
    """Options are series of solutions; compare their points on a long segment."""
    f = statement_formulas(task)[-1]
    lhs, rhs = (mk.expr(p) for p in mk.split_relation(f, "="))
    window = sp.Interval(-4 * sp.pi, 4 * sp.pi)
    truth = {round(float(r), 9) for r in sp.solveset(sp.Eq(lhs, rhs), X, window)}
    flags = []
    for o in option_formulas(task):
        series = mk.split_relation(o[0], "=")[1]
        points = set()
        for sign in (["+", "-"] if series.startswith("ё") else [""]):
            e = mk.expr(sign + series.lstrip("ё"))
            for k in range(-40, 41):
                v = float(e.subs(mk.K, k))
                if -4 * float(sp.pi) - 1e-9 <= v <= 4 * float(sp.pi) + 1e-9:
                    points.add(round(v, 9))
        flags.append(points == truth)
    return flags


def equation_root(task):
    from .numeric import exact, real_roots
    lhs, rhs = (mk.expr(p) for p in mk.split_relation(statement_formulas(task)[-1], "="))
    roots = [exact(r) for r in real_roots(lhs - rhs, -30, 30, steps=12000)]
    if len(roots) != 1:
        raise ValueError("%d roots" % len(roots))
    return by_value(task, roots[0])


def domain(task):
    f = mk.rhs(statement_formulas(task)[-1])
    dom = sp.calculus.util.continuous_domain(f, X, sp.S.Reals)
    return [mk.interval(o[0]) == dom for o in option_formulas(task)]


def antiderivative(task):
    fs = statement_formulas(task)
    f = mk.rhs([s for s in fs if s.startswith("f(x)=")][0])
    points = [mk.expr(s) for s in fs if s.startswith("RSkobki(")]

    def through(F):
        return not points or sp.simplify(F.subs(X, points[0][0]) - points[0][1]) == 0
    return [sp.simplify(sp.diff(mk.rhs(o[0]), X) - f) == 0 and through(mk.rhs(o[0])) for o in option_formulas(task)]


def double_angle(task):
    fs = statement_formulas(task)
    given = [f for f in fs if "=" in f][0]
    value = mk.expr(given.split("=")[1])
    s2 = value ** 2 if given.startswith("sin") else 1 - value ** 2
    if fs[0].startswith("cos"):
        return by_value(task, 1 - 2 * s2)
    # sin 2a in the first quarter: both factors positive
    return by_value(task, 2 * sp.sqrt(s2) * sp.sqrt(1 - s2))


def root_choice(task):
    lhs, rhs = (mk.expr(p) for p in mk.split_relation(statement_formulas(task)[-1], "="))
    return [sp.simplify((lhs - rhs).subs(X, mk.expr(o[0]))) == 0 for o in option_formulas(task)]


def function_range(task):
    f = mk.rhs(statement_formulas(task)[-1])
    r = sp.calculus.util.function_range(f.rewrite(sp.exp), X, sp.S.Reals)  # 5**x alone gives EmptySet
    return [mk.interval(o[0]) == r for o in option_formulas(task)]


def reduction(task):
    """A value of sine, cosine, tangent or cotangent in degrees or radians, or the sign of a product."""
    f = re.sub(r"(\d+)°", r"(\1*pi/180)", statement_formulas(task)[-1])
    if "знак" in task["statement"]:
        v = float(mk.expr(f))
        word = "положительно" if v > 1e-12 else "отрицательно" if v < -1e-12 else "равно нулю"
        return [a["text"] == word for a in task["answers"]]
    return by_value(task, sp.nsimplify(mk.expr(f)))


def periodic_range(task):
    """The range of a function of sin x and cos x: its least and greatest value over one period."""
    from .numeric import real_function
    f = real_function(mk.rhs(statement_formulas(task)[-1]))
    ys = [f(2 * math.pi * i / 24000) for i in range(24001)]
    lo, hi = (sp.nsimplify(round(v, 9)) for v in (min(ys), max(ys)))
    return [mk.interval(o[0]) == sp.Interval(lo, hi) for o in option_formulas(task)]


def numeric_inequality(task):
    """Compare each option with the inequality point by point where it is defined."""
    from .numeric import real_function
    f = statement_formulas(task)[-1]
    for sign in ("т", "у", ">", "<"):
        parts = mk.split_relation(f, sign)
        if len(parts) == 2:
            break
    left, right = (real_function(mk.expr(p)) for p in parts)
    compare = {"т": lambda a, b, e: a >= b - e, "у": lambda a, b, e: a <= b + e,
               ">": lambda a, b, e: a > b + e, "<": lambda a, b, e: a < b - e}[sign]

    def truth(p):
        a, b = left(p), right(p)
        if a is None or b is None:
            return False
        # tiny powers compare by their ratio, not by their difference
        return compare(a, b, 1e-9 * max(abs(a), abs(b)))
    flags = []
    for o in option_formulas(task):
        iv = mk.interval(o[0])
        ends = [float(e) for e in (iv.start, iv.end) if e.is_finite]
        points = [i / 20 for i in range(-600, 601) if all(abs(i / 20 - e) > 1e-6 for e in ends)] + ends
        ok = True
        for p in points:
            if truth(p) != bool(iv.contains(p)):
                ok = False
                break
        flags.append(ok)
    return flags


def graph_monotonic(task):
    f = graph_function(task)
    d = sp.diff(f, X)
    falling = "убывает" in task["statement"]
    g = [s for s in statement_formulas(task) if s.startswith("Graphic(")][0]
    low, high = (int(v) for v in mk.split_args(g[len("Graphic("):-1])[2:5:2])
    flags = []
    for o in option_formulas(task):
        iv = mk.interval(o[0])
        a, b = float(iv.start), float(iv.end)
        slopes = [float(d.subs(X, a + (b - a) * i / 200)) for i in range(1, 200)]
        flags.append(all(v < 0 for v in slopes) if falling else all(v > 0 for v in slopes))
        values = [float(f.subs(X, a + (b - a) * i / 50)) for i in range(51)]
        if flags[-1] and not all(low <= v <= high for v in values):
            raise ValueError("the graph leaves the drawing over the right interval %s" % o[0])
    return flags


SOLVERS = {
    "A01/powers": powers,
    "A01/ratvalue": decimal_value,
    "A01/rootform": powers,
    "A07/expineq_linear": numeric_inequality,
    "A08/log_both_sides": numeric_inequality,
    "A06/value_at_point": derivative,
    "A02/cuberoot": value_of_statement,
    "A02/conjugate": value_of_statement,
    "A03/logsum": value_of_statement,
    "A05/reduction": reduction,
    "A05/double_angle": double_angle,
    "A09/root_choice": root_choice,
    "A10/range_other": function_range,
    "A06/composite": derivative,
    "A07/expeq": equation_root,
    "A08/domain": domain,
    "A09/multiple_angle": trig_equation,
    "A10/antiderivative": antiderivative,
    "A02/roots": decimal_value,
    "A03/logpower": value_of_statement,
    "A03/logbase": value_of_statement,
    "A04/parabola": graph,
    "A04/explog": graph,
    "A04/monotonic_graph": graph_monotonic,
    "A05/trig": trig,
    "A06/derivative": derivative,
    "A07/expineq": inequality,
    "A08/loginequality": inequality,
    "A09/trigeq": trig_equation,
    "A10/range": periodic_range,
}
