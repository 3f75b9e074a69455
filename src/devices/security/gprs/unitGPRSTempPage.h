#pragma once
// The temporary manager page of the GPRS module editor ("TabSheet1"): the manager (entry 0: remark and number)
// and 20 temporary numbers, read from the module (0xC06C) and written as one 798-byte list (0xC06E).

#include "devices/security/gprs/unitGPRSHost.h"

#include <QWidget>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class TZanStringGrid;

class TGPRSTempPage final : public QWidget {
public:
    TGPRSTempPage(IGPRSHost& host, QTabWidget* pages);

    void SetCaptions();
    void SetControlsEnabled(bool enabled);
    void Clear();
    // The module chosen in the list is read: its manager and numbers shown.
    void cboDevIntempClick();
    void btnSaveNUmClick();

    QGroupBox* grpDevIntemp;
    QLabel* lblDevIntemp;
    QComboBox* cboDevIntemp;
    QGroupBox* grpTempMan;
    QLabel* lblTempRemark;
    QLineEdit* EdtRemark;
    QLabel* lblPhoNum;
    QLineEdit* EdtPhoNum;
    QGroupBox* grpNums;
    TZanStringGrid* asdNUms;
    QPushButton* btnReadNum;
    QPushButton* btnSaveNUm;
    QPushButton* bitbtnCloseInTemp;

private:
    IGPRSHost& host_;
};
