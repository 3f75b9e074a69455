#pragma once
// The keys-and-targets page of the room-division window ("tabsheetConfig"): the keys of one group of the chosen
// controller with their remarks and modes (strgrdKey, rows 1 to 16, the key's position in its group), and the
// control targets of the chosen key over a range of target numbers (strgrdObject). On the combination model 200
// the keys belong to a combination (cbGroup, "1" to "16") and are read from the device on every group choice;
// the group model keeps what it read in tmpDivisionKey and tmpDivisionObject and reads only what is missing
// until the refresh. The key remark and mode dialogs and the control-target editor open from here; the editor
// takes and gives back the target grid's rows through the window.

#include "devices/room/division/unitDivisionKeyDialogs.h"
#include "devices/room/division/unitRoomDivisionHost.h"
#include "devices/room/division/zanDivisionKeyRules.h"

#include <QWidget>
#include <optional>

class QAction;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QTabWidget;
class TGauge;
class TZanStringGrid;

class TRoomDivisionKeyPage final : public QWidget, public IRoomDivisionPage, public IDivisionKeyRows {
public:
    TRoomDivisionKeyPage(IRoomDivisionHost& host, QTabWidget* pages);

    // IRoomDivisionPage
    QComboBox* DeviceList() const override { return cboDeviceInConfig; }
    void DeviceListClick() override { cboDeviceInConfigClick(); }
    void SetCaptions() override;

    // What a key dialog is given: the chosen device, group, combination and key row.
    TDivisionKeyDialogEntry KeyDialogEntry() const;
    // IDivisionKeyRows: what the key dialogs copy and give back.
    QList<QStringList> KeyRows() const override;
    void TakeKeyColumn(int column, const QStringList& cells) override;

    void cboDeviceInConfigClick();
    // A combination chosen (type 200): its groups listed, the group chosen before read.
    void cbGroupClick();
    // A group chosen: its keys' remarks and modes read (as the variant keeps them) and shown.
    void cboGroupClick();
    // The group list about to drop down: an empty one is filled from the groups held for the chosen device (a
    // device whose group read failed when it was chosen may have them by now).
    void cboGroupDropDown();
    // A key row chosen: its position and mode shown and, for a mode with targets, its targets read.
    void strgrdKeySelectCell(int row);
    // The targets of the chosen key over the range read and shown (refused with a message when a choice or the
    // range is missing).
    void bitbtnOKClick();
    void pomnuitemRefreshConfigClick();
    void bitbtnEditKeyRemarkClick();
    void bitbtnEditKeyModeClick();
    void bitbtnEditObjectClick();
    // The grids' columns by their shares of the grids' widths (after the layout placed them).
    void FitColumns();

    QGroupBox* grpSelDeviceInConfig;
    QComboBox* cboDeviceInConfig;
    QGroupBox* gprSelGroupInConfig;
    QLabel* lblGroup;
    QComboBox* cbGroup;
    QLabel* lblCurGroupInConfig;
    QComboBox* cboGroup;
    TZanStringGrid* strgrdKey;
    QLabel* lblCurKey;
    QLabel* lblCurKeyValue;
    QLabel* lblCurMode;
    QLabel* lblCurModeValue;
    QLabel* lblFrmObject;
    QLineEdit* editFrmObject;
    QLabel* lblTo;
    QLineEdit* editToObject;
    QPushButton* bitbtnOK;
    TGauge* gatwo;
    TZanStringGrid* strgrdObject;
    QGroupBox* grpEditInConfig;
    QPushButton* bitbtnEditKeyRemark;
    QPushButton* bitbtnEditKeyMode;
    QPushButton* bitbtnEditObject;
    QPushButton* bitbtnCloseInConfig;
    QMenu* pomnuRefreshConfig;
    QAction* pomnuitemEditKeyRemark;
    QAction* pomnuitemEditKeyMode;
    QAction* pomnuitemEditObject;
    QAction* pomnuitemRefreshConfig;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void BuildMenu();
    void ClearKeys();
    void ClearTargets();
    // cboGroup filled with the chosen device's groups as tmpDivisionGroup holds them, none chosen.
    void FillGroupsFromTable();
    bool ReadCombinationKeys(int combination, int group);
    bool ReadGroupKeys(int group);
    void ShowCurrentKey(int row);
    // The target range typed: both numbers in 1..the type's maximum and the last not below the first.
    std::optional<std::pair<int, int>> TargetRange(bool show);
    // A range edit's text that is no number of the type's range is replaced by "1" (with the range message).
    void CheckRangeEdit(QLineEdit* edit);
    bool ReadCombinationTargets(quint8 key, int first, int last);
    void ReadGroupTargets(int group, quint8 key, int first, int last);
    // Whether a device, a group and a key row are chosen (said by a message when not).
    bool HasKeyChoice(bool needKeyRow);
    int ChosenGroup() const;
    int ChosenCombination() const;
    // Opens a key dialog modally on the chosen group's keys.
    void OpenKeyDialog(TDivisionKeyDialog* dialog);

    IRoomDivisionHost& host_;
    bool filling_ = false;
};
