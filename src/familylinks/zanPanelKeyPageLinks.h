#pragma once
// frmPanel's key page (and frmDMX's channel page, which the key remark and threshold dialogs treat alike) as the
// panel family's key dialogs read and refresh it, found by window name in the form registry (FindFormAs): the key
// list of the page shown, the current key, the page and remote address the keys belong to. Below it, what others
// write into frmPanel's key-function grid (the remark reply, the dimmer family's decoders) and what the panel
// test window reads of its device. While the editor is closed nothing is read, written or refreshed.

#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <vector>

// One row of the key grid strgrdKeyInKey: column 1 the key's number on the page (with the type's key text behind
// a "-" on some panels), column 2 its remark, column 3 the note of its key mode (frmDMX: the channel's threshold),
// column 4 its close delay ("m:s" or "N/A"; empty where the grid has no such column).
struct TPanelKeyRow {
    QString Key;
    QString Remark;
    QString ModeNote;
    QString CloseDelay;
};

// The key grid's columns of those fields (frmDMX: the channel in the key's column, its threshold in the mode's).
inline constexpr int KeyGridKeyCol = 1;
inline constexpr int KeyGridRemarkCol = 2;
inline constexpr int KeyGridModeCol = 3;
inline constexpr int KeyGridThresholdCol = KeyGridModeCol;
inline constexpr int KeyGridDelayCol = 4;

class IPanelKeyPageLink {
public:
    virtual ~IPanelKeyPageLink() = default;
    // Rows 1 to RowCount-1 of the key grid.
    virtual std::vector<TPanelKeyRow> KeyRows() const = 0;
    // lblKeyValueInKey: the key chosen on the page.
    virtual QString ShownKeyText() const = 0;
    // StrgrdOnSelectCell: re-selects row `row` of the key grid (7) or of the key-function grid (8) and reloads
    // what depends on it.
    virtual void SelectKeyPageRow(int grid, int row) = 0;
    // The key list loaded again as its refresh loads it (by remote address on wireless receivers), then the row
    // that was chosen chosen again (what depends on it reloaded): a dialog saved what the list shows.
    virtual void ReloadKeyListKeepingRow() = 0;
    // The titles of the key-function grid's parameter columns.
    virtual void SetKeyFunParamTitles() = 0;
    // The page shown (from 1), the keys a page holds, and what is added to a key's number on the page to give
    // the key as the panel numbers it (0 on panels without pages).
    virtual quint8 KeyPage() const = 0;
    virtual quint8 KeysPerPage() const = 0;
    virtual int PageKeyOffset() const = 0;
    // The remote-address index (from 0) whose keys a wireless receiver's page shows; 0 on other panels.
    virtual bool IsWirelessKeyPage() const = 0;
    virtual quint8 KeyPageRemoteIndex() const = 0;
    // Column `col` of rows 1.. takes the texts (rows beyond the grid are left out).
    virtual void SetKeyColumn(int col, const QStringList& texts) = 0;
};

// frmPanel: the target device of a key function, in column 3 of row `row` of strgrdKeyFunInKey (the remark reply
// of context 177).
class IPanelKeyFunTargetLink {
public:
    virtual ~IPanelKeyFunTargetLink() = default;
    virtual void ShowKeyFunTargetDevice(int row, const QString& text) = 0;
};

// frmPanel: the key-function grid strgrdKeyFunInKey, in the row of the key whose target the panel is reading:
// column 4 the target's zone ("zone-remark"), column 5 its scene or sequence ("number-remark"). The dimmer
// family's decoders write it when a key's target is one of their modules.
class IPanelKeyFunObjectLink {
public:
    virtual ~IPanelKeyFunObjectLink() = default;
    virtual void ShowKeyFunObjectText(int col, const QString& text) = 0;
};

// frmPanel: the device chosen in its device combo cboDeviceInDevice and the text of its remark edit
// editDeviceRemark, which the panel test window shows for the panel it tests.
class IPanelChosenDeviceLink {
public:
    virtual ~IPanelChosenDeviceLink() = default;
    virtual QString ChosenDeviceText() const = 0;
    virtual QString DeviceRemarkText() const = 0;
};

inline const QString PanelKeyPageFormName = QStringLiteral("frmPanel");
inline const QString DMXKeyPageFormName = QStringLiteral("frmDMX");
