#pragma once
// TfrmEditRoomListNO ("frmEditRoomListNO"): a new number for one entry of the room list read from a touch screen.
// The number is digits only, 0 to 2147483647; the download window puts it into its list.

#include "ui/forms/zanForm.h"

#include <QDialog>
#include <optional>

class QLabel;
class QLineEdit;
class QPushButton;

class TfrmEditRoomListNO final : public TZanFormOf<QDialog> {
    Q_OBJECT
public:
    explicit TfrmEditRoomListNO(QWidget* owner = nullptr);

    void ReceiveValueFrmSrcForm(const QString& oldNumber, const QString& oldName);
    // Typing: a text that is no number in range becomes "0" after the message.
    void editNewRoomNOChange();
    void bitbtnOKClick();
    // The number typed and confirmed with OK; nothing when the dialog was left otherwise.
    std::optional<QString> NewRoomNO() const { return newNumber_; }

    QLabel* lblOldRoomNO;
    QLabel* lblOldRoomNOValue;
    QLabel* lblOldRoomNameCaption;
    QLabel* lblOldRoomName;
    QLabel* lblNewRoomNO;
    QLineEdit* editNewRoomNO;
    QPushButton* bitbtnOK;
    QPushButton* bitbtnCancel;

protected:
    void SetFormCaptions() override;

private:
    std::optional<QString> newNumber_;
};

// A room-list number as the screen takes it: one or more ASCII digits, at most 2147483647. With `show`, a text
// that is not one gets the number or range message.
bool IsRoomListNumber(const QString& text, bool show);
