#pragma once
// TfrmRemoteEditGroup ("frmRemoteEditGroup"): the key groups of an IR device: 20 groups with their times, and the
// keys of the shown group with their group values. A read fills tmpRemoteGroupTime and tmpRemoteEditGroup (the
// reply unit stores each key) and goes on where an earlier read stopped: rows already read are not read again;
// the refresh empties both and reads everything. Keys are added to the shown group, removed, and a key's code is
// sent by the device; the time and key dialogs edit the grids and copy them back when they close.

#include "ui/forms/zanForm.h"

#include <QDialog>

class QAction;
class QGroupBox;
class QLabel;
class QPushButton;
class TGauge;
class TZanStringGrid;

inline constexpr char RemoteEditGroupFormName[] = "frmRemoteEditGroup";
inline constexpr int RemoteGroupCount = 20;
inline constexpr int LongestRemoteGroupTime = 120;
inline constexpr int RemoteGroupKeySlots = 252;
// The columns of both grids (strGroupTime: group, time; strGrd: key, group value), which the dialogs copy.
inline constexpr int RemoteGroupNumberCol = 1;
inline constexpr int RemoteGroupValueCol = 2;

class TfrmRemoteEditGroup final : public TZanFormOf<QDialog> {
    Q_OBJECT
public:
    explicit TfrmRemoteEditGroup(QWidget* owner = nullptr);

    void ReceiveValueFrmSrcForm(quint8 subNetID, quint8 deviceID);

    void bitbtnEnterClick();
    void popuReflushClick();
    void btnAddClick();
    void btnDelClick();
    void btnSentClick();
    void btnEditTimeClick();
    void btnEditGroupInfoClick();
    // A row of the group grid chosen: its group's keys shown (nothing for a row without a group).
    void strGroupTimeSelectCell(int row);
    void strGrdSelectCell(int row);

    // The group shown (0: none) and its key count.
    int ShownGroup() const;
    int ShownKeyCount() const { return keyCount_; }

    QGroupBox* gbGroupTime;
    TZanStringGrid* strGroupTime;
    QGroupBox* gbGroupKey;
    TZanStringGrid* strGrd;
    QLabel* lblGroup;
    QLabel* lblGroupValue;
    QLabel* lblGroupMe;
    QLabel* lblGroupMeValue;
    QLabel* lblGroupMeNo;
    QLabel* lblGroupMeNoValue;
    TGauge* gapro;
    QPushButton* bitbtnEnter;
    QPushButton* btnAdd;
    QPushButton* btnDel;
    QPushButton* btnSent;
    QPushButton* btnEditGroupInfo;
    QPushButton* btnEditTime;
    QPushButton* btnClose;
    QAction* popuReflush;

protected:
    void SetFormCaptions() override;

private:
    class TBusy;
    void ReadGroupTimes();
    void ShowGroupTimes();
    void ReadKeys();
    // The group's keys into the key grid and the labels; `emptyText` is shown when the group has none.
    void ShowGroup(int group, bool sayWhenEmpty);
    int ChosenKeyRow() const;

    quint8 subNetID_ = 0;
    quint8 deviceID_ = 0;
    int keyCount_ = 0;
    int keyRow_ = 0;
};

void RegisterRemoteEditGroupWindow();
