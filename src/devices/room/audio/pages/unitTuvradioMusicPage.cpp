/*
 * Shows a network audio player's folders, songs and playlists as two trees and sends it play,
 * stop, volume and list rebuild commands. cboMusicClick has to run first: it hands the device to
 * the host, whose type the later reads and commands use, and fills the top level of both trees.
 * Deeper levels are read when a node is opened. A clicked playlist fills lsvMember, and playback
 * takes the song number from the row chosen there. Long work holds a busy guard, and the tree
 * handlers refuse while the host is busy, so reads do not nest.
 */
#include "devices/room/audio/pages/unitTuvradioMusicPage.h"
#include "devices/room/audio/pages/unitTuvradioPlayerChoice.h"

#include "devices/room/audio/protocol/zanAudioDirectory.h"
#include "devices/room/audio/protocol/zanAudioFileTree.h"
#include "devices/room/audio/protocol/zanAudioTextCommands.h"
#include "devices/room/protocol/zanRoomState.h"
#include "foundation/state/zanProgramState.h"
#include "foundation/text/zanConvert.h"
#include "foundation/database/zanDeviceInfoStore.h"
#include "foundation/text/zanLanguage.h"
#include "foundation/text/zanMessage.h"
#include "foundation/database/zanPublicConnection.h"
#include "ui/forms/zanCloseButton.h"
#include "ui/grids/zanColumnWidths.h"
#include "ui/controls/zanComboHelpers.h"
#include "ui/controls/zanContextMenu.h"
#include "ui/deviceviews/zanDeviceTables.h"
#include "ui/forms/zanForm.h"
#include "ui/grids/zanListView.h"
#include "ui/events/zanWaitCursor.h"

#include <QAction>
#include <QComboBox>
#include <QEventLoop>
#include <QTimer>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QSlider>
#include <QStyle>
#include <QTabWidget>
#include <QTreeWidget>

namespace {

// The name that marks the special list for playback and volume. It is compared without regard to
// case.
const QString SpecialList = QStringLiteral("SPECIAL.pls");

// The tree images by their index (folder 0, song 1, playlist root 3, other file 52); the rest stay empty.
QList<QIcon> AudioTreeImages(const QStyle* style)
{
    // Sized by the highest index, 52, so an image number from the player's listing can be used
    // directly; unassigned places hold null icons.
    QList<QIcon> images(AudioOtherFileImage + 1);
    images[AudioFolderImage] = style->standardIcon(QStyle::SP_DirIcon);
    images[AudioSongImage] = style->standardIcon(QStyle::SP_MediaVolume);
    images[AudioPlaylistRootImage] = style->standardIcon(QStyle::SP_FileDialogDetailedView);
    images[AudioOtherFileImage] = style->standardIcon(QStyle::SP_FileIcon);
    // A list shows its slot: 2 for slot 0, slot + 3 for the others.
    const QIcon list = style->standardIcon(QStyle::SP_FileDialogContentsView);
    images[AudioSpecialListImage] = list;
    // Slot 1 gets image 4, slot 2 image 5 and so on. The last slot plus 3 must stay below
    // AudioOtherFileImage, or the loop would overwrite that icon or leave the list.
    for (int slot = 1; slot <= AudioListSlots; ++slot)
        images[slot + AudioPlaylistRootImage] = list;
    return images;
}

// "SubNetID-DeviceID-Model": the address of a list entry; none when its fields are no bytes.
QString DIndexOf(const TListedPlayer& player, quint16 type)
{
    // Starts empty and is filled through the last argument, so the caller gets an empty text when
    // the lookup sets nothing.
    QString dIndex;
    TCachedQuery query;
    GetDIndexFrmDeviceType(query, player.SubNetID, player.DeviceID, type, true, dIndex);
    return dIndex;
}

// Appends one level only, to the top of the tree when `parent` is null. Nothing is removed here,
// so a caller that wants to replace the entries has to clear them first.
void AddNodes(QTreeWidget* tree, QTreeWidgetItem* parent, const std::vector<TAudioTreeNode>& nodes)
{
    for (const TAudioTreeNode& node : nodes) {
        auto* item = parent ? new QTreeWidgetItem(parent) : new QTreeWidgetItem(tree);
        item->setText(0, node.Text);
        SetItemImageIndex(item, node.Image);
        // A folder gets a dummy child so that it can be opened; its entries are read then.
        if (node.Expandable)
            new QTreeWidgetItem(item);
    }
}

// Makes an item without text; SetCaptions supplies that, so it can follow the language. The
// shortcut works only while the widget that holds the action, or a child of it, has the focus.
// That is why BuildMenus also adds the actions to the trees, and why two trees can use the same
// key.
QAction* NewMenuItem(QMenu* menu, const char* name, const QKeySequence& shortcut = {})
{
    QAction* item = menu->addAction(QString());
    item->setObjectName(QLatin1String(name));
    if (!shortcut.isEmpty()) {
        item->setShortcut(shortcut);
        item->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    }
    return item;
}

} // namespace

// Builds the controls, then the menus, then the connections, and the order matters: the
// connections use actions that BuildMenus creates. The host is kept by reference and must outlive
// the page.
TTuvradioMusicPage::TTuvradioMusicPage(ITuvradioHost& host, QTabWidget* pages) : QWidget(pages), host_(host)
{
    setObjectName(QStringLiteral("tabMusic"));
    pages->addTab(this, QString());
    grpMusicDevice = NewControl<QGroupBox>("grpMusicDevice", this);
    lblDeviceInMusic = NewControl<QLabel>("lblDeviceInMusic", grpMusicDevice);
    cboMusic = NewControl<QComboBox>("cboMusic", grpMusicDevice);
    PanFiles = NewControl<QFrame>("PanFiles", this);
    trvMusicList = NewControl<QTreeWidget>("trvMusicList", PanFiles);
    lbDetail = NewControl<QLabel>("lbDetail", PanFiles);
    PanPlayLists = NewControl<QFrame>("PanPlayLists", this);
    TrvPlayList = NewControl<QTreeWidget>("TrvPlayList", PanPlayLists);
    lbPlayList = NewControl<QLabel>("lbPlayList", PanPlayLists);
    lsvMember = NewControl<QTreeWidget>("lsvMember", PanPlayLists);
    bibtnSaveList = NewControl<QPushButton>("bibtnSaveList", PanPlayLists);
    TPlay = NewControl<QPushButton>("TPlay", PanPlayLists);
    Tpause = NewControl<QPushButton>("Tpause", PanPlayLists);
    lblVoice = NewControl<QLabel>("lblVoice", PanPlayLists);
    Voice = NewControl<QSlider>("Voice", PanPlayLists);
    Voice->setOrientation(Qt::Horizontal);
    // The scale runs from -79 at the left end to 0 at the right, and VoiceChange sends the
    // distance from 0. The start value is set before valueChanged is connected, so building the
    // page sends no volume command.
    Voice->setRange(-79, 0);
    Voice->setValue(-79);
    b = NewControl<QFrame>("b", this);
    btnFiles = NewControl<QPushButton>("btnFiles", b);
    btnPlaylists = NewControl<QPushButton>("btnPlaylists", b);
    bibtnExit = NewCloseButton(host_.Window(), this);
    bibtnExit->setObjectName(QStringLiteral("bibtnExit"));

    for (QTreeWidget* tree : {trvMusicList, TrvPlayList}) {
        tree->setHeaderHidden(true);
        tree->setColumnCount(1);
        SetListImages(tree, AudioTreeImages(style()));
    }
    SetUpListView(lsvMember, {QString(), QString(), QString(), QString(), QString(), QString()});
    // The shares belong to the six columns in order. The first, which has no caption either, gets
    // none of the width; the other five add up to 0.99.
    KeepListColumnsFitted(lsvMember, {0, 0.08, 0.30, 0.12, 0.15, 0.34});
    // The two panels share one place; the tool bar lies over the playlist panel's top or the files' bottom.
    if (auto* form = dynamic_cast<TZanForm*>(host_.Window())) {
        form->DeclareOverlap(PanFiles, PanPlayLists);
        form->DeclareOverlap(b, PanPlayLists);
        form->DeclareOverlap(b, PanFiles);
    }
    // Has to come before the connections below, since the QAction pointers have no value until
    // then.
    BuildMenus();
    // The page starts with the file panel, as the two panels share one place and only one of them
    // may be visible.
    PanPlayLists->hide();
    ConnectListEditing();
    ConnectFolderLabels();

    // `activated` comes only from a choice made by the user, not from setCurrentIndex. Code that
    // changes the player itself must therefore call cboMusicClick, as Enter does.
    connect(cboMusic, &QComboBox::activated, this, [this] { cboMusicClick(); });
    // The signal comes after the node has opened and also when code opens it. A handler that
    // refuses therefore has to close the node again, and UpdateList can start a read just by
    // expanding a root.
    connect(trvMusicList, &QTreeWidget::itemExpanded, this, [this](QTreeWidgetItem* node) {
        trvMusicListExpanding(node);
    });
    connect(btnFiles, &QPushButton::clicked, this, [this] { btnFilesClick(); });
    connect(TrvPlayList, &QTreeWidget::itemExpanded, this, [this](QTreeWidgetItem* node) {
        TrvPlayListExpanding(node);
    });
    connect(TrvPlayList, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* node) { TrvPlayListClick(node); });
    // The double click has already made the row current, and TPlayClick reads the current row, so
    // the item itself need not be passed on.
    connect(lsvMember, &QTreeWidget::itemDoubleClicked, this, [this] { TPlayClick(); });
    connect(TPlay, &QPushButton::clicked, this, [this] { TPlayClick(); });
    connect(Tpause, &QPushButton::clicked, this, [this] { TpauseClick(); });
    connect(NrefreshSD, &QAction::triggered, this, [this] { NrefreshSDClick(); });
    connect(Nupload, &QAction::triggered, this, [this] { NuploadClick(); });
    connect(Ndownload, &QAction::triggered, this, [this] { NdownloadClick(); });
    connect(N2, &QAction::triggered, this, [this] { N2Click(); });
    connect(N1, &QAction::triggered, this, [this] { N1Click(); });
    connect(N3, &QAction::triggered, this, [this] { N3Click(); });
    connect(FTP1, &QAction::triggered, this, [this] { FTP1Click(); });
    // Fires for each new value while the slider is dragged, so one drag can send many volume
    // commands.
    connect(Voice, &QSlider::valueChanged, this, [this](int position) { VoiceChange(position); });
    connect(btnPlaylists, &QPushButton::clicked, this, [this] { btnPlaylistsClick(); });
}

void TTuvradioMusicPage::BuildMenus()
{
    pomnuMusicList = NewControl<QMenu>("pomnuMusicList", this);
    Nupload = NewMenuItem(pomnuMusicList, "Nupload", QKeySequence(Qt::CTRL | Qt::Key_O));
    Ndownload = NewMenuItem(pomnuMusicList, "Ndownload", QKeySequence(Qt::CTRL | Qt::Key_D));
    N1 = NewMenuItem(pomnuMusicList, "N1", QKeySequence(Qt::CTRL | Qt::Key_F));
    N2 = NewMenuItem(pomnuMusicList, "N2", QKeySequence(Qt::Key_Delete));
    N3 = NewMenuItem(pomnuMusicList, "N3", QKeySequence(Qt::CTRL | Qt::Key_R));
    N5 = NewMenuItem(pomnuMusicList, "N5");
    N6 = NewMenuItem(pomnuMusicList, "N6");
    Nbroadcast = NewMenuItem(pomnuMusicList, "Nbroadcast");
    // These items stay hidden for good: ShowListItems leaves them out. They still get captions.
    for (QAction* never : {N5, N6, Nbroadcast})
        never->setVisible(false);
    pomnuPlayList = NewControl<QMenu>("pomnuPlayList", this);
    NnewList = NewMenuItem(pomnuPlayList, "NnewList");
    NDeleteList = NewMenuItem(pomnuPlayList, "NDeleteList");
    N7 = NewMenuItem(pomnuPlayList, "N7");
    NrefreshSD = NewMenuItem(pomnuPlayList, "NrefreshSD");
    FTP1 = NewMenuItem(pomnuPlayList, "FTP1");
    pomnuMember = NewControl<QMenu>("pomnuMember", this);
    // The same key as N2. The two do not clash because each action answers only in its own tree:
    // N2 in trvMusicList, Del1 in lsvMember.
    Del1 = NewMenuItem(pomnuMember, "Del1", QKeySequence(Qt::Key_Delete));
    // The actions are copied to the trees once, so this must follow the last NewMenuItem. An item
    // added to a menu later would show there, but its shortcut would not work in the tree.
    trvMusicList->addActions(pomnuMusicList->actions());
    TrvPlayList->addActions(pomnuPlayList->actions());
    lsvMember->addActions(pomnuMember->actions());
    PopUpOnRightClick(trvMusicList, pomnuMusicList);
    PopUpOnRightClick(TrvPlayList, pomnuPlayList);
    PopUpOnRightClick(lsvMember, pomnuMember);
}

// Can be called again after a change of language, since it only replaces texts. The column widths
// are fitted anew once the headers have theirs.
void TTuvradioMusicPage::SetCaptions()
{
    Nupload->setText(GetLanguageText("Menu", "00178"));
    Ndownload->setText(GetLanguageText("Menu", "00180"));
    N1->setText(GetLanguageText("Menu", "00182"));
    N2->setText(GetLanguageText("Menu", "00184"));
    N3->setText(GetLanguageText("Menu", "00185"));
    N5->setText(GetLanguageText("Menu", "00179"));
    N6->setText(GetLanguageText("Menu", "00181"));
    Nbroadcast->setText(GetLanguageText("Menu", "00183"));
    NnewList->setText(GetLanguageText("Menu", "00176"));
    NDeleteList->setText(GetLanguageText("Menu", "00177"));
    N7->setText(GetLanguageText("Menu", "00186"));
    NrefreshSD->setText(GetLanguageText("Menu", "00192"));
    FTP1->setText(GetLanguageText("Menu", "00193"));
    Del1->setText(GetLanguageText("frmQueControl", "00560"));
    lsvMember->setHeaderLabels({QString(), GetLanguageText("Menu", "00187"), GetLanguageText("Menu", "00188"),
                                GetLanguageText("Menu", "00189"), GetLanguageText("Menu", "00190"),
                                GetLanguageText("Menu", "00191")});
    RefitListColumns(lsvMember);
}

// The two flags are independent of each other. Hiding an action also turns its shortcut off, so
// without list editing the Delete key does nothing in lsvMember.
void TTuvradioMusicPage::ShowListItems(bool listEditing, bool listRebuilding)
{
    for (QAction* item : {N7, Del1, NnewList, NDeleteList})
        item->setVisible(listEditing);
    bibtnSaveList->setVisible(listEditing);
    NrefreshSD->setVisible(listRebuilding);
    FTP1->setVisible(listRebuilding);
}

void TTuvradioMusicPage::Enter(const QString& deviceText)
{
    // Returning to the page with the same player reads nothing, so the opened folders and the
    // chosen list stay as they were.
    if (deviceText.isEmpty() || cboMusic->currentText().trimmed() == deviceText)
        return;
    cboMusic->setCurrentIndex(GetItemIndexIncboCtrl(cboMusic, deviceText, true, 0));
    cboMusicClick();
}

// Unlike a plain choice in cboMusic, this empties the trees before the read. When the read fails
// they stay empty instead of showing the old entries.
void TTuvradioMusicPage::Refresh()
{
    if (cboMusic->currentText().trimmed().isEmpty()) {
        ShowMessageBox(GetLanguageText("frmQueControl", "00612"), host_.Caption());
        return;
    }
    trvMusicList->clear();
    TrvPlayList->clear();
    lbDetail->clear();
    ClearAudioRows();
    cboMusicClick();
}

// ---- The trees -----------------------------------------------------------------------------------------------

void TTuvradioMusicPage::cboMusicClick()
{
    // The player is taken from the text of the combo box; a text that gives no player leaves page
    // and host untouched.
    const std::optional<TListedPlayer> player = ListedPlayer(cboMusic->currentText().trimmed());
    if (!player)
        return;
    const TWaitCursor hourglass;
    const TTuvradioBusy busy(host_);
    cboMusic->setEnabled(false);
    try {
        const quint16 type = GetDeviceTypeFrmModel(player->Model, player->SubNetID, player->DeviceID, true);
        // The host must know the device and its type before anything else is read: ListedDevice
        // and the folder reads ask host_.DeviceType() instead of finding the type again.
        host_.TakeDevice(cboMusic->currentText().trimmed(), player->SubNetID, player->DeviceID, type);
        host_.ShowChosenPlayer(type);
        // Reading the player again ends a list being composed.
        IsNewListMode = false;
        // Forgotten before the trees are cleared below, because the clearing deletes the item it
        // may point to.
        newList_ = nullptr;
        // Kept beyond this call: the playlist reads use the same AudioDIndex without working it
        // out again.
        AudioDIndex = DIndexOf(*player, type);
        lbPlayList->setVisible(type == AudioPlayer901);
        host_.SetStatusText(0, GetLanguageText("frmtuvaudio", "00000"));
        TAudioRootListing listing;
        const bool read = ReadAudioRoot(ChosenAudioDevice(type), AudioDIndex, listing,
                                        {GetLanguageText("frmtuvaudio", "00000"), host_.Caption()});
        // A read that failed has said why; the trees keep what they showed.
        if (read) {
            // Cleared only now, with the new listing in hand, so a failed read does not cost the
            // user what was shown.
            trvMusicList->clear();
            TrvPlayList->clear();
            lbDetail->clear();
            AddNodes(trvMusicList, nullptr, listing.Files);
            AddNodes(TrvPlayList, nullptr, listing.Playlists);
        }
    } catch (const std::exception& e) {
        ShowErrorBox(e, QStringLiteral("(TfrmTuvradio.cboMusicClick)"));
    }
    // Stands after the catch so that the status text and the combo box are restored after a
    // failure too.
    host_.SetStatusText(0, QString());
    cboMusic->setEnabled(true);
}

// Walks from the node up to the root and puts each text in front. For a node "B" inside a top
// folder "A" the result is {"A", "B"}; a top folder gives just its own text.
QStringList TTuvradioMusicPage::FolderTexts(QTreeWidgetItem* node)
{
    QStringList texts;
    for (QTreeWidgetItem* item = node; item; item = item->parent())
        texts.prepend(item->text(0));
    return texts;
}

void TTuvradioMusicPage::trvMusicListExpanding(QTreeWidgetItem* node)
{
    // A node opened while the window waits (or by the tree's own keys during a read) is closed again.
    if (host_.IsBusy()) {
        node->setExpanded(false);
        return;
    }
    const std::optional<TListedPlayer> player = ListedPlayer(cboMusic->currentText().trimmed());
    if (!player) {
        node->setExpanded(false);
        return;
    }
    const TWaitCursor hourglass;
    // Set only after the entries are in the tree, so a failed read and an exception both end in
    // the closing step at the bottom.
    bool shown = false;
    {
        const TTuvradioBusy busy(host_);
        try {
            const quint16 type = host_.DeviceType();
            AudioDIndex = DIndexOf(*player, type);
            TAudioFolderListing listing;
            if (ExpandAudioFolder(ChosenAudioDevice(type), AudioDIndex, FolderTexts(node), listing)) {
                // Takes away the dummy child, or the entries of an earlier opening, and only after
                // a successful read. The folder is read anew each time it is opened, so changes on
                // the player show up by closing and opening it.
                qDeleteAll(node->takeChildren());
                for (const TAudioTreeNode& child : listing.Children) {
                    auto* item = new QTreeWidgetItem(node);
                    item->setText(0, child.Text);
                    SetItemImageIndex(item, child.Image);
                    if (child.Expandable)
                        new QTreeWidgetItem(item);
                }
                lbDetail->setText(AudioFolderDetail(node->text(0), listing));
                shown = true;
            }
        } catch (const std::exception& e) {
            ShowErrorBox(e, QStringLiteral("(TfrmTuvradio.trvMusicListExpanding)"));
        }
    }
    // A folder that could not be read keeps its dummy child, so that it can be opened again.
    if (!shown) {
        // Closes the node without the tree sending any signal for it.
        const QSignalBlocker quiet(trvMusicList);
        node->setExpanded(false);
    }
}

// ---- The panels ----------------------------------------------------------------------------------------------

void TTuvradioMusicPage::PlaceToolBar(bool atTop)
{
    // Both positions are taken from PanPlayLists, also for the file panel, since the two share one
    // place. QRect::bottom() is the last row inside, hence the + 1: a panel with top 0 and height
    // 300 has bottom 299, and a bar 30 high goes to 270 and ends flush with it.
    const QRect place = PanPlayLists->geometry();
    b->move(place.left(), atTop ? place.top() : place.bottom() + 1 - b->height());
}

void TTuvradioMusicPage::btnFilesClick()
{
    // The songs are dropped on the way to the file panel, so after coming back a list must be
    // clicked again before a song can be played.
    lsvMember->clear();
    PanPlayLists->hide();
    PanFiles->show();
    PlaceToolBar(false);
}

void TTuvradioMusicPage::btnPlaylistsClick()
{
    PanFiles->hide();
    PanPlayLists->show();
    PlaceToolBar(true);
}

// ---- The playlists -------------------------------------------------------------------------------------------

std::optional<TAudioDevice> TTuvradioMusicPage::ListedDevice() const
{
    const std::optional<TListedPlayer> player = ListedPlayer(cboMusic->currentText().trimmed());
    if (!player)
        return std::nullopt;
    // The address comes from the combo box but the type from the host, so the two match only once
    // cboMusicClick has passed this player to the host.
    return TAudioDevice{player->SubNetID, player->DeviceID, host_.DeviceType()};
}

QTreeWidgetItem* TTuvradioMusicPage::ChosenList(bool* ftp) const
{
    QTreeWidgetItem* list = TrvPlayList->currentItem();
    // The roots are not lists, so a current item without a parent counts as no choice.
    if (!list || !list->parent())
        return nullptr;
    // Written only when a list is chosen. Callers must set their flag to false beforehand, as it
    // is left alone on the null return.
    if (ftp)
        *ftp = list->parent()->text(0).compare(QStringLiteral("FTP_PLS"), Qt::CaseInsensitive) == 0;
    return list;
}

void TTuvradioMusicPage::TrvPlayListExpanding(QTreeWidgetItem* node)
{
    const std::optional<TAudioDevice> device = ListedDevice();
    // Refused while a new list is composed as well: the read would delete the root's children,
    // among them the item newList_ points to.
    if (node->parent() || host_.IsBusy() || IsNewListMode || !device) {
        const QSignalBlocker quiet(TrvPlayList);
        node->setExpanded(false);
        return;
    }
    const TWaitCursor hourglass;
    bool shown = false;
    {
        const TTuvradioBusy busy(host_);
        try {
            const bool ftp = node->text(0).compare(QStringLiteral("FTP_PLS"), Qt::CaseInsensitive) == 0;
            // The FTP lists are named by the folder's entries, kept one level down.
            TAudioFolderListing folder;
            // Read into a local first, so PListNo keeps the last good index when this read fails.
            TarayPListNo lists;
            // A device root goes straight to the index. For an FTP root the folder must be read
            // first, and when that fails the index is not asked for.
            if ((!ftp || ExpandAudioFolder(*device, AudioDIndex, {node->text(0)}, folder))
                && ReadPlaylistIndex(*device, ftp ? AudioFTPListKind : AudioDeviceListKind, AudioDIndex, lists,
                                     {QString(), host_.Caption()})) {
                PListNo = lists;
                qDeleteAll(node->takeChildren());
                for (const TPlistNames& list : lists.Lists) {
                    if (!list.Used)
                        continue;
                    // Slot 0 is put in front of the others whatever its place in the index, while
                    // the rest are appended in index order. TPlayClick derives list numbers from
                    // these positions, so sorting or regrouping the children would play the wrong
                    // list.
                    if (list.Slot == 0) {
                        IsHasSpecialList = true;
                        SpecialListName = list.Name;
                        auto* item = new QTreeWidgetItem({list.Name});
                        node->insertChild(0, item);
                        SetItemImageIndex(item, AudioSpecialListImage);
                    } else {
                        SpecialListName.clear();
                        auto* item = new QTreeWidgetItem(node, {list.Name});
                        // Slot 5, for example, gets image 8. A slot above AudioListSlots has no
                        // image of its own and takes that of the root.
                        SetItemImageIndex(item, list.Slot <= AudioListSlots ? list.Slot + AudioPlaylistRootImage
                                                                            : AudioPlaylistRootImage);
                    }
                }
                shown = true;
            }
        } catch (const std::exception& e) {
            ShowErrorBox(e, QStringLiteral("(TfrmTuvradio.TrvPlayListExpanding)"));
        }
    }
    // Closes the root again after a failed read; its former children are still there, as they are
    // replaced only on success.
    if (!shown) {
        const QSignalBlocker quiet(TrvPlayList);
        node->setExpanded(false);
    }
}

void TTuvradioMusicPage::TrvPlayListClick(QTreeWidgetItem* node)
{
    bool ftp = false;
    const std::optional<TAudioDevice> device = ListedDevice();
    // The clicked node must also be the current one and lie under a root; the same call finds out
    // whether it is an FTP list. While a new list is composed a click is ignored, because the read
    // would clear the members gathered in lsvMember.
    if (!node || node != ChosenList(&ftp) || node->text(0).isEmpty() || host_.IsBusy() || IsNewListMode || !device)
        return;
    const TWaitCursor hourglass;
    const TTuvradioBusy busy(host_);
    TrvPlayList->setEnabled(false);
    lsvMember->clear();
    try {
        const QString name = node->text(0);
        lbDetail->setText(name);
        std::vector<TAudioListSong> songs;
        const TAudioPrompt prompt{QString(), host_.Caption()};
        const bool read = ftp ? ReadFTPPlaylist(*device, AudioDIndex, name, songs, prompt)
                              : ReadMediaPlaylist(*device, AudioDIndex, name, songs, prompt);
        // Deleting the item also takes it out of its parent, and `node` must not be used after
        // that.
        if (!read) {
            // A list the player cannot give leaves the tree.
            delete node;
        } else if (songs.empty()) {
            ShowMessageBox(GetLanguageText("frmtuvaudio", "00006"), host_.Caption());
        } else {
            for (const TAudioListSong& song : songs) {
                auto* item = new QTreeWidgetItem(lsvMember);
                // This number is what TPlayClick reads back and sends, so it has to stay the
                // player's own song number, not the row's position.
                SetSubItem(item, 0, QString::number(song.Number));
                SetSubItem(item, 1, song.Name);
                SetSubItem(item, 2, song.Extension);
                SetSubItem(item, 3, QString::number(song.Length));
                SetSubItem(item, 4, song.Cluster);
            }
            // Gives, for example, "Rock.pls    12(Songs)".
            lbDetail->setText(QStringLiteral("%1    %2(Songs)").arg(name).arg(songs.size()));
        }
    } catch (const std::exception& e) {
        ShowErrorBox(e, QStringLiteral("(TfrmTuvradio.TrvPlayListClick)"));
    }
    TrvPlayList->setEnabled(true);
    RefitListColumns(lsvMember);
}

// ---- Playback ------------------------------------------------------------------------------------------------

void TTuvradioMusicPage::TPlayClick()
{
    bool ftp = false;
    QTreeWidgetItem* list = ChosenList(&ftp);
    QTreeWidgetItem* song = lsvMember->currentItem();
    const std::optional<TAudioDevice> device = ListedDevice();
    if (!list || !song || !device)
        return;
    // A row whose first field is no number cannot be played, and nothing is sent.
    const std::optional<int> number = TextToInt(SubItem(song, 0));
    if (!number)
        return;
    TPlay->setEnabled(false);
    // The special list counts as 0 by its name, any other by its place under the root. With
    // SPECIAL.pls at the top of a device root, the next two lists are sent as 1 and 2. FTP numbers
    // get one added below, so an FTP list at place 0 is sent as 1.
    const int listNo = list->text(0).compare(SpecialList, Qt::CaseInsensitive) == 0
                           ? 0
                           : list->parent()->indexOfChild(list);
    SendAudioTextCommand(*device, ftp ? AudioPlayCommand(TAudioSource::FTPList, listNo + 1, *number)
                                      : AudioPlayCommand(TAudioSource::DeviceList, listNo, *number));
    TPlay->setEnabled(true);
}

void TTuvradioMusicPage::TpauseClick()
{
    bool ftp = false;
    const std::optional<TAudioDevice> device = ListedDevice();
    if (!device)
        return;
    // Only the flag is wanted here. Without a chosen list it stays false and the stop goes to the
    // device list, so playback can be stopped with nothing chosen.
    ChosenList(&ftp);
    SendAudioTextCommand(*device, AudioStopCommand(ftp ? TAudioSource::FTPList : TAudioSource::DeviceList));
}

void TTuvradioMusicPage::VoiceChange(int position)
{
    QTreeWidgetItem* list = ChosenList();
    const std::optional<TAudioDevice> device = ListedDevice();
    // Without a chosen list and song the slider moves but nothing is sent, and the position is not
    // sent later when a song is chosen.
    if (!list || !lsvMember->currentItem() || !device)
        return;
    // The special list has zone 0, the other lists zone 1. The slider's sign is dropped, so
    // position -20 is sent as 20 and the right end as 0.
    const int zone = list->text(0).compare(SpecialList, Qt::CaseInsensitive) == 0 ? 0 : 1;
    SendAudioTextCommand(*device, AudioVolumeCommand(zone, std::abs(position)));
}

// ---- List updates on the player ------------------------------------------------------------------------------

void TTuvradioMusicPage::NrefreshSDClick()
{
    // The caption of the menu item also serves as the status text during the update.
    UpdateList(TAudioSource::DeviceList, NrefreshSD->text());
}

void TTuvradioMusicPage::FTP1Click()
{
    UpdateList(TAudioSource::FTPList, FTP1->text());
}

void TTuvradioMusicPage::UpdateList(TAudioSource source, const QString& action)
{
    const std::optional<TAudioDevice> device = ListedDevice();
    if (!device || host_.IsBusy())
        return;
    // Declared outside the block because the busy guard must be gone before the lists are read
    // again: TrvPlayListExpanding refuses while the host is busy.
    bool finished = false;
    {
        const TWaitCursor hourglass;
        const TTuvradioBusy busy(host_);
        lsvMember->clear();
        TrvPlayList->setEnabled(false);
        host_.SetStatusText(0, action);
        // Reset before the command is sent. A finished state left from an earlier update would end
        // the wait at once, and a reset after sending could wipe out a quick report.
        AudioUpdateState = 0;
        SendAudioTextCommand(*device, AudioUpdateListCommand(source));
        host_.SetStatusText(3, GetLanguageText("frmtuvaudio", "00007"));
        host_.ShowUpdateCancel(true);
        // The player reports the end itself, after a minute or so; only the user (or the program's end) stops
        // the wait before it.
        QEventLoop wait;
        QTimer poll;
        // The event loop keeps the window alive, so the cancel button and the player's report get
        // through. The state is looked at every 20 ms, and the captured locals stay valid because
        // the loop runs inside this block.
        connect(&poll, &QTimer::timeout, &wait, [&] {
            if (AudioUpdateState == AudioUpdateFinished || host_.IsUpdateCancelled() || IsAppClosing)
                wait.quit();
        });
        poll.start(20);
        wait.exec();
        // A cancel wins when it and the report arrive within the same poll, and then the lists are
        // not read again.
        finished = AudioUpdateState == AudioUpdateFinished && !host_.IsUpdateCancelled();
        host_.SetStatusText(3, finished ? GetLanguageText("frmtuvaudio", "00008") : GetLanguageText("frmtuvaudio", "00009"));
        host_.ShowUpdateCancel(false);
        AudioUpdateState = 0;
        host_.SetStatusText(0, QString());
        TrvPlayList->setEnabled(true);
    }
    // The rebuilt SD-card lists are read again under the root shown at the top.
    if (finished && source == TAudioSource::DeviceList && TrvPlayList->topLevelItemCount() > 0) {
        // Expanding a root that is already open sends no signal, so its handler is called
        // directly; a closed root is opened and the signal starts the read.
        QTreeWidgetItem* top = TrvPlayList->topLevelItem(0);
        if (top->isExpanded())
            TrvPlayListExpanding(top);
        else
            top->setExpanded(true);
    }
}
