/*
 * Adds a chosen number of outside targets to one scene while keeping within the limit the store
 * sets. ReceiveValueFrmSrcForm names the scene, and ShowCounts then reads how many targets it has
 * into used_, which the check of the typed number relies on. Adding goes through a fresh count,
 * the check, a yes/no question and the write, and the form stays open afterwards so that more can
 * be added.
 */
#include "touchscreen/scenes/unitAddObjectInTS.h"

#include "foundation/text/zanLanguage.h"
#include "foundation/text/zanMessage.h"
#include "foundation/text/zanConvert.h"
#include "touchscreen/scenes/zanSceneRules.h"
#include "touchscreen/scenes/zanSceneStore.h"
#include "ui/grids/zanCellEditors.h"
#include "ui/forms/zanCloseButton.h"
#include "ui/forms/zanFormLayout.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

TfrmAddObjectInTS::TfrmAddObjectInTS(QWidget* owner) : TZanFormOf<QDialog>(owner, QStringLiteral("frmAddObjectInTS"))
{
    const auto label = [this](const char* name) { return NewControl<QLabel>(name, this); };
    lblCurRoomID = label("lblCurRoomID");
    lblCurRoomIDValue = label("lblCurRoomIDValue");
    lblCurRoomRemark = label("lblCurRoomRemark");
    lblCurRoomRemarkValue = label("lblCurRoomRemarkValue");
    lblCurQue = label("lblCurQue");
    lblCurQueValue = label("lblCurQueValue");
    lblTotal = label("lblTotal");
    lblTotalValue = label("lblTotalValue");
    lblUsedCount = label("lblUsedCount");
    lblUsedCountValue = label("lblUsedCountValue");
    lblLeftCount = label("lblLeftCount");
    lblLeftCountValue = label("lblLeftCountValue");
    lblObjectCount = label("lblObjectCount");
    editObjectCount = NewControl<QLineEdit>("editObjectCount", this);
    bitbtnAdd = NewDialogButton("bitbtnAdd", this);
    bitbtnClose = NewCloseButton(this);
    CreateForm();
    LoadFormIcon(this, QStringLiteral("TS.ico"));
    connect(bitbtnAdd, &QPushButton::clicked, this, &TfrmAddObjectInTS::bitbtnAddClick);
}

void TfrmAddObjectInTS::SetFormCaptions()
{
    setWindowTitle(GetSubString(GetLanguageText("TouchScreen", "00019"), 1, QStringLiteral("...")));
}

void TfrmAddObjectInTS::ReceiveValueFrmSrcForm(int roomID, const QString& roomName, int queID)
{
    // Both numbers are stored before ShowCounts, which queries the store with them.
    roomID_ = roomID;
    queID_ = queID;
    lblCurRoomIDValue->setText(QString::number(roomID));
    lblCurRoomRemarkValue->setText(roomName);
    lblCurQueValue->setText(QString::number(queID));
    ShowCounts();
}

void TfrmAddObjectInTS::ShowCounts()
{
    // A count that cannot be read leaves no room: nothing is added on a guess.
    used_ = SceneStore::OutsideTargetCount(roomID_, queID_).value_or(SceneStore::MaxOutsideTargets);
    lblTotalValue->setText(QString::number(SceneStore::MaxOutsideTargets));
    lblUsedCountValue->setText(QString::number(used_));
    // With a limit of 100 and 37 used this shows 63; after a failed read used_ equals the limit
    // and it shows 0.
    lblLeftCountValue->setText(QString::number(SceneStore::MaxOutsideTargets - used_));
}

void TfrmAddObjectInTS::bitbtnAddClick()
{
    // Counted again at each click, as the scene may have changed since the numbers were last
    // shown.
    ShowCounts();
    const std::optional<int> count = CheckOutsideTargetCount(editObjectCount->text(), used_);
    if (!count) {
        // The entry is selected whole, so typing a new number replaces the refused one.
        editObjectCount->setFocus();
        editObjectCount->selectAll();
        return;
    }
    const QString question = GetLanguageText("other", "00560").replace('%', QString::number(*count));
    if (!AskYesNo(this, question, windowTitle()))
        return;
    const bool written = SceneStore::AddOutsideTargets(roomID_, queID_, *count);
    // Runs after a failed write too, so the labels show what the store holds now and not what was
    // asked for.
    ShowCounts();
    if (!written)
        return;
    // Stays true once set: a later addition that fails does not hide an earlier one from the
    // caller.
    added_ = true;
    ShowMessageBox(GetLanguageText("other", "00562"), windowTitle());
}
