// The property bag and its file: keys without case, defaults on both sides, the typed
// conversions with their errors, and the file's text form.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <ctime>
#include <fcntl.h>
#include <sys/stat.h>

#include "common/error.h"
#include "common/safe_write.h"
#include "controls/property_bag.h"
#include "tests/support/file_size_limit.h"

namespace {

using controls::PropertyBag;
using controls::PropertyFile;

int ErrorOf(void (*call)())
{
    try {
        call();
    } catch (const common::AppError& e) {
        return e.number();
    }
    return 0;
}

TEST(PropertyBag, KeysMatchWithoutCaseAndDefaultsFillTheGaps)
{
    PropertyBag bag;
    bag.WriteProperty(QStringLiteral("Units"), 6, 4);
    EXPECT_EQ(bag.ReadProperty(u"units", 4).toInt(), 6);
    EXPECT_EQ(bag.ReadProperty(u"UNITS", 4).toInt(), 6);
    EXPECT_EQ(bag.ReadProperty(u"BaseUnits", 0).toInt(), 0);
    EXPECT_EQ(bag.ReadProperty(u"Separator", QStringLiteral("x")).toString(), QStringLiteral("x"));
    // A second write under another case replaces the value; it is one key.
    bag.WriteProperty(QStringLiteral("UNITS"), 2, 4);
    EXPECT_EQ(bag.Keys(), QStringList{QStringLiteral("UNITS")});
    EXPECT_EQ(bag.ReadProperty(u"Units", 4).toInt(), 2);
}

TEST(PropertyBag, ValueEqualToItsDefaultIsNotStored)
{
    PropertyBag bag;
    bag.WriteProperty(QStringLiteral("ShowDash"), true, true);
    bag.WriteProperty(QStringLiteral("Text"), QStringLiteral("FtSpan"), QStringLiteral("FtSpan"));
    bag.WriteProperty(QStringLiteral("MouseIcon"), QPixmap(), QPixmap());
    EXPECT_TRUE(bag.IsEmpty());
    // Written again at its default, a stored key goes away.
    bag.WriteProperty(QStringLiteral("Units"), 6, 4);
    bag.WriteProperty(QStringLiteral("Units"), 4, 4);
    EXPECT_FALSE(bag.Contains(u"Units"));
}

TEST(PropertyBag, ConversionsOfStoredTexts)
{
    using controls::ToBoolean;
    using controls::ToInteger;
    using controls::ToLong;
    using controls::ToText;
    // Colours as a form holds them: &H80000005& is the 32-bit pattern, negative as a Long.
    EXPECT_EQ(ToLong(QStringLiteral("&H80000005&")), static_cast<int32_t>(0x80000005u));
    EXPECT_EQ(ToLong(QStringLiteral("&HFF")), 255);
    EXPECT_EQ(ToLong(QStringLiteral(" 12 ")), 12);
    EXPECT_EQ(ToLong(QStringLiteral("-2147483643")), static_cast<int32_t>(0x80000005u));
    EXPECT_EQ(ToLong(QStringLiteral("2.5")), 2); // halves to even
    EXPECT_EQ(ToLong(QStringLiteral("3.5")), 4);
    EXPECT_EQ(ToLong(true), -1);
    EXPECT_EQ(ToInteger(QStringLiteral("32767")), 32767);
    EXPECT_TRUE(ToBoolean(QStringLiteral("True")));
    EXPECT_TRUE(ToBoolean(QStringLiteral("true")));
    EXPECT_FALSE(ToBoolean(QStringLiteral("False")));
    EXPECT_TRUE(ToBoolean(QStringLiteral("-1")));
    EXPECT_FALSE(ToBoolean(QStringLiteral("0")));
    EXPECT_EQ(ToText(7), QStringLiteral("7"));
    EXPECT_EQ(ToText(false), QStringLiteral("False"));

    EXPECT_EQ(ErrorOf([] { ToLong(QStringLiteral("abc")); }), common::ErrTypeMismatch);
    EXPECT_EQ(ErrorOf([] { ToLong(QStringLiteral("")); }), common::ErrTypeMismatch);
    EXPECT_EQ(ErrorOf([] { ToBoolean(QStringLiteral("maybe")); }), common::ErrTypeMismatch);
    EXPECT_EQ(ErrorOf([] { ToLong(QFont()); }), common::ErrTypeMismatch);
    EXPECT_EQ(ErrorOf([] { controls::ToFont(QStringLiteral("")); }), common::ErrTypeMismatch);
    EXPECT_EQ(ErrorOf([] { ToInteger(QStringLiteral("32768")); }), common::ErrOverflow);
    EXPECT_EQ(ErrorOf([] { ToLong(QStringLiteral("2147483648")); }), common::ErrOverflow);
    EXPECT_EQ(ErrorOf([] { ToLong(QStringLiteral("&H100000000")); }), common::ErrOverflow);
}

QPixmap RedSquare()
{
    QImage image(8, 8, QImage::Format_ARGB32);
    image.fill(QColor(255, 0, 0));
    image.setPixelColor(1, 2, QColor(0, 0, 255));
    return QPixmap::fromImage(image);
}

TEST(PropertyFile, EveryKindOfValueComesBackFromTheText)
{
    PropertyFile file;
    PropertyBag& bag = file.Section(QStringLiteral("LWSlope(0)"));
    const QString list = QStringLiteral("4/12|4|12\r\n6/12|6|12\r\n");
    const QString odd = QStringLiteral("  a=b\\c\tend ½  ");
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPointSizeF(13.5);
    font.setBold(true);
    bag.SetValue(QStringLiteral("List"), list);
    bag.SetValue(QStringLiteral("ToolTipText"), odd);
    bag.SetValue(QStringLiteral("Empty"), QString());
    bag.SetValue(QStringLiteral("BackColor"), static_cast<int>(static_cast<int32_t>(0x80000005u)));
    bag.SetValue(QStringLiteral("Locked"), true);
    bag.SetValue(QStringLiteral("Font"), font);
    bag.SetValue(QStringLiteral("MouseIcon"), RedSquare());
    file.Section(QStringLiteral("FtSpan")).SetValue(QStringLiteral("Units"), 6);

    QByteArray text;
    ASSERT_TRUE(file.ToText(text));
    PropertyFile back;
    back.FromText(text);
    ASSERT_EQ(back.SectionNames(),
              (QStringList{QStringLiteral("LWSlope(0)"), QStringLiteral("FtSpan")}));
    const PropertyBag* read = back.Find(u"lwslope(0)");
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(controls::ToText(read->Value(u"List")), list);
    EXPECT_EQ(controls::ToText(read->Value(u"ToolTipText")), odd);
    EXPECT_TRUE(read->Contains(u"Empty"));
    EXPECT_EQ(controls::ToText(read->Value(u"Empty")), QString());
    EXPECT_EQ(controls::ToLong(read->Value(u"BackColor")), static_cast<int32_t>(0x80000005u));
    EXPECT_TRUE(controls::ToBoolean(read->Value(u"Locked")));
    EXPECT_EQ(controls::ToFont(read->Value(u"Font")), font);
    EXPECT_EQ(controls::ToPicture(read->Value(u"MouseIcon")).toImage(), RedSquare().toImage());
    EXPECT_EQ(controls::ToLong(back.Find(u"FTSPAN")->Value(u"units")), 6);
}

TEST(PropertyFile, LineBreaksInValuesStayInsideTheirLine)
{
    PropertyFile file;
    file.Section(QStringLiteral("A")).SetValue(QStringLiteral("List"),
                                               QStringLiteral("x\r\n[B]\r\nKey=1\\"));
    QByteArray text;
    ASSERT_TRUE(file.ToText(text));
    EXPECT_EQ(text, QByteArray("[A]\nList=x\\r\\n[B]\\r\\nKey=1\\\\\n\n"));
}

TEST(PropertyFile, HandWrittenTextWithLowerCaseKeysCommentsAndCrLf)
{
    PropertyFile file;
    file.FromText("stray=1\r\n; a comment\r\n[FtSpan]\r\nunits = 6\r\nshowunits=False\r\n"
                  "\r\n[ftspan]\r\nlefttext=\r\n");
    EXPECT_EQ(file.SectionNames(), QStringList{QStringLiteral("FtSpan")});
    const PropertyBag* bag = file.Find(u"FtSpan");
    ASSERT_NE(bag, nullptr);
    EXPECT_EQ(bag->Keys(), (QStringList{QStringLiteral("units"), QStringLiteral("showunits"),
                                        QStringLiteral("lefttext")}));
    EXPECT_EQ(controls::ToLong(bag->ReadProperty(u"Units", 4)), 6);
    EXPECT_FALSE(controls::ToBoolean(bag->ReadProperty(u"ShowUnits", true)));
    EXPECT_EQ(controls::ToText(bag->ReadProperty(u"LeftText", QStringLiteral("LeftText"))),
              QString());
}

TEST(PropertyFile, SaveAndLoadThroughTheDisk)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("form.mzp"));
    PropertyFile file;
    file.Section(QStringLiteral("FtSpan")).SetValue(QStringLiteral("Text"), QStringLiteral("5'-6\""));
    ASSERT_TRUE(file.Save(path));
    PropertyFile back;
    ASSERT_TRUE(back.Load(path));
    EXPECT_EQ(controls::ToText(back.Find(u"FtSpan")->Value(u"Text")), QStringLiteral("5'-6\""));

    // A name that cannot be written leaves the file on disk as it was.
    PropertyFile bad;
    bad.Section(QStringLiteral("A]B")).SetValue(QStringLiteral("Units"), 1);
    QString error;
    EXPECT_FALSE(bad.Save(path, &error));
    EXPECT_FALSE(error.isEmpty());
    PropertyFile again;
    ASSERT_TRUE(again.Load(path));
    EXPECT_EQ(again.SectionNames(), QStringList{QStringLiteral("FtSpan")});

    // A write that fails on the disk (past a size limit, for root too) leaves it as well.
    const QByteArray before = [&] {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }();
    PropertyFile big;
    big.Section(QStringLiteral("FtSpan")).SetValue(QStringLiteral("Text"), QString(5000, u'x'));
    {
        const sparvik_test::FileSizeLimit limit(static_cast<rlim_t>(before.size()));
        EXPECT_FALSE(big.Save(path, &error));
    }
    QFile after(path);
    ASSERT_TRUE(after.open(QIODevice::ReadOnly));
    EXPECT_EQ(after.readAll(), before);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"form.mzp"});

    // A missing file is reported and changes nothing.
    EXPECT_FALSE(again.Load(dir.filePath(QStringLiteral("missing.mzp")), &error));
    EXPECT_EQ(again.SectionNames(), QStringList{QStringLiteral("FtSpan")});
}

// The file is written as every writer of the program writes: a link stays a link, a folder
// or a missing folder at the name is refused with the reason in the user's words, and a
// temporary file that a killed writer left beside the target goes with the next write.
TEST(PropertyFile, SaveWritesAsEveryWriterOfTheProgram)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    PropertyFile file;
    file.Section(QStringLiteral("FtSpan")).SetValue(QStringLiteral("Units"), 6);
    const QByteArray text = "[FtSpan]\nUnits=6\n\n";
    const auto contentOf = [](const QString& path) {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(unreadable)");
    };

    // A link to the file in another folder: the file it names takes the text.
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("real")));
    const QString real = dir.filePath(QStringLiteral("real/form.mzp"));
    const QString link = dir.filePath(QStringLiteral("form.mzp"));
    {
        QFile old(real);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("old");
    }
    ASSERT_TRUE(QFile::link(QStringLiteral("real/form.mzp"), link));
    ASSERT_TRUE(file.Save(link));
    EXPECT_TRUE(QFileInfo(link).isSymLink());
    EXPECT_EQ(contentOf(real), text);

    // A temporary file of the target that outlived its writer (a day old) goes.
    const QString stale = dir.filePath(QStringLiteral("real/.form.mzp.sparvik-Stale1"));
    {
        QFile left(stale);
        ASSERT_TRUE(left.open(QIODevice::WriteOnly));
        left.write("half a file");
    }
    const std::time_t dayAgo = std::time(nullptr) - 86400;
    const timespec when[2] = {{dayAgo, 0}, {dayAgo, 0}};
    ASSERT_EQ(::utimensat(AT_FDCWD, QFile::encodeName(stale).constData(), when, 0), 0);
    ASSERT_TRUE(file.Save(link));
    EXPECT_FALSE(QFileInfo::exists(stale));
    EXPECT_EQ(QDir(dir.filePath(QStringLiteral("real"))).entryList(QDir::Files | QDir::Hidden),
              QStringList{QStringLiteral("form.mzp")});

    // Names that cannot be written, each refused with the reason of the one table of write
    // failures, and nothing left behind.
    struct Refused {
        QString path;
        common::WriteFailure failure;
    };
    const Refused refused[] = {
        {dir.filePath(QStringLiteral("real")), common::WriteFailure::NotAFile},
        {dir.filePath(QStringLiteral("missing/form.mzp")), common::WriteFailure::NoFolder},
    };
    for (const Refused& c : refused) {
        QString error;
        EXPECT_FALSE(file.Save(c.path, &error)) << c.path.toStdString();
        EXPECT_EQ(error, QString::fromUtf8(common::WriteFailureReason(c.failure))) << c.path.toStdString();
    }
    EXPECT_TRUE(QFileInfo(dir.filePath(QStringLiteral("real"))).isDir());
    EXPECT_EQ(contentOf(real), text);
    EXPECT_EQ(QDir(dir.filePath(QStringLiteral("real"))).entryList(QDir::Files | QDir::Hidden),
              QStringList{QStringLiteral("form.mzp")});
}

} // namespace
