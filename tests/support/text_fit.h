#pragma once
// Whether a widget's text fits inside it as the user sees it: the text measured in the
// widget's own font (QFontMetrics, or the text layout for rich text) against the rectangle
// the widget draws its text in. A clipped caption, a readout cut at its inch mark or a
// paragraph that stops mid-sentence fails here with the sizes in the message.

#include <QAbstractButton>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionFrame>
#include <QTextDocument>

#include <gtest/gtest.h>

#include <climits>
#include <string>

namespace sparvik_test {

inline std::string Describe(const QString& text, QSize need, QRect room)
{
    return "\"" + text.toStdString() + "\" needs " + std::to_string(need.width()) + " x " +
           std::to_string(need.height()) + " px, has " + std::to_string(room.width()) + " x " +
           std::to_string(room.height());
}

// The rectangle a label draws its text in.
inline QRect TextRoom(const QLabel& label)
{
    QRect r = label.contentsRect();
    const int m = label.margin();
    r.adjust(m, m, -m, -m);
    return r;
}

inline ::testing::AssertionResult TextFits(const QLabel& label)
{
    const QString text = label.text();
    const QRect room = TextRoom(label);
    QSize need;
    const bool rich = label.textFormat() == Qt::RichText ||
                      (label.textFormat() == Qt::AutoText && Qt::mightBeRichText(text));
    if (rich) {
        QTextDocument doc;
        doc.setDefaultFont(label.font());
        doc.setDocumentMargin(0);
        doc.setHtml(text);
        if (label.wordWrap())
            doc.setTextWidth(room.width());
        need = QSize(static_cast<int>(doc.idealWidth() + 0.999), static_cast<int>(doc.size().height() + 0.999));
    } else {
        const QFontMetrics fm(label.font());
        const int flags = label.wordWrap() ? Qt::TextWordWrap : 0;
        need = label.wordWrap()
                   ? fm.boundingRect(QRect(0, 0, room.width(), INT_MAX), flags, text).size()
                   : fm.size(0, text);
    }
    if (need.width() <= room.width() && need.height() <= room.height())
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << Describe(text, need, room);
}

inline ::testing::AssertionResult TextFits(const QAbstractButton& button)
{
    QStyleOptionButton option;
    option.initFrom(&button);
    option.text = button.text();
    option.rect = button.rect();
    const QRect room = button.style()->subElementRect(QStyle::SE_PushButtonContents, &option, &button);
    const QSize need = QFontMetrics(button.font()).size(Qt::TextShowMnemonic, button.text());
    if (need.width() <= room.width() && need.height() <= room.height())
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << Describe(button.text(), need, room);
}

// A line edit's text whole within the box it draws it in: its contents less its text margins
// and the two pixels it keeps on either side (as QLineEdit lays its text out).
inline ::testing::AssertionResult TextFits(const QLineEdit& edit)
{
    QStyleOptionFrame option;
    option.initFrom(&edit);
    option.rect = edit.rect();
    option.lineWidth = edit.hasFrame() ? edit.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, &edit) : 0;
    QRect room = edit.style()->subElementRect(QStyle::SE_LineEditContents, &option, &edit);
    room = room.marginsRemoved(edit.textMargins());
    room.adjust(2, 0, -2, 0);
    const QSize need = QFontMetrics(edit.font()).size(0, edit.text());
    if (need.width() <= room.width() && need.height() <= room.height())
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << Describe(edit.text(), need, room);
}

} // namespace sparvik_test
