#pragma once
// TfrmEditPanelKeyRelation ("frmEditPanelKeyRelation"): the related key of each combination-off key (mode 5) of
// one page of a wired panel, chosen among the page's combination-on keys (mode 4) or none. The save writes the
// modes and relations of all the panel's keys (0xE00A in its long form: N modes then N relations, N = 16 on
// paged panels, else the keys a page; modes from tmpKey, mode 15 as 8 where the panel numbers it so) and then the
// page's rows; closing after a save reloads frmPanel's key list on its row.

#include "devices/panel/pages/unitPanelDialogEntries.h"
#include "ui/zanDialogFrame.h"

#include <vector>

class QComboBox;
class QGroupBox;
class TCellCombo;

class TfrmEditPanelKeyRelation final : public TZanDialogFrame, public IEditPanelPageKeysEntry {
    Q_OBJECT
public:
    explicit TfrmEditPanelKeyRelation(QWidget* owner = nullptr);

    bool ReceiveValueFrmSrcForm(quint8 wayOfData, const QString& model, quint8 subNetID, quint8 deviceID,
                                const QString& dIndex, quint16 deviceType, quint8 keysPerPage, bool paginated,
                                quint8 page) override;

    QGroupBox* grpModify;
    TZanStringGrid* strgrd;
    QComboBox* cboKey;
    QLabel* lblCurPage;
    QLabel* lblCurPageValue;

protected:
    void SetFormCaptions() override;
    bool PlacesEditorOn(int) const override { return false; }
    void OwnEditorChosen(int row) override;
    bool SaveToDevice() override;
    bool SaveToDatabase() override { return false; }
    void RefreshEditor() override;

private:
    void FillKeys();
    QString NoRelationText() const;
    int FirstKeyOfPage() const;
    // The key count of the block: 16 on paged panels, else the keys a page.
    int BlockKeyCount() const;

    TCellCombo* keyList_ = nullptr;
    QString dIndex_;
    quint16 deviceType_ = 0;
    bool paginated_ = false;
    int keysPerPage_ = 0;
    int page_ = 1;
};

void RegisterEditPanelKeyRelationDialog();
