#pragma once
// TfrmAddObjectInTS ("frmAddObjectInTS"): adds a number of empty outside targets to a scene, within the scene's
// 100; the control-target editor fills them in later.

#include "ui/forms/zanForm.h"

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

class TfrmAddObjectInTS final : public TZanFormOf<QDialog> {
    Q_OBJECT
public:
    explicit TfrmAddObjectInTS(QWidget* owner = nullptr);

    void ReceiveValueFrmSrcForm(int roomID, const QString& roomName, int queID);
    // Whether targets were added (the scene window then shows the scene again).
    bool HasChangedTargets() const { return added_; }

    void bitbtnAddClick();

    QLabel* lblCurRoomID;
    QLabel* lblCurRoomIDValue;
    QLabel* lblCurRoomRemark;
    QLabel* lblCurRoomRemarkValue;
    QLabel* lblCurQue;
    QLabel* lblCurQueValue;
    QLabel* lblTotal;
    QLabel* lblTotalValue;
    QLabel* lblUsedCount;
    QLabel* lblUsedCountValue;
    QLabel* lblLeftCount;
    QLabel* lblLeftCountValue;
    QLabel* lblObjectCount;
    QLineEdit* editObjectCount;
    QPushButton* bitbtnAdd;
    QPushButton* bitbtnClose;

protected:
    void SetFormCaptions() override;

private:
    void ShowCounts();

    int roomID_ = 0;
    int queID_ = 0;
    int used_ = 0;
    bool added_ = false;
};
