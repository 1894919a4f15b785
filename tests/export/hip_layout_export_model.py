#!/usr/bin/env python3
"""The hip jack layout's DXF drawing worked from the layout rules, independently of the C++:
the entities in file order (LINE and TEXT, in length units), with the mends applied:

- a spacing that rounds to 0 lays out nothing (one message; the outline, notes and table stay);
- the corner layouts count the jacks below a last common as the centre layout does (from the
  hip end's run with overhang plus the last common's shift), one line per length text;
- the check box greyed counts as checked for the notes as for the jacks.

Regular hips only (both faces alike) and the hip end of its own slope without adjustment.
Lengths are printed as numbers; the file holds their length texts.
Run: python3 hip_layout_export_model.py
"""
import math
import struct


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


if __name__ == '__main__':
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
