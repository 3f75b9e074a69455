#pragma once
// TfrmAddChnsOfQue ("frmAddChnsOfQue"): the room's objects that are not targets of the scene yet; the ticked
// ones become own-room targets.

#include "touchscreen/scenes/zanSceneStore.h"
#include "ui/forms/zanForm.h"

#include <QDialog>
#include <QList>

class QLabel;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

class TfrmAddChnsOfQue final : public TZanFormOf<QDialog> {
    Q_OBJECT
public:
    explicit TfrmAddChnsOfQue(QWidget* owner = nullptr);

    void ReceiveValueFrmSrcForm(int roomID, const QString& roomName, int queID);
    bool HasChangedTargets() const { return added_; }

    void lsvChnsSelectItem(QTreeWidgetItem* item);
    void bitbtnSelAllClick();
    void bitbtnNotSelClick();
    void bitbtnOKClick();

    QLabel* lblCurQueID;
    QLabel* lblCurQueIDValue;
    QTreeWidget* lsvChns;
    QPushButton* bitbtnSelAll;
    QPushButton* bitbtnNotSel;
    QPushButton* bitbtnOK;
    QPushButton* bitbtnCancel;

protected:
    void SetFormCaptions() override;

private:
    void TickAll(bool ticked);

    int roomID_ = 0;
    int queID_ = 0;
    QList<TRoomObjectTarget> objects_;   // one per list item, in list order
    bool added_ = false;
};
