#pragma once
// TfrmEditPanelKeyMode ("frmEditPanelKeyMode"): the modes of the keys of one page of a panel (of one remote
// address of a wireless receiver), one list per key offering what the model supports (zanPanelKeyModeRules).
// The device way writes the modes to the panel (0xE00A; paged panels and type 285 the whole panel's modes, the
// other keys from tmpKey) and then into the working rows; the database way writes tblKey and tblKeyFun and sends
// nothing. A key whose current mode its list does not offer shows it by its number ("mode 7") and keeps it unless
// another is chosen. After a save, closing reloads frmPanel's key list with its row kept.

#include "devices/panel/pages/unitPanelDialogEntries.h"
#include "devices/panel/protocol/zanPanelKeyModeRules.h"
#include "ui/forms/zanDialogFrame.h"

#include <array>
#include <optional>
#include <vector>

class QCheckBox;
class QComboBox;
class QLabel;

class TfrmEditPanelKeyMode final : public TZanDialogFrame, public IEditPanelKeyModeEntry {
    Q_OBJECT
public:
    explicit TfrmEditPanelKeyMode(QWidget* owner = nullptr);

    // Keys are numbered on the page (1..keyCount); a count above the dialog's rows (MaxKeyModeRows, a page of the
    // largest paged panels) is refused with a message.
    bool ReceiveValueFrmSrcForm(quint8 wayOfData, const QString& model, quint8 subNetID, quint8 deviceID,
                                int keyCount, quint16 deviceType, const QString& dIndex, bool paginated,
                                quint8 page, quint8 remoteIndex) override;

    // The change handler of every mode list (index 0 is key 1).
    void cboKeyModeChange(int listIndex);

    QLabel* lblCountKey;
    QLabel* lblCountKeyValue;
    QLabel* lblCurPage;
    QLabel* lblCurPageValue;
    QLabel* lblCurRemodeAddr;
    QLabel* lblCurRemodeAddrValue;
    QCheckBox* chbSameMode;
    std::array<QLabel*, MaxKeyModeRows> panKey{};
    std::array<QComboBox*, MaxKeyModeRows> cboKeyMode{};

protected:
    void SetFormCaptions() override;
    bool SaveToDevice() override;
    bool SaveToDatabase() override;
    void RefreshEditor() override;

private:
    void FillKeyModeLists();
    void ShowKeyRowsByModel();
    void SelectCurrentModes();
    // Selects the mode in the key's list; a mode the list does not offer gets an item of its own, named by its
    // number, so that the key shows what it holds.
    void SelectMode(int key, quint8 mode);
    // KeyModeID of the panel's key in tmpKey (0 without a row).
    quint8 WorkingKeyMode(int key) const;
    // The mode chosen for page key `key` (1-based); the key's current mode while its list shows none.
    quint8 ChosenMode(int key) const;
    // What the save writes: paged panels and type 285 the whole panel (other keys from tmpKey), else the page.
    // Nothing when a mode is unread; `outsideKey` names a page key the panel keeps no mode for (nothing then).
    std::optional<std::vector<quint8>> BuildKeyModeArray(int* outsideKey = nullptr) const;
    // The panel's number of page key `key`.
    int AbsoluteKey(int key) const;
    bool IsWholeDeviceArray() const;
    bool CanSave() const;

    quint16 deviceType_ = 0;
    bool isWireless_ = false;
    bool has99KeyObject_ = false;
    bool paginated_ = false;
    quint8 page_ = 1;
    quint8 remoteIndex_ = 0;
    int keyCount_ = 0;
    QString dIndex_;           // tblDevice (database way)
    QString workingDIndex_;    // tmpDevice (device way)
    QString versionText_;      // type 79
    std::vector<int> listedKeys_;
    std::vector<quint8> currentModes_;   // page key k at k - 1
};

// Registers frmEditPanelKeyMode.
void RegisterEditPanelKeyModeDialog();
