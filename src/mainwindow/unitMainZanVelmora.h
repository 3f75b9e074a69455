#pragma once

#include <QMainWindow>

// The program's main window.
class TfrmMainZanVelmora : public QMainWindow {
    Q_OBJECT
public:
    explicit TfrmMainZanVelmora(QWidget* parent = nullptr);
};

// Title of the main window: the product name followed by the version.
QString MainWindowTitle();
