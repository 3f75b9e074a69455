#pragma once
// The key page of the panel editor ("tabsheetKeyFun"): the panel's keys with their remarks and modes, and the
// functions (targets) of the chosen key, each list as a string grid in the device way and a data grid on the
// project tables in the database way, with the buttons of the key dialogs. The window's rules of its controls
// (enabling by operation, rights and type; clearing; the way's grids) live here; the page's own loading and the
// dialogs it opens come with the key list.

#include "devices/panel/unitPanelPage.h"

class QAction;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QRadioButton;
class QTableView;
class TZanStringGrid;

class TPanelKeyPage final : public TPanelPage {
public:
    TPanelKeyPage(IPanelEditorHost& host, QTabWidget* pages);

    void SetCaptions() override;
    // The key-lock group, the wireless groups and the close-delay button by the panel's type and area.
    void ApplyDeviceType(quint16 deviceType) override;

    // The window's rules: SetCtrlsEnable(7, ...), ClearCtrls(7 / 8, ...), SetCtrlsVisible(7, ...).
    void SetControlsEnabled(bool enable);
    void ClearKeys(bool clearList);
    void ClearKeyFunctions(bool clearList);
    void ShowStringGrids(bool deviceWay);
    void SetUserRight();

    // Row `row` of strgrdKeyFunInKey, column 3: the device a key function targets (the reply of its remark).
    void ShowKeyFunTargetDevice(int row, const QString& text);
    // Column `col` of the key-function row whose target the page reads (the dimmer decoders' zone and scene).
    void ShowKeyFunObjectText(int col, const QString& text);
    // The key-function row the page reads now (from 1).
    int ReadingKeyFunRow = 1;

    QGroupBox* grpSelWayGetDataInKey;
    QRadioButton* rdobtnReadFrmDeviceInKey;
    QRadioButton* rdobtnReadFrmDBInKey;
    QLabel* lblDeviceInKey;
    QComboBox* cboDeviceInKey;
    QGroupBox* grpSelRemote;
    QLabel* lblRemoteAddr;
    QComboBox* cboRemoteAddr;
    QLabel* lblCurRemoteAddr;
    QGroupBox* grpKeysStatus;
    TZanStringGrid* strgrdKeyInKey;
    QTableView* grdKeyInKey;
    QGroupBox* grpKeyFun;
    QLabel* lblKeyNo;
    QLabel* lblKeyValueInKey;
    QLabel* lblKeyMode;
    QLabel* lblKeyModeValue;
    QLabel* lblKeyFun;
    QLabel* lblKeyFunValue;
    QLabel* lblCurKeyFunType;
    QLabel* lblKeyFunTypeValue;
    QLabel* lblInputObjectIDFrm;
    QLineEdit* editFrmObject;
    QLabel* lblInputObjectIDTo;
    QLineEdit* editToObject;
    TZanStringGrid* strgrdKeyFunInKey;
    QTableView* grdKeyFunInKey;
    QPushButton* btnEditKeyRemark;
    QPushButton* btnEditKeyMode;
    QPushButton* btnEditKeyFun;
    QPushButton* btnTestPanel;
    QPushButton* bitbtnEditRelation;
    QPushButton* btnRemote;
    QPushButton* btnDownloadPic;
    QPushButton* bitbtnEditAssembled;
    QPushButton* btnMutex;
    QPushButton* btnMutexForWireless;
    QPushButton* bitbtnEditCloseDelay;
    QGroupBox* grpKeyLock;
    QPushButton* bitbtnEditKeyLock;
    QPushButton* bitbtnCloseInKey;
    QMenu* pomnuConfig;
    QAction* pomnuitemRefleshPanelConfig;
    QAction* pomnuitemCopyKeyFun;
    QAction* pomnuitemPasteKeyFun;
    QAction* popuSetState;
    QAction* popuAdjustSave;
};
