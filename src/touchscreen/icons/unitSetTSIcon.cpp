/*
 * Runs the icon library window: a list of icons, the on and off pictures of the selected one, and
 * buttons that add, delete, reorder, upload and download. The list is filled from IconLibraryStore
 * and rebuilt after changes to the set of icons, while a newly chosen picture is written into its
 * row directly. Windows opened from here run modally, and those for adding and reordering answer
 * through the shared flag IsHadSaved. Since that flag is reset for each of them, changed_
 * remembers any change over the window's whole life, and done passes it on to the opener.
 */
#include "touchscreen/icons/unitSetTSIcon.h"

#include "ui/deviceviews/zanPictureFiles.h"
#include "foundation/state/zanHandBackState.h"
#include "foundation/text/zanLanguage.h"
#include "foundation/text/zanMessage.h"
#include "foundation/program/zanProgramDir.h"
#include "touchscreen/design/zanDesignerFiles.h"
#include "touchscreen/icons/unitAddIcon.h"
#include "touchscreen/icons/unitModifyOrderNO.h"
#include "touchscreen/icons/zanIconLibraryStore.h"
#include "touchscreen/link/unitPCToTouchScreen.h"
#include "touchscreen/link/unitTSDownloadPC.h"
#include "ui/controls/zanContextMenu.h"
#include "ui/grids/zanCellEditors.h"
#include "ui/forms/zanCloseButton.h"
#include "ui/grids/zanColumnWidths.h"
#include "ui/deviceviews/zanDevicePic.h"
#include "ui/forms/zanFormLayout.h"
#include "ui/forms/zanFormRegistry.h"
#include "ui/grids/zanListView.h"

#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QPixmap>
#include <QPushButton>
#include <QTreeWidget>

namespace {

// The library list's columns.
enum IconListColumn { IconIDColumn, IconOrderColumn, IconKindColumn, IconOnColumn, IconOffColumn };

// Shows the picture file of the icon folder in the label, or nothing when the name is empty or names no file.
void ShowIconPicture(QLabel* image, QLabel* title, const QString& name)
{
    title->setText(name);
    // A name without a file still shows as title while the picture is cleared.
    const QString path = name.isEmpty() ? QString() : FindDesignerFile(UserFile::DesignerIcons, name);
    image->setPixmap(path.isEmpty() ? QPixmap() : ReadPixmapFile(path));
}

// The window runs modally over the library and frees itself when it closes.
template <typename TWindow>
void ShowModalOver(QWidget* owner)
{
    auto* window = new TWindow(owner);
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->setWindowModality(Qt::ApplicationModal);
    // exec returns only when the window has closed, and the window is deleted by then. Its outcome
    // must therefore be read from IsHadSaved, not through the pointer.
    window->exec();
}

} // namespace

TfrmSetTSIcon::TfrmSetTSIcon(QWidget* owner)
    : TZanFormOf<QDialog>(owner, QStringLiteral("frmSetTSIcon"))
{
    lsv = NewControl<QTreeWidget>("lsv", this);
    grpOn = NewControl<QGroupBox>("grpOn", this);
    imgOn = NewControl<QLabel>("imgOn", grpOn);
    stxtOnFileName = NewControl<QLabel>("stxtOnFileName", grpOn);
    bitbtnSelBMPOn = NewDialogButton("bitbtnSelBMPOn", grpOn);
    grpOff = NewControl<QGroupBox>("grpOff", this);
    imgOff = NewControl<QLabel>("imgOff", grpOff);
    stxtOffFileName = NewControl<QLabel>("stxtOffFileName", grpOff);
    bitbtnSelBMPOff = NewDialogButton("bitbtnSelBMPOff", grpOff);
    bitbtnAdd = NewDialogButton("bitbtnAdd", this);
    bitbtnDelete = NewDialogButton("bitbtnDelete", this);
    bitbtnModifyOrderNO = NewDialogButton("bitbtnModifyOrderNO", this);
    bitbtnUploadIcon = NewDialogButton("bitbtnUploadIcon", this);
    bitbtnDownloadIcon = NewDialogButton("bitbtnDownloadIcon", this);
    bitbtnClose = NewCloseButton(this);

    pomnu = new QMenu(this);
    // The actions start without text; SetFormCaptions fills it in.
    pomnuitemModify = pomnu->addAction(QString());
    pomnuitemDelete = pomnu->addAction(QString());
    pomnuitemAddIcon = pomnu->addAction(QString());
    pomnuitemModify->setObjectName(QStringLiteral("pomnuitemModify"));
    pomnuitemDelete->setObjectName(QStringLiteral("pomnuitemDelete"));
    pomnuitemAddIcon->setObjectName(QStringLiteral("pomnuitemAddIcon"));
    // Delete works on the list without opening the menu.
    pomnuitemDelete->setShortcut(QKeySequence::Delete);
    pomnuitemDelete->setShortcutContext(Qt::WidgetShortcut);
    // A widget shortcut works only while a widget that holds the action has the focus, so the list
    // needs the action as well as the menu.
    lsv->addAction(pomnuitemDelete);

    for (QLabel* image : {imgOn, imgOff}) {
        image->setAlignment(Qt::AlignCenter);
        image->setFrameShape(QFrame::Box);
    }
    LoadFormIcon(this, QStringLiteral("TS.ico"));
    CreateForm();
    SetUpListView(lsv, {QStringLiteral("ID"), GetLanguageText("frmSetTSIcon", "00016"),
                        GetLanguageText("TouchScreen", "00012"), GetLanguageText("frmSetTSIcon", "00017"),
                        GetLanguageText("frmSetTSIcon", "00018")});
    // Several rows can be selected for deleting. Choosing a picture works on the first of them
    // only.
    lsv->setSelectionMode(QAbstractItemView::ExtendedSelection);
    lsv->setRootIsDecorated(false);
    ShowIcons();
    KeepListColumnsFitted(lsv, {0.1, 0.1, 0.26, 0.27, 0.27});
    ClearPictures();

    // The handlers are connected after the list is filled, so none of them runs during the
    // construction.
    connect(lsv, &QTreeWidget::itemSelectionChanged, this, &TfrmSetTSIcon::lsvClick);
    connect(lsv, &QTreeWidget::itemDoubleClicked, this, &TfrmSetTSIcon::bitbtnModifyOrderNOClick);
    PopUpOnRightClick(lsv, pomnu);
    connect(pomnuitemModify, &QAction::triggered, this, &TfrmSetTSIcon::bitbtnModifyOrderNOClick);
    connect(pomnuitemDelete, &QAction::triggered, this, &TfrmSetTSIcon::bitbtnDeleteClick);
    connect(pomnuitemAddIcon, &QAction::triggered, this, &TfrmSetTSIcon::bitbtnAddClick);
    connect(bitbtnSelBMPOn, &QPushButton::clicked, this, &TfrmSetTSIcon::bitbtnSelBMPOnClick);
    connect(bitbtnSelBMPOff, &QPushButton::clicked, this, &TfrmSetTSIcon::bitbtnSelBMPOffClick);
    connect(bitbtnAdd, &QPushButton::clicked, this, &TfrmSetTSIcon::bitbtnAddClick);
    connect(bitbtnDelete, &QPushButton::clicked, this, &TfrmSetTSIcon::bitbtnDeleteClick);
    connect(bitbtnModifyOrderNO, &QPushButton::clicked, this, &TfrmSetTSIcon::bitbtnModifyOrderNOClick);
    connect(bitbtnUploadIcon, &QPushButton::clicked, this, &TfrmSetTSIcon::bitbtnUploadIconClick);
    connect(bitbtnDownloadIcon, &QPushButton::clicked, this, &TfrmSetTSIcon::bitbtnDownloadIconClick);
}

void TfrmSetTSIcon::SetFormCaptions()
{
    setWindowTitle(GetLanguageText("frmSetTSIcon", "00000"));
    // The dots mark the two entries that open a window; Delete has none.
    pomnuitemModify->setText(GetLanguageText("frmSetTSIcon", "00019") + QStringLiteral("..."));
    pomnuitemDelete->setText(GetLanguageText("frmQueControl", "00605"));
    pomnuitemAddIcon->setText(GetLanguageText("TouchScreen", "00038") + QStringLiteral("..."));
}

void TfrmSetTSIcon::ShowIcons()
{
    // Clearing drops the selection too, so a caller that needs the selected IDs has to take them
    // before.
    lsv->clear();
    for (const TLibraryEntry& icon : IconLibraryStore::ListedIcons()) {
        auto* item = new QTreeWidgetItem(lsv);
        item->setText(IconIDColumn, QString::number(icon.ID));
        item->setText(IconOrderColumn, QString::number(icon.OrderNO));
        item->setText(IconKindColumn, icon.KindText);
        item->setText(IconOnColumn, icon.OnPicture);
        item->setText(IconOffColumn, icon.OffPicture);
    }
    RefitListColumns(lsv);
}

void TfrmSetTSIcon::ClearPictures()
{
    for (auto [image, title] : {std::pair{imgOn, stxtOnFileName}, std::pair{imgOff, stxtOffFileName}}) {
        image->clear();
        title->clear();
    }
}

// Walks the rows from top to bottom, so the IDs come in list order and first() is the topmost
// selected icon, whatever the order of the clicks.
QList<int> TfrmSetTSIcon::SelectedIconIDs() const
{
    QList<int> ids;
    for (int row = 0; row < lsv->topLevelItemCount(); ++row)
        if (const QTreeWidgetItem* item = lsv->topLevelItem(row); item->isSelected())
            ids << item->text(IconIDColumn).toInt();
    return ids;
}

void TfrmSetTSIcon::lsvClick()
{
    ClearPictures();
    const QList<QTreeWidgetItem*> selected = lsv->selectedItems();
    // The current item can be one that was just deselected with Ctrl, so it counts only while it
    // is selected; otherwise the first selected item is shown. With no selection the labels stay
    // cleared.
    QTreeWidgetItem* item = lsv->currentItem() && lsv->currentItem()->isSelected()
                                ? lsv->currentItem()
                                : (selected.isEmpty() ? nullptr : selected.first());
    if (!item)
        return;
    ShowIconPicture(imgOn, stxtOnFileName, item->text(IconOnColumn));
    ShowIconPicture(imgOff, stxtOffFileName, item->text(IconOffColumn));
}

// Stops at the first icon that lacks a name for either picture and shows one message, not one for
// each icon. Only the names in the list are looked at, not the files; an empty list passes.
bool TfrmSetTSIcon::IsAllIconHasBMP() const
{
    for (int row = 0; row < lsv->topLevelItemCount(); ++row) {
        const QTreeWidgetItem* item = lsv->topLevelItem(row);
        if (item->text(IconOnColumn).trimmed().isEmpty() || item->text(IconOffColumn).trimmed().isEmpty()) {
            ShowMessageBox(GetLanguageText("frmSetTSIcon", "00009"));
            return false;
        }
    }
    return true;
}

void TfrmSetTSIcon::ChoosePicture(TIconPicture which)
{
    const QList<int> selected = SelectedIconIDs();
    if (selected.isEmpty()) {
        ShowMessageBox(GetLanguageText("frmSetTSIcon", "00014"));
        return;
    }
    const int iconID = selected.first();
    // Built-in icons keep their pictures, so the refusal comes before the file dialog opens.
    if (IconLibraryStore::IsBuiltIn(iconID)) {
        ShowMessageBox(GetLanguageText("frmSetTSIcon", "00029"));
        return;
    }
    const QString chosen = ChoosePictureFile(this, QStringLiteral("bmp(*.bmp)"));
    if (chosen.isEmpty())
        return;
    // The store answers with the name to be listed. Without one the list, the pictures and
    // changed_ stay as they were.
    const std::optional<QString> name = IconLibraryStore::SetPicture(iconID, which, chosen);
    if (!name)
        return;
    changed_ = true;
    // The row is found by its ID and changed in place; a rebuild through ShowIcons would lose the
    // selection.
    for (int row = 0; row < lsv->topLevelItemCount(); ++row) {
        QTreeWidgetItem* item = lsv->topLevelItem(row);
        if (item->text(IconIDColumn).toInt() == iconID)
            item->setText(which == TIconPicture::On ? IconOnColumn : IconOffColumn, *name);
    }
    // Changing an item's text does not change the selection, so lsvClick does not run and the
    // label has to be refreshed here.
    if (which == TIconPicture::On)
        ShowIconPicture(imgOn, stxtOnFileName, *name);
    else
        ShowIconPicture(imgOff, stxtOffFileName, *name);
}

void TfrmSetTSIcon::bitbtnSelBMPOnClick()
{
    ChoosePicture(TIconPicture::On);
}

void TfrmSetTSIcon::bitbtnSelBMPOffClick()
{
    ChoosePicture(TIconPicture::Off);
}

void TfrmSetTSIcon::bitbtnAddClick()
{
    // A full list is answered here, without opening the window.
    if (lsv->topLevelItemCount() >= TRoomStore::MaxLibraryIcons) {
        ShowMessageBox(GetLanguageText("frmSetTSIcon", "00010") + QLatin1Char(' ')
                       + QString::number(TRoomStore::MaxLibraryIcons));
        return;
    }
    // Reset first, or a true left by an earlier window would pass for a save of this one.
    IsHadSaved = false;
    ShowModalOver<TfrmAddIcon>(this);
    if (!IsHadSaved)
        return;
    changed_ = true;
    ShowIcons();
}

void TfrmSetTSIcon::bitbtnDeleteClick()
{
    const QList<int> selected = SelectedIconIDs();
    if (selected.isEmpty()) {
        ShowMessageBox(GetLanguageText("frmSetTSIcon", "00012"));
        return;
    }
    // One built-in icon in the selection refuses the whole deletion, so no part of it is carried
    // out.
    if (std::any_of(selected.begin(), selected.end(), IconLibraryStore::IsBuiltIn)) {
        ShowMessageBox(GetLanguageText("frmSetTSIcon", "00028"));
        return;
    }
    // The question comes first in the condition: on No the store is not called.
    if (!AskYesNo(this, GetLanguageText("frmSetTSIcon", "00013"), windowTitle())
        || !IconLibraryStore::DeleteIcons(selected))
        return;
    changed_ = true;
    ShowIcons();
    ClearPictures();
    ShowMessageBox(GetLanguageText("frmEditTouchScreen", "05541"));
}

// The selection only decides whether the window opens: none is refused, and so is a built-in icon
// as the first one. The window is not told which icon was selected and loads its own list.
void TfrmSetTSIcon::bitbtnModifyOrderNOClick()
{
    IsHadSaved = false;
    const QList<int> selected = SelectedIconIDs();
    if (selected.isEmpty()) {
        ShowMessageBox(GetLanguageText("frmSetTSIcon", "00012"));
        return;
    }
    if (IconLibraryStore::IsBuiltIn(selected.first())) {
        ShowMessageBox(GetLanguageText("frmSetTSIcon", "00029"));
        return;
    }
    ShowModalOver<TfrmModifyOrderNO>(this);
    if (!IsHadSaved)
        return;
    changed_ = true;
    ShowIcons();
}

void TfrmSetTSIcon::bitbtnUploadIconClick()
{
    // The upload window opens only when each listed icon names both pictures.
    if (IsAllIconHasBMP())
        ShowModalOver<TfrmPCToTouchScreen>(this);
}

void TfrmSetTSIcon::bitbtnDownloadIconClick()
{
    if (!IsAllIconHasBMP())
        return;
    // The download window's outcome is found by comparing the library before and after, not
    // through IsHadSaved, so a download that leaves the same entries does not count as a change.
    const QList<TLibraryEntry> before = IconLibraryStore::ListedIcons();
    ShowModalOver<TfrmTSDownloadPC>(this);
    // A downloaded library replaces the project's: the designer's tool bar follows it.
    if (IconLibraryStore::ListedIcons() != before)
        changed_ = true;
    // The list is rebuilt either way, and the pictures are cleared since the selection is gone
    // with the old rows.
    ShowIcons();
    ClearPictures();
}

// QDialog brings accepting, rejecting and closing together in done, so this one check covers them
// all. Returning without the base call keeps the window open until each listed icon has both
// picture names.
void TfrmSetTSIcon::done(int result)
{
    if (!IsAllIconHasBMP())
        return;
    // Overwrites what the last inner window left in the flag. If an icon was added and the order
    // window then closed without saving, IsHadSaved is false here but changed_ is true, and the
    // opener still learns of the addition.
    IsHadSaved = changed_;
    QDialog::done(result);
}

// Each name is the same one the window's constructor gives to its base class, so the two have to
// be changed together.
void RegisterIconLibraryWindows()
{
    RegisterFormOf<TfrmSetTSIcon>(QStringLiteral("frmSetTSIcon"));
    RegisterFormOf<TfrmAddIcon>(QStringLiteral("frmAddIcon"));
    RegisterFormOf<TfrmModifyOrderNO>(QStringLiteral("frmModifyOrderNO"));
}
