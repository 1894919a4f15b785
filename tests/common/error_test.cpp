/*
 * Checks the numbered error that the program throws, the table of standard texts behind it, and
 * the pointer check that raises it. An error built without a description looks its text up by
 * number, and Need turns a null pointer into error 91 and otherwise passes the object through.
 */
#include <gtest/gtest.h>

#include <memory>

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
    // The base is -2147221504, so adding 612 gives -2147220892. The number stays negative in the
    // message.
    const AppError e(kObjectErrorBase + 612, "MezurConverter", "Invalid unit");
    EXPECT_EQ(e.number(), -2147220892);
    EXPECT_EQ(e.MessageText(), "-2147220892 - Invalid unit");
    const AppError canvas(523, "Canvas", "Not a valid canvas!");
    EXPECT_EQ(canvas.MessageText(), "523 - Not a valid canvas!");
}

TEST(StandardErrorText, RuntimeTexts)
{
    // The last two rows show the fallback: a number without a text of its own, 0 included, gets
    // the general one.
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

namespace {

// A missing object of any kind of pointer is error 91 with the standard text and the source
// given; a present one is handed back itself, not a copy.
TEST(Need, MissingObjectIsError91)
{
    // Takes the call as a function so that one check serves shared, unique and raw pointers. A
    // call that returns normally is reported as a failure too.
    auto expect91 = [](auto&& need, const char* source) {
        try {
            need();
            ADD_FAILURE() << "no error for " << source;
        } catch (const common::AppError& e) {
            EXPECT_EQ(e.number(), 91);
            EXPECT_EQ(e.source(), source);
            EXPECT_EQ(e.description(), "Object variable or With block variable not set");
        }
    };
    const std::shared_ptr<int> shared;
    const std::unique_ptr<int> unique;
    int* raw = nullptr;
    // Without a source argument the error's source is empty.
    expect91([&] { (void)common::Need(shared); }, "");
    expect91([&] { (void)common::Need(unique, "DrawRezude"); }, "DrawRezude");
    expect91([&] { (void)common::Need(raw, "MetaPlay"); }, "MetaPlay");

    const auto present = std::make_shared<int>(7);
    // Writing through the returned reference must change the original, which a copy would not do.
    int& same = common::Need(present);
    same = 8;
    EXPECT_EQ(*present, 8);
    int value = 3;
    int* pointer = &value;
    EXPECT_EQ(&common::Need(pointer), &value);
}

} // namespace
