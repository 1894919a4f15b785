#include <QApplication>

#include "calculator/calculator_window.h"

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Quillo"));
    Calculator window;
    window.show();
    return QApplication::exec();
}
