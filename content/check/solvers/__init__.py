"""Solvers by grammar family ("A01/powers" for Gra/A01/powers.gra).

Each takes a generated task (the JSON of `orbelin-tool generate`) and works
from its statement only. It returns, by answer kind: 4 and 5 a list of
flags, one an option, true where the option is right; 0 and 1 the expected
values in record order; 2 the solution pairs; 6 the position of every
record; 7 the category of every item.
"""
from .a_tasks import SOLVERS as _A
from .b_tasks import SOLVERS as _B
from .c_tasks import SOLVERS as _C
from .d_tasks import SOLVERS as _D

SOLVERS = {**_A, **_B, **_C, **_D}
