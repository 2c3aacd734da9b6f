"""Extra topics: matching, ordering, several right options."""
import sympy as sp

import markup as mk

from .common import X, option_formulas, statement_formulas
from .numeric import real_function


def monotonic(task):
    cats = []
    for a in task["answers"]:
        if a["text"].endswith("10"):
            continue
        f = real_function(mk.rhs(mk.formulas(a["text"])[0]))
        xs = [i / 10 for i in range(-60, 61)]
        ys = [f(x) for x in xs]
        steps = [b - c for b, c in zip(ys[1:], ys)]
        cats.append(1 if all(s > 0 for s in steps) else 2 if all(s < 0 for s in steps) else 3)
    return cats


def order(task):
    values = [float(mk.expr(fs[0]).evalf()) for fs in option_formulas(task)]
    rising = "возрастания" in task["statement"]
    ranked = sorted(values, reverse=not rising)
    return [ranked.index(v) + 1 for v in values]


def roots_choice(task):
    f = statement_formulas(task)[0]
    from .a_tasks import solve_relation
    solution = solve_relation(f)
    return [solution.contains(mk.expr(fs[0])) == sp.true for fs in option_formulas(task)]


SOLVERS = {
    "D01/monotonic": monotonic,
    "D02/order": order,
    "D03/roots_choice": roots_choice,
}
