#pragma once
// The DALI address page's flash box ("gbFlashNew"): the chosen module makes all its lamps, the lamps of one zone
// or the lamp of one address flash, or stops them.

#include "devices/dimmer/pages/unitQueDALIModuleChoice.h"

#include <QGroupBox>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

class TQueDALIFlashBox final : public QGroupBox {
public:
    TQueDALIFlashBox(IQueEditorHost& host, IQueDALIModuleChoice& choice, QWidget* page);

    void Init();
    void SetNewDLAreaVisible(bool visible);
    void SetNewDLAddrVisible(bool visible);
    void rbtnNewDL1Click();
    void bibtnFlashNewClick();
    void bibtnStopDLNewClick();

    QRadioButton* rbtnNewDL1;
    QRadioButton* rbtnNewDL2;
    QRadioButton* rbtnNewDL3;
    QLabel* lbNewDLArea;
    QComboBox* cboNewDLArea;
    QLabel* lbNewDLAddr;
    QLineEdit* edtNewDLAddr;
    QPushButton* bibtnFlashNew;
    QPushButton* bibtnStopDLNew;
    QLabel* lbFHResult;
    QLabel* lbFHHint4;

private:
    IQueEditorHost& host_;
    IQueDALIModuleChoice& choice_;
};
