"""Real roots by scanning: independent of any closed-form solving."""
import math

import sympy as sp

from markup import X


def real_function(e):
    f = sp.lambdify(X, e, modules=["math"])

    def value(x):
        try:
            v = f(x)
        except (ValueError, ZeroDivisionError, OverflowError, TypeError):
            return None
        if isinstance(v, complex) or v is None or math.isnan(v) or math.isinf(v):
            return None
        return float(v)
    return value


def _bisect(f, a, b, fa):
    for _ in range(80):
        m = (a + b) / 2
        fm = f(m)
        if fm is None:
            return None
        if (fm < 0) == (fa < 0):
            a, fa = m, fm
        else:
            b = m
    return (a + b) / 2


def _edge(f, a, b):
    """The point between a and b where f becomes defined, on its defined side."""
    inside_b = f(b) is not None
    for _ in range(100):
        m = (a + b) / 2
        if (f(m) is not None) == inside_b:
            b = m
        else:
            a = m
    return b if inside_b else a


def _touch(f, a, b):
    """A root where |f| has a minimum of zero between a and b."""
    g = lambda x: abs(f(x)) if f(x) is not None else math.inf
    for _ in range(100):
        m1, m2 = a + (b - a) / 3, b - (b - a) / 3
        if g(m1) < g(m2):
            b = m2
        else:
            a = m1
    m = (a + b) / 2
    return m if g(m) < 1e-9 else None


def real_roots(e, lo, hi, steps=20000):
    """Roots of the expression e of x on the segment [lo, hi]."""
    f = real_function(e)
    xs = [lo + (hi - lo) * i / steps for i in range(steps + 1)]
    ys = [f(x) for x in xs]
    roots = []
    for i, (x, y) in enumerate(zip(xs, ys)):
        if y is not None and abs(y) < 1e-12:
            roots.append(x)
        if i == 0:
            continue
        y0 = ys[i - 1]
        if (y0 is None) != (y is None):  # the edge of the domain may be a root
            r = _edge(f, xs[i - 1], x)
            if abs(f(r)) < 1e-6:
                roots.append(r)
        if y0 is None or y is None:
            continue
        if (y0 < 0) != (y < 0) and abs(y0) > 1e-12 and abs(y) > 1e-12:
            r = _bisect(f, xs[i - 1], x, y0)
            # a pole changes the sign too: keep only points where f is small
            if r is not None and f(r) is not None and abs(f(r)) < 1e-6:
                roots.append(r)
        if 0 < i < steps and ys[i + 1] is not None and y0 is not None and y is not None:
            if abs(y) <= abs(y0) and abs(y) <= abs(ys[i + 1]) and abs(y) < 1e-3 and (y0 < 0) == (ys[i + 1] < 0):
                r = _touch(f, xs[i - 1], xs[i + 1])
                if r is not None:
                    roots.append(r)
    roots.sort()
    out = []
    for r in roots:
        if not out or abs(r - out[-1]) > 1e-6:
            out.append(r)
    return out


def exact(r):
    """A scanned root as the simple number it stands for."""
    return sp.nsimplify(round(r, 7), [sp.pi], tolerance=1e-6, rational=False)
