/*
 * Shows the songs and playlists of one audio player as two trees, filled from the player picked in
 * the combo box. Choosing a player reads its root level; a folder's entries are read only when it
 * is opened, which works through a dummy child that makes an unread folder expandable. Both reads
 * run under a busy guard on the host window, and nodes opened while the host is busy are closed
 * again. Each read parses the address anew from the combo text, but a folder read takes the device
 * type from the host, so cboMusicClick has to run for a player before its folders are opened.
 */
#include "devices/room/audio/window/unitTuvradioMusicPage.h"

#include "devices/room/audio/zanAudioDirectory.h"
#include "devices/room/audio/zanAudioFileTree.h"
#include "devices/room/protocol/zanRoomState.h"
#include "foundation/zanConvert.h"
#include "foundation/zanDeviceInfoStore.h"
#include "foundation/zanLanguage.h"
#include "foundation/zanMessage.h"
#include "foundation/zanPublicConnection.h"
#include "ui/zanCloseButton.h"
#include "ui/zanColumnWidths.h"
#include "ui/zanComboHelpers.h"
#include "ui/zanDeviceTables.h"
#include "ui/zanForm.h"
#include "ui/zanListView.h"
#include "ui/zanWaitCursor.h"

#include <QAction>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QStyle>
#include <QTabWidget>
#include <QTreeWidget>

namespace {

// The tree images by their index (folder 0, song 1, playlist root 3, other file 52); the rest stay empty.
QList<QIcon> AudioTreeImages(const QStyle* style)
{
    // Sized by the highest index used, so the assignments below stay in range: with 52 as the
    // highest index the list has 53 entries, and those not assigned are null icons.
    QList<QIcon> images(AudioOtherFileImage + 1);
    images[AudioFolderImage] = style->standardIcon(QStyle::SP_DirIcon);
    images[AudioSongImage] = style->standardIcon(QStyle::SP_MediaVolume);
    images[AudioPlaylistRootImage] = style->standardIcon(QStyle::SP_FileDialogDetailedView);
    images[AudioOtherFileImage] = style->standardIcon(QStyle::SP_FileIcon);
    return images;
}

// "SubNetID-DeviceID-Model": the address of a list entry; none when its fields are no bytes.
struct TListedPlayer {
    quint8 SubNetID = 0;
    quint8 DeviceID = 0;
    QString Model;
};

// Takes a list text apart at its hyphens. An empty result makes the callers return before the
// player is asked for anything.
std::optional<TListedPlayer> ListedPlayer(const QString& text)
{
    const QStringList fields = text.split(QLatin1Char('-'));
    if (fields.size() < 3)
        return std::nullopt;
    const std::optional<int> subNetID = TextToInt(fields[0].trimmed());
    const std::optional<int> deviceID = TextToInt(fields[1].trimmed());
    // The range is checked before the narrowing to quint8 below, which would turn 256 into 0 and
    // so address another device.
    if (!subNetID || !deviceID || *subNetID < 0 || *subNetID > 255 || *deviceID < 0 || *deviceID > 255)
        return std::nullopt;
    // A model may contain hyphens itself, so everything from the third field on is joined again:
    // "1-20-AB-901" gives sub-net 1, device 20 and the model "AB-901".
    return TListedPlayer{quint8(*subNetID), quint8(*deviceID), fields.mid(2).join(QLatin1Char('-'))};
}

// The lookup hands its result back through dIndex, which starts empty; the query object is made
// anew for each call, so nothing is carried from one player to the next.
QString DIndexOf(const TListedPlayer& player, quint16 type)
{
    QString dIndex;
    TCachedQuery query;
    GetDIndexFrmDeviceType(query, player.SubNetID, player.DeviceID, type, true, dIndex);
    return dIndex;
}

// Only appends, so the caller has to clear the tree first or the old entries stay beside the new
// ones. A null parent puts the nodes at the top level.
void AddNodes(QTreeWidget* tree, QTreeWidgetItem* parent, const std::vector<TAudioTreeNode>& nodes)
{
    for (const TAudioTreeNode& node : nodes) {
        // Constructing the item with its parent also inserts it and makes the tree its owner, so
        // the pointer need not be kept or freed here.
        auto* item = parent ? new QTreeWidgetItem(parent) : new QTreeWidgetItem(tree);
        item->setText(0, node.Text);
        SetItemImageIndex(item, node.Image);
        // A folder gets a dummy child so that it can be opened; its entries are read then.
        if (node.Expandable)
            new QTreeWidgetItem(item);
    }
}

// The item starts without a text; SetCaptions supplies it from the language table.
QAction* NewMenuItem(QMenu* menu, const char* name, const QKeySequence& shortcut = {})
{
    QAction* item = menu->addAction(QString());
    item->setObjectName(QLatin1String(name));
    if (!shortcut.isEmpty()) {
        item->setShortcut(shortcut);
        // Limits the shortcut to the widget the action is added to and its children, so that N2
        // and Del1 can both use the Delete key in different lists without becoming ambiguous.
        item->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    }
    return item;
}

} // namespace

// Creates the controls first, then the menus, and connects the signals last. BuildMenus attaches
// actions to the two trees and the member list, so it must run after these exist.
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
    KeepListColumnsFitted(lsvMember, {0, 0.08, 0.30, 0.12, 0.15, 0.34});
    // The two panels share one place; the tool bar lies over the playlist panel's top or the files' bottom.
    if (auto* form = dynamic_cast<TZanForm*>(host_.Window())) {
        // Reached only when the host's window is a TZanForm; for another kind of window no overlap
        // is declared.
        form->DeclareOverlap(PanFiles, PanPlayLists);
        form->DeclareOverlap(b, PanPlayLists);
        form->DeclareOverlap(b, PanFiles);
    }
    BuildMenus();
    // The page starts on the files; from here on the two buttons swap the panels.
    PanPlayLists->hide();
    // The list save belongs to the playlists' work; it stays off until that is built.
    bibtnSaveList->setEnabled(false);

    connect(cboMusic, &QComboBox::activated, this, [this] { cboMusicClick(); });
    connect(trvMusicList, &QTreeWidget::itemExpanded, this, [this](QTreeWidgetItem* node) {
        trvMusicListExpanding(node);
    });
    connect(btnFiles, &QPushButton::clicked, this, [this] { btnFilesClick(); });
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
    for (QAction* never : {N5, N6, Nbroadcast})
        never->setVisible(false);
    pomnuPlayList = NewControl<QMenu>("pomnuPlayList", this);
    NnewList = NewMenuItem(pomnuPlayList, "NnewList");
    NDeleteList = NewMenuItem(pomnuPlayList, "NDeleteList");
    N7 = NewMenuItem(pomnuPlayList, "N7");
    NrefreshSD = NewMenuItem(pomnuPlayList, "NrefreshSD");
    FTP1 = NewMenuItem(pomnuPlayList, "FTP1");
    pomnuMember = NewControl<QMenu>("pomnuMember", this);
    Del1 = NewMenuItem(pomnuMember, "Del1", QKeySequence(Qt::Key_Delete));
    // Transfers, folders, properties and playlists are not built yet: their items are shown off.
    for (QAction* later : {Nupload, Ndownload, N1, N2, N3, NnewList, NDeleteList, N7, NrefreshSD, FTP1, Del1})
        later->setEnabled(false);
    // The actions go to the widgets as well as to the menus, because a widget shortcut is judged
    // by the widgets its action sits on, and a closed popup menu never has the focus.
    trvMusicList->addActions(pomnuMusicList->actions());
    TrvPlayList->addActions(pomnuPlayList->actions());
    lsvMember->addActions(pomnuMember->actions());
    const auto popUp = [](QWidget* control, QMenu* menu) {
        // With the custom policy a right click emits the signal connected below. The menu serves
        // as the connection's context, so the connection ends when the menu is destroyed.
        control->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(control, &QWidget::customContextMenuRequested, menu,
                [control, menu](const QPoint& at) { menu->popup(control->mapToGlobal(at)); });
    };
    popUp(trvMusicList, pomnuMusicList);
    popUp(TrvPlayList, pomnuPlayList);
    popUp(lsvMember, pomnuMember);
}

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

// Changes visibility only and leaves the enabled state of the items as it is. The two flags are
// independent: each governs its own group, and the save button goes with the first.
void TTuvradioMusicPage::ShowListItems(bool listEditing, bool listRebuilding)
{
    for (QAction* item : {N7, Del1, NnewList, NDeleteList})
        item->setVisible(listEditing);
    bibtnSaveList->setVisible(listEditing);
    NrefreshSD->setVisible(listRebuilding);
    FTP1->setVisible(listRebuilding);
}

// Does nothing for an empty text or for the player already picked, so coming back to the page
// starts no new read and keeps the folders that were opened.
void TTuvradioMusicPage::Enter(const QString& deviceText)
{
    if (deviceText.isEmpty() || cboMusic->currentText().trimmed() == deviceText)
        return;
    // setCurrentIndex does not emit activated, so the read has to be started by hand afterwards.
    cboMusic->setCurrentIndex(GetItemIndexIncboCtrl(cboMusic, deviceText, true, 0));
    cboMusicClick();
}

void TTuvradioMusicPage::Refresh()
{
    if (cboMusic->currentText().trimmed().isEmpty()) {
        ShowMessageBox(GetLanguageText("frmQueControl", "00612"), host_.Caption());
        return;
    }
    // Here the old contents go before the read, unlike on a plain choice, so a refresh that fails
    // leaves empty trees instead of outdated entries.
    trvMusicList->clear();
    TrvPlayList->clear();
    lbDetail->clear();
    ClearAudioRows();
    cboMusicClick();
}

// ---- The trees -----------------------------------------------------------------------------------------------

void TTuvradioMusicPage::cboMusicClick()
{
    // A text that is no address ends the click here, before the busy guard is taken and with the
    // trees untouched.
    const std::optional<TListedPlayer> player = ListedPlayer(cboMusic->currentText().trimmed());
    if (!player)
        return;
    const TWaitCursor hourglass;
    // Being a local object, the guard is released on every way out, an exception included. While
    // it is held, trvMusicListExpanding closes any node that opens.
    const TTuvradioBusy busy(host_);
    // Off during the read so that a second choice cannot start another read inside this one.
    cboMusic->setEnabled(false);
    try {
        const quint16 type = GetDeviceTypeFrmModel(player->Model, player->SubNetID, player->DeviceID, true);
        // The host is given the device before the read, because later folder reads ask it for the
        // type again. Nothing here takes this back when the read fails.
        host_.TakeDevice(cboMusic->currentText().trimmed(), player->SubNetID, player->DeviceID, type);
        AudioDIndex = DIndexOf(*player, type);
        lbPlayList->setVisible(type == AudioPlayer901);
        host_.SetStatusText(0, GetLanguageText("frmtuvaudio", "00000"));
        TAudioRootListing listing;
        const bool read = ReadAudioRoot(ChosenAudioDevice(type), AudioDIndex, listing,
                                        {GetLanguageText("frmtuvaudio", "00000"), host_.Caption()});
        // A read that failed has said why; the trees keep what they showed.
        if (read) {
            trvMusicList->clear();
            TrvPlayList->clear();
            lbDetail->clear();
            AddNodes(trvMusicList, nullptr, listing.Files);
            AddNodes(TrvPlayList, nullptr, listing.Playlists);
        }
    } catch (const std::exception& e) {
        ShowErrorBox(e, QStringLiteral("(TfrmTuvradio.cboMusicClick)"));
    }
    // Reached after success, a failed read and a caught exception alike, so the status text is
    // removed and the combo box comes back on in each case.
    host_.SetStatusText(0, QString());
    cboMusic->setEnabled(true);
}

// Walks from the node up to the root and prepends each text, so the result runs root first and
// ends with the node itself: "Rock" inside "Music" gives {"Music", "Rock"}. The path is made of
// the shown texts, so changing a node's text would change what is asked of the player.
QStringList TTuvradioMusicPage::FolderTexts(QTreeWidgetItem* node)
{
    QStringList texts;
    for (QTreeWidgetItem* item = node; item; item = item->parent())
        texts.prepend(item->text(0));
    return texts;
}

// Reads the folder each time it is opened and swaps the result in for the old children, whether
// these are the dummy or an earlier listing.
void TTuvradioMusicPage::trvMusicListExpanding(QTreeWidgetItem* node)
{
    // A node opened while the window waits (or by the tree's own keys during a read) is closed again.
    if (host_.IsBusy()) {
        // The signal comes when the node is already open, so refusing it means collapsing the
        // node; its children stay as they are.
        node->setExpanded(false);
        return;
    }
    const std::optional<TListedPlayer> player = ListedPlayer(cboMusic->currentText().trimmed());
    if (!player) {
        node->setExpanded(false);
        return;
    }
    const TWaitCursor hourglass;
    // Set only as the last step of a successful read, so a failed read and an exception both end
    // in the collapse below.
    bool shown = false;
    {
        // The inner block limits the guard to the read, the filling and the error box; it is
        // released before the node is collapsed.
        const TTuvradioBusy busy(host_);
        try {
            const quint16 type = host_.DeviceType();
            // Looked up again from the player in the combo box and the host's type, so the folder
            // is read with the index of that same player.
            AudioDIndex = DIndexOf(*player, type);
            TAudioFolderListing listing;
            if (ExpandAudioFolder(ChosenAudioDevice(type), AudioDIndex, FolderTexts(node), listing)) {
                // takeChildren only detaches the items, so they have to be deleted here. Without
                // this step the dummy would remain beside the real entries.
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
        // The tree's signals are held back so that this collapse is not reported to its listeners.
        const QSignalBlocker quiet(trvMusicList);
        node->setExpanded(false);
    }
}

// ---- The panels ----------------------------------------------------------------------------------------------

void TTuvradioMusicPage::PlaceToolBar(bool atTop)
{
    // The panels share one place, so the playlist panel's rectangle serves for both positions,
    // even while that panel is hidden. QRect::bottom() is top + height - 1, hence the + 1: with
    // top 100 and height 400 it is 499, and a bar 30 high moves to y 470 and ends on the panel's
    // last row.
    const QRect place = PanPlayLists->geometry();
    b->move(place.left(), atTop ? place.top() : place.bottom() + 1 - b->height());
}

void TTuvradioMusicPage::btnFilesClick()
{
    // The members are dropped on leaving the playlists, so that coming back does not show the rows
    // of an earlier list.
    lsvMember->clear();
    PanPlayLists->hide();
    PanFiles->show();
    PlaceToolBar(false);
}

void TTuvradioMusicPage::btnPlaylistsClick()
{
    // Hidden before the other is shown, so the two panels are not visible in the same place at
    // once.
    PanFiles->hide();
    PanPlayLists->show();
    PlaceToolBar(true);
}
