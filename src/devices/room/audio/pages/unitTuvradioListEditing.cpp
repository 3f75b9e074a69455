// The songs page's list editing on a 901: new lists, their names, composing by drag and drop, saving and deleting.
#include "devices/room/audio/pages/unitTuvradioMusicPage.h"

#include "devices/room/audio/protocol/zanAudioFileTree.h"
#include "devices/room/audio/protocol/zanAudioPlaylistWrite.h"
#include "devices/room/protocol/zanRoomState.h"
#include "foundation/text/zanConvert.h"
#include "foundation/text/zanLanguage.h"
#include "foundation/text/zanMessage.h"
#include "ui/grids/zanColumnWidths.h"
#include "ui/grids/zanGridHelpers.h"
#include "ui/grids/zanListView.h"
#include "ui/events/zanWaitCursor.h"

#include <QAction>
#include <QDropEvent>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QTreeWidget>

namespace {

const QString DeviceListRoot = QStringLiteral("MEDIAPLS");
const QString NewListName = QStringLiteral("Default.pls");
const QString ListSuffix = QStringLiteral(".pls");

// A list name the index can carry: a base of 1 to 8 bytes; no "\" or "/", which would name another path on
// the player.
bool IsListNameValid(const QString& name)
{
    // The base is measured after conversion to the player's bytes, because one character can take
    // more than one. "Default" takes 7 of the 8.
    const QString base = ListBaseName(name).trimmed();
    return !base.isEmpty() && TextToBusBytes(base).size() <= PlaylistIndexBaseBytes && !name.contains(QLatin1Char('\\'))
           && !name.contains(QLatin1Char('/'));
}

} // namespace

void TTuvradioMusicPage::ConnectListEditing()
{
    for (QAction* item : {NnewList, NDeleteList, N7, Del1})
        item->setEnabled(true);
    bibtnSaveList->setEnabled(true);
    connect(NnewList, &QAction::triggered, this, [this] { NnewListClick(); });
    connect(N7, &QAction::triggered, this, [this] { N7Click(); });
    connect(NDeleteList, &QAction::triggered, this, [this] { NDeleteListClick(); });
    connect(Del1, &QAction::triggered, this, [this] { Del1Click(); });
    connect(bibtnSaveList, &QPushButton::clicked, this, [this] { bibtnSaveListClick(); });
    // itemChanged also comes for a new picture or new flags. Comparing with editedLabel_, the last
    // accepted name, lets only a real change of the new list's name through.
    connect(TrvPlayList, &QTreeWidget::itemChanged, this, [this](QTreeWidgetItem* node, int column) {
        if (column == 0 && node == newList_ && node->text(0) != editedLabel_)
            TrvPlayListEdited(node);
    });
    // Songs are dragged from the file tree into the list, and members within it; lsvMember takes both drops
    // itself so that each becomes a list song with its length and cluster.
    trvMusicList->setSelectionMode(QAbstractItemView::ExtendedSelection);
    trvMusicList->setDragEnabled(true);
    // The file tree gives songs but takes no drops, so a drag cannot rearrange what it shows of
    // the player.
    trvMusicList->setDragDropMode(QAbstractItemView::DragOnly);
    lsvMember->setSelectionMode(QAbstractItemView::ExtendedSelection);
    lsvMember->setDragEnabled(true);
    lsvMember->setAcceptDrops(true);
    lsvMember->setDragDropMode(QAbstractItemView::DragDrop);
    // An item view receives its drag events on the viewport, so a filter on lsvMember itself would
    // not see them.
    lsvMember->viewport()->installEventFilter(this);
}

// Handled drag events return true, which keeps the tree widget's own drop code from inserting
// copies of the dragged rows.
bool TTuvradioMusicPage::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != lsvMember->viewport())
        return QWidget::eventFilter(watched, event);
    // The save button is part of the layout's list editing, so its visibility tells whether the
    // shown type may edit lists.
    const bool editing = bibtnSaveList->isVisible() && !host_.IsBusy();
    switch (event->type()) {
    case QEvent::DragEnter:
    case QEvent::DragMove: {
        auto* drag = static_cast<QDropEvent*>(event);
        if (editing && (drag->source() == trvMusicList || drag->source() == lsvMember))
            drag->acceptProposedAction();
        else
            drag->ignore();
        return true;
    }
    case QEvent::Drop: {
        auto* drop = static_cast<QDropEvent*>(event);
        if (editing && drop->source() == trvMusicList) {
            // The songs are taken from the file tree's selection, not from the dragged data, which
            // knows nothing of length or cluster.
            AddDraggedSongs(trvMusicList->selectedItems());
        } else if (editing && drop->source() == lsvMember) {
            // Below the last row itemAt gives null, which MoveMember takes as the end of the list.
            MoveMember(lsvMember->currentItem(), lsvMember->itemAt(drop->position().toPoint()));
        }
        // Reported back to the widget the drag began in. With a move action, that view would
        // remove its selected rows after the drop, on top of what was done here.
        drop->setDropAction(Qt::IgnoreAction);
        drop->accept();
        return true;
    }
    default:
        return QWidget::eventFilter(watched, event);
    }
}

// ---- New lists and their names -------------------------------------------------------------------------------

QTreeWidgetItem* TTuvradioMusicPage::ReadDeviceListRoot()
{
    if (!ListedDevice())
        return nullptr;
    // Without the recursive flag only top-level nodes are searched, so an entry of the same name
    // deeper in the tree is not taken for the root.
    const QList<QTreeWidgetItem*> roots = TrvPlayList->findItems(DeviceListRoot, Qt::MatchExactly | Qt::MatchCaseSensitive);
    QTreeWidgetItem* root = roots.isEmpty() ? nullptr : roots.first();
    if (!root) {
        root = new QTreeWidgetItem(TrvPlayList, {DeviceListRoot});
        SetItemImageIndex(root, AudioPlaylistRootImage);
    }
    // A list saved without the player's index known could take a slot in use and drop the others from it.
    if (!root->isExpanded())
        root->setExpanded(true);
    // The state is asked again after the request: a root that did not stay open gives null, and
    // the callers then start no new list.
    return root->isExpanded() ? root : nullptr;
}

void TTuvradioMusicPage::NnewListClick()
{
    // newList_ and editedLabel_ hold a single list, so a second one has to wait until the first is
    // saved or deleted.
    if (IsNewListMode || host_.IsBusy())
        return;
    QTreeWidgetItem* root = ReadDeviceListRoot();
    if (!root)
        return;
    IsNewListMode = true;
    lsvMember->clear();
    newList_ = new QTreeWidgetItem(root, {NewListName});
    // The slot found here only picks the picture. Nothing is reserved; bibtnSaveListClick chooses
    // again under the final name.
    const quint8 slot = ChooseListSlot(PListNo, NewListName, false, QString());
    SetItemImageIndex(newList_, slot == 0 ? root->childCount() + 3 : slot + AudioPlaylistRootImage);
    // Tree items are not editable by default, and editItem below would open no editor without this
    // flag.
    newList_->setFlags(newList_->flags() | Qt::ItemIsEditable);
    editedLabel_ = NewListName;
    TrvPlayList->setCurrentItem(newList_);
    TrvPlayList->editItem(newList_);
    lbDetail->setText(NewListName);
}

void TTuvradioMusicPage::N7Click()
{
    if (IsNewListMode || host_.IsBusy())
        return;
    QTreeWidgetItem* root = ReadDeviceListRoot();
    if (!root)
        return;
    IsNewListMode = true;
    // Set before the list is saved, because TrvPlayListEdited needs it to carry a new name over
    // into SpecialListName.
    IsHasSpecialList = true;
    lsvMember->clear();
    // Created without a parent, since giving the root would append it at the end. The special list
    // must be the root's first child: that place and its picture are how renaming and saving
    // recognise it.
    newList_ = new QTreeWidgetItem({NewListName});
    root->insertChild(0, newList_);
    SetItemImageIndex(newList_, AudioSpecialListImage);
    newList_->setFlags(newList_->flags() | Qt::ItemIsEditable);
    editedLabel_ = NewListName;
    SpecialListName = NewListName;
    TrvPlayList->setCurrentItem(newList_);
    TrvPlayList->editItem(newList_);
    lbDetail->setText(NewListName);
}

// Looks at every node of the list tree, roots included, and compares the case too. The node in
// `except` is left out because it already shows the name being tested.
bool TTuvradioMusicPage::IsListNameTaken(const QString& name, const QTreeWidgetItem* except) const
{
    for (QTreeWidgetItemIterator it(TrvPlayList); *it; ++it)
        if (*it != except && (*it)->text(0) == name)
            return true;
    return false;
}

void TTuvradioMusicPage::TrvPlayListEdited(QTreeWidgetItem* node)
{
    // "rock" becomes "rock.pls", while "rock.PLS" stays as typed.
    QString label = node->text(0).trimmed();
    if (!label.endsWith(ListSuffix, Qt::CaseInsensitive))
        label += ListSuffix;
    const QString refusal = !IsListNameValid(label)       ? GetLanguageText("frmtuvaudio", "00011")
                            : IsListNameTaken(label, node) ? GetLanguageText("frmtuvaudio", "00010")
                                                           : QString();
    // The setText calls below would raise itemChanged and lead back into this method.
    const QSignalBlocker quiet(TrvPlayList);
    if (!refusal.isEmpty()) {
        node->setText(0, editedLabel_);
        ShowMessageBox(refusal, host_.Caption());
        // Opened again once the editor that gave the refused name has closed.
        QTimer::singleShot(0, TrvPlayList, [this, node] {
            // The pointer is only compared before use: the list may have been deleted by the time
            // this runs, and newList_ is then null.
            if (node == newList_)
                TrvPlayList->editItem(node);
        });
        return;
    }
    node->setText(0, label);
    const bool special = IsHasSpecialList && node->parent() && node->parent()->indexOfChild(node) == 0
                         && ItemImageIndex(node) == AudioSpecialListImage;
    if (special)
        SpecialListName = label;
    editedLabel_ = label;
    lbDetail->setText(label);
}

// ---- Composing -----------------------------------------------------------------------------------------------

void TTuvradioMusicPage::AddDraggedSongs(const QList<QTreeWidgetItem*> &nodes)
{
    if (host_.IsBusy())
        return;
    // The file tree's order, added from the last to the first as the player's own tool does.
    QList<QTreeWidgetItem*> songs;
    // The selection's own order is not relied on; walking the tree gives the songs from top to
    // bottom. Selected folders drop out by their picture.
    for (QTreeWidgetItemIterator it(trvMusicList); *it; ++it)
        if (nodes.contains(*it) && ItemImageIndex(*it) == AudioSongImage)
            songs << *it;
    // With a, b and c selected and an empty list, c becomes number 1, b number 2 and a number 3.
    for (auto it = songs.crbegin(); it != songs.crend(); ++it) {
        QTreeWidgetItem* node = *it;
        // Counts the nodes above the song: 0 at the top of the tree, 2 for a song two folders
        // down.
        int level = 0;
        for (QTreeWidgetItem* up = node->parent(); up; up = up->parent())
            ++level;
        if (!FitsListRecord(ListBaseName(node->text(0)))) {
            ShowMessageBox(GetLanguageText("frmtuvaudio", "00013").arg(node->text(0)), host_.Caption());
            // A name too long for a list record costs only this song; the others are still added.
            continue;
        }
        const std::optional<TAudioListSong> song =
            DraggedListSong(AudioDIndex, node->text(0), level, lsvMember->topLevelItemCount() + 1);
        if (!song)
            continue;
        auto* item = new QTreeWidgetItem(lsvMember);
        // Members() reads columns 1 to 4 back when the list is saved, so both places must keep the
        // same order.
        SetSubItem(item, 0, QString::number(song->Number));
        SetSubItem(item, 1, song->Name);
        SetSubItem(item, 2, song->Extension);
        SetSubItem(item, 3, QString::number(song->Length));
        SetSubItem(item, 4, song->Cluster);
    }
    RefitListColumns(lsvMember);
}

void TTuvradioMusicPage::MoveMember(QTreeWidgetItem* member, QTreeWidgetItem* target)
{
    if (!member || member == target || host_.IsBusy())
        return;
    const int from = lsvMember->indexOfTopLevelItem(member);
    // No target means the end: with 5 members `to` is 5. The comparison below tells whether the
    // target lies above, so row 4 dropped on row 1 passes true.
    const int to = target ? lsvMember->indexOfTopLevelItem(target) : lsvMember->topLevelItemCount();
    MoveListItem(lsvMember, member, to < from, false, to);
}

void TTuvradioMusicPage::Del1Click()
{
    if (host_.IsBusy())
        return;
    // A deleted item takes itself out of the tree. The player's list stays as it is until the next
    // save.
    qDeleteAll(lsvMember->selectedItems());
}

std::vector<TAudioListSong> TTuvradioMusicPage::Members() const
{
    std::vector<TAudioListSong> songs;
    for (int row = 0; row < lsvMember->topLevelItemCount(); ++row) {
        const QTreeWidgetItem* item = lsvMember->topLevelItem(row);
        // Numbered by row instead of by column 0, since Del1Click does not renumber: with the
        // second of three songs removed, the column reads 1 and 3, but the songs are saved as 1
        // and 2.
        songs.push_back({.Number = row + 1,
                         .Name = SubItem(item, 1),
                         .Extension = SubItem(item, 2),
                         .Length = SubItem(item, 3).toUInt(),
                         .Cluster = SubItem(item, 4)});
    }
    return songs;
}

// ---- Saving and deleting -------------------------------------------------------------------------------------

QTreeWidgetItem* TTuvradioMusicPage::EditedList() const
{
    // A new list counts as the edited one whatever is selected in the tree.
    if (IsNewListMode)
        return newList_;
    bool ftp = false;
    QTreeWidgetItem* list = ChosenList(&ftp);
    // Only a list under the player's own root can be saved or deleted; for an FTP list or another
    // root the result is null and both commands do nothing.
    return list && !ftp && list->parent()->text(0) == DeviceListRoot ? list : nullptr;
}

void TTuvradioMusicPage::bibtnSaveListClick()
{
    QTreeWidgetItem* list = EditedList();
    const std::optional<TAudioDevice> device = ListedDevice();
    if (!list || !device || host_.IsBusy())
        return;
    const QString name = list->text(0);
    const std::vector<TAudioListSong> songs = Members();
    // The first reason that applies is the one shown. The name is tested again because a new list
    // left at "Default.pls" has not been through an edit; a list already on the player may keep
    // its own name, so only a new one is tested for duplicates.
    const QString refusal = songs.empty()                                  ? GetLanguageText("frmtuvaudio", "00006")
                            : songs.size() > std::size_t(MaxListSongs)     ? GetLanguageText("frmtuvaudio", "00012")
                            : !IsListNameValid(name)                       ? GetLanguageText("frmtuvaudio", "00011")
                            : IsNewListMode && IsListNameTaken(name, list) ? GetLanguageText("frmtuvaudio", "00010")
                                                                           : QString();
    if (!refusal.isEmpty()) {
        ShowMessageBox(refusal, host_.Caption());
        return;
    }
    // Covers songs that came with a list read from the player as well as dragged ones. One name
    // too long refuses the whole save before anything is sent.
    for (const TAudioListSong& song : songs) {
        if (!FitsListRecord(song.Name)) {
            ShowMessageBox(GetLanguageText("frmtuvaudio", "00013").arg(song.Name), host_.Caption());
            return;
        }
    }
    const bool special = list->parent() && list->parent()->indexOfChild(list) == 0
                         && ItemImageIndex(list) == AudioSpecialListImage;
    // A new list counts as special only by its place and picture, as N7Click made it. For a list
    // already on the player it is enough that there is a special list, whose name is passed along.
    const quint8 slot = ChooseListSlot(PListNo, name, special || (IsHasSpecialList && !IsNewListMode), SpecialListName);
    bool saved = false;
    {
        const TWaitCursor hourglass;
        const TTuvradioBusy busy(host_);
        // Off while the request waits, so that the user cannot choose or rename a list under it;
        // the catch below makes sure it is switched on again.
        TrvPlayList->setEnabled(false);
        try {
            saved = SaveMediaPlaylist(*device, name, songs, slot, PListNo, {QString(), host_.Caption()});
        } catch (const std::exception& e) {
            ShowErrorBox(e, QStringLiteral("(TfrmTuvradio.bibtnSaveListClick)"));
        }
        TrvPlayList->setEnabled(true);
    }
    // A failed save keeps the list on the page (and in the editing) so that it can be saved again.
    if (!saved)
        return;
    // Slot 0 is the special list's, whichever command the list was started with.
    if (slot == 0) {
        IsHasSpecialList = true;
        SpecialListName = name;
    }
    // The name is now the one in the player's index, and renaming is handled only for a list not
    // saved yet.
    list->setFlags(list->flags() & ~Qt::ItemIsEditable);
    SetItemImageIndex(list, slot == 0 ? AudioSpecialListImage : slot + AudioPlaylistRootImage);
    // Ends the editing of the new list, which lets NnewListClick and N7Click start another.
    IsNewListMode = false;
    newList_ = nullptr;
}

void TTuvradioMusicPage::NDeleteListClick()
{
    QTreeWidgetItem* list = EditedList();
    const std::optional<TAudioDevice> device = ListedDevice();
    if (!list || !device || host_.IsBusy())
        return;
    const QString name = list->text(0);
    const bool onPlayer = !IsNewListMode;
    // A new list is not on the player, so it counts as deleted without a request.
    bool deleted = !onPlayer;
    if (onPlayer) {
        const TWaitCursor hourglass;
        const TTuvradioBusy busy(host_);
        TrvPlayList->setEnabled(false);
        lsvMember->clear();
        try {
            deleted = DeleteMediaPlaylist(*device, name, PListNo, {QString(), host_.Caption()});
        } catch (const std::exception& e) {
            ShowErrorBox(e, QStringLiteral("(TfrmTuvradio.NDeleteListClick)"));
        }
        TrvPlayList->setEnabled(true);
    }
    if (!deleted)
        return;
    // A list not saved yet only leaves the page.
    lsvMember->clear();
    // Taken before the delete, as the list cannot be asked for its parent afterwards; the name was
    // copied above for the same reason.
    QTreeWidgetItem* root = list->parent();
    delete list;
    newList_ = nullptr;
    IsNewListMode = false;
    // The special list is forgotten when it was the one deleted, and also when the root has no
    // lists left.
    if ((IsHasSpecialList && SpecialListName == name) || !root || root->childCount() == 0) {
        IsHasSpecialList = false;
        SpecialListName.clear();
    }
}
