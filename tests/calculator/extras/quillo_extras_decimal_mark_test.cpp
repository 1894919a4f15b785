// The decimal mark a person reads beside a decimal comma: the readout, the memories, the tape
// and the converter show the comma; the texts the calculator keeps, adds and writes to its
// memory files keep their point, so a file reads the same in every locale.

#include "quillo_extras_fixture.h"

#include <QTableWidget>

#include "tests/support/german_locale.h"

namespace quillo_extras_test {
namespace {

// 79,375" typed and dropped on the converter, by hand: 79.375 / 12 = 6.614583 -> 6.6146 ft;
// / 36 = 2.204861 -> 2.2049 yd; / 63360 = 0.0012527 -> .0013 mi; 79.375" = 6'- 7 3/8".
// The memories' 2,5 and the tape's lines the same way.
TEST_F(QuilloExtras, BesideADecimalCommaEveryValueShownCarriesTheComma)
{
    sparvik_test::GermanNumbers german;
    if (!german.Available())
        GTEST_SKIP() << "no German locale";
    Start();
    for (const char c : std::string("79,375"))
        window->Form_KeyPress(c);
    window->Form_KeyPress(13);
    EXPECT_EQ(window->Readout->text().toStdString(), "79,375");
    EXPECT_EQ(window->Engine().EntryValue, 79.375);

    converter->SetVisible(true);
    DragTo(window->Readout, converter->Label1, 100);
    EXPECT_EQ(converter->Text(1), "79,375 ");
    EXPECT_EQ(converter->Text(2), " 6'- 7 3/8\" ");
    EXPECT_EQ(converter->Text(3), " 79,375\" ");
    EXPECT_EQ(converter->Text(4), " 6,6146' ");
    EXPECT_EQ(converter->Text(5), " 2,2049 yds ");
    EXPECT_EQ(converter->Text(6), " ,0013 miles ");

    // The tape keeps its line with the point and shows it with the comma.
    const std::vector<std::string> lines = TapeLines(0);
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.back(), "79.375 ");
    const int last = tape->TapeRows.at(0);
    ASSERT_NE(tape->Grid1->item(last, 0), nullptr);
    EXPECT_EQ(tape->Grid1->item(last, 0)->text().toStdString(), "79,375 ");

    // A memory shows its value with the comma and keeps, saves and opens it with the point.
    MakeMemories({"2.5", " 5'- 6\" "});
    EXPECT_EQ(Window(0)->Label1->text().toStdString(), "2,5");
    EXPECT_EQ(Window(0)->Value(), "2.5");
    const std::string path = FilePath("deck.mem");
    prompts.QueueFile(path);
    window->mnuSaveAs->trigger();
    const std::string bytes = sparvik_test::ReadBytes(path);
    EXPECT_NE(bytes.find("\r\nMemory 1\r\n2.5\r\nMemory 2\r\n 5'- 6\" \r\n"), std::string::npos) << bytes;
    prompts.QueueMessage(platform::MsgResult::Ok);
    prompts.QueueFile(path);
    window->mnuOpen->trigger();
    ASSERT_EQ(Windows().size(), 2u);
    EXPECT_EQ(Window(0)->Value(), "2.5");
    EXPECT_EQ(Window(0)->Label1->text().toStdString(), "2,5");
    EXPECT_EQ(tape->Cell(1, 0), "2.5");
    // Saved again: the memories' lines as they were (the frame's place may differ).
    prompts.QueueFile(path);
    window->mnuSaveAs->trigger();
    const std::string again = sparvik_test::ReadBytes(path);
    EXPECT_EQ(again.substr(again.find("\r\nMemory 1")), bytes.substr(bytes.find("\r\nMemory 1")));

    // A memory's value dropped on the readout is its kept value: 2.5 + 79.375 = 81.875" =
    // 6'- 9 7/8".
    DragTo(Window(0)->Label1, window->Readout, 3000);
    EXPECT_EQ(window->Engine().ResultValue, 81.875);
}

} // namespace
} // namespace quillo_extras_test
