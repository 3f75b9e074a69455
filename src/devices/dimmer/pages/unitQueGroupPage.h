#pragma once
// The editor's channel-group page ("tabGroup") of the 96-channel DMX modules (device area 17): a range of the
// module's groups with their remarks and run times, and the channel levels of the group chosen. What the working
// tables hold already (their read flags set) is shown without asking the module again; the refresh forgets it.

#include "devices/dimmer/pages/unitQueEditorHost.h"

#include <QWidget>

class QAction;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QRadioButton;
class QTabWidget;
class TZanStringGrid;

class TQueGroupPage final : public QWidget {
public:
    TQueGroupPage(IQueEditorHost& host, QTabWidget* pages);

    void SetCaptions();
    void Init();
    // The page entered: its device list filled once, the module of the page left chosen (its handler runs).
    void Enter(const QString& deviceText);
    QString DeviceText() const;

    void cboDeviceInGroupClick();
    void editFrmGroupKeyPress();
    void editToGroupKeyPress();
    // The range check of either box; false after the box was reset.
    bool editFrmGroupExit(QLineEdit* box);
    void rbtnRelaysClick();
    void bitbtnOkInGroupClick();
    void strgrdGroupSelectCell(int row);
    void ShowChnsOfGroup(int row);
    void pomnuitemRefreshGroupClick();
    void btnEditGroupRemarkClick();
    void btnEditChnsRemarkInGroupClick();
    void btnEditGroupLevelClick();
    void btnEditWiringInGroupClick();
    // Whether the relay (or dimmer) groups of a dimmer/relay module are chosen; false while the buttons are hidden.
    bool IsRelayGroupChosen() const;
    bool IsDimmerGroupChosen() const;

    QLabel* lblDeviceInGroup;
    QComboBox* cboDeviceInGroup;
    QRadioButton* RbtnDimmer;
    QRadioButton* rbtnRelays;
    QGroupBox* grpRangeInGroup;
    QLabel* lblFrmGroup;
    QLineEdit* editFrmGroup;
    QLabel* lblToGroup;
    QLineEdit* editToGroup;
    QPushButton* bitbtnOkInGroup;
    QGroupBox* grpGroup;
    TZanStringGrid* strgrdGroup;
    QGroupBox* grpChnsInGroup;
    TZanStringGrid* strgrdChnsInGroup;
    QGroupBox* grpEditInGroup;
    QPushButton* btnEditGroupRemark;
    QPushButton* btnEditChnsRemarkInGroup;
    QPushButton* btnEditGroupLevel;
    QGroupBox* grpEditWireInGroup;
    QPushButton* btnEditWiringInGroup;
    QPushButton* bitbtnCloseInGroup;
    QMenu* pomnuGroup;
    QAction* pomnuitemRefreshGroup;

private:
    bool IsModuleChosen();
    bool IsGroupGridFilled();
    bool IsGroupChnsFilled();

    IQueEditorHost& host_;
    TQueModule module_;
    quint16 maxValue_ = 0;
    QString dIndex_;   // the module's tmpDevice row
};
