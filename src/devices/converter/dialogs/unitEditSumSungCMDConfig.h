#pragma once
// The command configuration dialog of the area-24 converters ("frmEditSumSungCMDConfig"): the commands of one
// table the converter window has read, edited in editors laid over the chosen row and written to the converter.
// The Samsung converter (1005) edits a command's attribute, three command bytes and key mode; the C-BUS types
// a command's valid flag, display style, string and, on 1009, 1013 and 1016, its end characters. Each edit marks
// its row; the three apply-to-all boxes copy a value into every row. The save writes the marked rows in order and
// stops at the first that is refused or cannot be sent; each row the converter took goes into the command
// tables and loses its mark, and the window shows its grid again from the tables.

#include "devices/converter/dialogs/unitConverterCommandDialogEntry.h"
#include "ui/forms/zanDialogFrame.h"

class QAction;
class QCheckBox;
class QComboBox;
class QLineEdit;
class TCellCombo;
struct TCBUS;

class TfrmEditSumSungCMDConfig final : public TZanDialogFrame, public IConverterCommandDialogEntry {
    Q_OBJECT
public:
    explicit TfrmEditSumSungCMDConfig(QWidget* owner);

    // Refused (the dialog is not shown) for a type or table kind without such commands, or when the window has
    // read none of them yet.
    bool ReceiveValueFrmSrcForm(quint8 subNetID, quint8 deviceID, const QString& model, quint16 deviceType,
                                quint8 tableKind) override;

    TZanStringGrid* strgrdCMD;
    QComboBox* cboAttribute;
    QLineEdit* editCMD1;
    QLineEdit* editCMD2;
    QLineEdit* editCMD3;
    QComboBox* cboMode;
    QComboBox* cboHead;
    QComboBox* CboKind;
    QLineEdit* editStr;
    QComboBox* cboEndStr;
    QCheckBox* chkSynModifyAttibute;   // the attribute (1005), the valid flag (C-BUS)
    QCheckBox* chkSynModifyCMD1;       // command byte 1 (1005), the string (C-BUS)
    QCheckBox* chkSynModifyMode;       // the key mode (1005), the display style (C-BUS)
    QAction* pomnuitem;                // adds an Enter to the string (F1)

    quint16 CurDeviceType = 0;
    quint8 CurTable = 1;
    int MaxValue = 0;                  // the string's data bytes N

    // Handlers.
    void editCMD1Change();
    // Command byte 1..3 left: a valid value that differs goes into its column and marks the row.
    void editCommandByteExit(int byte);
    void editStrChange();
    void editStrExit();
    void cboHeadChange();
    void CboKindChange();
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
    bool IsSamsung() const;
    bool HasKind() const;
    bool HasEndCharacters() const;
    int StringCol() const;
    void SetUpGrid();
    void FillLists();
    void ShowRowsOfTable();
    void HideOwnEditors();
    void ShowStringEditors(int row);
    void EnterPressed(QLineEdit* edit);
    // The row's command in the table kind's table; null for the 1005.
    TCBUS* StoredCommand(int row) const;
    void SetAllRows(int col, const QString& text);
    void EnableSave();
    // A list's change: with its apply-to-all box the text goes to every row; the row whose cell took it is marked.
    void ListChanged(QComboBox* list, int col, const QCheckBox* sync);
    bool SaveSamsungRow(int row);
    bool SaveCBusRow(int row);

    // The lists over their cells, each owned by its list.
    TCellCombo* attribute_ = nullptr;
    TCellCombo* mode_ = nullptr;
    TCellCombo* valid_ = nullptr;
    TCellCombo* kind_ = nullptr;
    TCellCombo* end_ = nullptr;
    quint8 subNetID_ = 0;
    quint8 deviceID_ = 0;
    bool saving_ = false;
};

// Registers frmEditSumSungCMDConfig.
void RegisterEditSumSungCMDConfigDialog();
