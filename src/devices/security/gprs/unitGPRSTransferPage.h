#pragma once
// The NET/485 transfer page of the GPRS editor ("TabSheet4"): the 20 forwarding numbers (0xC064/0xC066, one
// 720-byte list) and the two switches (0xC084/0xC086), which are written only after the list was taken.

#include "devices/security/gprs/unitGPRSHost.h"

#include <QWidget>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QTabWidget;
class TZanStringGrid;

class TGPRSTransferPage final : public QWidget {
public:
    TGPRSTransferPage(IGPRSHost& host, QTabWidget* pages);

    void SetCaptions();
    void SetControlsEnabled(bool enabled);
    void Clear();
    // The module chosen in the list: its switches read, and after them its numbers.
    void cboDevSwitchClick();
    void btnSaveTranClick();
    // The copy boxes: the current row's remark or number into every row.
    void chbtranRemarkClick();
    void ShowTransferFlags(bool broadcast, bool verifyPhone);

    QGroupBox* grpDevSwitch;
    QLabel* lblDevSwitch;
    QComboBox* cboDevSwitch;
    QGroupBox* grptransmit;
    TZanStringGrid* asdMSg;
    QCheckBox* chbtranRemark;
    QCheckBox* chbTranPhone;
    QCheckBox* chbPhone3;
    QCheckBox* chbBroadcast;
    QPushButton* btnReadTran;
    QPushButton* btnSaveTran;
    QPushButton* BitBtn7;

private:
    IGPRSHost& host_;
};
