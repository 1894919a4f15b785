#pragma once
// Names for the roof types and rezude kinds. Their values are the numbers that projects store,
// that the dispatch tables key on and that CRezude::RezudeType carries, so they never change.
// The program keeps these numbers as int32_t (a project may hold any number, and the loader
// decides what it means); the comparisons below let that int meet a name without a cast.

#include <cstdint>

namespace common {

enum class RoofType : int32_t {
    CommonGable = 0,
    Hip = 1,
    Valley = 2,
    CommonShed = 3,
    DualSlope = 4,
    Bay = 5,
    DutchHip = 8,
    Octagon = 9,
    UnequalSpanValley = 10,
    BlindValley = 11,
    BastardHip = 12,  // a hip whose end has a slope of its own; only from project files
    Gambrel = 13,
};

enum class RezudeKind : int32_t {
    Common = 0,
    Hip = 1,
    Valley = 2,
    Shed = 3,
    OctagonHip = 9,
    BayCommon = 10,  // a bay's or dutch hip's common
    BayHip = 11,     // a bay's or dutch hip's hip
    BayLedger = 12,
    CentreLedger = 13,
    LongValley = 14,
    ShortValley = 15,
    BastardHip = 16,
    HipEndCommon = 17,
    OctagonLongestJack = 18,
    GambrelBottom = 19,
    GambrelTop = 20,
};

// The stored number of a name, for switch labels and tables of ints.
constexpr int32_t Stored(RoofType type) { return static_cast<int32_t>(type); }
constexpr int32_t Stored(RezudeKind kind) { return static_cast<int32_t>(kind); }

constexpr bool operator==(int32_t stored, RoofType type) { return stored == Stored(type); }
constexpr bool operator==(int32_t stored, RezudeKind kind) { return stored == Stored(kind); }

// A hip or valley member (hip, valley, long or short valley): the members cut with a hip or
// valley's plumb cut, drop and backing.
constexpr bool IsHipOrValley(int32_t kind)
{
    return kind == RezudeKind::Hip || kind == RezudeKind::Valley || kind == RezudeKind::LongValley ||
           kind == RezudeKind::ShortValley;
}

// A valley member of either kind of valley roof.
constexpr bool IsValley(int32_t kind)
{
    return kind == RezudeKind::Valley || kind == RezudeKind::LongValley || kind == RezudeKind::ShortValley;
}

// A common or shed rafter: the members cut with the common's plumb cut and heel.
constexpr bool IsCommonOrShed(int32_t kind) { return kind == RezudeKind::Common || kind == RezudeKind::Shed; }

// A bay's or dutch hip's hip or ledger: its members drawn with a hip's square-cut tail.
constexpr bool IsBayHipOrLedger(int32_t kind) { return kind == RezudeKind::BayHip || kind == RezudeKind::BayLedger; }

// A member of a gambrel roof.
constexpr bool IsGambrelMember(int32_t kind)
{
    return kind == RezudeKind::GambrelBottom || kind == RezudeKind::GambrelTop;
}

} // namespace common
