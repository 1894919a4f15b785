#pragma once

#include <QMainWindow>

// The calculator's main window. Its caption never changes: the main program finds a
// running calculator by it.
class Calculator : public QMainWindow {
    Q_OBJECT
public:
    explicit Calculator(QWidget* parent = nullptr);
};
