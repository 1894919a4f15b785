#include "app/frm_document.h"

frmDocument::frmDocument(QWidget* parent) : QMainWindow(parent)
{
    setWindowTitle(QStringLiteral("Sparvik - [Untitled]"));
    resize(800, 600);
}
