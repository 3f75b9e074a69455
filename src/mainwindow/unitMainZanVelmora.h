#pragma once

#include "zanForm.h"

#include <QMainWindow>

// The program's main window.
class TfrmMainZanVelmora : public TZanFormOf<QMainWindow> {
    Q_OBJECT
public:
    explicit TfrmMainZanVelmora(QWidget* parent = nullptr);
};

// Title of the main window: the product name followed by the version.
QString MainWindowTitle();
