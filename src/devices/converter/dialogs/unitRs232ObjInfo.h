#pragma once
// The serial string dialog of the area-24 converters ("frmRs232ObjInfo"): the strings one command of a
// bus-to-serial table sends (page 0 the bus-to-RS232 table, page 1 the bus-to-RS485 one), each with its delay,
// display style, string and, for a text, end characters, for the strings the window has read. Each edit marks its
// row; the two apply-to-all boxes copy a delay or a string into every row. The save writes the marked rows in
// order, each under its own string number, and stops at the first that is refused or cannot be sent; each row
// the converter took goes into the window's command tables and loses its mark.

#include "devices/converter/dialogs/unitRs232ObjInfoEntry.h"
#include "ui/forms/zanDialogFrame.h"

class QAction;
class QCheckBox;
class QComboBox;
class TCellCombo;
struct TRs232Obj;

class TfrmRs232ObjInfo final : public TZanDialogFrame, public IRs232ObjInfoEntry {
    Q_OBJECT
public:
    explicit TfrmRs232ObjInfo(QWidget* owner);

    // Refused (the dialog is not shown) for a converter without that table, a command outside it, or when the
    // window has read none of the command's strings yet.
    bool ReceiveValueFrmSrcForm(quint8 subNetID, quint8 deviceID, int commandNo, const QString& model,
                                quint8 page) override;

    QLabel* lblCmdID;
    QLabel* lblCmdIDValue;
    TZanStringGrid* strgrdCMD;
    QComboBox* cboTime;
    QComboBox* cbokind;
    QLineEdit* editStr;
    QComboBox* cboEndStr;
    QCheckBox* chkSynModifyTime;
    QCheckBox* chbSynModifyInfo;
    QAction* pomnuitem;                // adds an Enter to the string (F1)

    quint8 CurPage = 0;
    int CurCommandNo = 0;
    int MaxValue = 0;                  // the string's data bytes N

    // Handlers.
    void cboTimeChange();
    void cbokindChange();
    void editStrChange();
    void editStrExit();
    void pomnuitemClick();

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
    void SetUpGrid();
    void FillLists();
    void HideOwnEditors();
    // Kind, string and end-character editors by the delay and style chosen: a delay of index 0 switches the
    // string off.
    void ShowStringEditors(int row);
    TRs232Obj* StoredObject(int row) const;
    void EnableSave();

    TCellCombo* time_ = nullptr;   // the lists over their cells, each owned by its list
    TCellCombo* kind_ = nullptr;
    TCellCombo* end_ = nullptr;
    quint8 subNetID_ = 0;
    quint8 deviceID_ = 0;
    bool saving_ = false;
};

// Registers frmRs232ObjInfo.
void RegisterRs232ObjInfoDialog();
