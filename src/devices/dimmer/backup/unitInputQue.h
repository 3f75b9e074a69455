#pragma once
// A range of scene numbers ticked at once in the scene choice of a backup (TfrmSelectBackupCondition, which
// opens it from its pop-up menu): the first and last scene, each 0..the zone's highest scene or "N/A".

#include "ui/forms/zanForm.h"

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

class TfrmInputQue : public TZanFormOf<QDialog> {
    Q_OBJECT
public:
    explicit TfrmInputQue(QWidget* owner = nullptr);

    void ReceiveValueFrmSrcForm(const QString& bkdIndex, int highestScene);

    // Checks an edit's text after a change: a text that is no number of the range (and not "N/A") becomes "0".
    void CheckEdit(QLineEdit* edit);
    // Ticks the range in the scene choice and closes; an end before the start is refused with 00003; a text
    // that is empty or no number does nothing.
    void bitbtnOKClick();

    QLabel* lblFrmQue;
    QLineEdit* editFrmQue;
    QLabel* lblToQue;
    QLineEdit* editToQue;
    QPushButton* bitbtnOK;
    QPushButton* bitbtnClose;

protected:
    void SetFormCaptions() override;

private:
    QString bkdIndex_;
    int highestScene_ = 0;
};
