#pragma once
// TfrmEditPanelKeyMutex ("frmEditPanelKeyMutex"): the mutex flags of the keys of one page of a wired panel, from
// tmpKey after the key page read them. A key whose mode has a flag (4, 5, 7, 11) shows it; mode 7 can be changed
// on every model, 4, 5 and 11 on the models that know them; other keys show "N/A" and are written as 0. The save
// writes the flags of all the panel's keys (0xE322, the page's over the stored ones) and then the page's rows.

#include "devices/panel/dialogs/zanPanelPageKeysDialog.h"
#include "devices/panel/protocol/zanPanelKeyMutexBlocks.h"

#include <vector>

class QComboBox;
class TCellCombo;

class TfrmEditPanelKeyMutex final : public TPanelPageKeysDialog {
    Q_OBJECT
public:
    explicit TfrmEditPanelKeyMutex(QWidget* owner = nullptr);

    // Whether the flag of a key in `mode` can be changed on the model.
    static bool IsMutexEditable(quint8 mode, quint16 deviceType);
    static bool HasMutexFlag(quint8 mode);

    QComboBox* cboYesNo;

protected:
    void SetFormCaptions() override;
    bool PlacesEditorOn(int) const override { return false; }
    void OwnEditorChosen(int row) override;
    bool SaveToDevice() override;
    bool SaveToDatabase() override { return false; }
    void RefreshEditor() override { }
    void FillPageRows() override;
    void HideCellEditor() override;

private:
    struct TMutexRow {
        int KeyIndex = 0;
        quint8 Mode = 0;
    };
    void cboYesNoChange();
    // The flag a row sends: its shown name for keys with a flag, else 0.
    quint8 FlagOfRow(int row) const;

    TCellCombo* yesNo_ = nullptr;
    std::vector<TMutexRow> rows_;
};

void RegisterEditPanelKeyMutexDialog();
