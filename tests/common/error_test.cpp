#include <gtest/gtest.h>

#include "common/error.h"

namespace {

using namespace common;

TEST(AppError, StandardErrorCarriesItsText)
{
    const AppError e(ErrOverflow, "CRezude");
    EXPECT_EQ(e.number(), 6);
    EXPECT_EQ(e.source(), "CRezude");
    EXPECT_EQ(e.description(), "Overflow");
    EXPECT_EQ(e.MessageText(), "6 - Overflow");
    EXPECT_STREQ(e.what(), "6 - Overflow");
}

TEST(AppError, OwnNumberAndDescription)
{
    const AppError e(kObjectErrorBase + 612, "MezurConverter", "Invalid unit");
    EXPECT_EQ(e.number(), -2147220892);
    EXPECT_EQ(e.MessageText(), "-2147220892 - Invalid unit");
    const AppError canvas(523, "Canvas", "Not a valid canvas!");
    EXPECT_EQ(canvas.MessageText(), "523 - Not a valid canvas!");
}

TEST(StandardErrorText, RuntimeTexts)
{
    const struct {
        int number;
        const char* text;
    } cases[] = {
        {ErrInvalidCall, "Invalid procedure call or argument"},
        {ErrOverflow, "Overflow"},
        {ErrSubscript, "Subscript out of range"},
        {ErrDivByZero, "Division by zero"},
        {ErrTypeMismatch, "Type mismatch"},
        {ErrFileNotFound, "File not found"},
        {ErrFileIO, "Device I/O error"},
        {ErrPathNotFound, "Path not found"},
        {7, "Out of memory"},
        {52, "Bad file name or number"},
        {75, "Path/File access error"},
        {380, "Invalid property value"},
        {999, "Application-defined or object-defined error"},
        {0, "Application-defined or object-defined error"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(StandardErrorText(c.number), c.text) << c.number;
    EXPECT_EQ(AppError(ErrFileNotFound).description(), "File not found");
}

} // namespace
