#pragma once
// TfrmModifyIconOfCurObject ("frmModifyIconOfCurObject"): another icon of the library for one object of the
// open room. Any icon may be chosen, so the object may change its kind; the designer reopens the room after it.

#include "touchscreen/design/zanDesignerWindowEntries.h"
#include "ui/forms/zanForm.h"

#include <QDialog>

class QLabel;
class QListWidget;
class QListWidgetItem;
class QPushButton;

class TfrmModifyIconOfCurObject final : public TZanFormOf<QDialog>, public IModifyObjectIconEntry {
    Q_OBJECT
public:
    explicit TfrmModifyIconOfCurObject(QWidget* owner = nullptr);

    void ReceiveValueFrmSrcForm(int roomID, const QString& roomName, int iconID, int lampID) override;
    void lsvSelectItem(QListWidgetItem* item);
    void bitbtnApplyClick();

    QLabel* lblRoomID;
    QLabel* lblRoomIDValue;
    QLabel* lblRoomName;
    QLabel* lblRoomNameValue;
    QLabel* lblObjectID;
    QLabel* lblObjectIDValue;
    QListWidget* lsv;
    QLabel* imgSel;
    QLabel* lblID;
    QLabel* stxtID;
    QLabel* lblIconType;
    QLabel* stxtIconType;
    QPushButton* bitbtnApply;
    QPushButton* bitbtnClose;

protected:
    void SetFormCaptions() override;

private:
    // One item per icon of the library, its picture at 60 x 60.
    void ShowIcons();

    int roomID_ = 0;
    int lampID_ = 0;
};
