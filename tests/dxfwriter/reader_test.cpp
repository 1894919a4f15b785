// Opens a written file with an independent DXF reader (ezdxf, Debian package python3-ezdxf)
// and checks what it reads back. The expected lines are worked out by hand from the calls
// below: coordinates as passed, block texts 2.0 high, the leader text half a text height
// (0.75) right of and below the leader's end (15, 6), i.e. at (15.75, 5.25).

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "dxf_test_support.h"
#include "dxfwriter/cdxf.h"
#include "tests/support/child_output.h"

namespace {

using dxftest::DxfTest;
using dxfwriter::CDxf;

// The first Python that has ezdxf, or empty.
std::string PythonWithEzdxf()
{
    // The absolute path goes first because a python3 found through PATH may be another
    // installation, without the Debian package.
    for (const char* python : {"/usr/bin/python3", "python3"}) {
        const std::string probe =
            std::string(python) + " -c 'import ezdxf' > /dev/null 2>&1";
        // Zero means that the shell found the interpreter and the import succeeded. A missing
        // interpreter or a failed import gives a nonzero status, and the next candidate is tried.
        if (std::system(probe.c_str()) == 0) {
            return python;
        }
    }
    return {};
}

// What read_dxf.py printed of the file, and how it ended.
sparvik_test::ChildOutput ReadWithEzdxf(const std::string& python, const std::string& path)
{
    const std::string script = std::string(SPARVIK_TEST_DATA) + "/read_dxf.py";
    // The forced encoding makes Python print the half sign as the bytes C2 BD in any locale, as
    // the expected lines spell it. Joining stderr to stdout puts a traceback among the lines read,
    // so it shows up in the failed comparison.
    return sparvik_test::RunShell("PYTHONIOENCODING=utf-8 " + python + " '" + script + "' '" + path + "' 2>&1");
}

TEST_F(DxfTest, IndependentReaderReadsBack)
{
    const std::string python = PythonWithEzdxf();
    if (python.empty()) {
        // The skip returns from the test body, so nothing below runs with an empty interpreter
        // name.
        GTEST_SKIP() << "python3 with ezdxf (python3-ezdxf) is not installed";
    }

    // The 32 numbers are eight lines of x1, y1, x2, y2. Here five are used and three stay zero;
    // the zero ones are still expected in the block, as lines of no length.
    dxfwriter::DimPoints items =
        dxftest::Record({0, 0, 0, -3, 48, 0, 48, -3, 0, -2, 48, -2, -0.5, -2.5, 0.5, -1.5,
                         47.5, -2.5, 48.5, -1.5, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
                        24, -1.75, "4'-0 \xC2\xBD\"", 0, "C");
    dxftest::Append(items,
                    dxftest::Record({50, 0, 53, 0, 50, 24, 53, 24, 52, 0, 52, 24, 0, 0, 0, 0,
                                     0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
                                    51.5, 12, "2'-0\"", 90, "R"));
    CDxf dxf;
    dxf.Filename = PathOf("gable.dxf");
    // This is the height of texts drawn without one of their own (h=1.50). The run text passes
    // 1.0, and the block texts keep 2.00.
    dxf.TextSize = 1.5f;
    ASSERT_TRUE(dxf.CreateDXF(items));
    dxf.DXFLine(0, 0, 48, 0);
    dxf.DXFLine(48, 0, 24, 12.5f);
    dxf.DXFLine(24, 12.5f, 0, 0);
    dxf.DXFLine(24, 0, 24, 12.5f, "CENTER");
    // Justify stays in force for later texts until it is set again: C reads back as align=1, L as
    // align=0.
    dxf.Justify = "C";
    dxf.DXFText("COMMON REZUDE", 24, 20);
    dxf.Justify = "L";
    dxf.DXFText("Run = 2'-0\"", 0, -6, 1.0f);
    // The sequence number picks the block a dimension refers to: *D1 after the reset, *D2 after
    // the increment. The dimensions must therefore follow the order of the records in items.
    dxf.DimSeqNum_Reset();
    // The last argument places the dimension line: y = -2 here gives the definition point (0, -2),
    // and x = 52 in the vertical one gives (52, 0).
    dxf.DimHorizontal(0, 0, 48, 0, -2);
    dxf.DimSeqNum_Increment();
    dxf.DimVertical(48, 0, 48, 24, 52);
    dxf.Leader("Seat cut", 10, 2, 12, 6, 15, 6);
    ASSERT_TRUE(dxf.CloseDXF());

    const std::string zeroLine = "  LINE Layer-0 12 CONTINUOUS 0.00 0.00 0.00 0.00";
    const std::vector<std::string> expected = {
        "version AC1009",
        "block *D1",
        "  LINE Layer-0 12 CONTINUOUS 0.00 0.00 0.00 -3.00",
        "  LINE Layer-0 12 CONTINUOUS 48.00 0.00 48.00 -3.00",
        "  LINE Layer-0 12 CONTINUOUS 0.00 -2.00 48.00 -2.00",
        "  LINE Layer-0 12 CONTINUOUS -0.50 -2.50 0.50 -1.50",
        "  LINE Layer-0 12 CONTINUOUS 47.50 -2.50 48.50 -1.50",
        zeroLine, zeroLine, zeroLine,
        "  TEXT Layer-0 12 24.00 -1.75 h=2.00 rot=0.00 align=1 4'-0 \xC2\xBD\"",
        "block *D2",
        "  LINE Layer-0 12 CONTINUOUS 50.00 0.00 53.00 0.00",
        "  LINE Layer-0 12 CONTINUOUS 50.00 24.00 53.00 24.00",
        "  LINE Layer-0 12 CONTINUOUS 52.00 0.00 52.00 24.00",
        zeroLine, zeroLine, zeroLine, zeroLine, zeroLine,
        "  TEXT Layer-0 12 51.50 12.00 h=2.00 rot=90.00 align=2 2'-0\"",
        "LINE Layer-0 15 BYLAYER 0.00 0.00 48.00 0.00",
        "LINE Layer-0 15 BYLAYER 48.00 0.00 24.00 12.50",
        "LINE Layer-0 15 BYLAYER 24.00 12.50 0.00 0.00",
        "LINE Layer-0 15 CENTER 24.00 0.00 24.00 12.50",
        "TEXT Layer-0 14 24.00 20.00 h=1.50 rot=0.00 align=1 COMMON REZUDE",
        "TEXT Layer-0 14 0.00 -6.00 h=1.00 rot=0.00 align=0 Run = 2'-0\"",
        "DIMENSION Layer-0 12 *D1 type=0 def=0.00 -2.00 text=0.00 -2.00",
        "DIMENSION Layer-0 12 *D2 type=0 def=52.00 0.00 text=52.00 0.00",
        "LINE Layer-0 12 BYLAYER 10.00 2.00 12.00 6.00",
        "LINE Layer-0 12 BYLAYER 12.00 6.00 15.00 6.00",
        "TEXT Layer-0 14 15.75 5.25 h=1.50 rot=0.00 align=0 Seat cut",
    };
    const sparvik_test::ChildOutput read = ReadWithEzdxf(python, dxf.Filename);
    EXPECT_EQ(read.lines, expected) << "read_dxf.py: " << sparvik_test::EndOf(read);
    // A reader that printed every expected line and then failed would pass the comparison alone.
    EXPECT_TRUE(read.Ended()) << "read_dxf.py " << sparvik_test::WhatItSaid(read);
}

} // namespace
