#pragma once
// The key page of the panel editor ("tabsheetKeyFun"): the panel's keys with their remarks and modes, and the
// functions (targets) of the chosen key, each list as a string grid in the device way and a data grid on the
// project tables in the database way, with the buttons of the key dialogs. The window's rules of its controls
// (enabling by operation, rights and type; clearing; the way's grids) live here; the page's own loading and the
// dialogs it opens: the key list in unitPanelKeyList.cpp, the selected key's targets in unitPanelKeyTargets.cpp.
//
// The key list shows one page of keys (PanelKeysPerPage a page on paged panels and type 285): row r is key
// first + r - 1 and shows r. In the device way a load reads only what tmpKey lacks (remarks, modes, close
// delays); the database way shows tblKey and tblKeyFun and sends nothing. Panels with 99 key targets read the
// range of targets typed in the two boxes (the open side 49 further on); the other panels read the key's one
// target (eight for combined keys) unless tmpKeyFun already has them.

#include "devices/panel/unitPanelPage.h"
#include "mainwindow/zanTargetEditorLinks.h"

#include <utility>

class QAction;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QRadioButton;
class QTableView;
class QToolButton;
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

    // ---- Key list (unitPanelKeyList.cpp) ---------------------------------------------------------------------
    // The list of panels of the way: tmpDevice of the window's device area, or tblDevice of area 2.
    void FillDeviceList(TWayOfData way);
    void rdobtnReadFrmDeviceInKeyClick();
    void rdobtnReadFrmDBInKeyClick();
    // Chooses the list's panel and loads its keys of the current page.
    void cboDeviceInKeyClick();
    void strgrdKeyInKeySelectCell(int row);
    void grdKeyInKeyCellClick();
    void grdKeyFunInKeyCellClick();
    void pomnuitemRefleshPanelConfigClick();
    void btnEditKeyModeClick();
    void btnEditKeyRemarkClick();
    void InitKeyGrid();
    void FillPageList();
    void SetPageButtons(int page);
    // Paging: the page number of spbtnPage one up, one down (both modulo 256) or the one chosen in cboPage,
    // then the key list of that page (the reload keeps the page within cboPage's numbers).
    void spbtnNextPageClick();
    void spbtnPrePageClick();
    void cboPageClick();
    void SetPagingVisible(bool paginated);
    void SetKeyPageCtrlsByType(quint16 deviceType);
    // The first and last key of the page shown.
    std::pair<int, int> PageKeyRange() const;
    // The key-remark reply of key `keyNo`: its row of the page, when the page shows it.
    void ShowKeyRemark(int keyNo, const QString& remark);

    // ---- Key targets (unitPanelKeyTargets.cpp) ----------------------------------------------------------------
    // The 8-column layout of panels with 99 key targets, else the 6-column one (2 rows).
    void InitKeyFunGrids();
    // The columns of both grids as parts of their widths, by the layout they have.
    void LayOutGridColumns();
    // Grid 7: a key row was chosen (its targets shown or read); grid 8: a target row.
    void StrgrdOnSelectCell(int grid, int row);
    void SetKeyFunParamTitles();
    void bitbtnEnterClick();
    // Formats the stored target into row `row` of the 8-column layout (open side rows above 49 lowered by 49).
    void ShowKeyFunRow(const QString& dIndex, quint8 key, quint8 funIndex, int row, quint8 keyMode,
                       bool forceZero);
    void btnEditKeyFunClick();
    void btnDownloadPicClick();
    // The guards of the key-page actions (a message captioned with the window's caption when they fail).
    bool IsKeySelected(bool withFunction);
    bool IsValidObjectRange(const QString& fromText, const QString& toText, bool showMessages);
    // The open side of a two-sided key is shown and chosen.
    bool IsOpenSideChosen() const;
    void HideObjectRangeCtrls();
    // strgrdKeyFunInKey as the target editor copies it: every row from the titles on, each from column 0; and
    // its rows back (rows[0] into row 1, cell i into column columns[i]).
    TTargetGridRows KeyFunGridRows() const;
    void TakeKeyFunGridRows(const TTargetGridRows& rows, const QList<int>& columns);
    // The mode ID of lblKeyModeValue (0 when empty or unknown).
    quint8 ShownKeyModeID() const;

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
    QPushButton* bitbtnEnter;
    QRadioButton* rbClose;
    QRadioButton* rbOpen;
    QPushButton* btnClock;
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
    QToolButton* spbtnPrePage;
    QToolButton* spbtnPage;
    QToolButton* spbtnNextPage;
    QComboBox* cboPage;
    QLabel* lbDBHint;
    QMenu* pomnuConfig;
    QAction* pomnuitemRefleshPanelConfig;
    QAction* pomnuitemCopyKeyFun;
    QAction* pomnuitemPasteKeyFun;
    QAction* popuSetState;
    QAction* popuAdjustSave;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void ConnectKeyList();
    void SwitchWayOfData(TWayOfData way);
    void LoadChosenPanel(const TPanelDeviceText& panel);
    // A key row of a panel with 99 key targets: the range boxes and the open/close choice by its mode, then the
    // range read.
    void SelectKeyWithTargetRange();
    void ReadTargetRange();
    void OpenKeyTargetEditor();
    // The device way's load of the page's keys; false when a request failed (its own text shown).
    bool LoadKeysFromPanel(quint8 subNetID, quint8 deviceID);
    bool LoadKeyRemarks(quint8 subNetID, quint8 deviceID, int first, int last);
    bool LoadKeyModes(quint8 subNetID, quint8 deviceID, int first, int last);
    bool LoadKeyCloseDelays(quint8 subNetID, quint8 deviceID, int first, int last);
    void AppendKeyTexts();
    // The open/close choice and the target range of the chosen key after a load.
    void ShowOpenCloseChoice(quint8 keyMode);
    void ReadTargetsOfShownKey();
    // The database way: the keys of the panel (7) or the targets of a key (8).
    bool ReadDataFrmDB(int grid, const QString& dIndex, int key = 0);
    // DIndex of the panel's tblDevice row; empty (after frmPanel/00294 with `tell`) when it has none.
    QString StoredDIndex(bool tell) const;
    // The key of the page's row (row 1 is the page's first key).
    int KeyOfRow(int row) const;
    bool ShowInfoFrmTmpTable(const QString& dIndex, int key);
    // The tblDevice DIndex in the database way, the window's PanelDIndex in the device way.
    // The key shown in lblKeyValueInKey (its number on the page), 0 when none.
    int ShownKeyNo() const;
    // The text as a message captioned with the window's caption, "%" replaced by the placeholder when given.
    void Warn(QString text, const QString& placeholder = QString());
    QString DialogDIndex(bool tell) const;
};
