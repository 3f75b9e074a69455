#pragma once
// TfrmAddNewGroupMember ("frmAddNewGroupMember"): appends members to an older timer's group, one write each
// (0xD008, the timer gives every new member kind 0, address 0/0, parameters 1 and 0), each followed by its
// tmpGroupMember row under the next index. A group holds 25 members on a 101 and 14 on the other older types.
// Closing after an addition has frmSetGroup list the group's members again. Only the device way adds.

#include "devices/timer/pages/unitTimerDialogEntries.h"
#include "ui/forms/zanDialogFrame.h"

class QLabel;

class TfrmAddNewGroupMember final : public TZanDialogFrame, public ITimerAddNewGroupMemberEntry {
    Q_OBJECT
public:
    explicit TfrmAddNewGroupMember(QWidget* owner = nullptr);

    // How many members a group of the type holds.
    static int MemberCapacity(quint16 deviceType) { return deviceType == 101 ? 25 : 14; }

    bool ReceiveValueFrmSrcForm(quint8 wayOfData, const QString& model, quint8 subNetID, quint8 deviceID,
                                quint16 group, int memberCount, quint16 deviceType, const QString& unused) override;
    void bitbtnAddNewClick();
    void done(int result) override;

    QLabel* lblGroup;
    QLabel* lblGroupValue;
    QLabel* lblCountMember;
    QLabel* lblCountMemberValue;
    QLabel* lblRemainCount;
    QLabel* lblRemainCountValue;
    QLabel* lblAddCount;
    QLineEdit* editAddCount;
    QPushButton* bitbtnAddNew;

    bool IsHadAdded = false;

protected:
    void SetFormCaptions() override;
    bool SaveToDevice() override { return false; }
    bool SaveToDatabase() override { return false; }
    void RefreshEditor() override { }

private:
    // Appends one member on the timer and then its row; false at the first failure.
    bool AddOneMember();

    quint8 subNetID_ = 0;
    quint8 deviceID_ = 0;
    quint16 group_ = 0;
    QString dIndex_;
};

void RegisterAddNewGroupMemberDialog();
