#include "roof/roof_shared.h"

#include <algorithm>

#include "common/numbers.h"
#include "common/numtext.h"
#include "document/document_state.h"
#include "document/panel_fields.h"

namespace roof::detail {

namespace {

char DecimalMark(const document::Document& doc)
{
    return doc.state.MzrConverter1.LocaleDecimalMark();
}

} // namespace

std::string SingleText(const document::Document& doc, float value)
{
    return common::GeneralNumber(static_cast<double>(value), common::kSingleDigits, DecimalMark(doc));
}

std::string DoubleText(const document::Document& doc, double value)
{
    return common::GeneralNumber(value, common::kDoubleDigits, DecimalMark(doc));
}

double ReadNumber(const document::Document& doc, const std::string& text)
{
    std::string plain = text;
    std::replace(plain.begin(), plain.end(), DecimalMark(doc), '.');
    return common::LeadingNumber(plain);
}

void ShowAngle(const document::Document& doc, document::ListField& list, float angle)
{
    if (common::ToSingle(ReadNumber(doc, list.Text())) != angle)
        list.SetText(SingleText(doc, angle));
}

void CopyInputs(platform::StepRunner& run, const CRezude& from, CRezude& to, std::span<const Shared> members)
{
    for (const Shared& member : members)
        run([&] { member.Copy(from, to); });
}

} // namespace roof::detail
