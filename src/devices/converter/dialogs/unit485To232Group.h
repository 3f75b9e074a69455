#pragma once
// The switch groups dialog of an RS232/RS485 converter ("frm485To232Group"): the on-only switches in no group and
// those of the chosen group, in two checkable lists. Switches move between them, a new group is made, every group
// cleared; the save writes the whole arrangement to the converter (0xF80E) and then deletes the converter's
// group rows so that the window's group page reads them back. The arrangement lives in memory until then.

#include "devices/converter/dialogs/unit485To232GroupEntry.h"
#include "devices/converter/dialogs/zan485To232Arrangement.h"
#include "ui/forms/zanDialogFrame.h"

class QComboBox;
class QListWidget;

class Tfrm485To232Group final : public TZanDialogFrame, public I485To232GroupEntry {
    Q_OBJECT
public:
    explicit Tfrm485To232Group(QWidget* owner);

    bool ReceiveValueFrmSrcForm(const QString& model, quint8 subNetID, quint8 deviceID,
                                const QString& dIndex) override;
    bool IsGroupSaved() const override { return IsSaved; }

    QLabel* lblMaxSwitch;
    QLabel* lblMaxSwitchValue;
    QLabel* lblGroup;
    QComboBox* cboGroup;
    QLabel* lblCurGroup;
    QLabel* lblCurGroupValue;
    QLabel* lblMaxGroup;
    QLabel* lblMaxGroupValue;
    QLabel* lblUnUsedSwitch;
    QListWidget* lsvUnUsedSwitch;
    QLabel* lblSwitchOfGroup;
    QListWidget* lsvSwitchOfGroup;
    QPushButton* bitbtnMoveRight;
    QPushButton* bitbtnMoveLeft;
    QPushButton* bitbtnSelAllUnUsed;
    QPushButton* bitbtnNotSelUnUsed;
    QPushButton* bitbtnSelAllUsed;
    QPushButton* bitbtnNotSelUsed;
    QPushButton* bitbtnCreatNewGroup;
    QPushButton* bitbtnCancel;

    QString GroupDIndex;
    T485To232Arrangement Arrangement;

    void cboGroupClick();
    void bitbtnMoveRightClick();
    void bitbtnMoveLeftClick();
    void bitbtnCreatNewGroupClick();
    void bitbtnCancelClick();

    // Refused while the save waits for the converter (the wait lets events run).
    void done(int result) override;

protected:
    void SetFormCaptions() override;
    bool SaveToDevice() override;
    bool SaveToDatabase() override { return false; }
    void RefreshEditor() override { }

private:
    // A grouped switch whose status was never read would count as ungrouped and lose its group on the save:
    // its status is read from the converter first. False when the converter did not answer.
    bool ReadUnknownStatuses();
    void ReadArrangement();
    void ShowGroup(int group);
    int CurrentGroup() const;
    void ShowGroupCount();
    QString GroupRemarkOf(int group) const;
    void SelectGroupItem(int group);
    // The empty-group check: shows the first group below the highest that has no switch and says so.
    bool HasEmptyGroup();
    bool CreateGroup();
    void FillUnusedList();
    void MoveChecked(QListWidget* from, QListWidget* to, int group);
    void Say(const QString& text);

    bool saving_ = false;
};

// Registers frm485To232Group.
void Register485To232GroupDialog();
