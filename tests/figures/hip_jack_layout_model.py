#!/usr/bin/env python3
"""Worked figures of the hip jack layout and the octagon jack count, written from the
layout rules (not from the C++ code), with the mends applied:

- a first jack's length keeps the sign of its run;
- the adjusted hip whose end is flatter than the main roof (m_OverhangDifference < 0) gets
  the same hip-offset correction in its main-roof labels as in its drawn jacks;
- the jack steps into an overhang count from the overhang as it is, not rounded;
- the corner layouts count their main-roof jacks below a last common from B + shift.

Plain doubles; the C++ tests compare with a tolerance of a few millionths.
Run: python3 hip_jack_layout_model.py
"""
import math


def cint(x):
    """Nearest whole number, halves to even."""
    return int(round(x))


def idiv(a, b):
    """The whole-number division of the layouts: both rounded first, quotient truncated."""
    a, b = cint(a), cint(b)
    q = abs(a) // abs(b)
    return q if (a >= 0) == (b >= 0) else -q


def steps(o, s):
    """Jack positions stepped back into an overhang o: the first jack stands within one
    spacing of the overhang's edge and never on it."""
    if o <= s:
        return 0
    k = math.floor(o / s)
    if o == k * s:
        k -= 1
    return k


def length(run, slope, sd):
    rise = run * slope / sd
    return math.copysign(math.hypot(run, rise), run)


def layout(r, mode, last_common=None, included=True, sf=10):
    """r: dict of rezude values. mode: 'center', 'corners' or 'flush'.
    Returns lines and labels in length units (origin at the left eave corner)."""
    S, H, sd = r['Slope'], r['HipEndSlope'], r['SD']
    O, Oe, span, es = r['Overhang'], r['HipEndOverhang'], r['Span'], r['HipEndSpan']
    s, T, Th = r['spacing'], r['Thickness'], r['HipValThickness']
    a1, a2 = math.radians(r['HipAngle1']), math.radians(r['HipAngle2'])
    CD, HCD = r['CommonDifference'], r['HipEndCommonDifference']
    OD, HO, OEq = r.get('OD', 0.0), r.get('HO', 0.0), r.get('OEq', False)
    A, B = span + O, es + Oe
    y2 = A * S / H
    out = {'hip_end_lines': [], 'main_lines': [], 'hip_end_labels': [], 'main_labels': []}
    lcs = (last_common - es) if last_common is not None else 0.0
    dE, dM = s * S / H, s * H / S
    half1 = (Th / 2) / math.cos(a1)
    half2 = (Th / 2) / math.cos(a2)
    Lo_end = math.hypot(Oe, Oe * H / sd)
    Lo_main = math.hypot(O, O * S / sd)

    # hip end
    n = idiv(A, s)
    if mode == 'center':
        out['hip_end_first'] = (A, 0, B)
        out['hip_end_lines'] = [(A - i * s, B - i * dE) for i in range(1, n + 1)]
        J = length((A - s + T / 2) * S / H - half2, H, sd)
        base = J if included else J - Lo_end
        i = 0
        while base - HCD * s * i > 0:
            out['hip_end_labels'].append((base - HCD * s * i, A - s * (i + 1)))
            i += 1
        out['end_common'] = True
    else:
        k = steps(O, s)
        first = (Oe - OD - k * dE) if OD >= 0 else (abs(HO) + Oe - k * dE)
        out['hip_end_first'] = (O - k * s, 0, first)
        for i in range(1, n + 1):
            x = O - k * s + i * s
            if x > A:
                break
            out['hip_end_lines'].append((x, Oe - OD + i * dE - k * dE))
        e = T / 2 if mode == 'corners' else T
        J = length((e + O) * S / H - half2, H, sd)
        limit = r['HipEndLength2'] - r['HipEndRidgeAllowance']
        i = 0
        if included:
            J2 = J - k * HCD * s
            while J2 + HCD * s * i <= limit:
                out['hip_end_labels'].append((J2 + HCD * s * i, O - k * s + s * i))
                i += 1
        else:
            while J + HCD * s * i < limit:
                v = J - Lo_end + HCD * s * i
                if v > 0:
                    out['hip_end_labels'].append((v, O + s * i))
                i += 1
        out['end_common'] = cint(span) % cint(s) == 0
        out['k'] = k

    # main roof
    if mode == 'center' or last_common is not None:
        m = idiv(B + lcs, s)
        if m * s == B + lcs:
            m -= 1
        y17 = (y2 + lcs) if mode == 'center' else (Oe + last_common)
        out['main_first'] = (0, y17, A)
        out['main_lines'] = [(y17 - i * s, A - i * dM + lcs * H / S) for i in range(1, m + 1)]
        J = length((B - s + T / 2 + lcs) * H / S - half1, S, sd)
        base = J if included else J - Lo_main
        i = 0
        while base - CD * s * i > 0:
            out['main_labels'].append((base - CD * s * i, y2 + lcs - s * (i + 1)))
            i += 1
        out['common_title'] = ('Common', y2 + lcs)
    else:
        m = idiv(B, s)
        if m * s > B:
            m -= 1
        k2 = steps(Oe, s)
        if OD < 0:
            first = O - (abs(HO) + k2 * s) * span / (es + OD)
        else:
            first = abs(HO) + O - k2 * dM
        out['main_first'] = (0, Oe - k2 * s, first)
        for i in range(1, m + 1):
            y = Oe - k2 * s + i * s
            if y > y2:
                break
            if OD < 0:
                run = (O - (abs(HO) + k2 * s) * span / (es + OD)) + i * dM
            else:
                run = abs(O - k2 * dM + abs(HO)) + i * dM
            out['main_lines'].append((y, run))
        e = T / 2 if mode == 'corners' else T
        if OEq and OD > 0:
            a = HO
        elif OD < 0:
            a = -abs(HO) * span / (es + OD)
        else:
            a = 0.0
        J = length(O + a + e * H / S - half1, S, sd)
        limit = r['CommonLength2']
        i = 0
        if included:
            J2 = J - k2 * CD * s
            while J2 + CD * s * i <= limit:
                out['main_labels'].append((J2 + CD * s * i, Oe - k2 * s + s * i))
                i += 1
        else:
            while J + CD * s * i <= limit:
                v = J - Lo_main + CD * s * i
                if v > 0:
                    out['main_labels'].append((v, Oe + s * i))
                i += 1
        out['common_title'] = ('Common', y2) if cint(es) % cint(s) == 0 else ('Commons', y2)
        out['k2'] = k2
    return out


def octagon_n(width, s):
    k = idiv(width, s)
    return cint((k - 2) / 2)


def plain(span, o, slope, s=16, t=1.5, sd=12, ra=0.0):
    """A plain hip: both faces alike. CommonLength2 = (span - ridge allowance + o) * factor."""
    f = math.hypot(sd, slope) / sd
    return dict(Slope=slope, HipEndSlope=slope, SD=sd, Overhang=o, HipEndOverhang=o, Span=span,
                HipEndSpan=span, spacing=s, Thickness=t, HipValThickness=t, HipAngle1=45, HipAngle2=45,
                CommonDifference=f, HipEndCommonDifference=f,
                CommonLength2=(span - ra + o) * f, HipEndLength2=(span - ra + o) * f, HipEndRidgeAllowance=0.0)


def show(title, values, fmt='%.4f'):
    print(title + ': ' + ', '.join(fmt % v for v in values))


if __name__ == '__main__':
    # Centre layout, 6/12, span 120, overhang 12, spacing 16.
    r = plain(120, 12, 6)
    show('centre 6/12 120 incl hip end', [v for v, _ in layout(r, 'center')['hip_end_labels']])
    show('centre 6/12 120 excl hip end', [v for v, _ in layout(r, 'center', included=False)['hip_end_labels']])
    show('centre 6/12 120 incl main', [v for v, _ in layout(r, 'center')['main_labels']])
    # 8/12, span 100, overhang 12: c = 1.20185, L2 - RA = 132.96.
    r = plain(100, 12, 8)
    r['HipEndLength2'] = 132.96
    for mode in ('center', 'corners', 'flush'):
        for inc in (True, False):
            lay = layout(r, mode, included=inc)
            show('8/12 100 %s %s hip end' % (mode, 'incl' if inc else 'excl'),
                 [v for v, _ in lay['hip_end_labels']], '%.2f')
            show('   marks', [m for _, m in lay['hip_end_labels']], '%.0f')
    # 6/12, span 144, overhang 12 (main roof, with and without a last common).
    r = plain(144, 12, 6)
    r['CommonLength2'] = r['HipEndLength2'] = 173.5748
    lay = layout(r, 'center')
    show('6/12 144 centre incl main', [v for v, _ in lay['main_labels']])
    show('6/12 144 centre excl main', [v for v, _ in layout(r, 'center', included=False)['main_labels']])
    lay = layout(r, 'center', last_common=150)
    show('6/12 144 centre lc150 main', [v for v, _ in lay['main_labels']])
    show('   marks', [m for _, m in lay['main_labels']], '%.0f')
    for mode in ('corners', 'flush'):
        lay = layout(r, mode)
        show('6/12 144 %s hip end' % mode, [v for v, _ in lay['hip_end_labels']])
        show('6/12 144 %s main' % mode, [v for v, _ in lay['main_labels']])
        print('   main lines', lay['main_first'], lay['main_lines'][:3], '... n=%d' % len(lay['main_lines']))
        print('   title', lay['common_title'], 'end common', lay['end_common'])
    lay = layout(r, 'corners', last_common=150)
    print('6/12 144 corners lc150 main lines n=%d' % len(lay['main_lines']), lay['main_first'],
          lay['main_lines'][0], lay['main_lines'][-1])
    show('   labels', [v for v, _ in lay['main_labels']])
    # 8/12 span 144: the export's worked centre values.
    r = plain(144, 12, 8)
    show('8/12 144 centre incl hip end', [v for v, _ in layout(r, 'center')['hip_end_labels']], '%.3f')
    show('8/12 144 centre excl hip end', [v for v, _ in layout(r, 'center', included=False)['hip_end_labels']],
         '%.3f')
    show('8/12 144 centre lc150 main', [v for v, _ in layout(r, 'center', last_common=150)['main_labels']], '%.3f')
    # Bastard hip: main 8/12, hip end 12/12, span 144, overhang 12 (hip end 96 + 8).
    f = math.hypot(12, 8) / 12
    fe = math.hypot(12, 12) / 12
    rb = dict(Slope=8, HipEndSlope=12, SD=12, Overhang=12, HipEndOverhang=8, Span=144, HipEndSpan=96,
              spacing=16, Thickness=1.5, HipValThickness=1.5, HipAngle1=math.degrees(math.atan(144 / 96)),
              HipAngle2=90 - math.degrees(math.atan(144 / 96)), CommonDifference=f * 12 / 8,
              HipEndCommonDifference=fe * 8 / 12, CommonLength2=156 * f, HipEndLength2=104 * fe,
              HipEndRidgeAllowance=0.0)
    lay = layout(rb, 'center')
    show('bastard centre hip end lines', [h for _, h in lay['hip_end_lines']], '%.3f')
    show('bastard centre main lines y', [y for y, _ in lay['main_lines']], '%.3f')
    show('bastard centre main lines run', [x for _, x in lay['main_lines']], '%.3f')
    print('bastard first labels %.3f %.3f' % (lay['hip_end_labels'][0][0], lay['main_labels'][0][0]))
    # The negative first run: overhang 0, 8/12, corner layout, span 144.
    r = plain(144, 0, 8)
    show('overhang 0 corners hip end', [v for v, _ in layout(r, 'corners')['hip_end_labels']][:3])
    show('overhang 0 centre hip end (last three)', [v for v, _ in layout(r, 'center')['hip_end_labels']][-3:])
    # Adjusted hip, 12/12 main, 6/12 hip end, overhang 12, span 100 (k = 2): HipEndSpan = 2*112 - 12.
    span, o = 100.0, 12.0
    es = 2 * (span + o) - o
    od = o - 2 * o
    ra = dict(Slope=12, HipEndSlope=6, SD=12, Overhang=o, HipEndOverhang=o, Span=span, HipEndSpan=es,
              spacing=16, Thickness=1.5, HipValThickness=1.5, HipAngle1=math.degrees(math.atan(0.5)),
              HipAngle2=90 - math.degrees(math.atan(0.5)), CommonDifference=math.sqrt(2) * 0.5,
              HipEndCommonDifference=math.hypot(12, 6) / 12 * 2, CommonLength2=(span + o) * math.sqrt(2),
              HipEndLength2=(es + o) * math.hypot(12, 6) / 12, HipEndRidgeAllowance=0.0, OD=od, HO=od, OEq=True)
    lay = layout(ra, 'corners')
    print('adjusted 12/12 over 6/12: main first line', lay['main_first'], 'first label %.4f' % lay['main_labels'][0][0])
    show('   main labels', [v for v, _ in lay['main_labels']][:4])
    show('   main line runs', [x for _, x in lay['main_lines']][:4])
    # Overhang steps.
    print('steps', [(o, steps(o, 16)) for o in (12, 16, 16.4, 24, 31.6, 32, 40, 47.6)], steps(38.4, 19.2))
    print('octagon n for k = 0..7', [cint((k - 2) / 2) for k in range(8)])
    print('octagon widths', [(w, octagon_n(w, 16)) for w in (10, 20, 40, 40.5, 100, 100.4, 120, 150)])
