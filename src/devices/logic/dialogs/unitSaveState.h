#pragma once
// TFrmSaveState ("FrmSaveState", 1104): the objects the graphical logic-table editor read into tmpObjState, one
// row each in the order of their numbers, with their state, second state (kinds 12 and 16) and whether the
// controller keeps the state through a power cut. Drop-down lists over the chosen row edit them; Save writes the
// changed rows, each to its own object number. Closing empties tmpObjState.

#include "devices/logic/pages/unitLogicDrawingDialogEntries.h"
#include "ui/forms/zanForm.h"

#include <QDialog>
#include <QStringList>
#include <optional>
#include <vector>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class TCellCombo;
class TGauge;
class TZanStringGrid;

class TFrmSaveState : public TZanFormOf<QDialog>, public ISaveStateEntry {
    Q_OBJECT
public:
    // Grid columns.
    static constexpr int IDCol = 1, StateCol = 6, SecondStateCol = 7, SaveCol = 8;

    explicit TFrmSaveState(QWidget* owner = nullptr);

    void ReceiveValueFrmSrcForm(quint8 subNetID, quint8 deviceID, quint16 objectCount) override;
    void ShowObjectStates();
    void strObjSelectCell(int row);
    // The save setting chosen: into every row while chbSave is ticked, else into the chosen row.
    void cboSaveChange();
    // Writes the changed rows; true when the device took every one.
    bool btnSaveClick();
    bool IsRowChanged(int row) const;

    QLabel* lblObjCount;
    QLabel* lblObjCountValue;
    QLabel* lblCurObjIndex;
    QLabel* lblCurObjIndexValue;
    QCheckBox* chbSave;
    QGroupBox* gbObjInfo;
    TZanStringGrid* strObj;
    QComboBox* cboOnOff;
    QComboBox* cboState;
    QComboBox* cboSave;
    TGauge* mygra;
    QPushButton* btnSave;
    QPushButton* btnExit;

    void done(int result) override;

protected:
    void SetFormCaptions() override;

private:
    // A lookup's texts in ID order with their IDs.
    struct TNotes {
        QStringList Texts;
        std::vector<int> IDs;
        std::optional<int> IDOf(const QString& text) const;
    };
    static TNotes ReadNotes(const char* table);
    void SizeColumns();
    void MarkRow(int row);
    void CommitLists();
    int LastRow() const;
    // The codes of a changed row; nothing (after the message) when a text is in none of the lists.
    struct TRowCodes {
        quint8 State = 0, SecondState = 0, Save = 0;
    };
    std::optional<TRowCodes> CodesOf(int row);

    quint8 subNetID_ = 0;
    quint8 deviceID_ = 0;
    std::vector<quint8> changed_;   // row r at r - 1
    std::vector<int> types_;        // the stored kind of row r at r - 1
    std::vector<int> ids_;          // the object number of row r at r - 1
    TNotes warnStates_;
    TNotes saveInfos_;
    TCellCombo* onOff_ = nullptr;
    TCellCombo* state_ = nullptr;
    TCellCombo* save_ = nullptr;
};

void RegisterSaveStateDialog();
