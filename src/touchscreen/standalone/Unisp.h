#pragma once
// TfrmSp ("frmSp"): the UV switch numbers of the functions of a stand-alone designer's DVD, PA or TV icon (36
// functions for DVD and PA, 26 for TV), kept as the icon's UV switch list, beside the picture of the remote that
// shows which button each function is ("DVD.jpg" for DVD and PA, "TV.jpg" for TV, shipped with the program).
// Opened modally by the designer's "More..." button.

#include "ui/forms/zanForm.h"

#include <QDialog>

class QLabel;
class QPushButton;
class TZanStringGrid;

class TfrmSp final : public TZanFormOf<QDialog> {
    Q_OBJECT
public:
    explicit TfrmSp(QWidget* owner = nullptr);

    // The icon of room `room` with ID `id` (slot + 1) and tool `toolName`: one row per function of the tool, with
    // the stored names and numbers.
    void ReceiveValueFrmSrcForm(const QString& room, int id, const QString& toolName);
    void bibtnSaveClick();

    QLabel* lblCurRoomIDValue;
    QLabel* lblCurRoomRemarkValue;
    QLabel* Image1;
    TZanStringGrid* advSp;
    QPushButton* bibtnSave;
    QPushButton* bibtnExit;

private:
    void ShowRemotePicture(const QString& fileName);

    QString room_;
    int slot_ = -1;
};
