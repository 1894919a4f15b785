#include <QApplication>

#include "app/frm_document.h"

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Sparvik"));
    frmDocument window;
    window.show();
    return QApplication::exec();
}
