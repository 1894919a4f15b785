#!/usr/bin/env python3
"""A float32 model of the rezude calculations, the source of the figures in
rezude_exact_test.cpp.

Each routine is written from the calculation rules of its member kinds, not from the C++
code: every step is worked in double precision and every value that is stored in a member
is rounded to a float32 (struct.pack('f')) before a later step reads it.

    python3 rezude_float32_model.py            checks every row of the test against the model
    python3 rezude_float32_model.py NAME...    prints those rows' figures as the test writes them

The rows' inputs are read from the test file itself, so a new row needs only its name,
routine and inputs there; this script then prints its figures.
"""

import math
import re
import struct
import sys
from pathlib import Path

TEST = Path(__file__).with_name("rezude_exact_test.cpp")
DEG = 57.29577951308238  # degrees per radian
RAD = 0.017453292519943278  # radians per degree
TWO_THIRDS = 0.6666667


def f32(x):
    """A double stored into a Single."""
    try:
        return struct.unpack("f", struct.pack("f", x))[0]
    except OverflowError:
        return math.copysign(math.inf, x)


def round_half_even(x, decimals=0):
    scale = 10.0 ** decimals
    return round(x * scale) / scale


def general(x, digits=7):
    """The general number form: up to `digits` significant digits, no trailing zeros."""
    text = "%.*g" % (digits, x)
    if "e" in text:
        mantissa, exp = text.split("e")
        if "." in mantissa:
            mantissa = mantissa.rstrip("0").rstrip(".")
        return "%sE%s%02d" % (mantissa, exp[0], abs(int(exp)))
    if "." in text:
        text = text.rstrip("0").rstrip(".")
    return text


def spacing(inches, den):
    """A jack spacing given in inches, in the length unit of the unit run den."""
    return inches if den == 12 else inches * 25.4


def sign_place(x):
    """A blank (or "-") in front, no zero before the point below 1."""
    text = general(abs(x))
    if text.startswith("0."):
        text = text[1:]
    return ("-" if x < 0 else " ") + text


def cut(text, deciding):
    return text[:4] if deciding < 10 else text[:5]


class Rezude:
    def __init__(self, inputs):
        self.Units = 0
        self.__dict__.update(inputs)
        if self.Units == 0:
            self.den, self.HipVal = 12, 16.970562
        else:
            self.den, self.HipVal = 1000, 1414.2135
        self.HipValFactor = self.HipVal / self.den

    def get(self, name):
        return getattr(self, name, 0.0)

    def set(self, name, value):
        setattr(self, name, f32(value))

    # ---- shared steps ----

    def plumb_cut(self, slope, depth, run, name="PlumbCut"):
        self.set(name, slope * depth / run)
        p = getattr(self, name)
        self.set(name, math.sqrt(p * p + depth * depth))

    def seat_from_heel(self, den):
        self.set("Seat", (self.PlumbCut - self.Heel) * den / self.Slope)

    def heel_and_seat(self, den, zero_counts_as_negative):
        """The lock rules and the limits of the general, bastard-hip, octagon and bay kinds."""
        if self.get("HeelLocked"):
            self.seat_from_heel(den)
        elif self.get("SeatLocked"):
            self.set("Heel", self.PlumbCut - self.Seat * self.Slope / den)
        else:
            self.set("Heel", self.PlumbCut * TWO_THIRDS)
            self.seat_from_heel(den)
        if self.Heel > self.PlumbCut:
            self.Heel, self.Seat = self.PlumbCut, 0.0
        elif self.Heel == 0 and not zero_counts_as_negative:
            self.Overhang = 0.0
            self.seat_from_heel(den)
        elif self.Heel <= 0:
            self.set("Heel", self.PlumbCut * TWO_THIRDS)
            self.seat_from_heel(den)

    def length(self, name, run, rise):
        self.set(name, math.sqrt(run * run + rise * rise))

    def pitch(self, slope):
        value = slope if self.den == 12 else round_half_even(slope)
        return sign_place(value) + "/" + str(self.den)

    def hip_pitch(self, hip_slope):
        value = hip_slope if self.den == 12 else round_half_even(hip_slope)
        return " " + cut(general(value), hip_slope) + "/" + str(self.den)

    # ---- the routines ----

    def Calculate(self):
        t, den, hv, hf = self.RezudeType, self.den, self.HipVal, self.HipValFactor
        if t == 16:
            return self.CalculateBastardHip()
        if t in (19, 20):
            return self.CalculateGambrel()
        self.m_OverhangDifference = self.m_WallHeightDifference = self.m_HipOffset = 0.0
        self.m_FasciaCut = self.FasciaHeight
        self.HipEndSpan, self.HipEndSlope, self.HipEndOverhang = self.Span, self.Slope, self.Overhang
        self.set("HipValSlope", self.Slope / hf)
        self.set("HipValOverhang", self.Overhang * hf)
        self.set("HipDegrees", round_half_even(math.atan(self.HipValSlope / den) * DEG, 2))
        self.HipEndDegrees = self.get("degrees")
        self.HipAngle1 = self.HipAngle2 = 45.0
        self.plumb_cut(self.Slope, self.Depth, den)
        self.plumb_cut(self.Slope, self.HipValDepth, hv, "HipValPlumbCut")
        if self.m_FasciaCut > self.PlumbCut:
            self.m_FasciaCut = self.PlumbCut
        if t in (1, 2, 14, 15) and self.m_FasciaCut > self.HipValPlumbCut:
            self.m_FasciaCut = self.HipValPlumbCut
        self.set("HipRidgeAllowance", math.sqrt(2 * self.Thickness ** 2) / 2)
        if t in (2, 14):
            self.set("ValRidgeAllowance", math.sqrt(2 * self.RidgeThickness ** 2) / 2)
        elif t == 15:
            self.set("ValRidgeAllowance", self.HipValThickness / 2)
        else:
            self.ValRidgeAllowance = 0.0
        self.set("RidgeAllowance", self.RidgeThickness if t == 3 else self.RidgeThickness / 2)
        self.heel_and_seat(den, zero_counts_as_negative=False)
        self.CommonHeel, self.CommonSeat = self.Heel, self.Seat
        if self.Overhang == 0 and self.m_FasciaCut > self.Heel:
            self.m_FasciaCut = self.Heel
        self.HipDrop = 0.0
        if t == 1:
            self.set("HipDrop", self.HipValThickness / 2 * math.tan(45 * RAD))
            self.set("HipDrop", self.HipDrop * self.Slope / hv)
            self.set("HipHeel", self.CommonHeel - self.HipDrop)
            self.set("m_FasciaCut", self.m_FasciaCut - self.HipDrop)
            self.set("HipValSeat", (self.HipValPlumbCut - self.HipHeel) * den / self.Slope * hf)
        elif t in (2, 14, 15):
            self.set("HipValSeat", (self.HipValPlumbCut - self.Heel) * den / self.Slope * hf)
        self.set("HipValSpan", self.Span * hf)
        self.LedgerSpan = 0.0
        self.set("AdjSpan", self.Span - self.RidgeAllowance)
        self.set("AdjHipSpan", self.HipValSpan - self.HipRidgeAllowance)
        self.set("AdjValSpan", self.HipValSpan - self.ValRidgeAllowance)
        self.set("m_AdjSpanWithOverhang", self.AdjSpan + self.Overhang)
        self.set("m_AdjHipSpanWithOverhang", self.AdjHipSpan + self.HipValOverhang)
        self.set("m_AdjValSpanWithOverhang", self.AdjValSpan + self.HipValOverhang)
        self.set("m_Rise", self.Slope * self.AdjSpan / den)
        self.set("m_RiseWithOverhang", self.Slope * self.m_AdjSpanWithOverhang / den)
        self.set("KneewallRise", self.Slope * self.get("Kneewall") / den)
        self.length("CommonLength1", self.AdjSpan, self.m_Rise)
        self.HipEndLength1 = self.CommonLength1
        self.length("CommonLength2", self.m_AdjSpanWithOverhang, self.m_RiseWithOverhang)
        self.HipEndLength2 = self.CommonLength2
        runs = {0: ("AdjSpan", "m_AdjSpanWithOverhang"), 3: ("AdjSpan", "m_AdjSpanWithOverhang"),
                1: ("AdjHipSpan", "m_AdjHipSpanWithOverhang")}
        for k in (2, 14, 15):
            runs[k] = ("AdjValSpan", "m_AdjValSpanWithOverhang")
        if t in (1, 15):
            # A regular hip ends at the commons' faces, a short valley half the long valley's
            # thickness short along itself: each rises as the roof does where it ends.
            end = f32(self.Span - self.Thickness / 2) if t == 1 else f32(self.AdjValSpan / hf)
            self.set("m_HipRise", self.Slope * end / den)
            self.set("m_HipRiseWithOverhang", self.Slope * f32(end + self.Overhang) / den)
            self.length("Length1", getattr(self, runs[t][0]), self.m_HipRise)
            self.length("Length2", getattr(self, runs[t][1]), self.m_HipRiseWithOverhang)
        elif t in runs:
            self.length("Length1", getattr(self, runs[t][0]), self.m_Rise)
            self.length("Length2", getattr(self, runs[t][1]), self.m_RiseWithOverhang)
        L = math.sqrt(self.Slope ** 2 + (144 if den == 12 else 1000000))
        self.set("CommonDifference", L / den)
        # Jacks 16" and 24" apart, 406.4 and 609.6 mm in metric mode.
        self.set("CommonDifference16", L * spacing(16, den) / den)
        self.set("CommonDifference24", L * (spacing(24, den) / den))
        self.HipEndCommonDifference = self.CommonDifference
        self.HipEndCommonDifference16 = self.CommonDifference16
        self.HipEndCommonDifference24 = self.CommonDifference24
        bevels = {0: (0, 0), 3: (0, 0), 1: (45, 45), 2: (45, 45), 14: (45, 45), 15: (45, 0)}
        if t in bevels:
            self.m_BottomBevelAngle, self.m_TopBevelAngle = map(float, bevels[t])
        self.Pitch = self.HipEndPitch = self.pitch(self.Slope)
        self.HipPitch = self.hip_pitch(self.HipValSlope)

    def CalculateBastardHip(self):
        if self.get("OverhangsEqual"):
            return self.CalculateAdjustedBastardHip()
        U = self.den
        k = self.Slope / self.HipEndSlope
        self.m_OverhangDifference = self.m_HipOffset = 0.0
        self.m_FasciaCut = self.FasciaHeight
        F = self._bastard_common_start()
        self.set("HipEndOverhang", k * self.Overhang)
        self.set("HipEndSpan", k * self.Span)
        self.set("HipEndRidgeAllowance", k * self.RidgeAllowance)
        self.set("AdjHipEndSpan", self.HipEndSpan - self.HipEndRidgeAllowance)
        self.set("AdjHipEndSpanWithOverhang", self.AdjHipEndSpan + self.HipEndOverhang)
        self._bastard_hip_slope(F)
        self.set("HipRidgeAllowance",
                 math.sqrt(self.Thickness ** 2 + (self.Thickness * self.HipEndSpan / self.Span) ** 2) / 2)
        self.set("AdjHipSpan", self.HipValSpan - self.HipRidgeAllowance)
        self.set("m_AdjHipSpanWithOverhang", self.AdjHipSpan + self.HipValOverhang)
        self.set("HipAngle1", math.atan(self.Span / self.HipEndSpan) * DEG)
        self.set("HipAngle2", 90 - self.HipAngle1)
        self._bastard_cuts()
        self.set("m_Rise", self.Slope * self.AdjSpan / U)
        self.set("m_RiseWithOverhang", self.Slope * self.m_AdjSpanWithOverhang / U)
        self.m_HipRise = self.m_HipEndRise = self.m_Rise
        self.m_HipRiseWithOverhang = self.m_HipEndRiseWithOverhang = self.m_RiseWithOverhang
        self._bastard_lengths(self.m_Rise, self.m_RiseWithOverhang, self.m_Rise, self.m_RiseWithOverhang)
        self._bastard_jacks(U * self.HipEndSpan / self.Span, U * self.Span / self.HipEndSpan)
        self._bastard_texts()

    def CalculateAdjustedBastardHip(self):
        U = self.den
        k = self.Slope / self.HipEndSlope
        self.m_FasciaCut = self.FasciaHeight
        F = self._bastard_common_start()
        self.set("HipEndOverhang", k * self.Overhang)
        self.set("HipEndSpan", k * self.Span)
        self.set("HipAngle1", math.atan(self.Span / self.HipEndSpan) * DEG)
        self.set("HipAngle2", 90 - self.HipAngle1)
        self.set("m_OverhangDifference", self.Overhang - self.HipEndOverhang)
        self.set("m_WallHeightDifference", self.m_OverhangDifference * self.HipEndSlope / U)
        self.HipEndOverhang = self.Overhang
        self.set("HipEndSpan", self.HipEndSpan - self.m_OverhangDifference)
        self.set("HipEndRidgeAllowance", k * self.RidgeAllowance)
        self.set("AdjHipEndSpan", self.HipEndSpan - self.HipEndRidgeAllowance)
        self.set("AdjHipEndSpanWithOverhang", self.AdjHipEndSpan + self.HipEndOverhang)
        self._bastard_hip_slope(F)
        self.set("HipRidgeAllowance",
                 math.sqrt(self.Thickness ** 2 + (self.Thickness * self.HipEndSlope / self.Slope) ** 2) / 2)
        equal = bool(self.get("OverhangsEqual"))
        if self.HipEndSlope > self.Slope:
            s = f32(U * self.m_WallHeightDifference / self.HipValSlope)
            self.set("HipValOverhang", self.HipValOverhang + s)
            self.set("HipValSpan", self.HipValSpan - s)
            self.set("m_HipOffset", (self.HipEndSlope / self.Slope) * self.m_OverhangDifference if equal else 0)
        elif self.Slope > self.HipEndSlope:
            self.m_HipOffset = self.m_OverhangDifference if equal else 0.0
        else:
            self.m_HipOffset = 0.0
        self.set("AdjHipSpan", self.HipValSpan - self.HipRidgeAllowance)
        self.set("m_AdjHipSpanWithOverhang", self.AdjHipSpan + self.HipValOverhang)
        self._bastard_cuts()
        self.set("m_Rise", self.Slope * self.AdjSpan / U)
        self.set("m_RiseWithOverhang", self.Slope * self.m_AdjSpanWithOverhang / U)
        self.set("m_HipEndRise", self.m_Rise - self.m_WallHeightDifference)
        if self.HipEndSlope > self.Slope:
            self.set("m_HipRise", self.m_Rise - self.m_WallHeightDifference)
        else:
            self.m_HipRise = self.m_Rise
        self.m_HipRiseWithOverhang = self.m_HipEndRiseWithOverhang = self.m_RiseWithOverhang
        self._bastard_lengths(self.m_HipRise, self.m_HipRiseWithOverhang,
                              self.m_HipEndRise, self.m_HipEndRiseWithOverhang)
        self._bastard_jacks(U * self.Slope / self.HipEndSlope, U * self.Span / (k * self.Span))
        self._bastard_texts()

    def _bastard_common_start(self):
        U, k = self.den, self.Slope / self.HipEndSlope
        F = math.sqrt(self.Span ** 2 + (k * self.Span) ** 2) / self.Span
        self.plumb_cut(self.Slope, self.Depth, U)
        self.set("RidgeAllowance", self.RidgeThickness / 2)
        self.set("AdjSpan", self.Span - self.RidgeAllowance)
        self.set("m_AdjSpanWithOverhang", self.AdjSpan + self.Overhang)
        return F

    def _bastard_hip_slope(self, F):
        U = self.den
        self.plumb_cut(self.HipEndSlope, self.Depth, U, "HipEndPlumbCut")
        self.set("HipValSlope", self.Slope / F)
        self.set("HipDegrees", round_half_even(math.atan(self.HipValSlope / U) * DEG, 2))
        self.set("HipValOverhang", self.Overhang * F)
        self.set("HipValSpan", self.Span * F)
        self.plumb_cut(self.HipValSlope, self.HipValDepth, U, "HipValPlumbCut")

    def _bastard_cuts(self):
        U = self.den
        if self.m_FasciaCut > self.PlumbCut:
            self.m_FasciaCut = self.PlumbCut
        self.HipEndFasciaCut = self.HipValPlumbCut if self.m_FasciaCut > self.HipValPlumbCut else self.m_FasciaCut
        self.heel_and_seat(U, zero_counts_as_negative=True)
        self.CommonHeel, self.CommonSeat = self.Heel, self.Seat
        if self.Overhang == 0 and self.m_FasciaCut > self.Heel:
            self.m_FasciaCut = self.Heel
        self.m_HipEndHeel = self.CommonHeel
        self.set("HipEndSeat", (self.HipEndPlumbCut - self.m_HipEndHeel) * U / self.HipEndSlope)
        # Half the hip's thickness square to it takes each top edge nearer that side's wall:
        # by cos HipAngle1 on the main roof's side, sin HipAngle1 on the hip end's; the hip
        # drops by the larger fall of the two planes.
        half = self.HipValThickness / 2
        side = half * math.cos(self.HipAngle1 * RAD) * self.Slope / U
        end = half * math.sin(self.HipAngle1 * RAD) * self.HipEndSlope / U
        self.set("HipDrop", max(side, end))
        self.set("HipHeel", self.Heel - self.HipDrop)
        self.set("HipValSeat", (self.HipValPlumbCut - self.HipHeel) * U / self.HipValSlope)
        self.set("HipFasciaCut", self.m_FasciaCut - self.HipDrop)

    def _bastard_lengths(self, hipRise, hipRise2, endRise, endRise2):
        self.length("CommonLength1", self.AdjSpan, self.m_Rise)
        self.length("HipEndLength1", self.AdjHipEndSpan, self.m_Rise)
        self.length("CommonLength2", self.m_AdjSpanWithOverhang, self.m_RiseWithOverhang)
        self.length("HipEndLength2", self.AdjHipEndSpanWithOverhang, self.m_RiseWithOverhang)
        t = self.RezudeType
        if t == 0:
            self.length("Length1", self.AdjSpan, self.m_Rise)
            self.length("Length2", self.m_AdjSpanWithOverhang, self.m_RiseWithOverhang)
        elif t == 17:
            self.length("Length1", self.AdjHipEndSpan, endRise)
            self.length("Length2", self.AdjHipEndSpanWithOverhang, endRise2)
        elif t == 16:
            self.length("Length1", self.AdjHipSpan, hipRise)
            self.length("Length2", self.m_AdjHipSpanWithOverhang, hipRise2)

    def _bastard_jacks(self, a, a2):
        U = self.den
        b = self.HipEndSlope * a / U
        L = math.sqrt(b * b + a * a)
        self.set("HipEndCommonDifference", L / U)
        self.set("HipEndCommonDifference16", spacing(16, U) * L / U)
        self.set("HipEndCommonDifference24", spacing(24, U) / U * L)
        b2 = self.Slope * a2 / U
        L2 = math.sqrt(b2 * b2 + a2 * a2)
        self.set("CommonDifference", L2 / U)
        self.set("CommonDifference16", spacing(16, U) * L2 / U)
        self.set("CommonDifference24", spacing(24, U) / U * L2)

    def _bastard_texts(self):
        self.Pitch = self.pitch(self.Slope)
        self.HipEndPitch = self.pitch(self.HipEndSlope)
        self.HipPitch = self.hip_pitch(self.HipValSlope)

    def CalculateOctagon(self):
        U = self.den
        t = math.tan(22.5 * RAD)
        self.m_FasciaCut = self.FasciaHeight
        if self.Span == 0:
            self.set("Span", self.HipValSpan * 0.923879532511287)
        elif self.HipValSpan == 0:
            self.set("HipValSpan", self.Span / 0.923879532511287)
        self.set("HipEndSpan", 2 * self.Span * t)
        F = self.HipValSpan / self.Span
        self.plumb_cut(self.Slope, self.Depth, U)
        self.RidgeAllowance = 0.0
        j = f32((self.spacing / 2 - self.Thickness / 2) / t)
        h = f32((self.HipValThickness / 2) / math.cos(67.5 * RAD))
        self.set("AdjSpan", self.Span - j - h)
        self.set("m_AdjSpanWithOverhang", self.AdjSpan + self.Overhang)
        self.set("HipValSlope", self.Slope / F)
        self.set("HipDegrees", round_half_even(math.atan(self.HipValSlope / U) * DEG, 2))
        self.set("HipValOverhang", self.Overhang * F)
        self.set("HipValSpan", self.Span * F)
        self.plumb_cut(self.HipValSlope, self.HipValDepth, U, "HipValPlumbCut")
        self.HipRidgeAllowance = 0.0
        self.AdjHipSpan = self.HipValSpan
        self.set("m_AdjHipSpanWithOverhang", self.AdjHipSpan + self.HipValOverhang)
        self.HipAngle1, self.HipAngle2 = 67.5, 22.5
        if self.m_FasciaCut > self.PlumbCut:
            self.m_FasciaCut = self.PlumbCut
        self.heel_and_seat(U, zero_counts_as_negative=True)
        self.CommonHeel, self.CommonSeat = self.Heel, self.Seat
        if self.Overhang == 0 and self.m_FasciaCut > self.Heel:
            self.m_FasciaCut = self.Heel
        # Half the hip's thickness square to it is sin 22.5 of it square to the wall.
        self.set("HipDrop", (self.HipValThickness / 2) * math.sin(self.HipAngle2 * RAD) * self.Slope / U)
        self.set("HipHeel", self.Heel - self.HipDrop)
        self.set("HipValSeat", (self.HipValPlumbCut - self.HipHeel) * U / self.HipValSlope)
        self.set("HipFasciaCut", self.m_FasciaCut - self.HipDrop)
        if self.RezudeType == 9:
            self.set("m_Rise", self.Slope * self.Span / U)
            self.set("m_RiseWithOverhang", (self.Span + self.Overhang) * self.Slope / U)
            self.length("Length1", self.AdjHipSpan, self.m_Rise)
            self.length("Length2", self.m_AdjHipSpanWithOverhang, self.m_RiseWithOverhang)
        elif self.RezudeType == 18:
            self.set("m_Rise", self.Slope * self.AdjSpan / U)
            self.set("m_RiseWithOverhang", self.Slope * self.m_AdjSpanWithOverhang / U)
            self.length("Length1", self.AdjSpan, self.m_Rise)
            self.length("Length2", self.m_AdjSpanWithOverhang, self.m_RiseWithOverhang)
        g = f32(self.spacing / t)
        e = f32(g * self.Slope / U)
        self.set("CommonDifference", math.sqrt(e * e + g * g))
        self.Pitch = self.pitch(self.Slope)
        self.HipPitch = self.hip_pitch(self.HipValSlope)

    def CalculateBay(self):
        u = self.den
        A, P = self.BayAngle, self.Projection
        if P * self.Face * self.Back * A == 0:
            return
        half = math.tan(A / 2 * RAD)
        self.m_FasciaCut = self.FasciaHeight
        self.set("HipValSlope", u * self.Slope / self.R37)
        self.set("LedgerSlope", u * self.Slope / self.R36)
        self.set("HipDegrees", round_half_even(math.atan(self.HipValSlope / u) * DEG, 2))
        self.set("LedgerDegrees", round_half_even(math.atan(self.LedgerSlope / u) * DEG, 2))
        self.RidgeAllowance = self.RidgeThickness
        self.set("HipRidgeAllowance", self.RidgeThickness / math.cos(A / 2 * RAD))
        self.set("LedgerRidgeAllowance", self.RidgeThickness * half)
        self.set("R32", self.R31 + 2 * self.RidgeThickness * half)
        self.set("LedgerDrop", self.RidgeThickness * math.tan((90 - A) * RAD))
        self.set("LedgerDrop", self.LedgerDrop * self.Slope / self.R36)
        self.set("HipDrop", (self.HipValThickness / 2) * half)
        self.set("HipDrop", self.HipDrop * self.Slope / self.R37)
        self.set("HipValOverhang", self.Overhang * self.R37 / u)
        self.set("LedgerOverhang", self.Overhang * self.R36 / u)
        self.plumb_cut(self.Slope, self.Depth, u)
        self.heel_and_seat(u, zero_counts_as_negative=True)
        if self.m_FasciaCut > self.PlumbCut:
            self.m_FasciaCut = self.PlumbCut
        if self.Overhang == 0:
            self.m_FasciaCut = self.PlumbCut
            if self.m_FasciaCut > self.Heel:
                self.m_FasciaCut = self.Heel
        self.set("HipHeel", self.Heel - self.HipDrop)
        self.set("m_HipValFasciaCut", self.m_FasciaCut - self.HipDrop)
        self.plumb_cut(self.Slope, self.HipValDepth, self.R37, "HipValPlumbCut")
        self.set("HipValSeat", (self.HipValPlumbCut - self.HipHeel) * u / self.HipValSlope)
        if self.m_HipValFasciaCut > self.HipValPlumbCut:
            self.m_HipValFasciaCut = self.HipValPlumbCut
        self.set("LedgerHeel", self.Heel - self.LedgerDrop)
        self.set("m_LedgerFasciaCut", self.m_FasciaCut - self.LedgerDrop)
        self.plumb_cut(self.Slope, self.RidgeDepth, self.R36, "LedgerPlumbCut")
        self.set("LedgerSeat", (self.LedgerPlumbCut - self.LedgerHeel) * u / self.LedgerSlope)
        if self.m_LedgerFasciaCut > self.LedgerPlumbCut:
            self.m_LedgerFasciaCut = self.LedgerPlumbCut
        if self.Overhang == 0:
            self.m_FasciaCut = min(self.m_FasciaCut, self.Heel)
            self.m_HipValFasciaCut = min(self.m_HipValFasciaCut, self.HipHeel)
            self.m_LedgerFasciaCut = min(self.m_LedgerFasciaCut, self.LedgerHeel)
        self.CommonHeel, self.CommonSeat = self.Heel, self.Seat
        self.set("HipValSpan", P * self.R37 / u)
        self.set("LedgerSpan", P * self.R36 / u)
        self.set("AdjSpan", P - self.RidgeAllowance)
        self.set("AdjHipSpan", self.HipValSpan - self.HipRidgeAllowance)
        self.set("AdjLedgerSpan", self.LedgerSpan - self.LedgerRidgeAllowance)
        self.set("m_AdjSpanWithOverhang", self.AdjSpan + self.Overhang)
        self.set("m_AdjHipSpanWithOverhang", self.AdjHipSpan + self.HipValOverhang)
        self.set("m_AdjLedgerSpanWithOverhang", self.AdjLedgerSpan + self.LedgerOverhang)
        self.set("m_Rise", self.Slope * self.AdjSpan / u)
        self.set("m_RiseWithOverhang", self.Slope * self.m_AdjSpanWithOverhang / u)
        self.set("m_HipRise", self.HipValSlope * self.AdjHipSpan / u)
        self.set("m_HipRiseWithOverhang", self.HipValSlope * self.m_AdjHipSpanWithOverhang / u)
        self.set("m_LedgerRise", self.LedgerSlope * self.AdjLedgerSpan / u)
        self.set("m_LedgerRiseWithOverhang", self.LedgerSlope * self.m_AdjLedgerSpanWithOverhang / u)
        self.length("Length1", self.AdjSpan, self.m_Rise)
        self.length("Length2", self.m_AdjSpanWithOverhang, self.m_RiseWithOverhang)
        self.length("HipLength1", self.AdjHipSpan, self.m_HipRise)
        self.length("HipLength2", self.m_AdjHipSpanWithOverhang, self.m_HipRiseWithOverhang)
        self.length("LedgerLength1", self.AdjLedgerSpan, self.m_LedgerRise)
        self.length("LedgerLength2", self.m_AdjLedgerSpanWithOverhang, self.m_LedgerRiseWithOverhang)
        L = math.sqrt(self.Slope ** 2 + u * u)
        for name, inches in (("HipCommonDifference16", 16), ("HipCommonDifference24", 24)):
            self.set(name, spacing(inches, u) / half)
            self.set(name, getattr(self, name) * L / u)
        for name, inches in (("LedgerCommonDifference16", 16), ("LedgerCommonDifference24", 24)):
            if A == 90:
                setattr(self, name, 0.0)
            else:
                self.set(name, spacing(inches, u) / math.tan((90 - A) * RAD))
                self.set(name, getattr(self, name) * L / u)
        t, unit = self.RezudeType, "/" + str(u)
        R = (lambda x: x) if u == 12 else round_half_even
        if t == 10:
            self.HipPitch = cut(general(R(self.HipValSlope)), self.HipValSlope) + unit
            self.Pitch = sign_place(self.Slope) + unit
        elif t == 11:
            self.Pitch = cut(general(R(self.Slope)), self.HipValSlope) + unit
            self.HipPitch = cut(general(R(self.HipValSlope)), self.HipValSlope) + unit
        elif t == 12:
            self.Pitch = (cut(general(self.Slope), self.LedgerSlope) if u == 12 else general(R(self.Slope))) + unit
            self.LedgerPitch = cut(general(self.LedgerSlope), self.LedgerSlope) + unit

    def CalculateGambrel(self):
        d, t = self.den, self.RezudeType
        slope_angle = lambda rise, run: f32(math.atan(rise / run))
        self.m_FasciaCut = self.FasciaHeight
        self.plumb_cut(self.Slope, self.Depth, d)
        self.set("MaxSeat", d * self.PlumbCut / self.Slope)
        if t == 19 and self.m_FasciaCut > self.PlumbCut:
            self.m_FasciaCut = self.PlumbCut
        a = f32(slope_angle(self.Slope, d) * DEG)
        purlins = bool(self.get("Purlins"))
        if t == 19:
            if purlins:
                b = f32(slope_angle(self.HipValSlope, d) * DEG)
                self.set("Purlin_angle", ((90 - a) + 90 + b) / 2 - (90 - a))
                s = f32((self.RidgeThickness / 2) / math.cos((a - self.Purlin_angle) * RAD))
                outX = f32(0 + s * math.sin((90 - a) * RAD))
                self.RidgeAllowance = abs(outX)
                self.set("m_TopAngle", 90 - (a - self.Purlin_angle))
                self.set("m_PurlinCut", self.Depth / math.cos((90 - self.m_TopAngle) * RAD))
            else:
                self.RidgeAllowance = 0.0
                self.set("m_TopAngle", math.atan(d / self.Slope) * DEG)
                self.m_PurlinCut = self.PlumbCut
            self.m_LowerRidgeAllowance = 0.0
        elif t == 20:
            self.set("RidgeAllowance", self.RidgeThickness / 2)
            self.set("m_TopAngle", math.atan(d / self.Slope) * DEG)
            if purlins:
                b = f32(slope_angle(self.HipValSlope, d) * DEG)
                self.set("Purlin_angle", ((90 - b) + 90 + a) / 2 - (90 - b))
                s = f32((self.RidgeThickness / 2) / math.cos((a - self.Purlin_angle) * RAD))
                self.set("m_LowerRidgeAllowance", s * math.cos(a * RAD))
                self.set("m_PurlinCut", self.Depth / math.cos((a - self.Purlin_angle) * RAD))
            elif self.Heel == 0:
                self.m_LowerRidgeAllowance = 0.0
                self.set("m_BottomAngle", 90 - self.m_TopAngle)
                self.m_PurlinCut = self.MaxSeat
            elif self.Heel > 0:
                self.m_LowerRidgeAllowance = 0.0
                self.m_BottomAngle = 90.0
        if t == 20 and self.Heel >= 0:
            self.seat_from_heel(d)
        elif self.get("HeelLocked"):
            self.seat_from_heel(d)
        elif self.get("SeatLocked"):
            self.set("Heel", self.PlumbCut - self.Seat * self.Slope / d)
        else:
            self.set("Heel", 0.5 * self.PlumbCut)
            self.seat_from_heel(d)
        if self.Heel > self.PlumbCut:
            self.Heel, self.Seat = self.PlumbCut, 0.0
        elif self.Heel == 0:
            self.Overhang = 0.0
            self.set("Seat", self.PlumbCut * d / self.Slope)
        elif self.Heel < 0:
            self.set("Heel", 0.5 * self.PlumbCut)
            self.seat_from_heel(d)
        self.CommonHeel, self.CommonSeat = self.Heel, self.Seat
        if self.Overhang == 0 and self.m_FasciaCut > self.Heel:
            self.m_FasciaCut = self.Heel
        self.set("AdjSpan", self.Span - self.RidgeAllowance - self.get("m_LowerRidgeAllowance"))
        self.set("m_AdjSpanWithOverhang", self.AdjSpan + self.Overhang)
        self.set("m_ActualRise", self.Slope * self.Span / d)
        self.set("m_ActualRiseWithOverhang", (self.Span + self.Overhang) * self.Slope / d)
        self.set("m_Rise", self.Slope * self.AdjSpan / d)
        self.set("m_RiseWithOverhang", self.Slope * self.m_AdjSpanWithOverhang / d)
        self.length("CommonLength1", self.AdjSpan, self.m_Rise)
        self.Length1 = self.CommonLength1
        self.length("CommonLength2", self.m_AdjSpanWithOverhang, self.m_RiseWithOverhang)
        self.Length2 = self.CommonLength2
        if t == 20 and purlins:
            self.set("m_BottomAngle", abs(self.Purlin_angle - 90) + a)
        self.Pitch = self.pitch(self.Slope)


ROUTINES = {"kCalculate": "Calculate", "kBastardHip": "CalculateBastardHip",
            "kAdjustedBastardHip": "CalculateAdjustedBastardHip", "kOctagon": "CalculateOctagon",
            "kBay": "CalculateBay", "kGambrel": "CalculateGambrel"}
# The test's input names that differ from the member names.
INPUT_NAMES = {"BayAngle": "BayAngle", "Back": "Back", "Face": "Face", "Projection": "Projection"}
TEXTS = {"pitch": "Pitch", "hipPitch": "HipPitch", "hipEndPitch": "HipEndPitch", "ledgerPitch": "LedgerPitch"}


def number(text):
    text = text.strip()
    if text in ("true", "false"):
        return text == "true"
    return f32(float(text.rstrip("f")))


def read_cases():
    """The rows of the test: name, routine, inputs, figures and texts."""
    source = TEST.read_text()
    table = source[source.index("const ExactCase kCases[] = {"):source.index("// clang-format on")]
    pattern = re.compile(r'\{"(\w+)", (k\w+),\s*\{([^}]*)\},\s*\{(.*?)\}\},\s*\{([^}]*)\}\}', re.S)
    cases = []
    for name, routine, inputs, figures, texts in pattern.findall(table):
        ins = {k: number(v) for k, v in re.findall(r"\.(\w+) = ([^,]+)", inputs)}
        figs = [(m, number(v)) for m, v in re.findall(r"\{(\w+), ([-0-9.e]+f)(?=\}|$)", figures)]
        txt = dict(re.findall(r'\.(\w+) = "([^"]*)"', texts))
        cases.append((name, routine, ins, figs, txt))
    return cases


def run(routine, inputs):
    r = Rezude({("RezudeType" if k == "RezudeType" else k): v for k, v in inputs.items()})
    r.RezudeType = int(inputs.get("RezudeType", 0))
    for key in ("Span", "Slope", "HipEndSlope", "Overhang", "Depth", "Thickness", "HipValThickness",
                "HipValDepth", "RidgeThickness", "RidgeDepth", "FasciaHeight", "Heel", "Seat",
                "HipValSpan", "HipValSlope", "spacing", "Kneewall", "degrees", "BayAngle", "Back",
                "Face", "Projection", "R31", "R36", "R37"):
        setattr(r, key, inputs.get(key, 0.0))
    getattr(r, ROUTINES[routine])()
    return r


def main(names):
    cases = read_cases()
    if names:
        for name, routine, inputs, figures, _ in cases:
            if name in names:
                r = run(routine, inputs)
                print(name + ": " + ", ".join("{%s, %.9gf}" % (m, r.get(m)) for m, _ in figures))
        return 0
    bad = 0
    for name, routine, inputs, figures, texts in cases:
        r = run(routine, inputs)
        for member, expected in figures:
            got = r.get(member)
            if not (got == expected or (math.isnan(got) and math.isnan(expected))):
                bad += 1
                print("%s %s: model %.9g, row %.9g" % (name, member, got, expected))
        for key, expected in texts.items():
            got = getattr(r, TEXTS[key], None)
            if got != expected:
                bad += 1
                print("%s %s: model %r, row %r" % (name, TEXTS[key], got, expected))
    print("%d rows, %d figures differ" % (len(cases), bad))
    return 1 if bad else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
