#pragma once
// The EIB table dialog ("frmEditEIB"): the rows the EIB converter window's grid shows, copied, edited in editors
// laid over the chosen row (group address, target, kind, parameters, level and run time, valid flag or
// direction), each edit marking its row; the apply-to-all boxes copy a value into every row. The save writes the
// marked rows in grid order (ModifyEIB, context 1504) and stops at the first that is refused or not valid; each
// row the converter took goes into EIBTable and the window's grid and loses its mark.

#include "devices/converter/dialogs/unitEditEIBEntry.h"
#include "ui/forms/zanDialogFrame.h"
#include "ui/deviceviews/zanTargetPanels.h"

#include <array>

class QCheckBox;
class QComboBox;
class QFrame;
class QLineEdit;
class QScrollBar;
class QSpinBox;

class TfrmEditEIB final : public TZanDialogFrame, public IEditEIBEntry {
    Q_OBJECT
public:
    explicit TfrmEditEIB(QWidget* owner);

    bool ReceiveValueFrmSrcForm(quint8 subNetID, quint8 deviceID, quint16 deviceType, const QString& model,
                                TZanStringGrid* grid) override;

    TZanStringGrid* strgrdEIB;
    QLineEdit* editMainGroupAddr;
    QLineEdit* editMidGroupAddr;
    QLineEdit* editSubGroupAddr;
    QLineEdit* editSubNetID;
    QLineEdit* editDeviceID;
    QComboBox* cboKind;
    QLineEdit* editFirstPara;
    QLineEdit* editSecondPara;
    QFrame* panBright;
    QLineEdit* editBright;
    QScrollBar* scrbarBright;
    QFrame* panRunTime;
    QSpinBox* spineditMinute;
    QLabel* lblColon;
    QSpinBox* spineditSecond;
    QComboBox* cboIsValid;
    QCheckBox* chkSynMainGroup;
    QCheckBox* chkSynMidGroup;
    QCheckBox* chkSynSubGroup;
    QCheckBox* chkSynSubNetID;
    QCheckBox* chkSynDeviceID;
    QCheckBox* chkSynKind;
    QCheckBox* chkSynValid;

    quint16 CurDeviceType = 0;
    bool IsModel1000() const;
    // The column of the valid flag (model 1000) or of the direction.
    int ValidCol() const;

    // Handlers.
    void editAddressChange(int editor);
    void editAddressExit(int editor);
    void cboKindChange();
    void cboKindExit();
    void editFirstParaChange();
    void editSecondParaChange();
    void editParaExit(QLineEdit* edit, int col);
    void editBrightChange();
    void scrbarBrightChange();
    // Left by the user, the level is written with its label and the row marked even when it did not move; a
    // commit (another row chosen, the save, closing) marks it only when it differs.
    void scrbarBrightExit(bool leftByUser);
    void spineditMinuteExit();
    void cboIsValidChange();
    void cboIsValidExit();

    // Refused while the save waits for the converter (the wait lets events run).
    void done(int result) override;

protected:
    void SetFormCaptions() override;
    bool PlacesEditorOn(int row) const override;
    void OwnEditorChosen(int row) override;
    void CommitCellEdits() override;
    bool SaveToDevice() override;
    bool SaveToDatabase() override { return false; }
    void RefreshEditor() override { }

private:
    struct TAddressEditor {
        QLineEdit* Edit;
        int Col;
        int Low;
        int High;
        QCheckBox* Sync;
    };

    void CreateEditors();
    void InitEditors();
    void CopyGrid(const TZanStringGrid* from);
    void HideOwnEditors();
    // Every editor over its column of the row (hidden ones too, so that each shows in place).
    void LayEditorsOver(int row);
    // The kind list of the row's table number: the string conversion only for table numbers 1..20.
    void OfferKindsFor(int row);
    int KindOfRow(int row) const;
    // The parameter editors of the current row's kind, shown with its cells' values.
    void ShowKindEditors();
    void EnableSave();
    // The rows an apply-to-all box covers: every data row when ticked, else the current row.
    QList<int> RowsOf(const QCheckBox* sync) const;
    void CopyRowToWindow(int row);

    TLevelPanel level_{};
    TRunTimePanel runTime_{};
    std::array<TAddressEditor, 5> addressEditors_{};
    TZanStringGrid* windowGrid_ = nullptr;
    quint8 subNetID_ = 0;
    quint8 deviceID_ = 0;
    bool saving_ = false;
    bool placing_ = false;
};

// Registers frmEditEIB.
void RegisterEditEIBDialog();
