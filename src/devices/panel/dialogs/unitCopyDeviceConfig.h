#pragma once
// TfrmCopyDeviceConfig ("frmCopyDeviceConfig"): gives a wall panel a ready-made configuration in one step: keys 1
// to 8 in key mode 1, key k calling scene 1 of zone k of one dimmer or relay module. Reached from the Tools menu
// as one window that is hidden, not freed, on closing; its lists are filled once, when it is created. The pauses
// the panel needs between the writes run on the wait clock, so the window stays responsive and a close stops the
// run before its next write.

#include "familylinks/zanPanelDialogLinks.h"
#include "ui/forms/zanForm.h"

#include <QDialog>

class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;

class TfrmCopyDeviceConfig final : public TZanFormOf<QDialog>, public ICopyDeviceConfigLink {
    Q_OBJECT
public:
    explicit TfrmCopyDeviceConfig(QWidget* owner = nullptr);

    QString ObjDeviceText() const override;

    // The set-up; answers whether every write was confirmed.
    bool bitbtnCopyDeviceClick();

    QGroupBox* grpObjDevice;
    QLabel* lblObjDevice;
    QComboBox* cboObjDevice;
    QGroupBox* grpQueDevice;
    QLabel* lblQueDevice;
    QComboBox* cboQueDevice;
    QPushButton* bitbtnCopyDevice;
    QPushButton* bitbtnClose;

protected:
    void SetFormCaptions() override;
    void closeEvent(QCloseEvent* event) override;

private:
    bool RunSetUp(quint8 panelSubNetID, quint8 panelDeviceID, quint8 moduleSubNetID, quint8 moduleDeviceID);

    bool stopRequested_ = false;
};

void RegisterCopyDeviceConfigWindow();
