#!/usr/bin/env python3
"""The octagon jack layout and the blind valley exports worked out in double precision from
the rezude's formulas, for the figures of layout_exports_test.cpp. Run it to print them.

Octagon: span 120, overhang 12, spacing 16, slope 8 over 12, rezude and hip 1.5 thick, as
the longest jack; the layout drawn at scale 10 (imperial) or 1 (metric) around (100, 100)
drawing units, so the centre is (10, 10) or (100, 100) in the file.

Blind valley: main roof 8/12, addition slope 8, span 240, ridge board and valley plates
1.5 thick.

    python3 layout_exports_model.py            prints the figures
    python3 layout_exports_model.py --check    checks the figures written in layout_exports_test.cpp"""

import re
import sys
from math import atan, cos, radians, sin, sqrt, tan, degrees
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[1] / "support"))
import typed_figures  # noqa: E402

TEST = Path(__file__).with_name("layout_exports_test.cpp")

DEG = 57.29577951308238


def half_even(x):
    return round(x)  # Python rounds halves to the even neighbour


def jack_count(width, spacing):
    w, s = half_even(width), half_even(spacing)
    k = int(w / s)  # truncated toward zero
    return half_even((k - 2) / 2)


def octagon(span=120.0, overhang=12.0, spacing=16.0, slope=8.0, t=1.5, hip_t=1.5, den=12.0, sf=10.0):
    hip_run = span / cos(radians(22.5))
    hip_overhang = overhang * hip_run / span
    ro = hip_run + hip_overhang  # m_AdjHipSpanWithOverhang
    a = span - (spacing - t) / 2 / tan(radians(22.5)) - (hip_t / 2) / cos(radians(67.5)) + overhang
    length2 = sqrt(a * a + (slope * a / den) ** 2)
    c = spacing / tan(radians(22.5)) * sqrt(1 + (slope / den) ** 2)
    centre = 100 / sf
    corner = {}
    for i in range(1, 5):
        th = radians(157.5 + 45 * i)
        corner[i] = (centre + ro * cos(th), centre + ro * sin(th))
        corner[4 + i] = (centre + hip_run * cos(th), centre + hip_run * sin(th))
    width = corner[3][0] - corner[2][0]
    n = jack_count(width, spacing)
    middle = (corner[2][0] + corner[3][0]) / 2
    p9x = middle - spacing / 2 + t / 2
    p11x = middle + spacing / 2 - t / 2
    bottom = corner[2][1]
    return dict(hip_run=hip_run, hip_overhang=hip_overhang, ro=ro, A=a, L=length2, C=c, corner=corner,
                width=width, n=n, p9x=p9x, p11x=p11x, bottom=bottom,
                screen_tops=[bottom + a - i * spacing / tan(radians(22.5)) for i in range(0, max(n, 0) + 1)],
                labels=[length2 - k * c for k in range(0, n + 1)],
                side_wall=corner[7][0] - corner[6][0])


def blind_valley(main_rise=8.0, slope=8.0, span=240.0, t=1.5, ridge_t=1.5, den=12.0):
    half = span / 2
    rise = slope * half / den
    run = den * rise / main_rise
    length = sqrt(run * run + rise * rise)
    plumb_t = sqrt(t * t + (main_rise * t / den) ** 2)
    plate_offset = (t * main_rise / den) * half / length
    plate_run = den * plumb_t / slope
    main_angle = 90 - DEG * atan(den / main_rise)
    top_angle = atan(den / slope)
    jack_diff = sqrt(rise * rise + half * half) / run
    inch = 1 if den == 12 else 25.4  # jacks 16" and 24" apart in either unit
    return dict(adjusted_span=span - 2 * plate_run + 2 * plate_offset,
                main_angle=main_angle, bevel=90 - main_angle,
                top=DEG * top_angle, top_complement=DEG * (1.570796326794895 - top_angle),
                plate_angle=DEG * atan(half / length), plate_complement=90 - DEG * atan(half / length),
                ridge_rise=(span - ridge_t) * slope / 2 / den,
                cd16=16 * inch * jack_diff, cd24=24 * inch * jack_diff)


def blind_valley_members(main_rise=8.0, slope=8.0, span=240.0, t=1.5, ridge_t=1.5, depth=7.25,
                         ridge_depth=7.25, plate_depth=7.25, den=12.0):
    """P0 to P3 (P4 on the ridge) of the three member tabs, in length units."""
    half = span / 2
    rise = slope * half / den
    run = den * rise / main_rise
    length = sqrt(run * run + rise * rise)
    plumb_t = sqrt(t * t + (main_rise * t / den) ** 2)
    plate_run = den * plumb_t / slope
    ridge_rise = (span - ridge_t) * slope / 2 / den
    # the jack rezude: its plumb cut and seat at no heel
    plumb = sqrt((slope * depth / den) ** 2 + depth ** 2)
    seat = den * plumb / slope
    p0 = (half - plate_run - ridge_t / 2, ridge_rise)
    p1 = (0.0, plumb_t)
    jack = [p0, p1, (p1[0] + min(p0[0] - p1[0], seat), p1[1]), (p0[0], p0[1] - min(p0[1] - p1[1], plumb))]
    # the valley plate
    hip_rise = length - den * t / main_rise
    plate_offset = (t * main_rise / den) * half / length
    step = length * plate_depth / half
    hv_plumb = sqrt(step * step + plate_depth ** 2)
    hv_seat = hv_plumb * half / length
    q0 = (half - plate_run, hip_rise)
    q1 = (-plate_offset, 0.0)
    plate = [q0, q1, (q1[0] + min(q0[0] - q1[0], hv_seat), q1[1]), (q0[0], q0[1] - min(q0[1] - q1[1], hv_plumb))]
    # the ridge board
    r0 = (den * ridge_rise / main_rise - t * sqrt(1 + (den / main_rise) ** 2), ridge_rise)
    r1 = (0.0, ridge_rise)
    r3 = (r0[0], r0[1] - min(ridge_rise, ridge_depth))
    back = r0[0] - den * ridge_depth / main_rise
    r2 = (r3[0] - back, r3[1]) if back > 0 else r3
    ridge = [r0, r1, r2, r3, (r0[0], 0.0)]
    return dict(jack=jack, plate=plate, ridge=ridge, ridge_rise=ridge_rise)


def sketch_point(x, y, z, sf=1.0):
    c30, s30 = cos(radians(30)), sin(radians(30))
    return ((x + z) * c30 * sf, ((x - z) * s30 + y) * sf)


def quoted_numbers(tree):
    """The numbers at the start of the string literals of a brace list."""
    return [re.match(r'"(-?[\d.]+)', leaf).group(1) for leaf in tree]


def member_lines(points, pairs):
    return [v for a, b in pairs for v in points[a] + points[b]]


def check():
    c = typed_figures.Checker(TEST)
    after, arguments, nums = typed_figures.after, typed_figures.arguments, typed_figures.numbers
    o = octagon()
    fixture = c.text[c.text.find('class OctagonLayoutExport'):c.text.find('TEST_F(OctagonLayoutExport, WorkedLayout)')]
    for name, key in (('ro', 'ro'), ('ri', 'hip_run'), ('A', 'A'), ('L', 'L'), ('C', 'C')):
        c.same('octagon ' + name, after(fixture, ' %s = ' % name), o[key])
    c.same('octagon bottom side', after(fixture, 'bottom = 10 -'), 10 - o['bottom'])

    b = c.body('OctagonLayoutExport', 'WorkedLayout')
    c.same('octagon jacks', after(b, 'ASSERT_EQ(jacks.size(),'), 2 + 2 * o['n'])
    c.same('octagon longest jacks from the middle', after(b, 'side == 0 ? c -'), o['p11x'] - (o['p9x'] + o['p11x']) / 2)
    c.same('octagon lengths', quoted_numbers(after(b, 'const char* expected[] =')), o['labels'])
    c.same('octagon hip run', after(b, '"Hip Run = '), o['hip_run'])
    c.same('octagon hip overhang', after(b, '"Hip Overhang = '), o['hip_overhang'])
    c.same('octagon side wall', after(b, '"Side Wall Length = '), o['side_wall'])
    c.same('octagon common difference', after(b, '"Common Difference = '), o['C'])

    b = c.body('OctagonLayoutExport', 'JackCount')
    for width, spacing, n, labelled in after(b, 'const Case cases[] ='):
        count = jack_count(float(width), float(spacing))
        c.same('jack count of %s at %s' % (width, spacing), n, count)
        # A length is written for each of the n + 1 jacks a side whose length L - i C, with the
        # worked layout's L and C, is above 0: a jack of none is no piece to cut.
        c.same('jacks labelled of %s at %s' % (width, spacing), labelled,
               sum(1 for i in range(count + 1) if o['L'] - i * o['C'] > 0))

    b = c.body('BlindValleyDesign', 'Sketch')
    c.same('sketch P1', [after(b, 'lines[0].x1,'), after(b, 'lines[0].y1,')], sketch_point(144, 0, 0))

    bv = blind_valley()
    b = c.body('BlindValleyExport', 'Values')
    c.same('blind valley adjusted span', after(b, '"Adjusted Span = '), bv['adjusted_span'])
    c.same('blind valley common difference 16', after(b, 'CommonDiff 16\\" = '), bv['cd16'])
    c.same('blind valley common difference 24', after(b, 'CommonDiff 24\\" = '), bv['cd24'])

    m = blind_valley_members()
    b = c.body('BlindValleyExport', 'MemberTabs')
    angles = {'1': (bv['top'], bv['top_complement']), '2': (bv['plate_angle'], bv['plate_complement'])}
    for tab, _, written, measures, upper, foot, _ in after(b, 'const Tab tabs[] ='):
        member = m['jack'] if tab == '1' else m['plate']
        p0, p1, p2, p3 = member
        c.same('member tab %s points' % tab, nums(written), [v for p in member for v in p])
        c.same('member tab %s measures' % tab, nums(measures),
               [sqrt((p0[0] - p1[0]) ** 2 + (p0[1] - p1[1]) ** 2), p0[1] - p2[1], p3[0] - p1[0]])
        c.same('member tab %s angle notes' % tab, quoted_numbers([upper, foot]), angles[tab])

    b = c.body('BlindValleyExport', 'RidgeTab')
    r = m['ridge']
    for k, (a, e) in enumerate(((1, 0), (1, 2), (2, 3), (3, 0))):
        c.same('ridge line %d' % k, arguments(b, 'ExpectLine(lines[%d],' % k, 4), list(r[a] + r[e]))
    c.same('ridge measures', nums(after(b, 'ExpectDimensions(file,')), [r[0][0] - r[1][0], r[0][1], r[3][0] - r[2][0]])
    deep = blind_valley_members(ridge_depth=90)['ridge']
    c.same('deep ridge measures', nums(after(b, 'ExpectDimensions(file,', 2)), [deep[0][0] - deep[1][0], deep[0][1]])
    return c.done()


if __name__ == '__main__':
    if sys.argv[1:] == ['--check']:
        sys.exit(check())
    o = octagon()
    for k in ('hip_run', 'hip_overhang', 'ro', 'A', 'L', 'C', 'width', 'n', 'p9x', 'p11x', 'bottom', 'side_wall'):
        print(k, o[k])
    print('labels', ['%.4f' % v for v in o['labels']])
    print('screen tops', ['%.4f' % v for v in o['screen_tops']])
    print('corners', {k: ('%.4f' % v[0], '%.4f' % v[1]) for k, v in o['corner'].items()})
    for w in (100, 120, 150, 40, 20, 10, 100.4, 40.5):
        print('n for W', w, jack_count(w, 16))
    print('blind valley', {k: '%.4f' % v for k, v in blind_valley().items()})
    print('sketch P1', sketch_point(144, 0, 0))
    m = blind_valley_members()
    for k in ('jack', 'plate', 'ridge'):
        print(k, [('%.4f' % x, '%.4f' % y) for x, y in m[k]])
    j, q = m['jack'], m['plate']
    print('jack dims', '%.4f' % sqrt((j[0][0] - j[1][0]) ** 2 + (j[0][1] - j[1][1]) ** 2),
          '%.4f' % (j[0][1] - j[2][1]), '%.4f' % (j[3][0] - j[1][0]))
    print('plate dims', '%.4f' % sqrt((q[0][0] - q[1][0]) ** 2 + (q[0][1] - q[1][1]) ** 2),
          '%.4f' % (q[0][1] - q[2][1]), '%.4f' % (q[3][0] - q[1][0]))
    r = m['ridge']
    print('ridge dims', '%.4f' % (r[0][0] - r[1][0]), '%.4f' % r[0][1], '%.4f' % (r[3][0] - r[2][0]))
    deep = blind_valley_members(ridge_depth=90)['ridge']
    print('deep ridge', [('%.4f' % x, '%.4f' % y) for x, y in deep])
