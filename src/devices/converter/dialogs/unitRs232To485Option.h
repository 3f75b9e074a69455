#pragma once
// The trigger option dialog of the area-24 converter window ("frmRs232To485Option"): the bus triggers of the
// commands one bus-to-serial page of the window shows (page 0 bus-to-RS232, page 1 bus-to-RS485), one row each, edited in editors laid over the chosen row: the kind (0 or 88, the universal switch) and, for kind
// 88, the switch number (1..255) and its state. The apply-to-all boxes copy a value into every row. The save
// writes the marked rows in order (ModifyRs232To485Option) and stops at the first that is refused or not valid;
// each trigger the converter took goes into the window's command table and loses its mark.

#include "devices/converter/dialogs/unitRs232To485OptionEntry.h"
#include "ui/forms/zanDialogFrame.h"

#include <optional>

class QCheckBox;
class QComboBox;

class TfrmRs232To485Option final : public TZanDialogFrame, public IRs232To485OptionEntry {
    Q_OBJECT
public:
    explicit TfrmRs232To485Option(QWidget* owner);

    // False (the dialog is not shown) when the page shows no command read.
    bool ReceiveValueFrmSrcForm(quint8 subNetID, quint8 deviceID, int commandNo, const QString& model,
                                quint8 page) override;

    TZanStringGrid* strGrd;
    QComboBox* cboKind;
    QLineEdit* editParm1;
    QLineEdit* editParm2;   // never shown: the kind list puts its "1" into the parameter 2 cells
    QComboBox* cboOnOff;
    QCheckBox* chbSynMdifyKind;
    QCheckBox* chbSynModifyParm1;
    QCheckBox* chbSynModifyParm2;

    // Handlers.
    void cboKindChange();
    void cboKindExit();
    void editParmChange(QLineEdit* edit);
    void editParm1Exit();
    void cboOnOffChange();
    void cboOnOffExit();

    // Refused while the save waits for the converter (the wait lets events run).
    void done(int result) override;

protected:
    void SetFormCaptions() override;
    bool PlacesEditorOn(int row) const override;
    void OwnEditorChosen(int row) override;
    void CommitCellEdits() override;
    bool SaveToDevice() override;
    bool SaveToDatabase() override { return false; }
    // The window's page shows its grid again from the command table when the dialog has closed.
    void RefreshEditor() override { }

private:
    void HideOwnEditors();
    int KindOfRow(int row) const;
    // The parameter editors of a kind over the current row, with its cells' values.
    void ShowParamEditors(int kind);
    // The rows an apply-to-all box covers: every data row when ticked, else the current row.
    QList<int> RowsOf(const QCheckBox* sync) const;
    // Parameter 2 of a row to send: a state's ID, or a number 0..255; nothing (with a message) for another text.
    std::optional<quint8> SecondParameterOfRow(int row) const;

    quint8 subNetID_ = 0;
    quint8 deviceID_ = 0;
    quint8 page_ = 0;
    bool saving_ = false;
};

// Registers frmRs232To485Option.
void RegisterRs232To485OptionDialog();
