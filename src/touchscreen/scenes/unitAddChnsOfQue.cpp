/*
 * Lists the objects of a room that a scene does not have yet and adds the ticked ones to it.
 * ReceiveValueFrmSrcForm has to run first: it stores the room and scene numbers and fills objects_
 * and the list together, so that row i stands for objects_[i]. Selecting rows or the two tick
 * buttons only changes tick boxes; bitbtnOKClick collects the ticked rows and hands their objects
 * to SceneStore. The caller learns from HasChangedTargets whether anything was added.
 */
#include "touchscreen/scenes/unitAddChnsOfQue.h"

#include "foundation/text/zanConvert.h"
#include "foundation/text/zanLanguage.h"
#include "foundation/catalogue/zanLookup.h"
#include "foundation/text/zanMessage.h"
#include "foundation/database/zanPublicConnection.h"
#include "foundation/database/zanTargetCells.h"
#include "ui/grids/zanCellEditors.h"
#include "ui/forms/zanFormLayout.h"
#include "ui/grids/zanListView.h"

#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>

TfrmAddChnsOfQue::TfrmAddChnsOfQue(QWidget* owner) : TZanFormOf<QDialog>(owner, QStringLiteral("frmAddChnsOfQue"))
{
    lblCurQueID = NewControl<QLabel>("lblCurQueID", this);
    lblCurQueIDValue = NewControl<QLabel>("lblCurQueIDValue", this);
    lsvChns = NewControl<QTreeWidget>("lsvChns", this);
    bitbtnSelAll = NewDialogButton("bitbtnSelAll", this);
    bitbtnNotSel = NewDialogButton("bitbtnNotSel", this);
    bitbtnOK = NewDialogButton("bitbtnOK", this);
    bitbtnCancel = NewDialogButton("bitbtnCancel", this);
    CreateForm();
    LoadFormIcon(this, QStringLiteral("TS.ico"));
    SetUpListView(lsvChns, {QString(), GetLanguageText("public", "99826"), GetLanguageText("public", "99827"),
                            GetLanguageText("TouchScreen", "00012"), GetLanguageText("public", "99912"),
                            GetLanguageText("TouchScreen", "00013")});
    lsvChns->setSelectionMode(QAbstractItemView::ExtendedSelection);
    lsvChns->setRootIsDecorated(false);
    // Column widths in tenths of the list's inner width.
    const double parts[] = {0.9, 1.5, 1.5, 3, 1.5, 1.5};
    // The frame is taken off on both sides. The parts add up to 9.9, so the columns stay just
    // inside the list: an inner width of 500 gives 45, 75, 75, 150, 75 and 75, together 495.
    const int width = lsvChns->width() - 2 * lsvChns->frameWidth();
    for (int col = 0; col < 6; ++col)
        lsvChns->setColumnWidth(col, int(width * parts[col] / 10));
    // Choosing items ticks them; a tick box of a chosen item still toggles by itself.
    connect(lsvChns, &QTreeWidget::itemSelectionChanged, this, [this] {
        for (QTreeWidgetItem* item : lsvChns->selectedItems())
            lsvChnsSelectItem(item);
    });
    connect(bitbtnSelAll, &QPushButton::clicked, this, &TfrmAddChnsOfQue::bitbtnSelAllClick);
    connect(bitbtnNotSel, &QPushButton::clicked, this, &TfrmAddChnsOfQue::bitbtnNotSelClick);
    connect(bitbtnOK, &QPushButton::clicked, this, &TfrmAddChnsOfQue::bitbtnOKClick);
    connect(bitbtnCancel, &QPushButton::clicked, this, &QWidget::close);
}

void TfrmAddChnsOfQue::SetFormCaptions()
{
    setWindowTitle(GetSubString(GetLanguageText("TouchScreen", "00017"), 1, QStringLiteral("...")));
}

void TfrmAddChnsOfQue::ReceiveValueFrmSrcForm(int roomID, const QString&, int queID)
{
    roomID_ = roomID;
    queID_ = queID;
    lblCurQueIDValue->setText(QString::number(queID));
    bool roomHasObjects = false;
    // The flag tells a room without objects from one whose objects are all in the scene already:
    // both give an empty list, but only the first brings the message below.
    objects_ = SceneStore::ObjectsNotInScene(roomID, queID, &roomHasObjects);
    lsvChns->clear();
    if (!roomHasObjects)
        ShowMessageBox(GetLanguageText("frmEditImage", "05383"), windowTitle());
    for (const TRoomObjectTarget& object : objects_) {
        // The constructor appends the item to the list, which keeps rows in the order of objects_.
        // Reordering the rows alone would make OK add the wrong objects.
        auto* item = new QTreeWidgetItem(lsvChns);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(0, Qt::Unchecked);
        // Icon type 1 is shown by its channel, other types by their switch. With IconType 1 and
        // ChnsID 3, column 4 reads 3 and column 5 reads NotApplicable.
        const bool lamp = object.IconType == 1;
        // Column 0 holds the tick box; the values are its sub-items 0 to 4 (columns 1 to 5).
        SetSubItem(item, 0, QString::number(object.SubNetID));
        SetSubItem(item, 1, QString::number(object.DeviceID));
        SetSubItem(item, 2, GetNoteFrmID(PublicQuery1, QStringLiteral("defTouchScreenIconType"), object.IconType));
        SetSubItem(item, 3, lamp ? QString::number(object.ChnsID) : NotApplicable);
        SetSubItem(item, 4, lamp ? NotApplicable : QString::number(object.SwitchID));
    }
}

// Only ever sets the tick; a null item is ignored.
void TfrmAddChnsOfQue::lsvChnsSelectItem(QTreeWidgetItem* item)
{
    if (item)
        item->setCheckState(0, Qt::Checked);
}

// Shared by both tick buttons. It leaves the selection alone, so the selection handler does not
// run and cannot tick rows again while they are being unticked.
void TfrmAddChnsOfQue::TickAll(bool ticked)
{
    if (lsvChns->topLevelItemCount() == 0) {
        ShowMessageBox(GetLanguageText("frmEditImage", "05382"), windowTitle());
        return;
    }
    for (int i = 0; i < lsvChns->topLevelItemCount(); ++i)
        lsvChns->topLevelItem(i)->setCheckState(0, ticked ? Qt::Checked : Qt::Unchecked);
}

void TfrmAddChnsOfQue::bitbtnSelAllClick()
{
    TickAll(true);
}

void TfrmAddChnsOfQue::bitbtnNotSelClick()
{
    TickAll(false);
}

void TfrmAddChnsOfQue::bitbtnOKClick()
{
    if (lsvChns->topLevelItemCount() == 0) {
        ShowMessageBox(GetLanguageText("frmEditImage", "05384"), windowTitle());
        return;
    }
    QList<TRoomObjectTarget> ticked;
    for (int i = 0; i < lsvChns->topLevelItemCount(); ++i) {
        // An index outside the list would give a default object here instead of an invalid access.
        if (lsvChns->topLevelItem(i)->checkState(0) == Qt::Checked)
            ticked << objects_.value(i);
    }
    if (ticked.isEmpty()) {
        ShowMessageBox(GetLanguageText("frmEditImage", "05385"), windowTitle());
        return;
    }
    // On failure the dialog stays open with its ticks, so OK can be pressed again.
    if (!SceneStore::AddOwnTargets(roomID_, queID_, ticked))
        return;
    // Set only after a successful write and never reset, so it holds for the life of the form;
    // closing without adding leaves it false.
    added_ = true;
    accept();
}
