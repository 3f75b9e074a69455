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

#include "comm/frames/zanKeyTargetRecord.h"
#include "devices/panel/pages/unitPanelPage.h"
#include "familylinks/zanTargetEditorLinks.h"

#include <optional>
#include <utility>
#include <vector>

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

// The copy of a key's targets (lives while the window is open; SourceKey 0: nothing copied).
struct TKeyFunClip {
    quint8 SourceKey = 0;        // absolute number of the copied key
    quint8 SourceMode = 0;       // its KeyModeID
    quint8 FirstFunIndex = 0;    // the range of its copied targets
    quint8 LastFunIndex = 0;
    qint8 RemoteIndex = -1;      // the remote address chosen when copying (wireless receivers), -1 none
};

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
    // A wireless receiver: the keys of the page for the remote address chosen in cboRemoteAddr (busy meanwhile).
    void cboRemoteAddrClick();
    // The key list loaded again: by remote address on wireless receivers, else by the chosen panel.
    void ReloadKeyList();
    // ReloadKeyList, then the row chosen before chosen again (both ways).
    void ReloadKeyListKeepingRow();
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

    // ---- Dialog launchers (unitPanelKeyLaunchers.cpp) ---------------------------------------------------------
    // Each opens its dialog by window name with the page's way of data; a name with no registered dialog opens
    // nothing and shows "This window is not available.". The mutex buttons read the mutex first, the close delay
    // reads what its dialog shows by the panel's type (zanPanelCloseDelayPlan); a failed read opens nothing.
    void bitbtnEditKeyLockClick();
    void bitbtnEditCloseDelayClick();
    // After the dialog, a changed combined-keys pattern reloads the key list.
    void bitbtnEditAssembledClick();
    // Only for a page holding a key in mode 4 and one in mode 5 (else frmEditPanelKeyRelation/04606).
    void bitbtnEditRelationClick();
    void btnMutexClick();
    void btnMutexForWirelessClick();
    void btnRemoteClick();
    // The alarm clocks of the chosen key (a dialog of its own, not modal).
    void btnClockClick();
    void btnTestPanelClick();
    void popuSetStateClick();
    void popuAdjustSaveClick();
    // Door panels: their doorbell settings read into the doorbell sheet; other panels: the adjust-save dialog.
    void btnKeyLightingClick();
    bool PageHasCombinedKeyPair() const;

    // ---- Object range boxes (unitPanelKeyObjectRange.cpp) ------------------------------------------------------
    // Typing into either box: the number checked by the panel's type group and the key's mode (a refused number
    // becomes "1"); leaving a box: two-sided modes 9-11 of some types keep 1-49.
    void editFrmObjectChange(QLineEdit* box);
    void editFrmObjectExit(QLineEdit* box);
    void rbCloseClick();
    void rbOpenClick();

    // ---- Copy and paste of a key's targets (unitPanelKeyCopy.cpp) ----------------------------------------------
    void pomnuitemCopyKeyFunClick();
    // Writes the copied key's mode into the panel's mode list, sends every copied target held in tmpKeyFun to
    // the chosen key (the remote address chosen now as its last byte, 255 without one) and reads the key page
    // again. A key of the list without a mode read yet refuses the paste (frmPanel/03348).
    void pomnuitemPasteKeyFunClick();
    void pomnuitemRefreshConfigClick();
    TKeyFunClip KeyFunClip;
    quint8 PasteTargetKey = 0;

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
    QPushButton* btnKeyLighting;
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
    QMenu* pomnuCopyKey;
    QAction* pomnuitemCopyKeyFun;
    QAction* pomnuitemPasteKeyFun;
    QAction* pomnuitemRefreshConfig;
    QAction* popuSetState;
    QAction* popuAdjustSave;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    static constexpr int OpenSideOffset = 49;   // a two-sided key's open-side targets follow its 49 close-side ones

    void ConnectKeyList();
    void ConnectLaunchers();
    void ConnectObjectRange();
    // Enter in the range boxes and leaving them; true when the event was taken.
    bool HandleObjectBoxEvent(QObject* watched, QEvent* event);
    // rbClose/rbOpen: a mode-10 key of the close/open types locks (close) or frees (open) the boxes, then both
    // keep 1-49 and the range is read.
    void SetCloseOpenRange(bool enable);
    // The launchers' guards: a key chosen (IsKeySelected) and the modify right.
    bool MayOpenWritingDialog();
    std::optional<TPanelDeviceText> ChosenPanel() const;
    bool ReadMutexFirst(bool wireless);
    // The relation or mutex dialog on the page's keys.
    void RunPageKeysDialog(const char* formName);
    // The key's number on the panel (its page's offset added on paged panels and 285).
    int AbsoluteKeyNo(int keyOnPage) const;
    // The targets a copy takes by the key's mode; nothing after a message (mode 0, a refused range).
    std::optional<std::pair<int, int>> CopyRangeOfMode(quint8 mode);
    bool AskPaste();
    bool PasteKeyMode();
    // The copied key's tmpKeyFun rows in the copied range, as targets of PasteTargetKey.
    std::vector<TKeyTarget> CopiedTargets() const;
    // The remote index of the tmpKey rows the page shows (0 on wired panels).
    quint8 RemoteIndexOfRows() const;
    void SwitchWayOfData(TWayOfData way);
    // `ofRemote`: a wireless receiver's keys are loaded too (for PanelRemoteIndex).
    void LoadChosenPanel(const TPanelDeviceText& panel, bool ofRemote);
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
