#pragma once

#include <QMainWindow>

// The main window of the program.
class frmDocument : public QMainWindow {
    Q_OBJECT
public:
    explicit frmDocument(QWidget* parent = nullptr);
};
