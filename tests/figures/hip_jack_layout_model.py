#!/usr/bin/env python3
"""Worked figures of the hip jack layout and the octagon jack count, written from the
layout rules (not from the C++ code), these among them:

- a first jack's length keeps the sign of its run;
- the adjusted hip whose end is flatter than the main roof (m_OverhangDifference < 0) gets
  the same hip-offset correction in its main-roof labels as in its drawn jacks;
- the jack steps into an overhang count from the overhang as it is, not rounded;
- the corner layouts count their main-roof jacks below a last common from B + shift.

Plain doubles; the C++ tests compare with a tolerance of a few millionths.

    python3 hip_jack_layout_model.py            prints the figures
    python3 hip_jack_layout_model.py --check    checks the figures written in hip_jack_layout_test.cpp
                                                and in the hip layout view's tests against the model
"""
import math
import struct
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[1] / "support"))
import typed_figures  # noqa: E402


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
    spacing of the overhang's edge and never on it (a spacing of 0 lays out nothing)."""
    if s <= 0 or o <= s:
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
    out['hip_end_overhang_length'] = Lo_end

    # hip end
    n = idiv(A, s)
    if mode == 'center':
        out['hip_end_first'] = (A, 0, B)
        out['hip_end_lines'] = [(A - i * s, B - i * dE) for i in range(1, n + 1)]
        out['hip_end_run'] = (A - s + T / 2) * S / H - half2
        J = length(out['hip_end_run'], H, sd)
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
        out['hip_end_run'] = (e + O) * S / H - half2
        J = length(out['hip_end_run'], H, sd)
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
        out['main_count'] = m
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
        out['main_count'] = m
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


# ---- the figures written in the tests ------------------------------------------------------------

TEST = Path(__file__).with_name('hip_jack_layout_test.cpp')
VIEW_TEST = Path(__file__).resolve().parents[1] / 'views' / 'plan_views_test.cpp'


def f32(v):
    """The Single nearest v (the layout's inputs are Singles)."""
    return struct.unpack('f', struct.pack('f', v))[0]


def values(labels):
    return [v for v, _ in labels]


def marks(labels):
    return [m for _, m in labels]


def line(first):
    """A jack as the tests write it: foot x, foot y, run across, rise up."""
    return list(first)


def end_line(x_h):
    """A hip-end jack (x, height): standing up from the eave."""
    return [x_h[0], 0, 0, x_h[1]]


def main_line(y_run):
    """A main-roof jack (y, run): running level from the side eave."""
    return [0, y_run[0], y_run[1], 0]


def first_end(first):
    x, _, h = first
    return [x, 0, 0, h]


def first_main(first):
    _, y, run = first
    return [0, y, run, 0]


def bastard():
    f = math.hypot(12, 8) / 12
    fe = math.hypot(12, 12) / 12
    return dict(Slope=8, HipEndSlope=12, SD=12, Overhang=12, HipEndOverhang=8, Span=144, HipEndSpan=96,
                spacing=16, Thickness=1.5, HipValThickness=1.5, HipAngle1=56.309933, HipAngle2=33.690067,
                CommonDifference=f * 12 / 8, HipEndCommonDifference=fe * 8 / 12, CommonLength2=156 * f,
                HipEndLength2=104 * fe, HipEndRidgeAllowance=0.0)


def check_layout_test(c):
    after = typed_figures.after
    arguments = typed_figures.arguments
    nums = typed_figures.numbers

    # The centre layout of 6/12, run 120, overhang 12.
    b = c.body('HipJackLayout', 'CentreLayoutWorkedFigures')
    r = plain(120, 12, 6)
    inc, exc = layout(r, 'center'), layout(r, 'center', included=False)
    c.same('centre 6/12 included', nums(after(b, 'included =')), values(inc['hip_end_labels']))
    c.same('centre 6/12 included, main roof', nums(after(b, 'included =')), values(inc['main_labels']))
    c.same('centre 6/12 excluded', nums(after(b, 'excluded =')), values(exc['hip_end_labels']))
    c.same('centre 6/12 excluded, main roof', nums(after(b, 'excluded =')), values(exc['main_labels']))
    c.same('centre 6/12 first run', after(b, 'firstJack.run,'), inc['hip_end_run'])
    c.same('centre 6/12 overhang length', after(b, 'firstJack.overhangLength,'), inc['hip_end_overhang_length'])

    # 8/12, run 144, overhang 12.
    b = c.body('HipJackLayout', 'CentreLayoutCountsAndEaveCorner')
    r = plain(144, 12, 8)
    inc, exc = layout(r, 'center'), layout(r, 'center', included=False)
    c.same('centre 8/12 included', nums(after(b, 'Values(lay.hipEnd.labels),')), values(inc['hip_end_labels']))
    c.same('centre 8/12 marks', nums(after(b, 'Marks(lay.hipEnd.labels),')), marks(inc['hip_end_labels']))
    c.same('centre 8/12 excluded', nums(after(b, 'Values(lay.hipEnd.labels),', 2)), values(exc['hip_end_labels']))

    # A last common 150 from the wall corner of 6/12, run 144.
    b = c.body('HipJackLayout', 'LastCommonShiftsTheMainRoof')
    lay = layout(plain(144, 12, 6), 'center', last_common=150)
    c.same('last common: the common', arguments(b, 'ExpectLine(lay.main.first,', 4), first_main(lay['main_first']))
    c.same('last common: count', after(b, 'lay.main.count,'), lay['main_count'])
    c.same('last common: first jack', arguments(b, 'ExpectLine(lay.main.jacks.front(),', 4), main_line(lay['main_lines'][0]))
    c.same('last common: lowest jack', arguments(b, 'ExpectLine(lay.main.jacks.back(),', 4), main_line(lay['main_lines'][-1]))
    c.same('last common: labels', nums(after(b, 'Values(lay.main.labels),')), values(lay['main_labels']))
    c.same('last common: marks', nums(after(b, 'Marks(lay.main.labels),')), marks(lay['main_labels']))

    # The hip end of its own slope: main 8/12, end 12/12.
    b = c.body('HipJackLayout', 'BastardHipSteps')
    lay = layout(bastard(), 'center')
    c.same('bastard: hip-end step', after(b, 'lay.hipEnd.jackStep,'), 16 * 8 / 12)
    c.same('bastard: hip-end jacks', after(b, 'lay.hipEnd.jacks.size(),'), len(lay['hip_end_lines']))
    c.same('bastard: first hip-end jack', arguments(b, 'ExpectLine(lay.hipEnd.jacks.front(),', 4), end_line(lay['hip_end_lines'][0]))
    c.same('bastard: last hip-end jack', arguments(b, 'ExpectLine(lay.hipEnd.jacks.back(),', 4), end_line(lay['hip_end_lines'][-1]))
    c.same('bastard: main step', after(b, 'lay.main.jackStep,'), 16 * 12 / 8)
    c.same('bastard: first main jack', arguments(b, 'ExpectLine(lay.main.jacks.front(),', 4), main_line(lay['main_lines'][0]))
    c.same('bastard: last main jack', arguments(b, 'ExpectLine(lay.main.jacks.back(),', 4), main_line(lay['main_lines'][-1]))
    c.same('bastard: first hip-end label', after(b, 'lay.hipEnd.labels.front().value,'), lay['hip_end_labels'][0][0])
    c.same('bastard: first main label', after(b, 'lay.main.labels.front().value,'), lay['main_labels'][0][0])
    lay = layout(bastard(), 'corners')
    c.same('bastard corners: outermost', arguments(b, 'ExpectLine(lay.hipEnd.first,', 4), first_end(lay['hip_end_first']))
    c.same('bastard corners: at the ridge end', arguments(b, 'ExpectLine(lay.hipEnd.jacks.back(),', 4, 2),
           end_line(lay['hip_end_lines'][-1]))
    c.same('bastard corners: lowest', arguments(b, 'ExpectLine(lay.main.first,', 4), first_main(lay['main_first']))
    c.same('bastard corners: level with the ridge end', arguments(b, 'ExpectLine(lay.main.jacks.back(),', 4, 2),
           main_line(lay['main_lines'][-1]))

    # The three modes of 8/12, run 100 (hip-end common less ridge allowance 132.96).
    b = c.body('HipJackLayout', 'HipEndLabelsOfTheThreeModes')
    modes = {'kCenter': 'center', 'kCorners': 'corners', 'kFlush': 'flush'}
    for mode, included, written_values, written_marks in after(b, 'const Case cases[] ='):
        r = plain(100, 12, 8)
        r['CommonDifference'] = r['HipEndCommonDifference'] = 1.20185
        r['HipEndLength2'] = 132.96
        lay = layout(r, modes[mode], included=included == 'true')
        where = '8/12 run 100 %s %s' % (modes[mode], 'included' if included == 'true' else 'excluded')
        c.same(where, nums(written_values), values(lay['hip_end_labels']))
        c.same(where + ' marks', nums(written_marks), marks(lay['hip_end_labels']))

    # The corner and flush layouts of 6/12, run 144, overhang 12.
    b = c.body('HipJackLayout', 'CornerLayoutLinesLabelsAndTitles')
    r = plain(144, 12, 6)
    r['CommonLength2'] = r['HipEndLength2'] = 173.5748
    lay, exc = layout(r, 'corners'), layout(r, 'corners', included=False)
    flush, flush_exc = layout(r, 'flush'), layout(r, 'flush', included=False)
    c.same('corners: outermost', arguments(b, 'ExpectLine(lay.hipEnd.first,', 4), first_end(lay['hip_end_first']))
    c.same('corners: lowest main jack', arguments(b, 'ExpectLine(lay.main.first,', 4), first_main(lay['main_first']))
    c.same('corners: at the ridge end', arguments(b, 'ExpectLine(lay.main.jacks.back(),', 4), main_line(lay['main_lines'][-1]))
    c.same('corners: labels', nums(after(b, 'corner =')), values(lay['hip_end_labels']))
    c.same('corners: main labels', nums(after(b, 'corner =')), values(lay['main_labels']))
    c.same('corners: main marks', nums(after(b, 'Marks(lay.main.labels),')), marks(lay['main_labels']))
    c.same('corners: first run', after(b, 'firstJack.run,'), lay['hip_end_run'])
    c.same('corners: excluded', nums(after(b, 'excluded =')), values(exc['hip_end_labels']))
    c.same('corners: main excluded', nums(after(b, 'excluded =')), values(exc['main_labels']))
    c.same('flush: first run', after(b, 'firstJack.run,', 2), flush['hip_end_run'])
    c.same('flush excluded: first label', after(b, 'lay.hipEnd.labels.front().value,'), flush_exc['hip_end_labels'][0][0])
    c.same('flush excluded: labels', after(b, 'lay.hipEnd.labels.size(),'), len(flush_exc['hip_end_labels']))
    c.same('flush: first label', after(b, 'lay.hipEnd.labels.front().value,', 2), flush['hip_end_labels'][0][0])
    c.same('flush: last label', after(b, 'lay.hipEnd.labels.back().value,'), flush['hip_end_labels'][-1][0])
    c.same('flush: first main label', after(b, 'lay.main.labels.front().value,'), flush['main_labels'][0][0])
    titles = after(b, 'for (const Title t :')
    for span, spacing, end_common, title in (row for row in titles if isinstance(row, list)):
        r = plain(float(span), 12, 6)
        r['spacing'] = f32(float(spacing))
        lay = layout(r, 'corners')
        where = 'title of span %s at %s' % (span, spacing)
        if (end_common == 'true') != lay['end_common']:
            c.bad.append('%s: "End Common" %s written, the model says %s' % (where, end_common, lay['end_common']))
        if title.split('::')[-1] != lay['common_title'][0]:
            c.bad.append('%s: %s written, the model says %s' % (where, title, lay['common_title'][0]))

    # A jack whose length equals the bound: 9/12, no hip thickness, T = 1, c = 1.25.
    b = c.body('HipJackLayout', 'BoundReachedExactly')
    r = plain(100, 12, 9, t=1)
    r['HipValThickness'] = 0
    r['CommonDifference'] = r['HipEndCommonDifference'] = 1.25
    r['CommonLength2'] = r['HipEndLength2'] = 55.625
    inc, exc = layout(r, 'corners'), layout(r, 'corners', included=False)
    c.same('bound: included', nums(after(b, 'Values(lay.hipEnd.labels),')), values(inc['hip_end_labels']))
    c.same('bound: main included', nums(after(b, 'Values(lay.main.labels),')), values(inc['main_labels']))
    c.same('bound: excluded', nums(after(b, 'Values(lay.hipEnd.labels),', 2)), values(exc['hip_end_labels']))
    c.same('bound: main excluded', nums(after(b, 'Values(lay.main.labels),', 2)), values(exc['main_labels']))

    # The main-roof counts.
    b = c.body('HipJackLayout', 'MainRoofCountCorrections')
    for span, mode in (('35.5f', 'kCenter'), ('35.5f', 'kCorners'), ('36', 'kCenter'), ('36', 'kCorners')):
        anchor = 'Lay(Plain(%s, 12, 6, %s)).main.count,' % (span, mode)
        lay = layout(plain(float(span.rstrip('f')), 12, 6), modes[mode])
        c.same('count of run %s %s' % (span, modes[mode]), after(b, anchor), lay['main_count'])
    for nth, mode in ((1, 'corners'), (2, 'center')):
        r = plain(84, 12, 6)
        r['spacing'] = f32(19.2)
        c.same('count of run 84 at 19.2 %s' % mode, after(b, 'EXPECT_EQ(Lay(in).main.count,', nth),
               layout(r, mode)['main_count'])

    # The steps into the overhang, and the jacks of overhangs 24 and 31.6.
    b = c.body('HipJackLayout', 'OverhangStepsFromTheUnroundedOverhang')
    for row in after(b, 'for (const Case c :'):
        if isinstance(row, list):
            o, sp, k = row
            c.same('steps of %s over %s' % (o, sp), k, steps(f32(float(o)), f32(float(sp))))
    r = plain(144, 24, 6)
    r['CommonLength2'] = r['HipEndLength2'] = 400
    lay = layout(r, 'corners')
    c.same('overhang 24: steps', after(b, 'lay.hipEnd.overhangSteps,'), lay['k'])
    c.same('overhang 24: outermost', arguments(b, 'ExpectLine(lay.hipEnd.first,', 4), first_end(lay['hip_end_first']))
    c.same('overhang 24: jacks', after(b, 'lay.hipEnd.jacks.size(),'), len(lay['hip_end_lines']))
    c.same('overhang 24: wall corner', arguments(b, 'ExpectLine(lay.hipEnd.jacks.front(),', 4), end_line(lay['hip_end_lines'][0]))
    c.same('overhang 24: centre line', arguments(b, 'ExpectLine(lay.hipEnd.jacks.back(),', 4), end_line(lay['hip_end_lines'][-1]))
    c.same('overhang 24: first label', after(b, 'lay.hipEnd.labels.front().value,'), lay['hip_end_labels'][0][0])
    c.same('overhang 24: its mark', after(b, 'lay.hipEnd.labels.front().mark,'), lay['hip_end_labels'][0][1])
    c.same('overhang 24: main steps', after(b, 'lay.main.overhangSteps,'), lay['k2'])
    c.same('overhang 24: lowest main jack', arguments(b, 'ExpectLine(lay.main.first,', 4), first_main(lay['main_first']))
    r = plain(144, f32(31.6), 6)
    r['CommonLength2'] = r['HipEndLength2'] = 400
    lay = layout(r, 'corners')
    c.same('overhang 31.6: in the overhang', arguments(b, 'ExpectLine(lay.hipEnd.first,', 4, 2), first_end(lay['hip_end_first']))
    c.same('overhang 31.6: its label', after(b, 'lay.hipEnd.labels.front().value,', 2), lay['hip_end_labels'][0][0])

    # No overhang, 8/12: the first run below 0.
    b = c.body('HipJackLayout', 'NegativeFirstRunKeepsItsSign')
    lay = layout(plain(144, 0, 8), 'corners')
    c.same('overhang 0: first labels', nums(after(b, 'Values(corner.hipEnd.labels),')), values(lay['hip_end_labels'])[:3])
    c.same('overhang 0: main label', after(b, 'corner.main.labels[1].value,'), lay['main_labels'][1][0])
    c.same('overhang 0 excluded: first label', after(b, '.hipEnd.labels.front().value,'),
           layout(plain(144, 0, 8), 'corners', included=False)['hip_end_labels'][0][0])

    # The adjusted hips, 12/12 over 6/12 and 6/12 under 12/12.
    b = c.body('HipJackLayout', 'AdjustedHipFlatterEndMeasuresTheDrawnJacks')
    span, o = 100.0, 12.0
    down = dict(plain(span, o, 12), HipEndSlope=6, HipEndSpan=212, HipAngle1=26.565051, HipAngle2=63.434949,
                CommonDifference=math.sqrt(2) / 2, HipEndCommonDifference=math.hypot(12, 6) / 6,
                CommonLength2=112 * math.sqrt(2), HipEndLength2=300, OD=-12, HO=-12, OEq=True)
    lay = layout(down, 'corners')
    c.same('flatter end: wall-corner jack', arguments(b, 'ExpectLine(lay.main.first,', 4), first_main(lay['main_first']))
    c.same('flatter end: next jack', arguments(b, 'ExpectLine(lay.main.jacks.front(),', 4), main_line(lay['main_lines'][0]))
    c.same('flatter end: first label', after(b, 'EXPECT_NEAR(Lay(in).main.labels[0].value,'), lay['main_labels'][0][0])
    up = dict(plain(span, o, 6), HipEndSlope=12, HipEndSpan=44, HipAngle1=63.434949, HipAngle2=26.565051,
              CommonDifference=math.hypot(12, 6) / 12 * 2, HipEndCommonDifference=math.sqrt(2) / 2,
              CommonLength2=400, HipEndLength2=400, OD=6, HO=12, OEq=True)
    lay = layout(up, 'corners')
    c.same('steeper end: wall-corner jack', arguments(b, 'ExpectLine(lay.main.first,', 4, 2), first_main(lay['main_first']))
    c.same('steeper end: outermost hip-end jack', arguments(b, 'ExpectLine(lay.hipEnd.first,', 4),
           first_end(lay['hip_end_first']))
    c.same('steeper end: first label', after(b, 'EXPECT_NEAR(lay.main.labels[0].value,', 2), lay['main_labels'][0][0])

    # The corner layouts below a last common.
    b = c.body('HipJackLayout', 'CornerLayoutCountsBelowTheLastCommonWithItsShift')
    for mode in ('corners', 'flush'):
        lay = layout(plain(144, 12, 6), mode, last_common=150)
        c.same(mode + ' last common: count', after(b, 'lay.main.count,'), lay['main_count'])
        c.same(mode + ' last common: the common', arguments(b, 'ExpectLine(lay.main.first,', 4), first_main(lay['main_first']))
        c.same(mode + ' last common: lowest', arguments(b, 'ExpectLine(lay.main.jacks.back(),', 4), main_line(lay['main_lines'][-1]))
        c.same(mode + ' last common: labels', after(b, 'lay.main.labels.size(),'), len(lay['main_labels']))
        c.same(mode + ' last common: first label', after(b, 'lay.main.labels.front().value,'), lay['main_labels'][0][0])


def check_view_test(c):
    """The hip layout view draws the same lengths (6/12, run 120, overhang 12, three places)."""
    after = typed_figures.after
    nums = typed_figures.numbers
    b = c.body('HipLayoutTest', 'CentreLayoutLabelsEntriesAndNotes')
    r = plain(120, 12, 6)
    inc, exc = layout(r, 'center'), layout(r, 'center', included=False)
    c.same('view: centre hip end', nums(after(b, 'ExpectNumbers(Numbers(kUpright),')), values(inc['hip_end_labels']))
    c.same('view: centre main roof', nums(after(b, 'ExpectNumbers(Numbers(0),')), values(inc['main_labels']))
    c.same('view: centre excluded', nums(after(b, 'ExpectNumbers(Numbers(kUpright),', 2)), values(exc['hip_end_labels']))
    b = c.body('HipLayoutTest', 'CornerLayoutEntriesAndTitles')
    lay = layout(r, 'corners')
    c.same('view: corner first', after(b, 'upright[0],'), lay['hip_end_labels'][0][0])
    c.same('view: corner second', after(b, 'upright[1],'), lay['hip_end_labels'][1][0])


def check():
    bad = 0
    for path, run in ((TEST, check_layout_test), (VIEW_TEST, check_view_test)):
        c = typed_figures.Checker(path)
        run(c)
        bad |= c.done()
    return bad


if __name__ == '__main__':
    if sys.argv[1:] == ['--check']:
        sys.exit(check())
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
