/*
 * Shows the library's icons as a picture list and gives the chosen one to a single object of a
 * room. The list is filled once, in the constructor; the caller then passes the room, the object
 * and its present icon, which is selected. Each selection copies the item's stored data into the
 * detail labels, so no further lookup is needed. Apply writes the icon through the room store and
 * leaves the dialog open.
 */
#include "touchscreen/design/unitModifyIconOfCurObject.h"

#include "ui/deviceviews/zanPictureFiles.h"
#include "foundation/state/zanHandBackState.h"
#include "foundation/text/zanLanguage.h"
#include "foundation/catalogue/zanLookup.h"
#include "foundation/database/zanPublicConnection.h"
#include "touchscreen/design/zanDesignerFiles.h"
#include "touchscreen/design/zanRoomStore.h"
#include "ui/grids/zanCellEditors.h"
#include "ui/forms/zanCloseButton.h"
#include "ui/forms/zanFormLayout.h"

#include <QLabel>
#include <QListWidget>
#include <QPixmap>
#include <QPushButton>

namespace {

// The icons' pictures are 60 x 60, as on the screen.
constexpr int IconPictureSide = 60;
// What each item of the icon list carries besides its picture.
enum IconItemRole { IconIDRole = Qt::UserRole, IconKindTextRole, IconPictureRole };

} // namespace

TfrmModifyIconOfCurObject::TfrmModifyIconOfCurObject(QWidget* owner)
    : TZanFormOf<QDialog>(owner, QStringLiteral("frmModifyIconOfCurObject"))
{
    lblRoomID = NewControl<QLabel>("lblRoomID", this);
    lblRoomIDValue = NewControl<QLabel>("lblRoomIDValue", this);
    lblRoomName = NewControl<QLabel>("lblRoomName", this);
    lblRoomNameValue = NewControl<QLabel>("lblRoomNameValue", this);
    lblObjectID = NewControl<QLabel>("lblObjectID", this);
    lblObjectIDValue = NewControl<QLabel>("lblObjectIDValue", this);
    lsv = NewControl<QListWidget>("lsv", this);
    imgSel = NewControl<QLabel>("imgSel", this);
    lblID = NewControl<QLabel>("lblID", this);
    stxtID = NewControl<QLabel>("stxtID", this);
    lblIconType = NewControl<QLabel>("lblIconType", this);
    stxtIconType = NewControl<QLabel>("stxtIconType", this);
    bitbtnApply = NewDialogButton("bitbtnApply", this);
    bitbtnClose = NewCloseButton(this);

    lsv->setViewMode(QListView::IconMode);
    lsv->setIconSize(QSize(IconPictureSide, IconPictureSide));
    lsv->setResizeMode(QListView::Adjust);
    lsv->setMovement(QListView::Static);
    lsv->setSelectionMode(QAbstractItemView::SingleSelection);
    imgSel->setAlignment(Qt::AlignCenter);
    imgSel->setFrameShape(QFrame::Box);
    bitbtnApply->setEnabled(false);

    LoadFormIcon(this, QStringLiteral("TS.ico"));
    CreateForm();
    // Filled before the signals are connected, so building the list cannot enable Apply or change
    // the details.
    ShowIcons();
    connect(lsv, &QListWidget::currentItemChanged, this, &TfrmModifyIconOfCurObject::lsvSelectItem);
    // A click on the item that is already current gives no currentItemChanged, so this connection
    // lets the user apply that one too.
    connect(lsv, &QListWidget::itemClicked, this, [this] { bitbtnApply->setEnabled(true); });
    connect(bitbtnApply, &QPushButton::clicked, this, &TfrmModifyIconOfCurObject::bitbtnApplyClick);
}

void TfrmModifyIconOfCurObject::SetFormCaptions()
{
    setWindowTitle(GetLanguageText("TouchScreen", "00050"));
}

// Picture, ID and kind text are all read here and kept in the items, so that selecting one needs
// neither the file nor the database.
void TfrmModifyIconOfCurObject::ShowIcons()
{
    lsv->clear();
    for (const TLibraryIcon& icon : TRoomStore::LibraryIcons()) {
        // A picture that cannot be read shows as an empty square: the icon can still be chosen.
        QPixmap picture = ReadPixmapFile(IconPicturePath(icon.OnPicture));
        // Scaling ignores the proportions: a picture of 120 x 60 is squeezed to 60 x 60. A null
        // pixmap is left out because Qt warns when asked to scale one.
        if (!picture.isNull())
            picture = picture.scaled(IconPictureSide, IconPictureSide);
        // Passing the list as parent adds the item to it and gives it ownership; clear() deletes
        // the items again.
        auto* item = new QListWidgetItem(QIcon(picture), icon.OnPicture, lsv);
        item->setData(IconIDRole, icon.IconID);
        item->setData(IconKindTextRole, GetNoteFrmID(PublicQuery1, QStringLiteral("defTouchScreenIconType"), icon.Type));
        item->setData(IconPictureRole, picture);
    }
}

void TfrmModifyIconOfCurObject::ReceiveValueFrmSrcForm(int roomID, const QString& roomName, int iconID, int lampID)
{
    roomID_ = roomID;
    lampID_ = lampID;
    lblRoomIDValue->setText(QString::number(roomID));
    lblRoomNameValue->setText(roomName);
    lblObjectIDValue->setText(QString::number(lampID));
    // Rows are searched by icon ID, and the first match wins. When the library does not hold the
    // icon, the selection and the details stay as they were.
    for (int row = 0; row < lsv->count(); ++row) {
        if (lsv->item(row)->data(IconIDRole).toInt() == iconID) {
            // Changing the current row calls lsvSelectItem at once, which fills the details but
            // also enables Apply; that is why the button is disabled after the loop.
            lsv->setCurrentRow(row);
            lsv->scrollToItem(lsv->item(row));
            break;
        }
    }
    // Showing the object's own icon is no change yet.
    bitbtnApply->setEnabled(false);
}

void TfrmModifyIconOfCurObject::lsvSelectItem(QListWidgetItem* item)
{
    // Qt passes null when no item is current any more, for instance after the list is cleared.
    if (!item)
        return;
    bitbtnApply->setEnabled(true);
    stxtID->setText(item->data(IconIDRole).toString());
    stxtIconType->setText(item->data(IconKindTextRole).toString());
    imgSel->setPixmap(item->data(IconPictureRole).value<QPixmap>());
}

void TfrmModifyIconOfCurObject::bitbtnApplyClick()
{
    const QListWidgetItem* item = lsv->currentItem();
    // When the store does not take the change, Apply stays enabled for another try and IsHadSaved
    // is left as it was.
    if (!item || !TRoomStore::SetObjectIcon(roomID_, lampID_, item->data(IconIDRole).toInt()))
        return;
    IsHadSaved = true;
    // The shown icon is now the object's own; selecting or clicking an item enables the button
    // again.
    bitbtnApply->setEnabled(false);
}
