#pragma once
// TfrmSetState ("frmSetState"): the state (a defValid1 row) of each key of the panel's current page. The whole
// state block is read from the panel (0xE130) and written back (0xE132) with only the page's bytes taken from
// the grid, so that the other pages keep what the panel holds. A page whose bytes would lie beyond the block is
// refused when the dialog opens, and a save after a failed read is refused: the block would be zeros.

#include "devices/panel/pages/unitPanelDialogEntries.h"
#include "ui/forms/zanDialogFrame.h"

#include <QByteArray>

class QComboBox;
class QGroupBox;
class TCellCombo;

class TfrmSetState final : public TZanDialogFrame, public ISetStateEntry {
    Q_OBJECT
public:
    explicit TfrmSetState(QWidget* owner = nullptr);

    bool ReceiveValueFrmSrcForm(quint8 subNetID, quint8 deviceID, quint8 reserved, quint8 page,
                                quint8 keysPerPage, quint16 deviceType, const QString& model,
                                const QString& dIndex) override;

    QGroupBox* grpModify;
    TZanStringGrid* strgrd;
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
    QString CloseQuestionCaption() const override;

private:
    void ShowStates();
    // The edited rows' names; a null text for a row not edited (sent as read).
    QStringList StateNames() const;

    TCellCombo* use_ = nullptr;
    quint8 page_ = 1;
    int keysPerPage_ = 0;
    bool isRead_ = false;
    QByteArray block_;   // as read, then as last written
};

void RegisterSetStateDialog();
