#pragma once
// TfrmEditRemoteGroupInfo ("frmEditRemoteGroupInfo"): the keys of one key group of an IR device, edited in place:
// the key numbers (1..127) or the group values (1..253), one at a time by the chosen mode. A save writes each
// changed row in grid order (0xD966) and its tmpRemoteEditGroup row once the device took it; a key that is
// already in a group, or a value this group already gives, is refused with its message and the row gets back
// what it had, ending the save. The key-group editor shows the table again when it closes.

#include "devices/remote/dialogs/zanRemoteNumberCells.h"
#include "ui/forms/zanDialogFrame.h"

#include <vector>

class QRadioButton;

class TfrmEditRemoteGroupInfo final : public TZanDialogFrame {
    Q_OBJECT
public:
    explicit TfrmEditRemoteGroupInfo(QWidget* owner = nullptr);
    ~TfrmEditRemoteGroupInfo() override;

    // The device, the group and its key count, the rows as the editor's key grid shows them.
    void ReceiveValueFrmSrcForm(quint8 subNetID, quint8 deviceID, quint8 group, int keyCount);

    bool IsKeyNumberMode() const;
    void ModeClick();

    QRadioButton* rabKeyIndex;
    QRadioButton* radGroupValue;
    QLineEdit* editKeyIndex;
    QLineEdit* editGroupMe;
    QPushButton* btnModifily;
    QPushButton* btnExit;

    void CommitCellEdits() override;

protected:
    void SetFormCaptions() override;
    bool PlacesEditorOn(int row) const override;
    void OwnEditorChosen(int row) override;
    bool SaveToDevice() override;
    bool SaveToDatabase() override { return false; }
    void RefreshEditor() override { }

private:
    void HideOwnEditors();
    bool SaveMarkedRows();
    void CommitEditor(QLineEdit* editor, int col, TNumberRange range);
    // The row's key and value may be written; else its cell gets back what it had and the conflict is said.
    bool IsFreeToWrite(int row, int key, int value);

    std::vector<QObject*> exitFilters_;
    quint8 group_ = 0;
    int ownRow_ = 0;
    std::vector<QString> openingKeys_;
    std::vector<QString> openingValues_;
};

void RegisterEditRemoteGroupInfoDialog();
