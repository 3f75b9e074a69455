#pragma once
// TfrmAdjSave ("frmAdjSave"): the adjust-save settings of the keys of the panel's current page (of a remote
// address on the wireless panel 59), one row a key with three lists floating over the chosen row: the state-save
// code, the enable flag (full-setting models) and the key's use (its state block byte). The blocks are read from
// the panel when the dialog opens and written back whole, adjust-save first (0xE136), then the state block
// (0xE132), with only the page's keys taken from the grid (zanPanelAdjustSaveBlock).
//
// Refused before anything is sent: a page whose bytes would lie beyond the blocks (on opening), a save without
// the modify right, a save after a failed read (the blocks would be zeros over the panel's other pages). Closing
// asks to save only after a change of a state-save or enable value; the use list alone does not count.

#include "devices/panel/pages/unitPanelDialogEntries.h"
#include "devices/panel/protocol/zanPanelAdjustSaveBlock.h"
#include "ui/forms/zanDialogFrame.h"

class QComboBox;
class QGroupBox;
class TCellCombo;

class TfrmAdjSave final : public TZanDialogFrame, public IAdjSaveEntry {
    Q_OBJECT
public:
    explicit TfrmAdjSave(QWidget* owner = nullptr);

    bool ReceiveValueFrmSrcForm(quint8 subNetID, quint8 deviceID, quint8 remoteIndex, quint8 page,
                                quint8 keysPerPage, quint16 deviceType, const QString& model,
                                const QString& dIndex) override;
    // The keys of the page as the blocks read from a panel of the type give them (the entry after its reads; the
    // gallery without a bus).
    void ShowBlocks(quint16 deviceType, quint8 page, int keysPerPage, const TAdjustSaveBlocks& blocks);

    QGroupBox* grpModify;
    TZanStringGrid* strgrd;
    QComboBox* cboSave;
    QComboBox* cboEnable;
    QComboBox* cboUse;
    QLabel* lblCurPage;
    QLabel* lblCurPageValue;

protected:
    void SetFormCaptions() override;
    bool PlacesEditorOn(int) const override { return false; }
    void OwnEditorChosen(int row) override;
    void CommitCellEdits() override;
    bool SaveToDevice() override;
    bool SaveToDatabase() override { return false; }
    void RefreshEditor() override { }
    QString CloseQuestion() const override;

private:
    void ShapeGridForModel();
    std::optional<TAdjustSaveBlocks> ReadBlocks(quint8 subNetID, quint8 deviceID, quint8 remoteIndex);
    void ShowKeys();
    bool IsRowEditable(int row) const;
    void HideLists();
    // The settings edited: a change of the state-save code or the enable flag is what closing asks about.
    void SettingChanged();
    QList<TAdjustSaveRow> RowsOfGrid() const;

    TCellCombo* save_ = nullptr;
    TCellCombo* enable_ = nullptr;
    TCellCombo* use_ = nullptr;
    quint16 deviceType_ = 0;
    quint8 page_ = 1;
    int keysPerPage_ = 0;
    bool isRead_ = false;
    TAdjustSaveBlocks blocks_;   // as read, then as last written
};

void RegisterAdjSaveDialog();
