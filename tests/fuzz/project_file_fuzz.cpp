// Project (.rft) files: any bytes read and checked as a load reads them, before anything is
// applied. A file is refused with a message, or every value the load applies is usable: at
// most 99 characters, a number as a whole where the program writes one, fitting a Single where
// a rezude takes one, a lock value a check box takes, and every value a field of the panel
// takes, as the field shows it (document/field_rules.h): whatever a file holds, an accepted
// load is one the panel would accept, a field's text one its typed-length rules take, a
// gambrel's upper fascia within its rezude's depth, a hip with equal overhangs only where its
// end's run stays at 0 or more (else the load clears them and says so; a ticked distance to
// the last common is judged by the window once the hip end's run is worked out). An accepted
// project written out again
// reads back the same, and its numbers written as a save writes them (seven digits) are taken
// again.
#include <cmath>
#include <cstdint>
#include <string>
#include <variant>

#include "common/cp1252.h"
#include "common/numbers.h"
#include "common/numtext.h"
#include "controls/core/mzr_converter.h"
#include "document/field_rules.h"
#include "document/project_file.h"
#include "fuzz_support.h"

namespace {

using document::Field;

// The angles a rezude takes as numbers, by the roof types that read them so.
struct Angle {
    const char* key;
    bool (*readFor)(int32_t);
};
constexpr Angle kAngles[] = {
    {"Degrees0", [](int32_t) { return true; }},
    {"Degrees1", [](int32_t t) { return t == 4 || t == 10; }},
    {"Degrees2", [](int32_t t) { return t == 1 || t == 2 || t == 5 || t == 9 || t == 12; }},
};

// The numbers the load applies, with the field that takes each in the panel. Slope2 and Span2
// are numbers of the dual slope and the unequal span valley only (texts of the blind valley).
struct Applied {
    const char* key;
    Field field;
};
constexpr Applied kNumbers[] = {
    {"Overhang", Field::Overhang},      {"FasciaThickness", Field::Board},
    {"FasciaHeight", Field::Board},   {"RidgeThickness", Field::Board},   {"RidgeDepth", Field::Board},
    {"Thickness", Field::Lumber},     {"Depth", Field::Lumber},           {"HipValThickness", Field::Lumber},
    {"HipValDepth", Field::Lumber},   {"Kneewall1", Field::Kneewall},     {"Kneewall2", Field::Kneewall},
    {"HipEndSlope", Field::Rise},     {"Projection", Field::BayLength},   {"Face", Field::BayLength},
    {"Back", Field::BayLength},       {"BayAngle", Field::BayAngle},      {"Overhang2", Field::Overhang},
    {"FasciaThickness2", Field::Board}, {"FasciaHeight2", Field::Board}, {"Thickness2", Field::Lumber},
    {"Depth2", Field::Lumber},        {"RidgeThickness2", Field::Board},  {"RidgeDepth2", Field::Board},
    {"HipValThickness2", Field::Lumber}, {"HipValDepth2", Field::Lumber}, {"FasciaHeight1", Field::Board},
};
// The heel and seat: a field's value only while its lock is on, and the heel's only while
// the seat's lock, whose box clears the heel's, is off.
struct Locked {
    const char* key;
    const char* lock;
    const char* clearedBy;
    Field field;
};
constexpr Locked kLocked[] = {
    {"Heel", "HeelLocked", "SeatLocked", Field::Heel},
    {"Seat", "SeatLocked", nullptr, Field::Seat},
    {"Heel2", "HeelLocked2", "SeatLocked2", Field::Heel},
    {"Seat2", "SeatLocked2", nullptr, Field::Seat},
};
// The keys the program writes as numbers, read only as numbers.
constexpr const char* kWrittenAsNumbers[] = {"Units", "Degrees", "Slope", "Span", "HeelLocked", "SeatLocked",
                                             "Kneewall1", "Kneewall2", "HipEndSlope"};
// The texts a field takes as typed lengths.
constexpr const char* kTypedLengths[] = {"UpperSpan", "LowerSpan", "UpperHeight", "LowerHeight", "UpperFascia",
                                         "Spacing"};
// The texts a field reads as lengths or rises (the gambrel's, the blind valley's, the spacing).
constexpr Applied kTexts[] = {
    {"UpperSlope", Field::Rise},   {"LowerSlope", Field::Rise},     {"UpperSpan", Field::Run},
    {"LowerSpan", Field::Run},     {"UpperHeight", Field::GambrelHeight}, {"LowerHeight", Field::GambrelHeight},
    {"UpperFascia", Field::Board}, {"Spacing", Field::Spacing},
};
constexpr const char* kLocks[] = {"HeelLocked", "SeatLocked", "HeelLocked2", "SeatLocked2"};

// A value that a profile file gives back as it was written: a project file's writer puts a
// text in quotes into one more pair, which the read takes away; blanks round a value it trims.
bool Plain(const std::string& v)
{
    for (unsigned char c : v)
        if (c < 0x20 || c > 0x7e)
            return false;
    return v.empty() || (v.front() != ' ' && v.back() != ' ');
}

bool Taken(Field field, double value, bool metric)
{
    return document::FaultOf(field, value, metric) == document::Fault::None;
}

// A text as its field shows it: the spacing box keeps a text with its marks as typed.
double Shown(Field field, const std::string& text, const controls::MzrConverter& converter, bool metric)
{
    if (field == Field::Spacing)
        return document::SpacingOf(text, metric);
    return document::AsShown(field, converter.Mezur2Inch(std::string_view(text)), metric);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    const auto read = document::ReadProject(bytes);
    if (const auto* refused = std::get_if<document::ProjectRefusal>(&read)) {
        FUZZ_CHECK(!refused->text.empty() && !refused->title.empty());
        return 0;
    }
    const document::ProjectFile& f = std::get<document::ProjectFile>(read);
    const auto choice = document::MapStoredRoofType(f.roofType);
    FUZZ_CHECK(choice && choice->listIndex == f.listIndex);
    for (const auto& [key, value] : f.values)
        FUZZ_CHECK(common::ToCp1252(value.text).size() <= 99);
    for (const Angle& angle : kAngles)
        if (angle.readFor(f.roofType))
            FUZZ_CHECK(std::isfinite(f.Number(angle.key)));
    for (const char* key : kLocks)
        if (f.values.count(key))
            FUZZ_CHECK(f.Rounded(key) >= 0 && f.Rounded(key) <= 2);

    // Every value applied is one its field takes, in the file's unit system.
    const bool metric = common::LeadingNumber(f.Text("Units")) != 0;
    for (const Applied& a : kNumbers) {
        // The dual slope keeps its rear valley lumber at 0: no field of it takes one.
        const bool unused = f.roofType == 4 && (std::string(a.key) == "HipValThickness2" || std::string(a.key) == "HipValDepth2");
        if (f.values.count(a.key))
            FUZZ_CHECK(Taken(unused && a.field == Field::Lumber ? Field::Board : a.field, f.Number(a.key), metric));
    }
    for (const Locked& l : kLocked)
        if (f.values.count(l.key) && f.Rounded(l.lock) != 0 && !(l.clearedBy && f.Rounded(l.clearedBy) != 0))
            FUZZ_CHECK(Taken(l.field, f.Number(l.key), metric));
    for (const char* key : kWrittenAsNumbers)
        if (f.values.count(key))
            FUZZ_CHECK(common::PlainNumber(f.Text(key)).has_value());
    // The gambrel's solver works out its slope and run from its texts: of the file's only
    // their size counts.
    // The hip, the octagon and the blind valley divide by their run.
    const bool runDivides = f.roofType == 1 || f.roofType == 9 || f.roofType == 12 || f.roofType == 11;
    if (f.roofType == 13) {
        FUZZ_CHECK(Taken(Field::Height, f.Number("Slope"), metric));
        FUZZ_CHECK(Taken(Field::Height, f.Number("Span"), metric));
    } else {
        FUZZ_CHECK(Taken(Field::Rise, f.Number("Slope"), metric));
        FUZZ_CHECK(Taken(runDivides ? Field::RoofRun : Field::Run, f.Number("Span"), metric));
    }
    if (f.roofType == 4 || f.roofType == 10) {
        FUZZ_CHECK(Taken(Field::Rise, f.Number("Slope2"), metric));
        FUZZ_CHECK(Taken(Field::Run, f.Number("Span2"), metric));
    }
    controls::MzrConverter converter;
    converter.SetBaseUnits(metric ? controls::MillimeterBase : controls::InchBase);
    for (const Applied& a : kTexts)
        if (f.values.count(a.key))
            FUZZ_CHECK(Taken(a.field, Shown(a.field, f.Text(a.key), converter, metric), metric));
    for (const char* key : kTypedLengths)
        if (f.values.count(key))
            FUZZ_CHECK(document::LengthTextFault(f.Text(key), converter) == document::TextFault::None);
    if (f.roofType == 11) {
        FUZZ_CHECK(document::LengthTextFault(f.Text("Span2"), converter) == document::TextFault::None);
        FUZZ_CHECK(Taken(Field::Rise, Shown(Field::Rise, f.Text("Slope2"), converter, metric), metric));
        FUZZ_CHECK(Taken(Field::Run, Shown(Field::Run, f.Text("Span2"), converter, metric), metric));
    }
    if (f.roofType == 1 || f.roofType == 12) {
        const bool equal = f.Text("OverhangsEqual") == "True";
        FUZZ_CHECK(f.notice.empty() || !equal);
        const char* reason = equal ? document::HipEndFault(f.Number("Span"), f.Number("Overhang"), f.Number("Slope"),
                                                            f.Number("HipEndSlope"), metric, true)
                                   : nullptr;
        FUZZ_CHECK(!reason || std::string_view(reason) != document::kHipEndPastRidge);
    }
    if (f.roofType == 13)
        FUZZ_CHECK(document::UpperFasciaFault(converter.Mezur2Inch(std::string_view(f.Text("UpperFascia"))),
                                              f.Number("Depth"), metric)
                       .empty());

    // Written out again, the plain values and the roof type read back the same.
    // A value a profile file cannot give back as written is left out; without it the file may
    // be another roof (a gambrel without its GambrelType is the regular one), so only a file
    // whose values are all plain is written out again.
    document::ProjectEntries entries;
    for (const auto& [key, value] : f.values) {
        if (!value.present)
            continue;
        if (!Plain(value.text))
            return 0;
        entries.push_back({key, value.text});
    }
    entries.push_back({"RezudeType", std::to_string(f.roofType)});
    const auto written = document::ProjectFileBytes("", entries);
    FUZZ_CHECK(written.has_value());
    const auto again = document::ReadProject(*written);
    const auto* back = std::get_if<document::ProjectFile>(&again);
    FUZZ_CHECK(back && back->roofType == f.roofType);
    for (const auto& entry : entries)
        if (entry.key != "RezudeType" && f.values.count(entry.key))
            FUZZ_CHECK(back->Text(entry.key) == entry.value);

    // The numbers as a save writes them, each read by its leading number, are taken again. A
    // save writes every key, so the texts stay beside them: without its GambrelType a custom
    // gambrel would be read as the regular one, another roof with rules of its own.
    document::ProjectEntries saved = entries;
    const auto put = [&saved](const std::string& key, const std::string& value) {
        for (auto& entry : saved)
            if (entry.key == key) {
                entry.value = value;
                return;
            }
        saved.push_back({key, value});
    };
    put("Units", metric ? "1" : "0");
    for (const Applied& a : kNumbers)
        if (f.values.count(a.key))
            put(a.key, document::ProjectNumber(f.Number(a.key)));
    for (const char* key : {"Slope", "Span"})
        put(key, document::ProjectNumber(f.Number(key)));
    const auto savedBytes = document::ProjectFileBytes("", saved);
    FUZZ_CHECK(savedBytes.has_value());
    const auto reopened = document::ReadProject(*savedBytes);
    FUZZ_CHECK(std::holds_alternative<document::ProjectFile>(reopened));
    return 0;
}
