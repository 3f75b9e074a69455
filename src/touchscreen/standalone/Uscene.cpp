/*
 * Fills a dialog with the stored targets of one scene and writes changes back.
 * ReceiveValueFrmSrcForm has to run first: it loads the grid and sets key_, and both buttons do
 * nothing while the key's room name is empty. Added targets stay in the grid until Save stores the
 * whole grid under key_, whereas Delete changes the store at once and the grid after it.
 */
#include "touchscreen/standalone/Uscene.h"

#include "touchscreen/standalone/zanStandaloneStore.h"
#include "touchscreen/standalone/zanStandaloneTargetGrid.h"
#include "ui/forms/zanCloseButton.h"
#include "ui/grids/zanCellEditors.h"
#include "ui/grids/zanStringGrid.h"
#include "ui/events/zanWaitCursor.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>


TfrmScene::TfrmScene(QWidget* owner) : TZanFormOf<QDialog>(owner, QStringLiteral("frmScene"))
{
    setWindowTitle(QStringLiteral("Scene"));
    lblCurRoomIDValue = new QLabel(this);
    lblCurRoomIDValue->setObjectName(QStringLiteral("lblCurRoomIDValue"));
    lblCurRoomRemarkValue = new QLabel(this);
    lblCurRoomRemarkValue->setObjectName(QStringLiteral("lblCurRoomRemarkValue"));
    grid = new TStandaloneTargetGrid(this);
    grid->SetRemarkEditable(false); // a room scene's targets are known by their numbers
    bibtnSaveRm = NewDialogButton("bibtnSaveRm", this);
    bibtnSaveRm->setText(QStringLiteral("Save"));
    bibtnDelRM = NewDialogButton("bibtnDelRM", this);
    bibtnDelRM->setText(QStringLiteral("Delete"));
    bitbtnClose = NewCloseButton(this);
    bitbtnClose->setText(QStringLiteral("Close"));

    auto* room = new QFormLayout;
    room->addRow(QStringLiteral("Room ID:"), lblCurRoomIDValue);
    room->addRow(QStringLiteral("Room:"), lblCurRoomRemarkValue);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(bibtnSaveRm);
    buttons->addWidget(bibtnDelRM);
    buttons->addWidget(bitbtnClose);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(room);
    layout->addWidget(grid, 1);
    layout->addLayout(buttons);
    resize(900, 560);

    connect(grid->edtObjNum, &QLineEdit::textChanged, this, &TfrmScene::edtObjNumChange);
    connect(bibtnSaveRm, &QPushButton::clicked, this, &TfrmScene::bibtnSaveRmClick);
    connect(bibtnDelRM, &QPushButton::clicked, this, &TfrmScene::bibtnDelRMClick);
}

void TfrmScene::ReceiveValueFrmSrcForm(int roomPlace, const QString& room, int id, const QString& sceneName,
                                       int sceNo)
{
    // Places count from 0 but are shown from 1, so place 0 reads as 1.
    lblCurRoomIDValue->setText(QString::number(roomPlace + 1));
    lblCurRoomRemarkValue->setText(room);
    key_ = {room, id, sceNo};
    sceneName_ = sceneName;
    // If the store gives no value, the grid is handed an empty list.
    grid->ShowTargets(StandaloneStore::SceneTargets(room, id).value_or(QList<TSceneInfo>{}));
}

// Runs at each change of the box's text, so no confirming key is needed. Once the grid holds
// MostTargets, a typed count is ignored.
void TfrmScene::edtObjNumChange()
{
    // An emptied box waits for the next key.
    if (grid->edtObjNum->text().isEmpty() || grid->TargetCount() >= StandaloneStore::MostTargets)
        return;
    if (const std::optional<int> count = grid->TypedCount())
        grid->AddTargets(*count);
}

void TfrmScene::bibtnSaveRmClick()
{
    if (key_.RmName.isEmpty())
        return;
    // No value means the grid has no list to store, and leaving here keeps the stored scene as it
    // was. An empty list is still a value and is saved.
    const std::optional<QList<TSceneInfo>> targets = grid->Targets();
    if (!targets)
        return;
    const TWaitCursor hourglass;
    bibtnSaveRm->setEnabled(false);
    StandaloneStore::SaveScene(key_, sceneName_, *targets);
    bibtnSaveRm->setEnabled(true);
}

void TfrmScene::bibtnDelRMClick()
{
    const std::optional<int> index = grid->CurrentIndex();
    if (key_.RmName.isEmpty() || !index)
        return;
    // The row goes only after the store reports the deletion, so a failed one leaves the target
    // visible.
    if (StandaloneStore::DeleteSceneTarget(key_.RmName, key_.IDInRm, *index))
        grid->RemoveCurrentRow();
}
