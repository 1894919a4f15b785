#pragma once
// A form that hosts the controls (not shown), and a trip of a bag through the file's text.

#include <QImage>
#include <QPixmap>
#include <QWidget>
#include <gtest/gtest.h>

#include <memory>
#include <ostream>

#include "controls/property_bag.h"

// Texts in failure messages as text.
inline void PrintTo(const QString& text, std::ostream* os)
{
    *os << '"' << text.toStdString() << '"';
}

namespace persistence_test {

// The bag as it comes back after being saved in a file and read again.
inline controls::PropertyBag ThroughFile(const controls::PropertyBag& bag)
{
    controls::PropertyFile file;
    file.Section(QStringLiteral("Control")) = bag;
    QByteArray text;
    EXPECT_TRUE(file.ToText(text));
    controls::PropertyFile back;
    back.FromText(text);
    const controls::PropertyBag* read = back.Find(u"Control");
    return read ? *read : controls::PropertyBag();
}

// A small picture with one pixel of another colour.
inline QPixmap TestIcon()
{
    QImage image(16, 16, QImage::Format_ARGB32);
    image.fill(QColor(255, 0, 0));
    image.setPixelColor(3, 4, QColor(0, 128, 0));
    return QPixmap::fromImage(image);
}

class Form : public ::testing::Test {
protected:
    void SetUp() override
    {
        form = std::make_unique<QWidget>();
        form->resize(500, 300);
    }
    void TearDown() override { form.reset(); }

    std::unique_ptr<QWidget> form;
};

} // namespace persistence_test
