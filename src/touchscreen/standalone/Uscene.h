#pragma once
// TfrmScene ("frmScene"): the targets of one room scene of the stand-alone designer, i.e. of one scene icon. A
// count typed into the count box adds that many targets; Save replaces the scene's stored targets by the grid's,
// Delete drops the current target. Opened modally by the designer's "More..." button of a scene icon.

#include "touchscreen/standalone/zanStandaloneRows.h"
#include "ui/forms/zanForm.h"

#include <QDialog>

class QLabel;
class QPushButton;
class TStandaloneTargetGrid;

class TfrmScene final : public TZanFormOf<QDialog> {
    Q_OBJECT
public:
    explicit TfrmScene(QWidget* owner = nullptr);

    // The scene of room `room` (at place `roomPlace` of the room tree, from 0) whose icon has ID `id` (slot + 1),
    // named `sceneName`, at place `sceNo` among the room's scene icons: shows the room and fills the grid.
    void ReceiveValueFrmSrcForm(int roomPlace, const QString& room, int id, const QString& sceneName, int sceNo);
    void edtObjNumChange();
    void bibtnSaveRmClick();
    void bibtnDelRMClick();

    QLabel* lblCurRoomIDValue;
    QLabel* lblCurRoomRemarkValue;
    TStandaloneTargetGrid* grid;
    QPushButton* bibtnSaveRm;
    QPushButton* bibtnDelRM;
    QPushButton* bitbtnClose;

private:
    TSceneKey key_;
    QString sceneName_;
};
