#!/usr/bin/env python3
"""A float32 model of the blind valley values and of the fixed sketches, the source of the
figures in blind_valley_values_test.cpp and sketch_test.cpp.

Written from the rules of the blind valley roof, not from the C++ code: each formula is
worked in double precision and every value that is kept is rounded to a float32
(struct.pack('f')) before a later step reads it.

    python3 blind_valley_model.py            prints the rows of every case as the test writes them,
                                             and the sketch's and the schematic's figures
    python3 blind_valley_model.py --check    checks every row of the test against the model
"""

import math
import re
import struct
import sys
from pathlib import Path

TEST = Path(__file__).with_name("blind_valley_values_test.cpp")

# The values in the order of figures::BlindValleyValues.
ORDER = ["AdditionRun", "MainSlope", "TheoreticalRidgeRise", "TheoreticalRidge", "ActualRidgeRise",
         "ActualRidge", "TheoreticalSlopeLength", "PlateOffset", "RidgeTopLength", "PlateRise",
         "PlateExtension", "TheoreticalCommonLength", "PlateRunAllowance", "AdditionAngle", "MainAngle",
         "RidgeBottomLength", "PlateAngle", "PlateComplementAngle", "MainComplementAngle", "JackDifference",
         "AdjSpan", "m_Rise", "PlumbCut", "Seat", "Length1", "TopAngle", "HipValPlumbCut", "HipValSeat",
         "m_HipRise", "AdjHipSpan", "CommonDifference16", "CommonDifference24", "m_AdjSpanWithOverhang"]

DEG = 57.29577951308238  # the program's degrees per radian
HALF_PI = 1.570796326794895  # the program's right angle in radians


def f32(x):
    """A double stored into a Single."""
    return struct.unpack("f", struct.pack("f", x))[0]


def values(span, slope, depth, ridge_t, ridge_d, plate_t, plate_d, main, den):
    """The working values and what is written into the rezude, in the order they arise."""
    v = {}
    span, slope, depth = f32(span), f32(slope), f32(depth)
    ridge_t, ridge_d, plate_t, plate_d = f32(ridge_t), f32(ridge_d), f32(plate_t), f32(plate_d)
    v["AdditionRun"] = run = f32(span / 2)
    v["MainSlope"] = m = f32(main)
    v["TheoreticalRidgeRise"] = trr = f32(slope * run / den)
    v["TheoreticalRidge"] = tr = f32(den * trr / m)
    v["ActualRidgeRise"] = arr = f32((span - ridge_t) * slope / 2 / den)
    v["ActualRidge"] = ar = f32(den * arr / m)
    v["TheoreticalSlopeLength"] = tsl = f32(math.sqrt(tr ** 2 + trr ** 2))
    v["PlateOffset"] = po = f32(math.sqrt((den * plate_t / m) ** 2 + plate_t ** 2))
    v["RidgeTopLength"] = rtl = f32(ar - po)
    v["PlateRise"] = pr = f32(math.sqrt(plate_t ** 2 + (m * plate_t / den) ** 2))
    bracket = f32(plate_t * m / den)
    v["PlateExtension"] = pe = f32(bracket * run / tsl)
    v["TheoreticalCommonLength"] = tcl = f32(math.sqrt(trr ** 2 + run ** 2))
    v["PlateRunAllowance"] = pra = f32(den * pr / slope)

    r = {}
    r["AdjSpan"] = adj = f32(run - pra - ridge_t / 2)
    r["m_Rise"] = f32(arr - pr)
    pc = f32(slope * depth / den)
    r["PlumbCut"] = pc = f32(math.sqrt(pc ** 2 + depth ** 2))
    r["Seat"] = f32(den * pc / slope)
    r["Length1"] = f32(math.sqrt((arr - pr) ** 2 + adj ** 2))
    r["TopAngle"] = top = f32(math.atan(den / slope))
    v["AdditionAngle"] = f32(HALF_PI - top)
    v["MainAngle"] = ma = f32(90 - DEG * math.atan(den / m))
    v["RidgeBottomLength"] = f32(rtl - den * ridge_d / m)
    hpc = f32(tsl * plate_d / run)
    r["HipValPlumbCut"] = hpc = f32(math.sqrt(hpc ** 2 + plate_d ** 2))
    r["HipValSeat"] = f32(hpc * run / tsl)
    v["PlateAngle"] = pa = f32(DEG * math.atan(run / tsl))
    v["PlateComplementAngle"] = f32(90 - pa)
    r["m_HipRise"] = f32(tsl - den * plate_t / m)
    r["AdjHipSpan"] = ahs = f32(run - pra)
    v["MainComplementAngle"] = f32(90 - ma)
    v["JackDifference"] = jd = f32(tcl / tr)
    # Jacks 16" and 24" apart: 406.4 and 609.6 mm in metric mode.
    inch = 1 if den == 12 else 25.4
    r["CommonDifference16"] = f32(jd * (16 * inch))
    r["CommonDifference24"] = f32(jd * (24 * inch))
    r["m_AdjSpanWithOverhang"] = f32(ahs + ahs + (pe + pe))
    return v, r


CASES = {
    # name: span, slope, depth, ridge thickness, ridge depth, plate thickness, plate depth,
    # main slope, slope denominator
    "Imperial8On8": (240, 8, 7.25, 1.5, 7.25, 1.5, 7.25, 8, 12),
    "Imperial6On12Main": (288, 6, 9.25, 1.5, 11.25, 1.5, 5.5, 12, 12),
    "Metric": (6000, 500, 184, 38, 235, 38, 140, 700, 1000),
}


def project(x, y, z):
    """The isometric image of a sketch point."""
    c = math.cos(math.radians(30))
    return ((x + z) * c, 0.5 * x + y - 0.5 * z)


SKETCH = [(0, 0, 0), (144, 0, 0), (72, 48, 0), (72, 48, -72), (0, 0, 0), (72, 40, -60),
          (12, 0, 0), (72, 40, 0), (132, 0, 0), (-24, 0, 0), (156, 0, 0), (156, 60, -72),
          (24, 60, -72), (0, 0, 60), (72, 48, 60), (144, 0, 60)]


def ordered(case):
    v, r = values(*case)
    both = {**v, **r}
    return [both[k] for k in ORDER]


def number(x):
    text = f"{x:.9g}"
    return text + "f" if "." in text or "e" in text else text


def row(name, case):
    inputs = ", ".join(number(x) for x in case[:-1]) + f", {case[-1]}"
    return f'{{"{name}", {{{inputs}}},\n     {{{", ".join(number(x) for x in ordered(case))}}}}},'


def check():
    text = TEST.read_text()
    rows = re.findall(r'\{"(\w+)", \{([^}]*)\},\s*\{([^}]*)\}\}', text)
    if not rows:
        print("no rows found in", TEST)
        return 1
    bad = 0
    for name, inputs, figures in rows:
        case = [float(x.strip().rstrip("f")) for x in inputs.split(",")]
        want = ordered(case[:-1] + [int(case[-1])])
        got = [float(x.strip().rstrip("f")) for x in figures.split(",")]
        if len(got) != len(want):
            print(f"{name}: {len(got)} figures, the model has {len(want)}")
            bad += 1
            continue
        for key, g, w in zip(ORDER, got, want):
            if f32(g) != w:
                print(f"{name}: {key} is {g!r} in the test, {w!r} in the model")
                bad += 1
    print(f"{len(rows)} rows checked, {bad} differences")
    return 1 if bad else 0


def main():
    if sys.argv[1:] == ["--check"]:
        sys.exit(check())
    for name, case in CASES.items():
        v, r = values(*case)
        print(row(name, case))
        print(f"  degrees: top {DEG * r['TopAngle']:.2f} addition {DEG * v['AdditionAngle']:.2f}"
              f" plate {v['PlateAngle']:.2f} / {v['PlateComplementAngle']:.2f}"
              f" main {v['MainAngle']:.2f} bevel {v['MainComplementAngle']:.2f}")
    print("sketch entries / s")
    for k, p in enumerate(SKETCH):
        x, y = project(*p)
        print(f"  P{k}: ({x:.3f}, {y:.3f})")
    # The schematic's valley labels stand on the middle of the upper edges.
    e6, e7 = (6917, 7000), (0, 83)
    e10, e11 = (4800 + 283, 4234 + 283), (9600, 0)
    print("schematic label anchors", ((e6[0] + e7[0]) / 2, (e6[1] + e7[1]) / 2),
          ((e10[0] + e11[0]) / 2, (e10[1] + e11[1]) / 2))


if __name__ == "__main__":
    main()
