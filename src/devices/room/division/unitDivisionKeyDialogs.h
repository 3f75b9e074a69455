#pragma once
// The key remark and key mode dialogs of the room-division window ("frmEditDivisionKeyRemark",
// "frmEditDivisionMode"): modal twins on the shared dialog frame that copy the keys page's key rows (the 16 keys
// of the chosen group), let the user change the remarks or the modes, write the changed keys to the device and
// the working tables, and give the edited column back to the keys page when they close after a save. A save
// that fails keeps the rows marked, so nothing typed is lost.

#include "ui/forms/zanDialogFrame.h"

#include <QStringList>
#include <memory>
#include <optional>

class QCheckBox;
class QComboBox;
class TCellCombo;

inline constexpr const char* EditDivisionKeyRemarkFormName = "frmEditDivisionKeyRemark";
inline constexpr const char* EditDivisionModeFormName = "frmEditDivisionMode";

// The keys page as the dialogs reach it: its key rows (rows 1..16 as columns 1..3) and the edited column back.
class IDivisionKeyRows {
public:
    virtual ~IDivisionKeyRows() = default;
    virtual QList<QStringList> KeyRows() const = 0;
    virtual void TakeKeyColumn(int column, const QStringList& cells) = 0;
};

// What the keys page hands a dialog: the device, the group (1 or 2) and, on type 200, the combination.
struct TDivisionKeyDialogEntry {
    QString Model;
    quint8 SubNetID = 0;
    quint8 DeviceID = 0;
    QString DIndex;
    quint8 Group = 1;
    quint16 DeviceType = 0;
    quint8 Combination = 0;
    int KeyRow = 1;
};

// The frame and entry the two dialogs share: the header with the group, the copy of the key rows.
class TDivisionKeyDialog : public TZanDialogFrame {
    Q_OBJECT
public:
    void ReceiveValueFrmSrcForm(const TDivisionKeyDialogEntry& entry, IDivisionKeyRows& keys);

    QLabel* lblCurGroup;
    QLabel* lblCurGroupValue;
    QPushButton* bitbtnSave;   // the frame's device save, under the dialogs' own name

protected:
    TDivisionKeyDialog(QWidget* owner, const char* formName, TDialogFrameOptions options, QList<int> copiedColumns);
    bool SaveToDatabase() override { return false; }
    // The key the device numbers for a row of the group; none outside the group's 16 rows.
    std::optional<quint8> KeyOfRow(int row) const;

    TDivisionKeyDialogEntry Entry;
    IDivisionKeyRows* Keys = nullptr;

private:
    QList<int> copiedColumns_;
};

class TfrmEditDivisionKeyRemark final : public TDivisionKeyDialog {
    Q_OBJECT
public:
    explicit TfrmEditDivisionKeyRemark(QWidget* owner);

    TZanStringGrid* const strgrdRemark;
    QLineEdit* const editRemark;

protected:
    void SetFormCaptions() override;
    // Each marked key's remark to the device, then its working-table row (quote marks removed on the group
    // model, which keeps the remark as it is sent).
    bool SaveToDevice() override;
    void RefreshEditor() override;
};

class TfrmEditDivisionMode final : public TDivisionKeyDialog {
    Q_OBJECT
public:
    explicit TfrmEditDivisionMode(QWidget* owner);
    ~TfrmEditDivisionMode() override;

    // A mode chosen in the row's list: with chkSyn every row that shows another mode takes it.
    void cboModeChange();

    TZanStringGrid* const strgrd;
    QComboBox* cboMode;
    QCheckBox* chkSyn;

protected:
    void SetFormCaptions() override;
    // Every key's mode goes in one request (the model's 32, or the group model's keys in key order) with the
    // marked rows changed; the working tables take them once the device did. A mode text the list does not know
    // is refused with a message.
    bool SaveToDevice() override;
    void RefreshEditor() override;
    void CommitCellEdits() override;
    void OwnEditorChosen(int row) override;
    bool PlacesEditorOn(int row) const override;

private:
    std::unique_ptr<TCellCombo> modeCell_;
};

// The dialogs' factories.
void RegisterDivisionKeyDialogs();
