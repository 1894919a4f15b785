#!/usr/bin/env python3
"""The printed bay rezude's outline worked out in double precision, for the figures of
bay_rezude_paper_test.cpp: the construction of the sheet (top edge, tail cut, heel, seat and
ridge end), from the worked bay's member values as the screen test worked them by hand
(tests/views/draw_bay_rezude_test.cpp): imperial, sf 10, SD 12, slope 8, R36 16.97056,
R37 12.98871, heel locked at 3, a 5.5 deep common.

    python3 bay_rezude_model.py            prints the points of each member, tail cut and overhang
    python3 bay_rezude_model.py --check    checks the test's worked members and margin against the model"""

import sys
from math import atan, cos, sin
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[1] / "support"))
import typed_figures  # noqa: E402

TEST = Path(__file__).with_name("bay_rezude_paper_test.cpp")

DEG = 57.29577951308238
RAD = 0.017453292519943278
SD, SF, SLOPE = 12.0, 10.0, 8.0
R36, R37 = 16.97056, 12.98871
DEPTH = 5.5  # the common's, whose square cut the hip's and ledger's aim at
RISE = 15.0  # the common's rise over its run of 22.5

# run, rise, unit run, depth, drop, heel, plumb cut, fascia cut
MEMBERS = {
    10: dict(A=22.5, H=15.0, R=SD, D=5.5, drop=0.0, h=3.0, p=6.610177, f=5.5),
    11: dict(A=24.353832, H=15.0, R=R37, D=7.25, drop=0.191342, h=2.808658, p=8.514837, f=5.308658),
    12: dict(A=33.3198, H=15.707107, R=R36, D=5.5, drop=0.707107, h=2.292893, p=6.080479, f=4.792893),
}


def outline(member, overhang, square):
    m = MEMBERS[member]
    o = overhang * m['R'] / SD  # the member's overhang run
    rise_wo = RISE + overhang * SLOPE / SD
    P = {0: ((m['A'] + o) * SF, rise_wo * SF)}
    P[1] = (P[0][0] - m['A'] * SF, P[0][1] - m['H'] * SF)
    P[2] = (P[1][0] - o * SF, P[1][1] - (rise_wo - RISE) * SF)
    e = None
    if square:
        a = atan(SD / SLOPE)
        cx, cy = DEPTH * cos(-a), DEPTH * sin(-a)
        if member == 10:
            P[3] = (P[2][0] + cx * SF, P[2][1] + cy * SF)
        else:
            C = (P[1][0] - SF * (m['R'] / SD) * (overhang - abs(cx)), P[2][1] - abs(cy * SF))
            h, w = abs(P[2][1] - C[1]), abs(P[2][0] - C[0])
            c = atan(w / h) * DEG
            b = atan(m['R'] / SLOPE) * DEG
            e = 180 - b - c
            L = m['D'] / cos((90 - e) * RAD)
            turn = -(abs(e) - abs(90 - b)) * RAD
            dx, dy = L * cos(turn), L * sin(turn)
            s = m['drop'] * sin((b + e) * RAD) / sin(e * RAD)
            r = s * cos((90 - b) * RAD)
            v = (o - r) * SLOPE / m['R']
            P[2] = (P[1][0] - (o - r) * SF, P[1][1] - v * SF)
            P[3] = (P[2][0] + dx * SF, P[2][1] + dy * SF)
    else:
        P[3] = (P[2][0], P[2][1] - m['f'] * SF)
        t = min((m['p'] - m['f']) * m['R'] / SLOPE, o)
        P[4] = (P[3][0] + t * SF, P[3][1])
    P[5] = (P[1][0], P[1][1] - m['h'] * SF)
    if P[1][1] - m['p'] * SF < P[3][1]:
        # a short tail: the heel cut ends on the level cut, or at the square cut's level
        P[6] = (P[5][0], P[3][1]) if square else P[4]
    else:
        P[6] = (P[5][0], P[5][1] - (m['p'] - m['h']) * SF)
    seat = (m['p'] - m['h']) * m['R'] / SLOPE * SF
    P[7] = (P[0][0], P[5][1]) if P[0][0] - P[5][0] < seat else (P[5][0] + seat, P[5][1])
    P[8] = (P[0][0], P[5][1]) if m['H'] + m['h'] < m['p'] else (P[0][0], P[0][1] - m['p'] * SF)
    return P, e, seat


def check():
    c = typed_figures.Checker(TEST)
    rows = typed_figures.after(c.text, "const Worked kWorked[] =")
    if not rows:
        print("no worked members found in", TEST)
        return 1
    for row in rows:
        member, square, overhang = int(row[0]), row[1] == "true", float(row[2])
        where = "member %d, overhang %g, %s" % (member, overhang, "square" if square else "plumb")
        P, e, seat = outline(member, overhang, square)
        for n, point in enumerate(row[3]):
            if point == "std::nullopt":
                if n in P:
                    c.bad.append("%s: P%d left out, the model has it" % (where, n))
            elif n not in P:
                c.bad.append("%s: P%d written, the model has none" % (where, n))
            else:
                c.same("%s P%d" % (where, n), typed_figures.numbers(point), P[n])
        if row[4] == "std::nullopt":
            if e is not None:
                c.bad.append("%s: no tail angle written, the model gives %g" % (where, e))
        else:
            c.same(where + " tail angle", row[4], e if e is not None else float("nan"))
        c.same(where + " seat", row[5], seat)
    # The margin round the hip's square-cut outline: the common's plumb cut x 10.
    margin = c.body("BayRezudePaperTest", "MarginIsTheCommonsPlumbCut")
    P, _, _ = outline(11, 12.0, True)
    c.same("margin", typed_figures.after(margin, "const double m ="), MEMBERS[10]['p'] * SF)
    c.same("margin: right", typed_figures.after(margin, "Meta().MaxX(),"), P[0][0])
    c.same("margin: bottom", typed_figures.after(margin, "Meta().MinY(), -"), -P[3][1])
    c.same("margin: top", typed_figures.after(margin, "Meta().MaxY(),"), P[0][1])
    return c.done()


if __name__ == '__main__':
    if sys.argv[1:] == ['--check']:
        sys.exit(check())
    for overhang in (12.0, 2.0):
        for member in (10, 11, 12):
            for square in (True, False):
                P, e, seat = outline(member, overhang, square)
                print(f'member {member}, overhang {overhang}, {"square" if square else "plumb"} cut:'
                      f' tail angle {e}, seat {seat:.6f}')
                for n in sorted(P):
                    print(f'  P{n} = ({P[n][0]:.6f}, {P[n][1]:.6f})')
