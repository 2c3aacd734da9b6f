"""What the solvers share: reading statements and comparing options."""
import re

import sympy as sp

import markup as mk

X = mk.X


def statement_formulas(task):
    return mk.formulas(task["statement"])


def option_formulas(task):
    return [mk.formulas(a["text"]) for a in task["answers"]]


def by_value(task, right, read=None):
    """Flags for options whose single formula equals the right value."""
    read = read or (lambda f: mk.expr(mk.split_relation(f, "=")[-1]))
    flags = []
    for fs in option_formulas(task):
        try:
            flags.append(mk.same(read(fs[0]), right))
        except Exception:
            flags.append(False)
    return flags


def same_function(f, g, points=(-2.5, -1.3, -0.4, 0.7, 1.6, 2.9, 4.2)):
    """Two functions of x that agree at sample points of their common domain."""
    agree = 0
    for p in points:
        a, b = complex(f.subs(X, p).evalf()), complex(g.subs(X, p).evalf())
        if abs(a.imag) > 1e-9 or abs(b.imag) > 1e-9:
            if (abs(a.imag) > 1e-9) != (abs(b.imag) > 1e-9):
                return False
            continue
        if abs(a - b) > 1e-7:
            return False
        agree += 1
    return agree >= 3


def numbers(text):
    """Integers and decimals of a plain text, in order."""
    return [sp.nsimplify(n.replace(",", ".")) for n in re.findall(r"-?\d+(?:,\d+)?", text)]


def plain(text):
    """The statement with formulas kept as their markup, markers dropped."""
    return re.sub(r"\$<(.*?)>\$", r"\1", text, flags=re.S)
