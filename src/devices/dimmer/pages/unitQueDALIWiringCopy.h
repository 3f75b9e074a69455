#pragma once
// The DALI address page's wiring box ("gbWireNew": the wiring dialog for the chosen module, its address table read
// first) and copy box ("gbCopyNew": the module copies its settings into the ballasts in use).

#include "devices/dimmer/pages/unitQueDALIModuleChoice.h"

#include <QGroupBox>

class QLabel;
class QPushButton;

class TQueDALIWiringBox final : public QGroupBox {
public:
    TQueDALIWiringBox(IQueEditorHost& host, IQueDALIModuleChoice& choice, QWidget* page);

    void bitbtnNewWireClick();

    QPushButton* bitbtnNewWire;

private:
    IQueEditorHost& host_;
    IQueDALIModuleChoice& choice_;
};

class TQueDALICopyBox final : public QGroupBox {
public:
    TQueDALICopyBox(IQueEditorHost& host, IQueDALIModuleChoice& choice, QWidget* page);

    void BitBtn10Click();

    QLabel* lbCopyHint;
    QPushButton* BitBtn10;

private:
    IQueEditorHost& host_;
    IQueDALIModuleChoice& choice_;
};
