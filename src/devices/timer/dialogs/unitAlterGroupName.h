#pragma once
// TfrmAlterGroupName ("frmAlterGroupName"): gives an older timer's group a new number 0-9999, on the device first
// (0xD018, members and all), then the timer's rows of tmpGroupMember and tmpGroup in one transaction; the opener
// (ITimerGroupRenamedLink) shows the new number. A number this timer already uses is refused.

#include "devices/timer/pages/unitTimerDialogEntries.h"
#include "ui/forms/zanDialogFrame.h"

class QLabel;

class TfrmAlterGroupName final : public TZanDialogFrame, public ITimerAlterGroupNameEntry {
    Q_OBJECT
public:
    static constexpr int MaxGroupNumber = 9999;

    explicit TfrmAlterGroupName(QWidget* owner = nullptr);

    bool ReceiveValueFrmSrcForm(quint8 wayOfData, const QString& model, quint8 subNetID, quint8 deviceID,
                                const QString& oldGroupText, const QString& unused) override;
    void bitbtnModifyDeviceSave();

    QLabel* lblOldGroup;
    QLabel* lblOldGroupValue;
    QLabel* lblNewGroup;
    QLineEdit* editNewGroup;

protected:
    void SetFormCaptions() override;
    bool SaveToDevice() override { return false; }
    bool SaveToDatabase() override { return false; }
    void RefreshEditor() override { }

private:
    quint8 subNetID_ = 0;
    quint8 deviceID_ = 0;
    QString dIndex_;
};

void RegisterAlterGroupNameDialog();
