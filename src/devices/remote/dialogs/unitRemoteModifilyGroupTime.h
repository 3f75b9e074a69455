#pragma once
// TfrmModifilyRemoteGroupTime ("frmModifilyRemoteGroupTime"): the times (0..120) of the 20 key groups of an IR
// device, edited in place over the time column. A save writes each changed group (0xD96C, group from 0) and its
// tmpRemoteGroupTime row once the device took it; the key-group editor shows the table again when it closes.

#include "devices/remote/dialogs/zanRemoteNumberCells.h"
#include "ui/forms/zanDialogFrame.h"

class TfrmModifilyRemoteGroupTime final : public TZanDialogFrame {
    Q_OBJECT
public:
    explicit TfrmModifilyRemoteGroupTime(QWidget* owner = nullptr);

    // The device and the groups as the editor's group grid shows them.
    void ReceiveValueFrmSrcForm(quint8 subNetID, quint8 deviceID);

    QLineEdit* editTime;
    QPushButton* btnModifily;
    QPushButton* btnExit;

protected:
    void SetFormCaptions() override;
    // Only a group that was read takes a time.
    bool PlacesEditorOn(int row) const override;
    void ValueEditorChange() override;
    void ValueEditorExit() override;
    bool SaveToDevice() override;
    bool SaveToDatabase() override { return false; }
    void RefreshEditor() override { }
};

void RegisterModifilyRemoteGroupTimeDialog();
