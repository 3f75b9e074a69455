#pragma once
// TfrmEditRoomName ("frmEditRoomName"): a new name for the room, which is its picture's name without the
// extension. The picture file is renamed with the row; the designer refills its room list afterwards.

#include "touchscreen/design/zanDesignerWindowEntries.h"
#include "ui/forms/zanForm.h"

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

class TfrmEditRoomName final : public TZanFormOf<QDialog>, public IRoomWindowEntry {
    Q_OBJECT
public:
    explicit TfrmEditRoomName(QWidget* owner = nullptr);

    void ReceiveValueFrmSrcForm(int roomID, const QString& roomName) override;
    // Typing: a name longer than the picture's base name may be is cut back with a message.
    void editRoomNameChange();
    void bitbtnSaveClick();

    QLabel* lblCurRoomID;
    QLabel* lblCurRoomIDValue;
    QLabel* lblCurRoomName;
    QLabel* lblCurRoomNameValue;
    QLabel* lblNewRoomName;
    QLineEdit* editRoomName;
    QPushButton* bitbtnSave;
    QPushButton* bitbtnClose;

protected:
    void SetFormCaptions() override;

private:
    int roomID_ = 0;
};

