// The audio players' window as an installer drives it: opened from the main window's on-line list against the
// simulated 901 and 902 over UDP on loopback, in Chinese and in English; the basic page writes exactly what was
// typed and reads it back, the songs page shows the player's folders and songs and opens a folder.
#include "tests/mainwindow/StoppedReadSupport.h"
#include "tests/support/WhenReady.h"
#include "tests/devices/room/endtoend/TuvradioBusTest.h"
#include "devices/room/audio/pages/unitFileAttri.h"
#include "devices/room/audio/pages/unitTuvradio.h"
#include "devices/room/audio/pages/unitTuvradioBasicPage.h"
#include "devices/room/audio/pages/unitTuvradioLayout.h"
#include "devices/room/audio/pages/unitTuvradioMusicPage.h"
#include "devices/room/protocol/zanRoomState.h"
#include "foundation/text/zanLanguage.h"
#include "foundation/text/zanQuestion.h"
#include "mainwindow/deviceinfo/zanDeviceNetInfoBox.h"
#include "mainwindow/zanFamilyHelpers.h"
#include "tools/busim/sim/zanSimAudio.h"
#include "ui/grids/zanListView.h"

#include <QAction>
#include <QCheckBox>
#include <QFile>
#include <QTemporaryDir>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QSlider>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

namespace test_TuvradioBus {

namespace {

using namespace tuvradio_bus;
using TuvradioBus = TuvradioBusTest;

TEST(TuvradioLayout, EachPlayerTypeGetsItsPagesAndListItems)
{
    const struct {
        quint16 Type;
        std::optional<TAudioLayout> Layout;
    } cases[] = {
        {901, TAudioLayout{.RadioPage = false, .SpeechPage = false, .ListEditing = true, .ListRebuilding = false}},
        {902, TAudioLayout{.RadioPage = true, .SpeechPage = true, .ListEditing = false, .ListRebuilding = true}},
        {903, std::nullopt},
    };
    for (const auto& c : cases) {
        const std::optional<TAudioLayout> layout = AudioLayoutOf(c.Type);
        ASSERT_EQ(layout.has_value(), c.Layout.has_value()) << c.Type;
        if (!layout)
            continue;
        EXPECT_EQ(layout->RadioPage, c.Layout->RadioPage) << c.Type;
        EXPECT_EQ(layout->SpeechPage, c.Layout->SpeechPage) << c.Type;
        EXPECT_EQ(layout->ListEditing, c.Layout->ListEditing) << c.Type;
        EXPECT_EQ(layout->ListRebuilding, c.Layout->ListRebuilding) << c.Type;
    }
}

TEST_F(TuvradioBus, TheBasicPageWritesRemarkAndNetworkSettingsAndReadsThemBackInBothLanguages)
{
    const struct {
        quint8 Language;
        QString Typed;
        QByteArray Sent;
        QString IP;
        QByteArray IPBytes;
        quint8 IPMAC6;
    } cases[] = {
        {0, QStringLiteral("Bar \"music\""), "Bar \"music\"", QStringLiteral("127.0.0.44"), QByteArray::fromHex("7F00002C"), 9},
        {1, QStringLiteral("Terrace"), "Terrace", QStringLiteral("127.0.1.2"), QByteArray::fromHex("7F000102"), 200},
    };
    QString shown = QStringLiteral("Lounge music");
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.Language));
        bus.Requests.clear();
        TfrmTuvradio* editor = Open(c.Language, Player902);
        ASSERT_NE(editor, nullptr);
        TTuvradioBasicPage* page = editor->tabBasicInfo;
        EXPECT_EQ(editor->pageTuvvideo->currentWidget(), page);
        EXPECT_EQ(page->editDeviceRemark->text(), shown);
        EXPECT_FALSE(page->maskeditMAC->text().isEmpty());
        ASSERT_TRUE(page->grpNetInfo->isVisibleTo(editor));
        EXPECT_EQ(AudioDeviceText, QStringLiteral("%1-%2-%3").arg(Sub).arg(Player902).arg(page->ModelValue->text()));

        RetypeAndLeave(page->editDeviceRemark, c.Typed);
        QTest::mouseClick(page->bitbtnModifyDeviceRemark, Qt::LeftButton);
        ASSERT_EQ(Sent(0x0010), 1u);
        EXPECT_EQ(bus.PayloadsOf(0x0010).front().trimmed(), c.Sent) << "quote characters kept";

        TDeviceNetInfoBox* net = page->grpNetInfo;
        RetypeAndLeave(net->maskeditIP, c.IP);
        RetypeAndLeave(net->editIPMAC6, QString::number(c.IPMAC6));
        QTest::mouseClick(net->bitbtnModifyNetInfo, Qt::LeftButton);
        ASSERT_EQ(Sent(0xF039), 1u);
        const QByteArray written = bus.PayloadsOf(0xF039).front();
        ASSERT_GE(written.size(), 16);
        EXPECT_EQ(written.left(4), c.IPBytes);
        EXPECT_EQ(written.mid(8, 3), QByteArray("VEL")) << "the three letters the network read showed";
        EXPECT_EQ(quint8(written[13]), c.IPMAC6);
        EXPECT_TRUE(TestMessages().Errors.isEmpty()) << TestMessages().Errors.join(" / ").toStdString();

        // F5 reads the player again: what it keeps is shown.
        QTest::keyClick(editor, Qt::Key_F5);
        shown = QString::fromLatin1(c.Sent);
        EXPECT_EQ(page->editDeviceRemark->text(), shown);
        EXPECT_EQ(net->maskeditIP->text().remove(QLatin1Char(' ')), c.IP);
        EXPECT_EQ(net->editIPMAC6->text(), QString::number(c.IPMAC6));
        CloseAndForget(editor);
    }
}

TEST_F(TuvradioBus, ANetworkSettingThatDoesNotParseSendsNothing)
{
    TfrmTuvradio* editor = Open(1, Player902);
    ASSERT_NE(editor, nullptr);
    TDeviceNetInfoBox* net = editor->tabBasicInfo->grpNetInfo;
    for (const auto& [edit, text] : {std::pair{net->maskeditIP, QStringLiteral("127.0.0.300")},
                                     std::pair{net->editIPMAC4, QStringLiteral("256")}}) {
        const QString before = edit->text();
        TestMessages().Clear();
        RetypeAndLeave(edit, text);
        QTest::mouseClick(net->bitbtnModifyNetInfo, Qt::LeftButton);
        EXPECT_EQ(Sent(0xF039), 0u) << text.toStdString();
        EXPECT_FALSE(TestMessages().Messages.isEmpty()) << text.toStdString();
        RetypeAndLeave(edit, before);
    }
}

TEST_F(TuvradioBus, APlayerWhoseRemarkAndMACWereReadIsShownWithoutAskingAgain)
{
    ShowMainWindow(1, {{Sub, Player902, 902}});
    ASSERT_TRUE(ExecSQL(QStringLiteral("update tmpDevice set Remark='Kept remark', MAC='01.02.03.04.05.06.07.08',"
                                       " IsHadUpdatedRemark=1, IsHadUpdatedMAC=1 where DeviceID=?"),
                        {Player902}));
    bus.Requests.clear();
    auto* editor = DoubleClick<TfrmTuvradio>(Sub, Player902, TuvradioFormName);
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(Sent(0x000E), 0u);
    EXPECT_EQ(Sent(0xF003), 0u);
    EXPECT_EQ(Sent(0xF037), 1u) << "the network settings are always read";
    EXPECT_EQ(editor->tabBasicInfo->editDeviceRemark->text(), QStringLiteral("Kept remark"));
}

TEST_F(TuvradioBus, AFailedRemarkReadStopsTheChoiceBeforeTheOtherReadsAndTheLayout)
{
    TfrmTuvradio* editor = Open(1, Player901);
    ASSERT_NE(editor, nullptr);
    TTuvradioMusicPage* songs = editor->tabMusic;
    ASSERT_TRUE(songs->N7->isVisible());
    bus.Requests.clear();
    QComboBox* devices = editor->tabBasicInfo->cboDeviceInDevice;
    devices->setCurrentIndex(devices->findText(QStringLiteral("%1-%2-").arg(Sub).arg(Silent902), Qt::MatchStartsWith));
    ASSERT_GE(devices->currentIndex(), 0);
    editor->tabBasicInfo->cboDeviceInDeviceClick();
    EXPECT_EQ(Sent(0x000E), 4u) << "four tries";
    EXPECT_EQ(Sent(0xF003), 0u);
    EXPECT_EQ(Sent(0xF037), 0u);
    EXPECT_TRUE(songs->N7->isVisible()) << "the 902 layout is not applied";
    EXPECT_FALSE(songs->NrefreshSD->isVisible());
    EXPECT_TRUE(devices->isEnabled());
    EXPECT_FALSE(editor->IsBusy());
}

TEST_F(TuvradioBus, TheSongsPageShowsEachPlayersTreesAndOpensAFolder)
{
    const struct {
        quint8 DeviceID;
        QStringList Playlists;
        bool ListEditing;
    } cases[] = {
        {Player901, {QStringLiteral("MEDIAPLS")}, true},
        {Player902, {QStringLiteral("MEDIAPLS"), QStringLiteral("FTP_PLS")}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.DeviceID));
        TfrmTuvradio* editor = Open(c.DeviceID == Player901 ? 0 : 1, c.DeviceID);
        ASSERT_NE(editor, nullptr);
        TTuvradioMusicPage* songs = editor->tabMusic;
        editor->pageTuvvideo->setCurrentWidget(songs);
        EXPECT_EQ(songs->cboMusic->currentText(), AudioDeviceText);
        EXPECT_EQ(Texts(songs->TrvPlayList), c.Playlists);
        QTreeWidgetItem* folder = Node(songs->trvMusicList, QStringLiteral("SONGS"));
        ASSERT_NE(folder, nullptr) << Texts(songs->trvMusicList).join(",").toStdString();
        EXPECT_EQ(ItemImageIndex(folder), 0);
        QTreeWidgetItem* song = Node(songs->trvMusicList, QStringLiteral("Morning breeze.mp3"));
        ASSERT_NE(song, nullptr);
        EXPECT_EQ(ItemImageIndex(song), 1);
        EXPECT_EQ(AudioRows(QStringLiteral("Morning breeze.mp3")), 1);
        EXPECT_EQ(songs->N7->isVisible(), c.ListEditing);
        EXPECT_EQ(!songs->bibtnSaveList->isHidden(), c.ListEditing);
        EXPECT_EQ(songs->NrefreshSD->isVisible(), !c.ListEditing);

        folder->setExpanded(true);
        EXPECT_EQ(folder->childCount(), 2) << Texts(songs->trvMusicList, folder).join(",").toStdString();
        EXPECT_TRUE(songs->lbDetail->text().startsWith(QStringLiteral("SONGS   2(Songs)")))
            << songs->lbDetail->text().toStdString();
        EXPECT_FALSE(editor->IsBusy());

        // The playlists' panel takes the panel's place with the tool bar on top, and gives it back.
        QTest::mouseClick(songs->btnPlaylists, Qt::LeftButton);
        EXPECT_TRUE(songs->PanPlayLists->isVisible());
        EXPECT_FALSE(songs->PanFiles->isVisible());
        EXPECT_EQ(songs->b->y(), songs->PanPlayLists->y());
        QTest::mouseClick(songs->btnFiles, Qt::LeftButton);
        EXPECT_TRUE(songs->PanFiles->isVisible());
        EXPECT_EQ(songs->b->geometry().bottom(), songs->PanPlayLists->geometry().bottom());

        CloseAndForget(editor);
        EXPECT_FALSE(HasRows(QStringLiteral("select * from tmpAudio"))) << "closing empties tmpAudio";
    }
}

TEST_F(TuvradioBus, AFolderThatCannotBeReadKeepsTheTreeAsItWas)
{
    TfrmTuvradio* editor = Open(1, Player901);
    ASSERT_NE(editor, nullptr);
    TTuvradioMusicPage* songs = editor->tabMusic;
    editor->pageTuvvideo->setCurrentWidget(songs);
    Node(songs->trvMusicList, QStringLiteral("SONGS"))->setExpanded(true);
    const QString detail = songs->lbDetail->text();
    const int roots = songs->trvMusicList->topLevelItemCount();
    const struct {
        QString Folder;
        std::size_t Requests; // directory requests sent for it
        QString Message;
    } cases[] = {
        // A 901 takes folder texts of at most 12 bytes: refused before anything is sent.
        {QStringLiteral("THIRTEENBYTE1"), 0, GetLanguageText("frmtuvaudio", "00003")},
        // The player refuses a folder it does not have.
        {QStringLiteral("NOSUCH"), 1, GetLanguageText("public", "99917")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Folder.toStdString());
        auto* folder = new QTreeWidgetItem(songs->trvMusicList, {c.Folder});
        new QTreeWidgetItem(folder);
        bus.Requests.clear();
        TestMessages().Clear();
        folder->setExpanded(true);
        EXPECT_EQ(Sent(0x0208), c.Requests);
        ASSERT_FALSE(TestMessages().Messages.isEmpty());
        EXPECT_TRUE(TestMessages().Messages.first().startsWith(c.Message)) << TestMessages().Messages.first().toStdString();
        EXPECT_FALSE(folder->isExpanded());
        EXPECT_EQ(folder->childCount(), 1) << "it can be opened again";
        EXPECT_EQ(songs->lbDetail->text(), detail);
        EXPECT_EQ(songs->trvMusicList->topLevelItemCount(), roots + 1);
        EXPECT_FALSE(editor->IsBusy());
        delete folder;
    }
}

TEST_F(TuvradioBus, APlayersListsAreShownAndTheirSongsPlayedAndStopped)
{
    const struct {
        quint8 DeviceID;
        quint8 Language;
        QString Root;
        QString List;
        QStringList Songs;
        QByteArray Play; // of the second song
        QByteArray Stop;
    } cases[] = {
        {Player901, 0, QStringLiteral("MEDIAPLS"), QStringLiteral("PARTY.pls"), {"SONG1", "SONG2"}, "*S1LIST0,SONG2", "*S1STOP"},
        {Player902, 1, QStringLiteral("FTP_PLS"), QStringLiteral("JAZZ.PLS"), {"Blue in green", "So what"}, "*S2LIST1,SONG2", "*S2STOP"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.DeviceID));
        TfrmTuvradio* editor = Open(c.Language, c.DeviceID);
        ASSERT_NE(editor, nullptr);
        TTuvradioMusicPage* songs = editor->tabMusic;
        editor->pageTuvvideo->setCurrentWidget(songs);
        QTest::mouseClick(songs->btnPlaylists, Qt::LeftButton);
        QTreeWidgetItem* root = Node(songs->TrvPlayList, c.Root);
        ASSERT_NE(root, nullptr);
        root->setExpanded(true);
        ASSERT_EQ(Texts(songs->TrvPlayList, root), QStringList{c.List});
        QTreeWidgetItem* list = root->child(0);
        EXPECT_EQ(ItemImageIndex(list), 4) << "slot 1";
        songs->TrvPlayList->setCurrentItem(list);
        const QRect place = songs->TrvPlayList->visualItemRect(list);
        QTest::mouseClick(songs->TrvPlayList->viewport(), Qt::LeftButton, {}, place.center());
        ASSERT_EQ(songs->lsvMember->topLevelItemCount(), c.Songs.size());
        for (int row = 0; row < c.Songs.size(); ++row)
            EXPECT_EQ(SubItem(songs->lsvMember->topLevelItem(row), 1), c.Songs[row]);
        EXPECT_FALSE(editor->IsBusy());

        TSimDevice* player = bus.FindDevice(Sub, c.DeviceID);
        songs->lsvMember->setCurrentItem(songs->lsvMember->topLevelItem(1));
        QTest::mouseClick(songs->TPlay, Qt::LeftButton);
        QTRY_COMPARE(SimAudioLastCommand(*player), c.Play + '\r');
        QTest::mouseClick(songs->Tpause, Qt::LeftButton);
        QTRY_COMPARE(SimAudioLastCommand(*player), c.Stop + '\r');
        songs->Voice->setValue(-20);
        QTRY_COMPARE(SimAudioLastCommand(*player), QByteArray("*Z1VOL20\r"));
        CloseAndForget(editor);
    }
}

// Types a new label into the list's open editor and commits it with Enter.
void RenameList(QTreeWidget* tree, const QString& label)
{
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QLineEdit* edit = nullptr;
    for (QLineEdit* open : tree->findChildren<QLineEdit*>())
        if (open->isVisible())
            edit = open;
    ASSERT_NE(edit, nullptr) << "the label is open for editing";
    edit->selectAll();
    QTest::keyClicks(edit, label);
    QTest::keyClick(edit, Qt::Key_Return);
    QCoreApplication::processEvents();
}

TEST_F(TuvradioBus, A901ListIsComposedSavedReadBackPlayedAndDeletedInBothLanguages)
{
    for (const quint8 language : {quint8(0), quint8(1)}) {
        SCOPED_TRACE(int(language));
        TfrmTuvradio* editor = Open(language, Player901);
        ASSERT_NE(editor, nullptr);
        TTuvradioMusicPage* songs = editor->tabMusic;
        editor->pageTuvvideo->setCurrentWidget(songs);
        QTreeWidgetItem* folder = Node(songs->trvMusicList, QStringLiteral("SONGS"));
        ASSERT_NE(folder, nullptr);
        folder->setExpanded(true);
        ASSERT_EQ(folder->childCount(), 2);
        QTreeWidgetItem* song2 = folder->child(1);
        QTreeWidgetItem* morning = Node(songs->trvMusicList, QStringLiteral("Morning breeze.mp3"));
        ASSERT_NE(morning, nullptr);
        QTest::mouseClick(songs->btnPlaylists, Qt::LeftButton);

        // A new list reads the player's lists first, then opens its label; a name in use is refused.
        songs->NnewList->trigger();
        QTreeWidgetItem* root = Node(songs->TrvPlayList, QStringLiteral("MEDIAPLS"));
        ASSERT_NE(root, nullptr);
        ASSERT_EQ(Texts(songs->TrvPlayList, root), (QStringList{"PARTY.pls", "Default.pls"}));
        EXPECT_TRUE(songs->IsNewListMode);
        TestMessages().Clear();
        RenameList(songs->TrvPlayList, QStringLiteral("PARTY.pls"));
        EXPECT_EQ(TestMessages().Messages, QStringList{GetLanguageText("frmtuvaudio", "00010")});
        EXPECT_EQ(root->child(1)->text(0), QStringLiteral("Default.pls"));
        RenameList(songs->TrvPlayList, QStringLiteral("EVENING"));
        EXPECT_EQ(root->child(1)->text(0), QStringLiteral("EVENING.pls")) << "the list's extension is added";

        // Composed from the file tree, the last chosen first, then reordered.
        songs->AddDraggedSongs({song2, morning});
        ASSERT_EQ(songs->lsvMember->topLevelItemCount(), 2);
        EXPECT_EQ(SubItem(songs->lsvMember->topLevelItem(0), 1), QStringLiteral("Morning breeze"));
        EXPECT_EQ(SubItem(songs->lsvMember->topLevelItem(0), 3), QStringLiteral("1500"));
        EXPECT_EQ(SubItem(songs->lsvMember->topLevelItem(1), 1), QStringLiteral("SONG2"));
        songs->MoveMember(songs->lsvMember->topLevelItem(1), songs->lsvMember->topLevelItem(0));
        EXPECT_EQ(SubItem(songs->lsvMember->topLevelItem(0), 1), QStringLiteral("SONG2"));
        EXPECT_EQ(SubItem(songs->lsvMember->topLevelItem(0), 0), QStringLiteral("1"));

        bus.Requests.clear();
        QTest::mouseClick(songs->bibtnSaveList, Qt::LeftButton);
        EXPECT_FALSE(songs->IsNewListMode);
        const std::vector<QByteArray> frames = bus.PayloadsOf(0x0212);
        ASSERT_EQ(frames.size(), 2u);
        EXPECT_EQ(frames[0].mid(4, 11), QByteArray("EVENING.pls"));
        EXPECT_EQ(frames[1].size(), 2 + 10 + 3 * 128) << "a long frame: its count, the head, the file";
        EXPECT_EQ(Sent(0x0216), 1u) << "the index written after the file";

        // Read back after a refresh, played and stopped.
        QTest::keyClick(editor, Qt::Key_F5);
        root = Node(songs->TrvPlayList, QStringLiteral("MEDIAPLS"));
        ASSERT_NE(root, nullptr);
        root->setExpanded(true);
        ASSERT_EQ(Texts(songs->TrvPlayList, root), (QStringList{"PARTY.pls", "EVENING.pls"}));
        QTreeWidgetItem* list = root->child(1);
        EXPECT_EQ(ItemImageIndex(list), 5) << "slot 2";
        songs->TrvPlayList->setCurrentItem(list);
        songs->TrvPlayListClick(list);
        ASSERT_EQ(songs->lsvMember->topLevelItemCount(), 2);
        EXPECT_EQ(SubItem(songs->lsvMember->topLevelItem(0), 1), QStringLiteral("SONG2"));
        EXPECT_EQ(SubItem(songs->lsvMember->topLevelItem(1), 1), QStringLiteral("Morning breeze"));
        TSimDevice* player = bus.FindDevice(Sub, Player901);
        songs->lsvMember->setCurrentItem(songs->lsvMember->topLevelItem(1));
        QTest::mouseClick(songs->TPlay, Qt::LeftButton);
        QTRY_COMPARE(SimAudioLastCommand(*player), QByteArray("*S1LIST1,SONG2\r"));
        QTest::mouseClick(songs->Tpause, Qt::LeftButton);
        QTRY_COMPARE(SimAudioLastCommand(*player), QByteArray("*S1STOP\r"));

        // Deleted: the file and its index entry go, the other list stays.
        bus.Requests.clear();
        songs->NDeleteList->trigger();
        EXPECT_EQ(Texts(songs->TrvPlayList, root), QStringList{"PARTY.pls"});
        ASSERT_EQ(bus.PayloadsOf(0x0204).size(), 1u);
        EXPECT_EQ(bus.PayloadsOf(0x0204)[0], QByteArray("\x15\\MEDIAPLS\\EVENING.pls"));
        qDeleteAll(root->takeChildren());
        root->setExpanded(false);
        root->setExpanded(true);
        EXPECT_EQ(Texts(songs->TrvPlayList, root), QStringList{"PARTY.pls"});
        EXPECT_FALSE(editor->IsBusy());
        CloseAndForget(editor);
    }
}

TEST_F(TuvradioBus, AListThePlayerRefusesOrThatHasNoSongsStaysOnThePage)
{
    TfrmTuvradio* editor = Open(1, Player901);
    ASSERT_NE(editor, nullptr);
    TTuvradioMusicPage* songs = editor->tabMusic;
    editor->pageTuvvideo->setCurrentWidget(songs);
    QTest::mouseClick(songs->btnPlaylists, Qt::LeftButton);
    songs->N7->trigger();
    QTreeWidgetItem* root = Node(songs->TrvPlayList, QStringLiteral("MEDIAPLS"));
    ASSERT_NE(root, nullptr);
    ASSERT_EQ(root->child(0)->text(0), QStringLiteral("Default.pls")) << "the special list comes first";
    EXPECT_EQ(ItemImageIndex(root->child(0)), 2);
    RenameList(songs->TrvPlayList, QStringLiteral("SPECIAL"));

    bus.Requests.clear();
    TestMessages().Clear();
    QTest::mouseClick(songs->bibtnSaveList, Qt::LeftButton);
    EXPECT_EQ(TestMessages().Messages, QStringList{GetLanguageText("frmtuvaudio", "00006")});
    EXPECT_EQ(Sent(0x0212), 0u);

    songs->AddDraggedSongs({Node(songs->trvMusicList, QStringLiteral("Morning breeze.mp3"))});
    ASSERT_EQ(songs->lsvMember->topLevelItemCount(), 1);
    bus.FindDevice(Sub, Player901)->RefuseWrites = true;
    QTest::mouseClick(songs->bibtnSaveList, Qt::LeftButton);
    EXPECT_EQ(Sent(0x0212), 1u) << "refused at the announcement";
    EXPECT_EQ(Sent(0x0216), 0u);
    EXPECT_TRUE(songs->IsNewListMode);
    EXPECT_EQ(songs->lsvMember->topLevelItemCount(), 1) << "nothing composed is lost";
    EXPECT_EQ(root->child(0)->text(0), QStringLiteral("SPECIAL.pls"));

    // Saved once the player takes it: in slot 0, first in the index.
    bus.FindDevice(Sub, Player901)->RefuseWrites = false;
    bus.Requests.clear();
    QTest::mouseClick(songs->bibtnSaveList, Qt::LeftButton);
    EXPECT_FALSE(songs->IsNewListMode);
    ASSERT_EQ(bus.PayloadsOf(0x0212).size(), 2u);
    EXPECT_EQ(bus.PayloadsOf(0x0212)[1].at(2 + 10 + 10), char(0)) << "the header's slot";
    EXPECT_TRUE(songs->IsHasSpecialList);
    EXPECT_EQ(songs->SpecialListName, QStringLiteral("SPECIAL.pls"));
    CloseAndForget(editor);
}

QByteArray SongBytes(int length, int seed)
{
    QByteArray bytes;
    for (int i = 0; i < length; ++i)
        bytes.append(char((i * 13 + seed) & 0xFF));
    return bytes;
}

QString WriteSong(const QTemporaryDir& dir, const QString& name, const QByteArray& bytes)
{
    const QString path = dir.filePath(name);
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    return path;
}

QByteArray FileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(missing)");
}

TEST_F(TuvradioBus, A902TakesSongsGivesThemBackByteForByteAndDeletesOneInBothLanguages)
{
    QTemporaryDir pc;
    for (const quint8 language : {quint8(0), quint8(1)}) {
        SCOPED_TRACE(int(language));
        TfrmTuvradio* editor = Open(language, Player902);
        ASSERT_NE(editor, nullptr);
        TTuvradioMusicPage* songs = editor->tabMusic;
        editor->pageTuvvideo->setCurrentWidget(songs);
        QTreeWidgetItem* folder = Node(songs->trvMusicList, QStringLiteral("SONGS"));
        ASSERT_NE(folder, nullptr);
        folder->setExpanded(true);
        songs->trvMusicList->setCurrentItem(folder);

        // One short name and one of 20 characters, which goes as UTF-16 with the short name the player gives it.
        const QString shortName = QStringLiteral("TUNE%1.mp3").arg(language);
        const QString longName = QStringLiteral("Evening river song %1.mp3").arg(language);
        const QByteArray shortSong = SongBytes(3000, 1 + language);
        const QByteArray longSong = SongBytes(2049, 7 + language);
        bus.Requests.clear();
        songs->UploadSongs({WriteSong(pc, shortName, shortSong), WriteSong(pc, longName, longSong)});
        EXPECT_EQ(editor->stabarPanel0->text(), GetLanguageText("frmtuvaudio", "00015"));
        const std::vector<QByteArray> sent = bus.PayloadsOf(0x0200);
        ASSERT_EQ(sent.size(), 2u + 3 + 3) << "two headers, three blocks each";
        QByteArray utf16;
        for (const QChar c : longName)
            utf16.append(char(c.unicode() & 0xFF)).append(char(c.unicode() >> 8));
        EXPECT_TRUE(sent[4].contains(utf16 + QByteArray(2, '\0'))) << "the long name, then two zero bytes";

        // Listed as the player keeps them, and read back byte for byte.
        folder = Node(songs->trvMusicList, QStringLiteral("SONGS"));
        ASSERT_NE(folder, nullptr);
        folder->setExpanded(true);
        QStringList listed = Texts(songs->trvMusicList, folder);
        ASSERT_TRUE(listed.contains(shortName, Qt::CaseInsensitive)) << listed.join(",").toStdString();
        ASSERT_TRUE(listed.contains(longName)) << listed.join(",").toStdString();
        for (const auto& [name, bytes] : {std::pair{shortName, shortSong}, std::pair{longName, longSong}}) {
            songs->trvMusicList->setCurrentItem(folder->child(int(listed.indexOf(QRegularExpression(
                QRegularExpression::escape(name), QRegularExpression::CaseInsensitiveOption)))));
            const QString saved = pc.filePath(QStringLiteral("back-") + name);
            ASSERT_TRUE(songs->DownloadSong(saved));
            EXPECT_EQ(FileBytes(saved), bytes) << name.toStdString();
        }
        EXPECT_EQ(editor->stabarPanel0->text(), GetLanguageText("frmtuvaudio", "00018"));

        // The short-named one deleted: gone from the tree and from the player.
        songs->trvMusicList->clearSelection();
        QTreeWidgetItem* doomed = folder->child(int(listed.indexOf(
            QRegularExpression(QRegularExpression::escape(shortName), QRegularExpression::CaseInsensitiveOption))));
        doomed->setSelected(true);
        songs->N2Click();
        EXPECT_FALSE(Texts(songs->trvMusicList, folder).contains(shortName, Qt::CaseInsensitive));
        songs->Refresh();
        folder = Node(songs->trvMusicList, QStringLiteral("SONGS"));
        folder->setExpanded(true);
        EXPECT_FALSE(Texts(songs->trvMusicList, folder).contains(shortName, Qt::CaseInsensitive));
        EXPECT_TRUE(Texts(songs->trvMusicList, folder).contains(longName));
        EXPECT_FALSE(editor->IsBusy());
        CloseAndForget(editor);
    }
}

TEST_F(TuvradioBus, AnUploadAsksBeforeReplacingAndA901IsToldItCannotTakeSongs)
{
    QTemporaryDir pc;
    // The folder holds SONG1.MP3 and SONG2.MP3: two of the three picked names ask (each case picks a new third).
    const QString held1 = WriteSong(pc, QStringLiteral("SONG1.MP3"), SongBytes(100, 3));
    const QString held2 = WriteSong(pc, QStringLiteral("SONG2.MP3"), SongBytes(100, 5));
    const QString fresh = WriteSong(pc, QStringLiteral("FRESH.mp3"), SongBytes(100, 4));
    std::deque<TAnswerForAll> answers;
    int asked = 0;
    SetYesToAllAsker([&](QWidget*, const QString&, const QString&) {
        ++asked;
        const TAnswerForAll answer = answers.empty() ? TAnswerForAll::Cancel : answers.front();
        if (!answers.empty())
            answers.pop_front();
        return answer;
    });
    TfrmTuvradio* editor = Open(1, Player902);
    ASSERT_NE(editor, nullptr);
    TTuvradioMusicPage* songs = editor->tabMusic;
    editor->pageTuvvideo->setCurrentWidget(songs);
    QTreeWidgetItem* folder = Node(songs->trvMusicList, QStringLiteral("SONGS"));
    folder->setExpanded(true);
    songs->trvMusicList->setCurrentItem(folder->child(0));   // a song: its folder is the target

    using A = TAnswerForAll;
    const struct {
        std::deque<TAnswerForAll> Answers;
        int Asked;
        std::size_t Headers;
    } cases[] = {
        {{A::Cancel}, 1, 0},        // ends the upload
        {{A::No, A::Yes}, 2, 2},    // leaves that one file out
        {{A::YesToAll}, 1, 3},      // asks no more
        {{A::No, A::No}, 2, 1},
    };
    int round = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Headers);
        answers = c.Answers;
        asked = 0;
        bus.Requests.clear();
        ++round;
        songs->UploadSongs({held1, held2, WriteSong(pc, QStringLiteral("NEW%1.mp3").arg(round), SongBytes(100, round))});
        EXPECT_EQ(asked, c.Asked);
        std::size_t headers = 0;
        for (const QByteArray& payload : bus.PayloadsOf(0x0200))
            headers += payload.size() > 2 && payload[2] == '\0' ? 1 : 0;
        EXPECT_EQ(headers, c.Headers);
        folder = Node(songs->trvMusicList, QStringLiteral("SONGS"));
        folder->setExpanded(true);
        songs->trvMusicList->setCurrentItem(folder->child(0));
    }
    SetYesToAllAsker({});
    CloseAndForget(editor);

    TfrmTuvradio* old = Open(1, Player901);
    ASSERT_NE(old, nullptr);
    old->pageTuvvideo->setCurrentWidget(old->tabMusic);
    bus.Requests.clear();
    TestMessages().Clear();
    old->tabMusic->UploadSongs({fresh});
    EXPECT_EQ(TestMessages().Messages, QStringList{GetLanguageText("frmtuvaudio", "00021")});
    EXPECT_EQ(Sent(0x0200), 0u);
    CloseAndForget(old);
}

TEST_F(TuvradioBus, PropertiesShowAnItemAsItsFolderListsItAndANewFolderIsCreatedInTheRoot)
{
    TfrmTuvradio* editor = Open(1, Player902);
    ASSERT_NE(editor, nullptr);
    TTuvradioMusicPage* songs = editor->tabMusic;
    editor->pageTuvvideo->setCurrentWidget(songs);
    QTreeWidgetItem* folder = Node(songs->trvMusicList, QStringLiteral("SONGS"));
    ASSERT_NE(folder, nullptr);
    folder->setExpanded(true);
    const TAudioDevice player{Sub, Player902, 902};

    // A song inside a root folder: its size and dates from the folder's listing; Apply sends its attributes.
    auto owned = std::make_unique<TfrmFileAttri>(editor);
    TfrmFileAttri& dialog = *owned;
    dialog.show();
    dialog.ShowFileAttribute(AudioDIndex, player, {QStringLiteral("SONGS"), folder->child(0)->text(0)}, 1);
    EXPECT_EQ(dialog.lbSizeValue->text(), QStringLiteral("2.9 KB ( 3,000 bytes )"));
    EXPECT_EQ(dialog.lbLocationValue->text(), QStringLiteral("\\SONGS\\") + folder->child(0)->text(0));
    EXPECT_NE(dialog.lbcreateValue->text(), QStringLiteral("0"));
    EXPECT_FALSE(dialog.bibtnApply->isEnabled());
    dialog.chbRead->click();
    ASSERT_TRUE(dialog.bibtnApply->isEnabled());
    bus.Requests.clear();
    QTest::mouseClick(dialog.bibtnApply, Qt::LeftButton);
    ASSERT_EQ(Sent(0x020C), 1u);
    EXPECT_EQ(bus.PayloadsOf(0x020C)[0], QByteArray("\x02\x08SONG1\x01", 8));
    ASSERT_TRUE(LetTheProgramWaitForTheUser());   // the Apply's work over, as before the installer's next step

    // A root folder is read again for its count and size; an item two levels down shows its name and type only.
    dialog.ShowFileAttribute(AudioDIndex, player, {QStringLiteral("SONGS")}, 0);
    EXPECT_EQ(dialog.lbSizeValue->text(), QStringLiteral("0.0 MB ( 5,048 bytes )"));
    EXPECT_EQ(dialog.lbLocationValue->text(), QStringLiteral("\\SONGS   2(Songs)"));
    dialog.ShowFileAttribute(AudioDIndex, player, {QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C.mp3")}, 2);
    EXPECT_EQ(dialog.Edit1->text(), QStringLiteral("C"));
    EXPECT_EQ(dialog.lbTypeValue->text(), QStringLiteral("mp3"));
    EXPECT_EQ(dialog.lbSizeValue->text(), QStringLiteral("0"));

    // A new folder: a name the tree holds (any case) is refused and nothing is sent; a long one goes as UTF-16.
    const QStringList treeTexts{QStringLiteral("SONGS"), QStringLiteral("Morning breeze.mp3")};
    dialog.ShowFileAttribute(AudioDIndex, player, {QStringLiteral("New Folder")}, NewFolderMode, treeTexts);
    dialog.Edit1->setText(QStringLiteral("songs"));
    bus.Requests.clear();
    TestMessages().Clear();
    QTest::mouseClick(dialog.bibtnApply, Qt::LeftButton);
    EXPECT_EQ(TestMessages().Messages, QStringList{GetLanguageText("frmtuvaudio", "00010")});
    EXPECT_EQ(Sent(0x0202), 0u);
    dialog.Edit1->setText(QStringLiteral("Evening mixes"));
    QTest::mouseClick(dialog.bibtnApply, Qt::LeftButton);
    ASSERT_EQ(Sent(0x0202), 1u);
    EXPECT_EQ(quint8(bus.PayloadsOf(0x0202)[0].at(2)), 15 + 2 * 13) << "13 UTF-16 units";
    songs->Refresh();
    EXPECT_TRUE(Texts(songs->trvMusicList).contains(QStringLiteral("Evening mixes")))
        << Texts(songs->trvMusicList).join(",").toStdString();
    owned.reset();
    CloseAndForget(editor);
}

// A label of the file tree typed anew names a folder that is made in the player's root; the label itself keeps the
// player's name for its item.
TEST_F(TuvradioBus, AnEditedLabelMakesAFolderInTheRootAndATakenNameIsRefused)
{
    TfrmTuvradio* editor = Open(0, Player902);
    ASSERT_NE(editor, nullptr);
    TTuvradioMusicPage* songs = editor->tabMusic;
    editor->pageTuvvideo->setCurrentWidget(songs);
    QTreeWidget* tree = songs->trvMusicList;
    const QByteArray tail("   \x10", 4);
    const struct {
        const char* Typed;
        QByteArray Request;   // the folder request after its count; empty: nothing sent
        bool Refused;
    } cases[] = {
        {"SONGS", {}, false},   // left as it was
        {"songs", {}, true},    // the tree has it
        {"NEW\\DIR", {}, true},
        {"NEWDIR", QByteArray("\x0f\x5c\x00\x00\x00NEWDIR  ", 13) + tail, false},
        {"Party music", QByteArray("\x25\x5c\x00", 3) + QByteArray("P\0a\0r\0t\0y\0 \0m\0u\0s\0i\0c\0\0\0", 24) +
                            QByteArray("Party mu") + tail, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Typed);
        QTreeWidgetItem* folder = Node(tree, QStringLiteral("SONGS"));
        ASSERT_NE(folder, nullptr);
        tree->setCurrentItem(folder);
        tree->editItem(folder);
        // The open editor: the one of an earlier case may still wait for its deletion, hidden.
        QPointer<QLineEdit> label;
        for (QLineEdit* line : tree->viewport()->findChildren<QLineEdit*>())
            if (line->isVisible())
                label = line;
        ASSERT_NE(label, nullptr);
        label->selectAll();
        QTest::keyClicks(label, QString::fromLatin1(c.Typed));
        bus.Requests.clear();
        TestMessages().Clear();
        QTest::keyClick(label, Qt::Key_Return);
        // The page takes what was typed once the editor has closed.
        QTRY_VERIFY(!label || !label->isVisible());
        QCoreApplication::processEvents();
        if (c.Request.isEmpty()) {
            EXPECT_EQ(Sent(0x0202), 0u);
            EXPECT_EQ(TestMessages().Messages.size(), c.Refused ? 1 : 0);
        } else {
            QTRY_COMPARE(Sent(0x0202), 1u);
            EXPECT_EQ(bus.PayloadsOf(0x0202)[0].mid(2), c.Request);
            QTRY_VERIFY(Texts(tree).contains(QString::fromLatin1(c.Typed)));
        }
        EXPECT_NE(Node(tree, QStringLiteral("SONGS")), nullptr) << "the edited item keeps its name";
        EXPECT_FALSE(editor->IsBusy());
    }
    CloseAndForget(editor);
}

TEST_F(TuvradioBus, ANetworkPlayerRebuildsItsListsUntilItReportsTheEndOrTheUserCancels)
{
    TfrmTuvradio* editor = Open(1, Player902);
    ASSERT_NE(editor, nullptr);
    TTuvradioMusicPage* songs = editor->tabMusic;
    editor->pageTuvvideo->setCurrentWidget(songs);
    ASSERT_TRUE(songs->NrefreshSD->isEnabled());
    TSimDevice* player = bus.FindDevice(Sub, Player902);

    bus.Requests.clear();
    songs->NrefreshSD->trigger();
    EXPECT_EQ(SimAudioLastCommand(*player), QByteArray("*S1UPDATELIST\r"));
    EXPECT_EQ(editor->stabarPanel3->text(), GetLanguageText("frmtuvaudio", "00008"));
    EXPECT_FALSE(editor->bibtncancel->isVisible());
    EXPECT_EQ(Texts(songs->TrvPlayList, Node(songs->TrvPlayList, QStringLiteral("MEDIAPLS"))),
              QStringList{QStringLiteral("PARTY.pls")})
        << "the device lists are read again";
    EXPECT_FALSE(editor->IsBusy());

    // Cancelled while it waits: the player's later report changes nothing.
    WhenReady(editor->bibtncancel, [editor] { return editor->bibtncancel->isVisible(); },
              [editor] { QTest::mouseClick(editor->bibtncancel, Qt::LeftButton); });
    songs->FTP1->trigger();
    EXPECT_EQ(SimAudioLastCommand(*player), QByteArray("*S2UPDATELIST\r"));
    EXPECT_EQ(editor->stabarPanel3->text(), GetLanguageText("frmtuvaudio", "00009"));
    EXPECT_FALSE(editor->bibtncancel->isVisible());
    EXPECT_TRUE(songs->TrvPlayList->isEnabled());
}

TEST_F(TuvradioBus, RefreshOfTheSongsPageReadsAgainAndWithoutAPlayerLeavesTheRowsAlone)
{
    TfrmTuvradio* editor = Open(1, Player902);
    ASSERT_NE(editor, nullptr);
    TTuvradioMusicPage* songs = editor->tabMusic;
    editor->pageTuvvideo->setCurrentWidget(songs);
    ASSERT_TRUE(ExecSQL(QStringLiteral("insert into tmpAudio(DIndex, bytLevel, FileName) values(?, 1, 'stale')"),
                        {AudioDIndex}));
    bus.Requests.clear();
    QTest::keyClick(editor, Qt::Key_F5);
    EXPECT_EQ(AudioRows(QStringLiteral("stale")), 0);
    EXPECT_EQ(AudioRows(QStringLiteral("Morning breeze.mp3")), 1);
    EXPECT_GE(Sent(0x0208), 2u);

    songs->cboMusic->setCurrentIndex(-1);
    ASSERT_TRUE(ExecSQL(QStringLiteral("insert into tmpAudio(DIndex, bytLevel, FileName) values(?, 1, 'kept')"),
                        {AudioDIndex}));
    TestMessages().Clear();
    bus.Requests.clear();
    QTest::keyClick(editor, Qt::Key_F5);
    EXPECT_EQ(TestMessages().Messages, QStringList{GetLanguageText("frmQueControl", "00612")});
    EXPECT_EQ(AudioRows(QStringLiteral("kept")), 1);
    EXPECT_EQ(Sent(0x0208), 0u);
}

TEST_F(TuvradioBus, TheWindowDoesNotCloseWhileAPageWaits)
{
    TfrmTuvradio* editor = Open(1, Player901);
    ASSERT_NE(editor, nullptr);
    const QPointer<TfrmTuvradio> window(editor);
    editor->EnterBusy();
    EXPECT_EQ(IsAudioBusy, 1);
    TestMessages().Clear();
    EXPECT_FALSE(editor->close());
    EXPECT_EQ(TestMessages().Messages, QStringList{GetLanguageText("public", "99908")});
    editor->LeaveBusy();
    EXPECT_EQ(IsAudioBusy, 0);
    QTest::keyClick(editor, Qt::Key_Escape);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(window.isNull());
}

} // namespace

} // namespace test_TuvradioBus
