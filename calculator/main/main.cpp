/*
 * Creates the Qt application before any widget, starts the program and runs the event loop.
 */
#include <QApplication>

#include "calculator/quillo_program.h"

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Quillo"));
    calculator::QuilloProgram program;
    program.Start();
    return QApplication::exec();
}
