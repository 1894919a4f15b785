#include "calculator/calculator_window.h"

Calculator::Calculator(QWidget* parent) : QMainWindow(parent)
{
    setWindowTitle(QStringLiteral("Mezur Calculator"));
}
