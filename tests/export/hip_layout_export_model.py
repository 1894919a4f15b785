#!/usr/bin/env python3
"""The hip jack layout's DXF drawing worked from the layout rules, independently of the C++:
the entities in file order (LINE and TEXT, in length units), by these rules:

- a spacing that rounds to 0 lays out nothing (one message; the outline, notes and table stay);
- the corner layouts count the jacks below a last common as the centre layout does (from the
  hip end's run with overhang plus the last common's shift), one line per length text;
- the check box greyed counts as checked for the notes as for the jacks.

Regular hips only (both faces alike) and the hip end of its own slope without adjustment.
Lengths are printed as numbers; the file holds their length texts.

    python3 hip_layout_export_model.py            prints the entities
    python3 hip_layout_export_model.py --check    checks the figures written in hip_layout_export_test.cpp
"""
import math
import struct
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[1] / "support"))
import typed_figures  # noqa: E402

TEST = Path(__file__).with_name("hip_layout_export_test.cpp")


def f32(v):
    """The Single nearest v (the rezude keeps its spacing as one)."""
    return struct.unpack('f', struct.pack('f', v))[0]


def cint(x):
    return int(round(x))  # halves to even


def idiv(a, b):
    a, b = cint(a), cint(b)
    q = abs(a) // abs(b)
    return q if (a >= 0) == (b >= 0) else -q


def over_steps(o, s):
    if not o > s:
        return 0
    k = math.floor(o / s)
    if cint(o) % cint(s) == 0:
        k -= 1
    return k


def roof(span, o, slope, end_slope=None, s=16.0, t=1.5, sd=12, ridge_allowance=0.0):
    """The rezude's values for a hip: a regular one, or a hip end of its own slope (no
    adjustment): HipEndSpan = Span x S / Se, HipEndOverhang = Overhang x S / Se."""
    se = slope if end_slope is None else end_slope
    es, eo = span * slope / se, o * slope / se
    a1 = math.degrees(math.atan(span / es))
    f = math.hypot(sd, slope) / sd
    fe = math.hypot(sd, se) / sd
    return dict(Span=span, Overhang=o, Slope=slope, HipEndSlope=se, HipEndSpan=es, HipEndOverhang=eo, spacing=f32(s),
                Thickness=t, HipValThickness=t, HipAngle1=a1, HipAngle2=90 - a1, SD=sd,
                CommonDifference=f * se / slope, HipEndCommonDifference=(slope / se) * fe,
                CommonLength2=(span - ridge_allowance + o) * f, HipEndLength2=(es - ridge_allowance + eo) * fe,
                HipEndRidgeAllowance=0.0)


def points(r):
    A = r['Span'] + r['Overhang']
    y2 = A * r['Slope'] / r['HipEndSlope']
    y3 = y2 + 1.5 * r['spacing']
    return {0: (0, 0), 1: (2 * A, 0), 2: (A, y2), 3: (A, y3), 4: (0, y3), 5: (2 * A, y3), 6: (r['Overhang'], y3),
            7: (r['Overhang'], r['HipEndOverhang']), 8: (r['Overhang'] + 2 * r['Span'], r['HipEndOverhang']),
            9: (2 * A - r['Overhang'], y3)}


def export(r, mode, included=True, last_common=None, T=2.0):
    """Entities of the layout stretch (after the outline, before the notes)."""
    P = points(r)
    out = []
    line = lambda x1, y1, x2, y2: out.append(('LINE', x1, y1, x2, y2))
    text = lambda v, x, y, h=None, rot=None: out.append(('TEXT', v, x, y, h, rot))
    S, Se, d = r['Slope'], r['HipEndSlope'], r['SD']
    s, O, Oe = r['spacing'], r['Overhang'], r['HipEndOverhang']
    A, B = r['Span'] + O, r['HipEndSpan'] + Oe
    if cint(s) == 0:
        return out
    x0, y0 = P[0]
    x2, y2 = P[2]
    x7, y7 = P[7]
    xc = (P[0][0] + P[1][0]) / 2
    lco = (last_common - r['HipEndSpan']) if last_common is not None else 0.0
    half1 = r['HipValThickness'] / 2 / math.cos(r['HipAngle1'] * 0.017453292519943278)
    half2 = r['HipValThickness'] / 2 / math.cos(r['HipAngle2'] * 0.017453292519943278)
    Lo_e = math.hypot(Oe, Oe * Se / d)
    Lo_m = math.hypot(O, O * S / d)
    T2 = r['Thickness'] / 2

    def main_from_common(label_dy, rotation, text_dy):
        # rotation: 0 for the centre layout's length texts, None (no height or rotation) for
        # the corner layouts'; the title always carries its height and a rotation of 0
        # the last common (or the common at the ridge end), its title, the jacks below it and
        # their lengths, longest first
        y17 = y2 + lco if mode == 'center' else y7 + last_common
        line(0, y17, A, y17)
        text('Common', x0 - T, y2 + lco + label_dy, T, 0)
        n = idiv(B + lco, s)
        if n * s == B + lco:
            n -= 1
        step = s * Se / S
        for i in range(1, n + 1):
            line(x0, y17 - i * s, x0 + A - i * step + lco * Se / S, y17 - i * s)
        run = (B - s + T2 + lco) * Se / S - half1
        L1 = math.hypot(run, run * S / d)
        base = L1 if included else L1 - Lo_m
        i = 0
        while base - r['CommonDifference'] * s * i > 0:
            text(base - r['CommonDifference'] * s * i, x0 - T, y2 + lco - (i + 1) * s + text_dy,
                 T if rotation is not None else None, rotation)
            i += 1

    if mode == 'center':
        line(xc, 0, xc, B)
        text('End Common', xc, y0 - T, T, 90)
        n = idiv(A, s)
        for j in range(1, n + 1):
            line(xc - j * s, y0, xc - j * s, y0 + B - j * s * S / Se)
        run = (A - s + T2) * (S / Se) - half2
        L1 = math.hypot(run, run * Se / d)
        base = L1 if included else L1 - Lo_e
        j = 1
        while base - r['HipEndCommonDifference'] * s * (j - 1) > 0:
            text(base - r['HipEndCommonDifference'] * s * (j - 1), xc - j * s, y0 - T, T, 90)
            j += 1
        main_from_common(0.0, 0, 0.0)
        return out

    # corner layouts: the hip end
    n = idiv(A, s)
    step = s * S / Se
    k = over_steps(O, s)
    line(O - k * s, 0, O - k * s, Oe - k * step)
    for j in range(1, n + 1):
        x = x0 - k * s + O + j * s
        if x > x2:
            break
        line(x, y0, x, y0 + Oe + j * step - k * step)
    edge = T2 if mode == 'corners' else r['Thickness']
    run = (edge + O) * (S / Se) - half2
    J = math.hypot(run, run * Se / d)
    hs = r['HipEndCommonDifference'] * s
    if included:
        J -= k * hs
    if cint(r['Span']) % cint(s) == 0:
        text('End Common', (x0 + P[1][0]) / 2 + T / 4, y0 - T, T, 90)
    limit = r['HipEndLength2'] - r['HipEndRidgeAllowance']
    j = 0
    if included:
        while J + j * hs <= limit:
            text(J + j * hs, x7 + T / 4 + (j - k) * s, y0 - T, T, 90)
            j += 1
    else:
        while J + j * hs < limit:
            L = J - Lo_e + j * hs
            if L > 0:
                text(L, x7 + T / 4 + j * s, y0 - T, T, 90)
            j += 1

    # corner layouts: the main roof
    if last_common is not None:
        main_from_common(-T / 4, None, -T / 4)
        return out
    n = idiv(B, s)
    if n * s > B:
        n -= 1
    step = s * Se / S
    k = over_steps(Oe, s)
    line(0, Oe - k * s, O - k * step, Oe - k * s)
    for i in range(1, n + 1):
        y = y0 - k * s + Oe + i * s
        if y2 < y:
            break
        line(x0, y, x0 + abs(O - k * step) + i * step, y)
    if cint(r['HipEndSpan']) % cint(s) == 0:
        text('Common', x0 - T, y2 - T / 4, T, 0)
    else:
        text('Commons', x0 - T, y2 + T / 2, T, 0)
    run = edge * (Se / S) + O - half1
    C = math.hypot(run, run * S / d)
    cs = r['CommonDifference'] * s
    if included:
        C -= k * cs
    i = 0
    while cs * i + C <= r['CommonLength2']:
        if included:
            text(cs * i + C, x0 - T, y7 - T / 4 + i * s - k * s)
        else:
            L = C - Lo_m + cs * i
            if L > 0:
                text(L, x0 - T, y7 - T / 4 + i * s)
        i += 1
    return out


def show(title, entities):
    print(title)
    for e in entities:
        if e[0] == 'LINE':
            print('  LINE (%.4f, %.4f)-(%.4f, %.4f)' % e[1:])
        else:
            v = e[1] if isinstance(e[1], str) else '%.4f' % e[1]
            print('  TEXT %s at (%.4f, %.4f) h=%s rot=%s' % (v, e[2], e[3], e[4], e[5]))


def lengths(entities, upright):
    """The length texts, the hip end's (turned 90) or the main roof's, in file order."""
    return [e[1] for e in entities if e[0] == 'TEXT' and not isinstance(e[1], str) and (e[5] == 90) == upright]


def level_lines(entities):
    """The main roof's lines from the side eave: the common (or jack 0) and the jacks."""
    return [e for e in entities if e[0] == 'LINE' and e[2] == e[4] and e[1] == 0]


def check():
    c = typed_figures.Checker(TEST)
    after, nums = typed_figures.after, typed_figures.numbers
    T = 2.0

    b = c.body('HipLayoutExport', 'CentreLayoutWorked')
    r = roof(144, 12, 8)
    inc, exc = export(r, 'center'), export(r, 'center', included=False)
    c.same('centre 8/12: hip end', nums(after(b, 'withOverhang =')), lengths(inc, True))
    c.same('centre 8/12: main roof', nums(after(b, 'withOverhang =')), lengths(inc, False))
    overhang = math.hypot(12, 12 * 8 / 12)
    c.same('centre 8/12: the overhang left out', after(b, "(included ? 0 : "), overhang)
    c.same('centre 8/12 excluded: texts', after(b, 'const std::size_t texts = included ? 9 :'), len(lengths(exc, True)))
    c.same('centre 8/12 excluded: shorter by the overhang', ['%.4f' % v for v in lengths(exc, True)],
           [v - overhang for v in lengths(inc, True)[:len(lengths(exc, True))]])

    b = c.body('HipLayoutExport', 'OutlineNotesDimensionsTitleAndTable')
    P = points(r)
    edges = [(0, 1), (0, 2), (2, 1), (4, 0), (5, 1), (2, 3), (6, 7), (7, 8), (8, 9)]
    c.same('outline', nums(after(b, 'const double outline[9][4] =')), [v for a, e in edges for v in P[a] + P[e]])
    c.same('dimensions', nums(after(b, 'ExpectDimensions(file,')), [P[2][1], P[1][0]])
    c.same('common difference', after(b, '"CommonDifference = '), r['spacing'] * r['CommonDifference'])

    b = c.body('HipLayoutExport', 'CentreLayoutCornerJackAndLastCommon')
    lay = export(roof(148, 12, 8), 'center')
    upright = [e for e in lay if e[0] == 'LINE' and e[1] == e[3]]
    c.same('run 148: hip-end lines', after(b, 'EXPECT_EQ(hipEndLines,'), len(upright))
    c.same('run 148: main lines', after(b, 'EXPECT_EQ(mainLines,'), len([e for e in lay if e[0] == 'LINE']) - len(upright))
    c.same('run 148: upright texts', after(b, 'EXPECT_EQ(Texts(items, true).size(),'),
           len([e for e in lay if e[0] == 'TEXT' and e[5] == 90]))
    c.same('run 148: the tenth on the corner', [after(b, 'tenth.x1,'), after(b, 'tenth.y2,')], [upright[-1][1], upright[-1][4]])
    lay = export(r, 'center', last_common=150)
    c.same('last common 150: lengths', nums(after(b, 'const std::vector<double> lengths =')), lengths(lay, False))

    b = c.body('HipLayoutExport', 'OwnEndSlope')
    rb = roof(144, 12, 8, 12)
    lay = export(rb, 'center')
    c.same('own end slope: hip end span', after(b, 'ASSERT_NEAR(R().HipEndSpan(),'), rb['HipEndSpan'])
    c.same('own end slope: hip end overhang', after(b, 'ASSERT_NEAR(R().HipEndOverhang(),'), rb['HipEndOverhang'])
    c.same('own end slope: plan angle', after(b, 'ASSERT_NEAR(R().HipAngle1(),'), rb['HipAngle1'])
    c.same('own end slope: hip-end step', after(b, '104 - j *'), rb['spacing'] * rb['Slope'] / rb['HipEndSlope'])
    c.same('own end slope: first hip-end length', after(b, 'Texts(items, true)[1].text),'), lengths(lay, True)[0])
    c.same('own end slope: first main length', after(b, 'Texts(items, false)[1].text),'), lengths(lay, False)[0])
    c.same('own end slope: common difference', after(b, '"CommonDifference = '), 16 * rb['CommonDifference'])
    c.same('own end slope: hip end common difference', after(b, '"Hip End CommonDifference = '),
           16 * rb['HipEndCommonDifference'])

    b = c.body('HipLayoutExport', 'CornerLayouts')
    r6 = roof(144, 12, 6, ridge_allowance=0.75)
    c.same('6/12: common length', after(b, 'ASSERT_NEAR(R().CommonLength2(),'), r6['CommonLength2'])
    modes = {'HipLayout::Corners': 'corners', 'HipLayout::CornersFlush': 'flush'}
    for mode, included, written, first_at in after(b, 'const std::vector<Case> cases ='):
        lay = export(r6, modes[mode], included=included == 'true')
        where = '6/12 %s %s' % (modes[mode], 'included' if included == 'true' else 'excluded')
        c.same(where, nums(written), lengths(lay, True))
        c.same(where + ', main roof', nums(written), lengths(lay, False))
        first = [e for e in lay if e[0] == 'TEXT' and not isinstance(e[1], str)][0]
        c.same(where + ', first text', first_at, first[2] - T / 4)

    b = c.body('HipLayoutExport', 'CornerOverhangStepsAndEndCommon')
    for o, first in (('24.0f', 1), ('32.0f', 2)):
        lay = export(roof(144, float(o.rstrip('f')), 6, ridge_allowance=0.75), 'corners')
        c.same('overhang %s: outermost' % o, after(b, 'std::pair{%s,' % o), lay[0][1])
    lay = export(roof(144, 24, 6, ridge_allowance=0.75), 'corners')
    c.same('overhang 24: last jack', after(b, 'EXPECT_NEAR(last,'),
           [e for e in lay if e[0] == 'LINE' and e[1] == e[3]][-1][1])
    c.same('overhang 24: first length', after(b, 'Texts(items, true)[1].text),'), lengths(lay, True)[0])

    b = c.body('HipLayoutExport', 'CornerLayoutsFromTheLastCommon')
    for mode in ('corners', 'flush'):
        lay = export(r, mode, last_common=150)
        c.same('%s from the last common' % mode, nums(after(b, 'const std::vector<double> lengths =')), lengths(lay, False))
        c.same('%s from the last common, excluded: texts' % mode, after(b, '(c.included ? 10 :'),
               len(lengths(export(r, mode, included=False, last_common=150), False)))

    b = c.body('HipLayoutExport', 'MainRoofCounts')
    for span, spacing, case_a, case_b in (row for row in after(b, 'for (const Case c :') if isinstance(row, list)):
        sp = float(span.rstrip('f'))
        rr = roof(sp, 12, 6, s=float(spacing.rstrip('f')), ridge_allowance=0.75)
        c.same('run %s at %s without a last common' % (span, spacing), case_a, len(level_lines(export(rr, 'corners'))) - 1)
        c.same('run %s at %s with one' % (span, spacing), case_b,
               len(level_lines(export(rr, 'corners', last_common=sp))) - 1)
    return c.done()


if __name__ == '__main__':
    if sys.argv[1:] == ['--check']:
        sys.exit(check())
    r = roof(144, 12, 8)
    print('outline', [points(r)[n] for n in range(10)])
    show('8/12 centre incl', export(r, 'center'))
    show('8/12 centre excl', export(r, 'center', included=False))
    show('8/12 centre lc150', export(r, 'center', last_common=150))
    show('8/12 span 148 centre', export(roof(148, 12, 8), 'center'))
    show('bastard 8 over 12 centre', export(roof(144, 12, 8, 12), 'center'))
    r6 = roof(144, 12, 6, ridge_allowance=0.75)
    print('6/12 L2 %.4f' % r6['CommonLength2'])
    for mode in ('corners', 'flush'):
        for inc in (True, False):
            show('6/12 %s %s' % (mode, 'incl' if inc else 'excl'), export(r6, mode, included=inc))
    show('6/12 corners lc150', export(r6, 'corners', last_common=150))
    show('6/12 flush lc150 excl', export(r6, 'flush', included=False, last_common=150))
    show('6/12 corners overhang 24', export(roof(144, 24, 6, ridge_allowance=0.75), 'corners'))
    show('6/12 corners overhang 32', export(roof(144, 32, 6, ridge_allowance=0.75), 'corners'))
    # counts at the hip end's run 47.5 (span 35.5) and 96 at 19.2 (span 84)
    for span, s in ((35.5, 16.0), (84.0, 19.2)):
        rr = roof(span, 12, 6, s=s, ridge_allowance=0.75)
        a = [e for e in export(rr, 'corners') if e[0] == 'LINE' and e[2] == e[4] and e[1] == 0]
        b = [e for e in export(rr, 'corners', last_common=span) if e[0] == 'LINE' and e[2] == e[4] and e[1] == 0]
        print('span %.1f spacing %.1f: case A main lines %d, case B %d' % (span, s, len(a), len(b)))
