// The print and export commands on a bay or dutch hip tab whose view draws nothing while a bay
// value is missing: one message, no page, no file, and the rezude's member type left as the
// screen left it. The tabs whose views draw without the bay values print as before.
#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/export_commands.h"
#include "tests/sheets/sheet_fixture.h"
#include "tests/support/worked_bay.h"

namespace sheets_test {
namespace {

const std::string kBayWanted =
    "the projection, the width at the face, the width at the back and the bay angle must all be given.";
const std::string kDutchWanted = "the main run and the dutch run must both be more than 0.";

class BlankTabTest : public SheetFixture {
protected:
    BlankTabTest()
    {
        // A bay whose back was derived from the other three, as PrintBayTest's.
        panel.FtProjection().SetText("2'");
        panel.FtFace().SetText("4'");
        panel.FtBack().SetText("8'");
        panel.FtBayAngle().SetText("45");
        state.m_DrawingWidth = 1440;
        sparvik_test::WorkedBay(*state.Rezude1, 10);
    }

    // The messages shown, as "title: text".
    std::vector<std::string> Shown() const
    {
        std::vector<std::string> out;
        for (const platform::PromptCall& call : prompts.Messages())
            out.push_back(call.title + ": " + call.text);
        return out;
    }

    // The Export DXF command, its dialog answering a file of the scratch folder where it is
    // asked; true when it wrote the file.
    bool Export(bool dialogAsked)
    {
        if (dialogAsked)
            prompts.QueueFile(dir.filePath("tab.dxf").toStdString());
        return app::ExportDxf(doc, [] {}, dir.path().toStdString());
    }
};

struct TabCase {
    const char* what;
    int roofType;
    int tab;
    int derived;     // m_BayDerivedField
    bool blank;      // the screen's view of the tab draws nothing without the bay values
};

// Which tabs wait for the bay values: the bay's member tabs, its plan (Design, a dimension
// derived) and the dutch hip's plan; the bay's key diagram (nothing derived) and the dutch
// hip's common, drawn from the rezude alone, do not.
const TabCase kTabs[] = {
    {"bay key diagram", 5, 0, 0, false},
    {"bay plan", 5, 0, 3, true},
    {"bay common", 5, 1, 3, true},
    {"bay hip", 5, 2, 3, true},
    {"bay ledger", 5, 3, 3, true},
    {"bay centre ledger", 5, 4, 3, true},
    {"dutch hip plan", 8, 0, 0, true},
    {"dutch common", 8, 1, 0, false},
};

TEST_F(BlankTabTest, ABayTabWithoutItsValuesPrintsAndExportsNothingAndSaysSo)
{
    for (const TabCase& c : kTabs) {
        SCOPED_TRACE(c.what);
        state.RoofType = c.roofType;
        state.m_BayDerivedField = static_cast<int16_t>(c.derived);
        ShowTab(c.tab);
        // The field Reset and a roof-type switch empty: the face.
        panel.FtFace().SetText("");
        state.Rezude1->RezudeType(c.roofType == 5 ? 10 : 0);
        state.m_SuppressTabSwitch = 0;
        prompts.Clear();
        QFile::remove(pdfPath);

        Print();
        EXPECT_EQ(QFile::exists(pdfPath), !c.blank);
        const std::string wanted = c.roofType == 5 ? kBayWanted : kDutchWanted;
        if (c.blank) {
            EXPECT_EQ(Shown(), std::vector<std::string>{"Print: There is nothing to print on this tab: " + wanted});
            // The member tabs set no member type while the screen draws nothing.
            EXPECT_EQ(state.Rezude1->RezudeType(), c.roofType == 5 ? 10 : 0);
            // The projection field, getting the focus back after the message, keeps the tab.
            EXPECT_EQ(state.m_SuppressTabSwitch != 0, c.roofType == 5);
        } else {
            for (const std::string& m : Shown())
                EXPECT_EQ(m.find("nothing to print"), std::string::npos) << m;
        }

        prompts.Clear();
        QDir(dir.path()).remove("tab.dxf");
        const bool written = Export(!c.blank);
        EXPECT_EQ(written, !c.blank);
        EXPECT_EQ(QFile::exists(dir.filePath("tab.dxf")), !c.blank);
        if (c.blank) {
            EXPECT_EQ(Shown(), std::vector<std::string>{"Export DXF: There is nothing to export on this tab: " +
                                                        wanted});
            // Said before any file was asked for.
            EXPECT_EQ(prompts.calls().size(), 1u);
        }
        prompts.Clear();
    }
}

// Any one of the four bay values missing leaves the member tab blank; all four given, it prints.
TEST_F(BlankTabTest, EachBayValueCounts)
{
    state.RoofType = 5;
    state.m_BayDerivedField = 3;
    ShowTab(2);
    struct Field {
        const char* name;
        document::LengthField& field;
        const char* text;
    };
    const Field fields[] = {{"projection", panel.FtProjection(), "2'"},
                            {"face", panel.FtFace(), "4'"},
                            {"back", panel.FtBack(), "8'"},
                            {"angle", panel.FtBayAngle(), "45"}};
    for (const Field& f : fields) {
        SCOPED_TRACE(f.name);
        f.field.SetText("0");
        prompts.Clear();
        QFile::remove(pdfPath);
        Print();
        EXPECT_FALSE(QFile::exists(pdfPath));
        EXPECT_EQ(prompts.Messages().size(), 1u);
        f.field.SetText(f.text);
    }
    prompts.Clear();
    sparvik_test::WorkedBay(*state.Rezude1, 11);
    Print();
    EXPECT_TRUE(QFile::exists(pdfPath));
    for (const std::string& m : Shown())
        EXPECT_EQ(m.find("nothing to print"), std::string::npos) << m;
    if (sparvik_test::HasPdfToText()) {
        EXPECT_NE(Find(Words(), "Bay Hip Rezude"), nullptr) << Text();
    }
}

} // namespace
} // namespace sheets_test
