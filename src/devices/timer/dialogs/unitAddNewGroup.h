#pragma once
// TfrmAddNewGroup ("frmAddNewGroup"): adds groups 0-9999 to an older timer, on the device first (0xD006) and
// then as a row of tmpGroup; each added group tells the opener (ITimerGroupsChangedLink). It stays open for the
// next group. Only the device way adds.

#include "devices/timer/pages/unitTimerDialogEntries.h"
#include "ui/forms/zanDialogFrame.h"

class QLabel;

class TfrmAddNewGroup final : public TZanDialogFrame, public ITimerAddNewGroupEntry {
    Q_OBJECT
public:
    static constexpr int MaxGroupNumber = 9999;

    explicit TfrmAddNewGroup(QWidget* owner = nullptr);

    bool ReceiveValueFrmSrcForm(quint8 wayOfData, const QString& model, quint8 subNetID, quint8 deviceID,
                                const QString& unused) override;
    void editGroupNameExit();
    void bitbtnAddNewGroupNameClick();

    QLabel* lblGroupName;
    QLineEdit* editGroupName;
    QPushButton* bitbtnAddNewGroupName;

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

void RegisterAddNewGroupDialog();
