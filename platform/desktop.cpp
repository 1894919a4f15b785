/*
 * Checks for an application object before touching the cursor or the clipboard.
 */
#include "platform/desktop.h"

#include <QClipboard>
#include <QCursor>
#include <QGuiApplication>
#include <QMimeData>

namespace platform {

// The answer is remembered because override cursors form a stack: the destructor must pop only
// what was pushed here.
BusyCursor::BusyCursor() : shown_(QGuiApplication::instance() != nullptr)
{
    if (shown_)
        QGuiApplication::setOverrideCursor(Qt::WaitCursor);
}

BusyCursor::~BusyCursor()
{
    if (shown_)
        QGuiApplication::restoreOverrideCursor();
}

bool ClipboardAvailable()
{
    return QGuiApplication::instance() != nullptr;
}

bool PutOnClipboard(const std::string& mimeType, const std::vector<uint8_t>& bytes)
{
    if (!ClipboardAvailable())
        return false;
    auto* mime = new QMimeData;
    mime->setData(QString::fromStdString(mimeType),
                  QByteArray(reinterpret_cast<const char*>(bytes.data()), static_cast<qsizetype>(bytes.size())));
    // The clipboard takes ownership of the mime object, so it is not deleted here; its QByteArray
    // holds its own copy of the bytes.
    QGuiApplication::clipboard()->setMimeData(mime);
    return true;
}

} // namespace platform
