#pragma once
// TfrmEditWirelessMutex ("frmEditWirelessMutex"): the mutex groups of one page of one remote address of a
// wireless receiver. Its sixteen keys lie on two pages of eight; page 1 uses groups 1-4, page 2 groups 5-8, both
// shown as 1-4. Only keys in mode 1 or 7 join a group: the dialog lists them in two check lists, the keys without
// a group and those of the chosen group, and moves them between the two. The save writes the groups of all
// sixteen keys (0xE322: group count, the groups, the remote index; the other page's as the working rows keep
// them); closing with unsaved moves asks whether to save.

#include "devices/panel/pages/unitPanelDialogEntries.h"
#include "ui/forms/zanDialogFrame.h"

#include <vector>

class QComboBox;
class QTreeWidget;

class TfrmEditWirelessMutex final : public TZanDialogFrame, public IEditWirelessMutexEntry {
    Q_OBJECT
public:
    // A key of the page: its number on the page, the panel's key and its group as the page shows it (0 none).
    struct TRecKey {
        int KeyNo = 0;
        int KeyIndex = 0;
        QString Remark;
        quint8 ModeID = 0;
        QString ModeName;
        quint8 Group = 0;
    };

    explicit TfrmEditWirelessMutex(QWidget* owner = nullptr);

    bool ReceiveValueFrmSrcForm(const QString& model, quint8 subNetID, quint8 deviceID, const QString& dIndex,
                                quint8 remoteIndex, quint8 page, quint8 keysPerPage) override;

    void cboGroupClick();
    void bitbtnMoveRightClick();
    void bitbtnMoveLeftClick();
    void bitbtnCreatNewGroupClick();
    void bitbtnCancelClick();

    int GetMaxMutexGroup() const;
    const std::vector<TRecKey>& PageKeys() const { return pageKeys_; }

    QLabel* lblCurAddrID;
    QLabel* lblCurAddrIDValue;
    QLabel* lblCurPage;
    QLabel* lblCurPageValue;
    QLabel* lblHint;
    QLabel* lblUnUsed;
    QLabel* lblUsed;
    QLabel* lblGroup;
    QLabel* lblCurGroup;
    QLabel* lblCurGroupValue;
    QLabel* lblMaxGroup;
    QLabel* lblMaxGroupValue;
    QTreeWidget* lsvUnUsed;
    QTreeWidget* lsvUsed;
    QComboBox* cboGroup;
    QPushButton* bitbtnMoveRight;
    QPushButton* bitbtnMoveLeft;
    QPushButton* bitbtnSelAllUnUsed;
    QPushButton* bitbtnNotSelUnUsed;
    QPushButton* bitbtnSelAllUsed;
    QPushButton* bitbtnNotSelUsed;
    QPushButton* bitbtnCreatNewGroup;
    QPushButton* bitbtnCancel;

protected:
    void SetFormCaptions() override;
    bool SaveToDevice() override;
    bool SaveToDatabase() override { return false; }
    void RefreshEditor() override { }

private:
    void LoadWirelessPageKeys();
    void ShowGroupKeys(int group);
    void ShowUngroupedKeys();
    // The first group with fewer than two keys, said; 0 when every group is whole.
    int CheckMutexGroupSizes();
    bool SaveWirelessMutexToDevice();
    // Adds a page key to a list, in key order.
    void AddKeyItem(QTreeWidget* list, const TRecKey& key);
    std::vector<int> CheckedKeys(const QTreeWidget* list) const;
    TRecKey* KeyOfNo(int keyNo);
    void SetAllChecked(QTreeWidget* list, bool checked);
    // Shows a text of the dialog with its caption, every "%" replaced by the placeholder when one is given.
    void Say(QString text, const QString& placeholder = QString());
    void Changed();

    QString dIndex_;
    quint8 remoteIndex_ = 0;
    int page_ = 1;
    std::vector<TRecKey> pageKeys_;
};

void RegisterEditWirelessMutexDialog();
