#pragma once
// TfrmEditPanelKeyRelation ("frmEditPanelKeyRelation"): the related key of each combination-off key (mode 5) of
// one page of a wired panel, chosen among the page's combination-on keys (mode 4) or none. The save writes the
// modes and relations of all the panel's keys (0xE00A in its long form: N modes then N relations, N = 16 on
// paged panels, else the keys a page; modes from tmpKey, mode 15 as 8 where the panel numbers it so) and then the
// page's rows; closing after a save reloads frmPanel's key list on its row.

#include "devices/panel/dialogs/zanPanelPageKeysDialog.h"

#include <vector>

class QComboBox;
class TCellCombo;

class TfrmEditPanelKeyRelation final : public TPanelPageKeysDialog {
    Q_OBJECT
public:
    explicit TfrmEditPanelKeyRelation(QWidget* owner = nullptr);

    QComboBox* cboKey;

protected:
    void SetFormCaptions() override;
    bool PlacesEditorOn(int) const override { return false; }
    void OwnEditorChosen(int row) override;
    bool SaveToDevice() override;
    bool SaveToDatabase() override { return false; }
    void RefreshEditor() override;
    void FillPageRows() override;
    void HideCellEditor() override;

private:
    QString NoRelationText() const;
    // The key count of the block: 16 on paged panels, else the keys a page.
    int BlockKeyCount() const;

    TCellCombo* keyList_ = nullptr;
};

void RegisterEditPanelKeyRelationDialog();
