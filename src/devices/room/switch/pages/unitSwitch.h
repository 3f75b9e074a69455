#pragma once
// The bus switch window ("frmSwitch"): every switch that answered the broadcast read as a tree (root, switches,
// their ports, the devices found behind each port), the chosen switch's ID, description with its version text
// and remark, the five buttons that open the switch dialogs and the refresh of its popup menu. Modal; the main
// menu fills it through IBusSwitchWindowLink before it is shown. It refuses to close while it reads.

#include "mainwindow/zanMenuWindowLinks.h"
#include "ui/forms/zanForm.h"

#include <QDialog>

class QLabel;
class QMenu;
class QAction;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

inline const QString SwitchFormName = QStringLiteral("frmSwitch");

// What a switch dialog takes from the window before it is shown: the chosen switch's ID.
class ISwitchDialogEntry {
public:
    virtual ~ISwitchDialogEntry() = default;
    virtual void ReceiveValueFrmSrcForm(const QString& switchID) = 0;
};

class TfrmSwitch final : public TZanFormOf<QDialog>, public IBusSwitchWindowLink {
    Q_OBJECT

public:
    explicit TfrmSwitch(QWidget* owner = nullptr);

    // IBusSwitchWindowLink
    bool ReadSwitchConfig() override;
    bool ReadAllSwitchRemark() override;
    bool ReadAllSwitchNetInfo() override;
    void ShowSwitchInTreeView() override;
    void SetFilling(bool filling) override;

    // The switch of that ID shown in the labels, with the version text it answers (0xFF10) when it answers.
    void ReadCurSwitchInfo(const QString& switchID);
    void ClearCurSwitchInfo();
    void trvSwitchChange(QTreeWidgetItem* node);
    // Every switch read again: tables emptied, the broadcast, remarks, network settings, the tree.
    void pomnuitemRefleshClick();
    // The five dialogs, each handed the chosen switch's ID.
    void OpenSwitchDialog(const QString& dialogName);

    QTreeWidget* trvSwitch;
    QLabel* lblCountSwitch;
    QLabel* lblCountSwitchValue;
    QLabel* lblCurSwitchID;
    QLabel* lblCurSwitchIDValue;
    QLabel* lblDescribe;
    QLabel* lblDescribeValue;
    QLabel* lblSwitchRemark;
    QLabel* lblSwitchRemarkValue;
    QPushButton* btnEditSwitchRemark;
    QPushButton* btnSwitchConfig;
    QPushButton* btnModifySwitchIDByMAC;
    QPushButton* btnNetInfo;
    QPushButton* btnEditPortRemark;
    QPushButton* bitbtnClose;
    QMenu* pomnuRefresh;
    QAction* pomnuitemReflesh;

protected:
    void SetFormCaptions() override;
    void closeEvent(QCloseEvent* event) override;

private:
    bool MayClose();
    bool ReadEverySwitch();
};

// The window's factory.
void RegisterSwitchWindow();
