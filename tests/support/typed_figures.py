"""Reading the figures a C++ test was given back out of its source, for the Python models
that worked them out: each model's --check compares what the test holds with what the model
gives, so neither can change without the other.

A written figure agrees with the model when it is the model's value rounded to the digits
written: within half a unit of its last decimal, or within a millionth for a whole number.
"""

import re
from pathlib import Path

NUMBER = re.compile(r"-?(?:\d+\.\d*|\.\d+|\d+)(?:[eE][-+]?\d+)?")
TOKEN = re.compile(r"\s*(?:(//[^\n]*)|(/\*.*?\*/)|([{}])|(-?(?:\d+\.\d*|\.\d+|\d+)(?:[eE][-+]?\d+)?)f?\b|"
                   r"(\"(?:[^\"\\]|\\.)*\")|([A-Za-z_][\w:]*)|(.))", re.S)


def body(text, suite, name):
    """The body of TEST, TEST_F or TEST_P(suite, name): up to its closing brace in the first column."""
    m = re.search(r"TEST(?:_F|_P)?\(\s*%s\s*,\s*%s\s*\)" % (re.escape(suite), re.escape(name)), text)
    if not m:
        raise LookupError("no test %s.%s" % (suite, name))
    end = text.find("\n}\n", m.end())
    return text[m.end():end] if end >= 0 else text[m.end():]


def parse_braces(text, start):
    """The brace list that opens at text[start] as nested lists of leaves (number texts,
    names, string literals); returns it and the index after its closing brace."""
    assert text[start] == "{"
    stack = [[]]
    i = start + 1
    while stack:
        m = TOKEN.match(text, i)
        if not m or m.end() == i:
            raise ValueError("unbalanced braces at %d" % start)
        i = m.end()
        comment, block, brace, number, string, name, other = m.groups()
        if brace == "{":
            stack.append([])
        elif brace == "}":
            done = stack.pop()
            if not stack:
                return done, i
            stack[-1].append(done)
        elif number is not None:
            stack[-1].append(number)
        elif string is not None or name is not None:
            stack[-1].append(string or name)
    raise ValueError("unbalanced braces at %d" % start)


def after(text, anchor, nth=1):
    """What follows the nth occurrence of `anchor`: the brace list that comes first (as
    nested lists), or the first number when a number comes before any brace."""
    at = -1
    for _ in range(nth):
        at = text.find(anchor, at + 1)
        if at < 0:
            raise LookupError("no %r" % anchor)
    i = at + len(anchor)
    number = NUMBER.search(text, i)
    brace = text.find("{", i)
    if number and (brace < 0 or number.start() < brace):
        return number.group(0)
    return parse_braces(text, brace)[0]


def arguments(text, anchor, count, nth=1):
    """The `count` numbers that follow the nth occurrence of `anchor` as arguments of a call."""
    at = -1
    for _ in range(nth):
        at = text.find(anchor, at + 1)
        if at < 0:
            raise LookupError("no %r" % anchor)
    out = []
    for m in NUMBER.finditer(text, at + len(anchor)):
        if len(out) == count:
            break
        out.append(m.group(0))
    return out


def numbers(tree):
    """The number texts of a nested list, in order."""
    out = []
    for leaf in tree if isinstance(tree, list) else [tree]:
        if isinstance(leaf, list):
            out += numbers(leaf)
        elif NUMBER.fullmatch(leaf):
            out.append(leaf)
    return out


def agrees(written, value):
    digits = written.split(".")[1] if "." in written and "e" not in written.lower() else ""
    if not digits:
        return abs(float(written) - value) <= 1e-6 * max(1.0, abs(value))
    return abs(float(written) - value) <= 0.5 * 10.0 ** -len(digits) * (1 + 1e-9) + 1e-12 * abs(value)


class Checker:
    """Collects the differences between written figures and the model's."""

    def __init__(self, test_file):
        self.path = Path(test_file)
        self.text = self.path.read_text()
        self.figures = 0
        self.bad = []

    def body(self, suite, name):
        return body(self.text, suite, name)

    def same(self, where, written, model):
        """written: number texts (or one), model: values (or one)."""
        written = written if isinstance(written, list) else [written]
        model = list(model) if isinstance(model, (list, tuple)) else [model]
        if len(written) != len(model):
            self.bad.append("%s: %d figures written, the model has %d (%s)" % (
                where, len(written), len(model), ", ".join("%.6g" % v for v in model)))
            return
        for k, (w, m) in enumerate(zip(written, model)):
            self.figures += 1
            if not agrees(w, m):
                self.bad.append("%s [%d]: %s written, the model gives %.9g" % (where, k, w, m))

    def done(self):
        for line in self.bad:
            print(line)
        print("%s: %d figures checked, %d differ" % (self.path.name, self.figures, len(self.bad)))
        return 1 if self.bad else 0
