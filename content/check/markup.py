"""Formula markup as a learner reads it, turned into SymPy expressions."""
import re

import sympy as sp
from sympy.parsing.sympy_parser import (convert_xor, implicit_multiplication,
                                        parse_expr, standard_transformations)

X = sp.Symbol("x", real=True)
K = sp.Symbol("k", integer=True)
TRANSFORMS = standard_transformations + (implicit_multiplication, convert_xor)
SYMBOLS = {"x": X, "k": K, "pi": sp.pi, "oo": sp.oo, "E": sp.E, "e": sp.E}


def formulas(text):
    """The formulas of a text, in order, without their $< >$ markers."""
    return re.findall(r"\$<(.*?)>\$", text, flags=re.S)


def split_args(body):
    """Top-level comma split of a parenthesised group's content."""
    args, depth, cur = [], 0, ""
    for c in body:
        if c == "(":
            depth += 1
        elif c == ")":
            depth -= 1
        if c == "," and depth == 0:
            args.append(cur)
            cur = ""
        else:
            cur += c
    args.append(cur)
    return args


def _group(s, start):
    """Index just past the parenthesis that closes the one at start."""
    depth = 0
    for i in range(start, len(s)):
        if s[i] == "(":
            depth += 1
        elif s[i] == ")":
            depth -= 1
            if depth == 0:
                return i + 1
    raise ValueError("unbalanced parentheses in " + s)


CALLS = {
    "log": lambda a: "log((%s),(%s))" % (a[1], a[0]),
    "Log": lambda a: "log((%s),(%s))" % (a[1], a[0]),
    "lg": lambda a: "log((%s),10)" % a[0],
    "ln": lambda a: "log(%s)" % a[0],
    "SqrtPow": lambda a: "real_root((%s),(%s))" % (a[0], a[1]),
    "Sqrt": lambda a: "sqrt(%s)" % a[0],
    "Abs": lambda a: "Abs(%s)" % a[0],
    "PowFun": lambda a: "(%s(%s))**(%s)" % (a[0], a[2], a[1]),
    "Text": lambda a: "(%s)" % a[-1],
    "RSkobki": lambda a: "(%s)" % ",".join(a),
    "Alpha": lambda a: "alpha",
}


def _rewrite(s):
    out, i = "", 0
    for m in re.finditer(r"[A-Za-z]+\(", s):
        if m.start() < i:
            continue
        name = m.group()[:-1]
        if name not in CALLS:
            continue
        end = _group(s, m.end() - 1)
        args = [_rewrite(a) for a in split_args(s[m.end():end - 1])]
        out += s[i:m.start()] + "(" + CALLS[name](args) + ")"
        i = end
    return out + s[i:]


def to_python(f):
    f = f.replace(" ", "").replace("ь", "pi").replace("ж", "oo")
    f = re.sub(r"([A-Za-z])\{\{(\d)\}", r"\1\2", f)
    f = f.replace("+-", "-").replace("-+", "-").replace("--", "+")
    f = re.sub(r"\btg\(", "tan(", f)
    f = re.sub(r"\bctg\(", "cot(", f)
    return _rewrite(f)


def expr(f):
    """A markup formula (one side, no relation sign) as a SymPy expression."""
    return parse_expr(to_python(f), local_dict=dict(SYMBOLS), transformations=TRANSFORMS)


def rhs(f):
    """The right-hand side of 'y=...' or 'f'(x)=...'."""
    return expr(split_relation(f, "=")[-1])


def split_relation(f, sign):
    """Split at a top-level relation sign."""
    parts, depth, cur = [], 0, ""
    for c in f:
        depth += (c == "(") - (c == ")")
        if c == sign and depth == 0:
            parts.append(cur)
            cur = ""
        else:
            cur += c
    parts.append(cur)
    return parts


def number(text):
    """A number as the learner writes it: decimal comma or point, or a formula."""
    t = text.strip().replace(",", ".")
    return sp.nsimplify(expr(t))


def numbers_in(text):
    """Every number of an answer line: the formulas' values and plain decimals."""
    vals = []
    for f in formulas(text):
        if re.fullmatch(r"-?\d+,\d+", f.strip()):  # a decimal written with a comma
            vals.append(sp.nsimplify(f.strip().replace(",", ".")))
        for piece in split_args(f.replace("|", ",")):
            try:
                vals.append(sp.nsimplify(expr(split_relation(piece, "=")[-1])))
            except Exception:
                pass
    plain = re.sub(r"\$<.*?>\$", " ", text, flags=re.S)
    for m in re.findall(r"-?\d+(?:,\d+)?", plain):
        vals.append(sp.nsimplify(m.replace(",", ".")))
    return vals


def same(a, b):
    try:
        return sp.simplify(sp.nsimplify(a) - sp.nsimplify(b)) == 0
    except Exception:
        return False


def interval(f):
    """RSkobki, SSkobki, SRSkobki, RSSkobki as a SymPy interval."""
    m = re.match(r"(RSkobki|SSkobki|SRSkobki|RSSkobki)\((.*)\)$", f.replace(" ", "").replace("+ж", "ж"))
    if not m:
        raise ValueError("not an interval: " + f)
    lo, hi = (expr(a) for a in split_args(m.group(2)))
    left_open = m.group(1) in ("RSkobki", "RSSkobki")
    right_open = m.group(1) in ("RSkobki", "SRSkobki")
    return sp.Interval(lo, hi, left_open, right_open)
