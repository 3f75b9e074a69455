#pragma once
// The logic-table page ("tabsheetConfig") of the logic editor: what a logic controller runs and when. The models
// 1101-1104 list their day types; choosing one shows a tree of the day type, its seven weekdays and the logic
// number of each; choosing a weekday's logic number loads its blocks (from the block cache when read before,
// else from the device) and draws them on the scroll box `scrbox`. The 1105-1107 list their 12 logic numbers
// instead; choosing one loads and draws it. The device's enable flag is shown and written here (modify right).

#include "devices/logic/pages/unitLogicEditorHost.h"

#include <QWidget>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QAction;
class QLabel;
class QMenu;
class QPushButton;
class QScrollArea;
class QTabWidget;
class QTreeWidget;
class QTreeWidgetItem;
class TLogicDrawingView;

class TLogicConfigPage final : public QWidget {
public:
    TLogicConfigPage(ILogicEditorHost& host, QTabWidget* pages);

    // The logic controllers of the working table; `entry` chosen when listed.
    void FillDeviceList(const QString& entry);
    // The list's entry becomes the window's device: its logic numbers (1105-1107) or day types listed.
    void cboDeviceInConfigClick();
    // Models 1101-1104: the day types of the device (12 on the 1104, else 40), read unless held for this device.
    void ListDayTypes();
    // A day type shown as its tree (1101-1104), or a logic number loaded and drawn (1105-1107).
    void cboDayTypeClick();
    // The 1105-1107 list their logic numbers here: the item of `logicNo` shows the remark the device took.
    void ShowLogicNumberRemark(quint16 logicNo, const QString& remark);
    // A tree node: the day type's dates, a weekday, or a weekday's logic number loaded and drawn.
    void trvDayClick();
    // Fills LogicImages with the blocks of the logic number, from the block cache or from the device. False, with
    // LogicNO 0 in every record, when a read fails or the cache cannot be written.
    bool LoadLogicNO(quint16 logicNo);
    // Draws LogicImages (loaded for `logicNo`) on `scrbox`.
    void ShowLogicTable(quint16 logicNo);
    // True when a day type or logic number is chosen; else frmLogicDevice/00068 when asked.
    bool IsDayTypeChosen(bool showMessage) const;
    // The remark of the logic number from the device (empty for 0 or a failed read).
    QString GetLogicNORemark(quint8 subNetID, quint8 deviceID, quint16 logicNo);
    // Writes the enable flag as chkDeviceEnable shows it (255 or 0).
    void bitbtnModifyDeviceEnableClick();
    // Reads everything shown again: remark caches and the work data emptied, the device or day type chosen again.
    void RefreshClick();
    void ApplyRights();
    void SetCaptions();

    // The pop-up menus' items; each that edits needs the modify right, a device and a day type chosen.
    void pomnuitemModifyLogicDrawingClick();
    void pomnuitemModifyModeClick();
    void pomnuitemModifyHolidayInfoClick();
    void popCopyHolidayClick();
    void popDateBackClick();
    void pomnuitemAllControllgroupClick();
    // The group-member list's item: no controlled group is ever chosen in this window, so it says so (00058).
    void pomnuitemModifyMemberClick();

    QLabel* lblDeviceInConfig;
    QComboBox* cboDeviceInConfig;
    QCheckBox* chkDeviceEnable;
    QPushButton* bitbtnModifyDeviceEnable;
    QGroupBox* grpDayType;
    QLabel* lblDayType;
    QComboBox* cboDayType;
    QTreeWidget* trvDay;
    QPushButton* bitbtnCloseInConfig;
    QScrollArea* scrbox;
    QTreeWidget* lsvMember;   // kept hidden behind the drawing
    TLogicDrawingView* drawing;
    QMenu* pomnuModifyLogicDrawing;
    QAction* pomnuitemModifyLogicDrawing;
    QAction* pomnuitemRefreshInRelation;
    QAction* pomnuitemAllControllgroup;
    QMenu* pomnuModifyMode;
    QAction* pomnuitemModifyHolidayInfo;
    QAction* pomnuitemModifyMode;
    QAction* pomnuitemRefreshInConfig;
    QAction* popCopyHoliday;
    QAction* popDateBack;
    QMenu* pomnuModifyMember;
    QAction* pomnuitemModifyMember;
    QAction* pomnuitemRefreshInMember;

private:
    void BuildMenus();
    void SetMenuCaptions();
    bool MayEdit() const;
    // After a dialog: the drawing cleared and the day type or weekday shown again.
    void ShowChoiceAgain();
    bool ReadDeviceEnable();
    void ShowDayType(int dayType);
    QString DayTypeNodeText(int dayType) const;
    void ClearDrawing();
    void SetPanels(const QString& panel0, const QString& panel1, const QString& panel2);
    bool HeldDayTypesAreThisDevices() const;

    ILogicEditorHost& host_;
    int lastDayTypeIndex_ = -1;
};
