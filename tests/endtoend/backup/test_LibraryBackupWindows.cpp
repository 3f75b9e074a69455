// The library and touch-screen pages of the backup and restore windows as an installer uses them, in English and
// in Chinese: the IR code library backed up and restored from the main window's menu while the IR sender editor
// is open (its appliance list follows once the restore window closes), the DMX lamp library emptied and restored
// (another kind of backup refused first), and the touch-screen data backed up and restored from the designer's
// own menu (its room list follows once the restore window closes). The pages are reached by their tabs, the
// starts by clicks, the windows closed with Esc.

#include "tests/endtoend/EditorBusTest.h"
#include "tests/endtoend/ModalDialogShows.h"
#include "backup/unitDataBackup.h"
#include "backup/unitDataRestore.h"
#include "devices/remote/pages/unitRemoteCodeUpload.h"
#include "devices/remote/pages/unitRemoteSender.h"
#include "devices/remote/pages/unitRemoteSenderPage.h"
#include "foundation/program/zanProgramDir.h"
#include "mainwindow/zanLearnedCodeLibrary.h"
#include "mainwindow/zanMainMenus.h"
#include "touchscreen/design/unitEditImage.h"
#include "touchscreen/design/zanDesignerFiles.h"
#include "touchscreen/design/zanRoomStore.h"
#include "tools/busim/sim/zanSimRemote.h"

#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>

namespace test_LibraryBackupWindows {

namespace {

// The address at which the simulated IR sender is put on the bus and then opened from the online
// list. Both calls must use the same pair.
constexpr quint8 Sub = 1;
constexpr quint8 Sender = 100;

// Gives each row as its values joined by a bar, such as "1|Lounge.jpg". A null and an empty text
// look the same in it. The check is an EXPECT because ASSERT cannot be used in a function that
// returns a value; a failed query gives an empty list.
QStringList Rows(const QString& sql)
{
    QStringList rows;
    QSqlQuery query(PublicConnection);
    EXPECT_TRUE(query.exec(sql)) << sql.toStdString();
    while (query.next()) {
        QStringList values;
        for (int i = 0; i < query.record().count(); ++i)
            values << query.value(i).toString();
        rows << values.join(QLatin1Char('|'));
    }
    return rows;
}

// As the ASSERT leaves only this function, a failed statement is recorded but does not stop the
// calling test.
void RunSql(const QString& sql)
{
    QSqlQuery query(PublicConnection);
    ASSERT_TRUE(query.exec(sql)) << sql.toStdString() << " " << query.lastError().text().toStdString();
}

QStringList ItemsOf(const QComboBox* combo)
{
    QStringList items;
    for (int i = 0; i < combo->count(); ++i)
        items << combo->itemText(i);
    return items;
}

QStringList RoomsOf(const QTreeWidget* list)
{
    QStringList rooms;
    for (int i = 0; i < list->topLevelItemCount(); ++i)
        rooms << list->topLevelItem(i)->text(0);
    return rooms;
}

// A file that cannot be opened gives an empty hash, so two unreadable files would compare as
// equal. Use it for a file that is known to exist.
QByteArray Hash(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256)
                                          : QByteArray();
}

// Esc on the window; it is gone once the deferred deletes ran.
void CloseWithEscape(QWidget* window)
{
    QTest::keyClick(window, Qt::Key_Escape);
    // Qt holds back deferred deletes until control returns to an event loop, which does not happen
    // inside a test body. Sending them here makes the window really go, so that FindForm no longer
    // finds it and whatever hangs on its closing has run. The caller's pointer is invalid
    // afterwards.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Clicks the middle of the tab as a user would, rather than setting the index, so a tab that is
// hidden or disabled makes the check fail. tabRect is in the tab bar's own coordinates, which is
// why the click goes to the bar and not to the tab widget.
void ClickTab(QTabWidget* pages, int index)
{
    QTabBar* tabs = pages->tabBar();
    QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(index).center());
    ASSERT_EQ(pages->currentIndex(), index);
}

// Fixture for the windows over the simulated bus. Each test runs both languages within one body,
// so the project, the user files and the temporary folder carry over from the first round to the
// second. The tests therefore clear their tables at the start of a round and put the language into
// the backup names.
class LibraryBackupWindows : public TEditorBusTest {
protected:
    void SetUp() override
    {
        TEditorBusTest::SetUp();
        ASSERT_TRUE(folder.isValid());
    }
    QString Path(const QString& name) const { return folder.filePath(name); }
    // Every window closed, the main window last, before the next language.
    void CloseAllWindows()
    {
        // The main window is skipped because mainWindow owns it; deleting it here as well would
        // free it twice. The others are deleted directly, without waiting for a deferred delete.
        for (QWidget* window : OpenForms())
            if (window != mainWindow.get())
                delete window;
        mainWindow.reset();
    }

    // Triggers a menu item and returns the form it opened. The cast gives null when no such form
    // is open or when it has another class. That is only recorded here, so callers must check the
    // pointer before they use it.
    template <class TWindow>
    TWindow* FromMainMenu(const char* item, const char* formName)
    {
        MainMenuItem(mainWindow.get(), QLatin1String(item))->trigger();
        auto* window = qobject_cast<TWindow*>(FindForm(QLatin1String(formName)));
        EXPECT_TRUE(window && window->isVisible()) << item;
        return window;
    }

    // The restore of the page's file, answered yes; what the page's status says afterwards.
    static QString RestoreWithYes(QPushButton* start, QLabel* status)
    {
        TestMessages().Clear();
        TestMessages().Answers = {true};
        QTest::mouseClick(start, Qt::LeftButton);
        // Exactly one message may appear, and it must equal the status label, so the returned text
        // stands for both. The questions are not cleared afterwards, which lets a caller still
        // check what was asked.
        EXPECT_EQ(TestMessages().Messages, QStringList{status->text()});
        return status->text();
    }

    TTempUserDir user;
    QTemporaryDir folder;
};

TEST_F(LibraryBackupWindows, TheIRLibraryIsBackedUpAndRestoredAndTheOpenSenderEditorFollowsOnClose)
{
    RegisterSimRemoteKinds();
    bus.AddDevice(Sub, Sender, 302, "Lounge IR");
    for (const quint8 language : {1, 0}) {
        SCOPED_TRACE(language);
        // Both tables are emptied at the start of a round so that the new appliances get the IDs 1
        // and 2 again. The asserts below depend on that, and so does the code stored for appliance
        // 2.
        RunSql("delete from tblRemoteCode");
        RunSql("delete from tblRemoteDevice");
        ASSERT_EQ(AddIRLibraryAppliance("TV"), 1);
        ASSERT_EQ(AddIRLibraryAppliance("Bob's amplifier"), 2);
        ASSERT_TRUE(StoreIRLibraryCode(2, "volume 'up'", {"84 00 00 28", 1}));
        const QStringList appliances = Rows("select ID, Remark from tblRemoteDevice order by ID");
        const QStringList codes = Rows("select ID, Remark, RemoteDeviceID, Code, QtyPack from tblRemoteCode order by ID");

        auto* editor = OpenFromOnlineList<TfrmRemoteSender>(language, Sub, Sender, 302, QStringLiteral("frmRemoteSender"));
        ASSERT_NE(editor, nullptr);
        // The list is filled by hand so that the editor shows both appliances before anything else
        // happens. This content is what it must return to at the end.
        editor->FillRemoteDeviceCombo();
        QComboBox* appliancesShown = editor->tabsheetSender->grpDownload->cboDeviceForRemote;
        const QStringList shownBefore = ItemsOf(appliancesShown);
        ASSERT_EQ(shownBefore.size(), 2);

        auto* backup = FromMainMenu<TfrmDataBackup>("mnuitemDataBackup", "frmDataBackup");
        ASSERT_NE(backup, nullptr);
        ClickTab(backup->pageBackup, 1);
        // The language is part of the name, so the second round does not meet the first round's
        // file and get the question about replacing it.
        const QString file = Path(QStringLiteral("ir-%1.db").arg(language));
        // An extension in capitals is refused before anything is written.
        backup->SetLibraryBackupPath(TLibraryPage::CodeLibrary, Path("ir.DB"));
        TestMessages().Clear();
        QTest::mouseClick(backup->bitbtnBackupRemote, Qt::LeftButton);
        EXPECT_EQ(TestMessages().Messages, QStringList{GetLanguageText("frmDataBackup", "00037")});
        EXPECT_FALSE(QFile::exists(Path("ir.DB")));
        backup->SetLibraryBackupPath(TLibraryPage::CodeLibrary, file);
        TestMessages().Clear();
        QTest::mouseClick(backup->bitbtnBackupRemote, Qt::LeftButton);
        EXPECT_EQ(TestMessages().Messages, QStringList{GetLanguageText("frmDataBackup", "00041")});
        EXPECT_EQ(backup->lblProgressValue->text(), "100%");
        // An existing file is replaced only after a yes.
        const QByteArray first = Hash(file);
        // The extra appliance makes the project differ from the file. Had the backup run in spite
        // of the no, the file's hash would have changed.
        RunSql("insert into tblRemoteDevice (ID, Remark) values (3, 'not in the backup')");
        TestMessages().Clear();
        TestMessages().Answers = {false};
        QTest::mouseClick(backup->bitbtnBackupRemote, Qt::LeftButton);
        EXPECT_EQ(TestMessages().Questions, QStringList{GetLanguageText("frmDataBackup", "00038")});
        EXPECT_TRUE(TestMessages().Messages.isEmpty());
        EXPECT_EQ(Hash(file), first);
        CloseWithEscape(backup);
        EXPECT_EQ(FindForm("frmDataBackup"), nullptr);

        // The library changes; the restore gives the backup's rows back, exactly.
        RunSql("delete from tblRemoteDevice where ID=2");
        RunSql("update tblRemoteDevice set Remark='Radio' where ID=1");
        // The editor has to show the changed library before the restore. Otherwise its list would
        // still equal shownBefore, and the last check would pass even if closing the restore
        // window refreshed nothing.
        editor->FillRemoteDeviceCombo();
        const QStringList shownChanged = ItemsOf(appliancesShown);
        ASSERT_NE(shownChanged, shownBefore);
        auto* restore = FromMainMenu<TfrmDataRestore>("mnuitemDataRestore", "frmDataRestore");
        ASSERT_NE(restore, nullptr);
        ClickTab(restore->pageResotre, 1);
        restore->SetLibrarySourcePath(TLibraryPage::CodeLibrary, file);
        EXPECT_EQ(RestoreWithYes(restore->bitbtnRestoreInRemote, restore->lblTooltip2),
                  GetLanguageText("frmDataRestore", "00044"));
        // The question text has a % where the page's name belongs, and the name is read from the
        // tab, so the check holds in either language.
        EXPECT_EQ(TestMessages().Questions,
                  QStringList{GetLanguageText("frmDataRestore", "00035").replace('%', restore->pageResotre->tabText(1))});
        EXPECT_EQ(Rows("select ID, Remark from tblRemoteDevice order by ID"), appliances);
        EXPECT_EQ(Rows("select ID, Remark, RemoteDeviceID, Code, QtyPack from tblRemoteCode order by ID"), codes);
        // The window itself keeps note of which library was restored. The tables are already back
        // at this point, while the editor's list must still be the old one.
        EXPECT_TRUE(restore->IsLibraryRestored(TLibraryPage::CodeLibrary));
        // The editor shows the library it had until the restore window closes.
        EXPECT_EQ(ItemsOf(appliancesShown), shownChanged);
        CloseWithEscape(restore);
        EXPECT_EQ(FindForm("frmDataRestore"), nullptr);
        // Nothing but the closing of the restore window lies between this check and the one before
        // it, so the refresh must come from there.
        EXPECT_EQ(ItemsOf(appliancesShown), shownBefore);
        // The next round opens its windows in the other language, so none from this round may stay
        // open.
        CloseAllWindows();
    }
}

TEST_F(LibraryBackupWindows, TheLampLibraryIsRestoredIntoAnEmptiedLibraryAndAnotherKindIsRefusedFirst)
{
    for (const quint8 language : {1, 0}) {
        SCOPED_TRACE(language);
        TestMessages().Clear();
        // The tables are emptied from the dependent rows up to the lamp types, the reverse of the
        // order in which they are filled.
        for (const char* table : {"defDMXChnsPropertyOfCurSubType", "defDMXProperty", "defDMXStartAddr",
                                  "tblDMXChnsOfMaterialDtl", "tblSubTypeMaterialDtl", "tblSubTypeMaterial",
                                  "defMaterialDtl", "defMaterial", "defDMXLampSubType", "defDMXLampType"})
            RunSql(QStringLiteral("delete from %1").arg(table));
        RunSql("insert into defDMXLampType (DMXLampType, Remark) values (1, 'Par ''RGB''')");
        RunSql("insert into defDMXLampSubType (DMXLampSubType, DMXLampType, QtyChns, Remark) values (1, 1, 3, 'Spot')");
        RunSql("insert into defDMXProperty (DMXPropertyID, Remark) values (1, 'Pan')");
        // No columns are named here or in the tblDMXChnsOfMaterialDtl insert below, so the values
        // go in by position. A change of either table's column order needs a change here.
        RunSql("insert into defDMXChnsPropertyOfCurSubType values (1, 1, 1, 50, 1)");
        RunSql("insert into defMaterial (MaterialID, Remark) values (1, 'Warm')");
        RunSql("insert into tblDMXChnsOfMaterialDtl values (1, 1, 1, 1, 1, 40)");
        // The four queries have no order, which is harmless only because each table holds a single
        // row. With more rows they would need an "order by" before the texts could be compared.
        const QString lampRows = Rows("select * from defDMXLampType").join(';') + Rows("select * from defDMXLampSubType").join(';')
                                 + Rows("select * from defDMXChnsPropertyOfCurSubType").join(';')
                                 + Rows("select * from tblDMXChnsOfMaterialDtl").join(';');
        ShowMainWindow(language, {});

        auto* backup = FromMainMenu<TfrmDataBackup>("mnuitemDataBackup", "frmDataBackup");
        ASSERT_NE(backup, nullptr);
        ClickTab(backup->pageBackup, 2);
        const QString lamps = Path(QStringLiteral("lamps-%1.db").arg(language));
        const QString codes = Path(QStringLiteral("codes-%1.db").arg(language));
        backup->SetLibraryBackupPath(TLibraryPage::LampLibrary, lamps);
        QTest::mouseClick(backup->bitbtnBackupForShowController, Qt::LeftButton);
        ClickTab(backup->pageBackup, 1);
        backup->SetLibraryBackupPath(TLibraryPage::CodeLibrary, codes);
        QTest::mouseClick(backup->bitbtnBackupRemote, Qt::LeftButton);
        // The messages were last cleared at the start of the round, so the list holds one success
        // message for each of the two backups, and nothing else.
        EXPECT_EQ(TestMessages().Messages, QStringList(2, GetLanguageText("frmDataBackup", "00041")));
        CloseWithEscape(backup);

        // Only three of the four compared tables are emptied. The fourth keeps its row, so the
        // comparison at the end also shows that the restore replaces rows instead of adding a
        // second copy.
        for (const char* table : {"defDMXLampType", "defDMXLampSubType", "defDMXChnsPropertyOfCurSubType"})
            RunSql(QStringLiteral("delete from %1").arg(table));
        // This row serves twice. It must survive the refused restore, which shows that nothing was
        // deleted, and it must be gone after the real one.
        RunSql("insert into defDMXLampType (DMXLampType, Remark) values (7, 'added later')");
        const QStringList changed = Rows("select * from defDMXLampType");

        auto* restore = FromMainMenu<TfrmDataRestore>("mnuitemDataRestore", "frmDataRestore");
        ASSERT_NE(restore, nullptr);
        ClickTab(restore->pageResotre, 2);
        // The IR library's backup is no lamp library: refused, nothing deleted.
        restore->SetLibrarySourcePath(TLibraryPage::LampLibrary, codes);
        // The question is answered with yes, so it is not the user who stops this restore: only
        // the check of the file's kind keeps the lamp types in place.
        EXPECT_EQ(RestoreWithYes(restore->bitbtnRestoreForShowController, restore->lblTooltip3),
                  GetLanguageText("frmDataRestore", "00600").replace('%', restore->pageResotre->tabText(2)));
        EXPECT_EQ(Rows("select * from defDMXLampType"), changed);
        // A capital extension is refused with 00032 before the question.
        restore->SetLibrarySourcePath(TLibraryPage::LampLibrary, Path("lamps.DB"));
        TestMessages().Clear();
        QTest::mouseClick(restore->bitbtnRestoreForShowController, Qt::LeftButton);
        EXPECT_EQ(TestMessages().Messages, QStringList{GetLanguageText("frmDataRestore", "00032")});
        EXPECT_TRUE(TestMessages().Questions.isEmpty());

        restore->SetLibrarySourcePath(TLibraryPage::LampLibrary, lamps);
        EXPECT_EQ(RestoreWithYes(restore->bitbtnRestoreForShowController, restore->lblTooltip3),
                  GetLanguageText("frmDataRestore", "00044"));
        // Built from the same four queries in the same order as lampRows; the two expressions have
        // to be changed together.
        EXPECT_EQ(Rows("select * from defDMXLampType").join(';') + Rows("select * from defDMXLampSubType").join(';')
                      + Rows("select * from defDMXChnsPropertyOfCurSubType").join(';')
                      + Rows("select * from tblDMXChnsOfMaterialDtl").join(';'),
                  lampRows);
        CloseWithEscape(restore);
        CloseAllWindows();
    }
}

TEST_F(LibraryBackupWindows, TheTouchScreenDataIsBackedUpAndRestoredFromTheDesignerWhoseRoomListFollowsOnClose)
{
    for (const quint8 language : {1, 0}) {
        SCOPED_TRACE(language);
        RunSql("delete from tblGraphicsRoomInfo");
        RunSql("delete from tblGraphicsQueInfo");
        // The pictures folder is removed so that the second round starts without the first round's
        // files. PrepareDesignerFolders must then follow, since the folder has to exist again
        // before Lounge.jpg can be written into it.
        ASSERT_TRUE(QDir(UserFilePath(UserFile::DesignerRoomPictures)).removeRecursively());
        ASSERT_TRUE(PrepareDesignerFolders());
        // The room tables were just emptied, so the new room must get ID 1. The restored row is
        // later compared as "1|Lounge.jpg".
        ASSERT_EQ(TRoomStore::NewRoom(QStringLiteral("Lounge.jpg")), 1);
        QFile picture(UserFilePath(UserFile::DesignerRoomPictures) + "/Lounge.jpg");
        ASSERT_TRUE(picture.open(QIODevice::WriteOnly));
        picture.write("lounge");
        picture.close();
        ShowMainWindow(language, {});
        const QString name = QStringLiteral("Villa%1").arg(language);

        QAction* designerItem = MainMenuItem(mainWindow.get(), QStringLiteral("mnuitemTouchScreen"));
        ASSERT_NE(designerItem, nullptr);
        // The designer is modal, so its menu item returns only once it is closed. The work is
        // therefore handed over as functions: the first opens the dialog, the second runs while it
        // is open and the third closes it with Esc. An ASSERT inside the second leaves only that
        // function.
        const bool shown = ThroughModalDialog<TfrmEditImage>(
            [designerItem] { designerItem->trigger(); },
            [&](TfrmEditImage& designer) {
                ASSERT_EQ(RoomsOf(designer.lsvRooms).size(), 1);
                designer.mnuitemDataBK->trigger();
                auto* backup = qobject_cast<TfrmDataBackup*>(FindForm("frmDataBackup"));
                ASSERT_NE(backup, nullptr);
                // The designer opens the window directly on the touch-screen page, so no tab is
                // clicked here. The same constant has to fit the restore window further down.
                EXPECT_EQ(backup->pageBackup->currentIndex(), TfrmEditImage::BackupTouchScreenPage);
                // Without a folder chosen nothing starts.
                TestMessages().Clear();
                QTest::mouseClick(backup->bitbtnBackupForTS, Qt::LeftButton);
                EXPECT_EQ(TestMessages().Messages, QStringList{GetLanguageText("frmDataBackup", "00046")});
                // The chosen name's extension is dropped: the folder and the database are named by the rest.
                backup->SetLibraryBackupPath(TLibraryPage::ScreenData, Path(name + ".bak"));
                // For language 1, choosing Villa1.bak gives the folder Villa1 with Villa1.db in
                // it. The label shows the folder with a slash at its end.
                EXPECT_EQ(backup->lblObjPathValueForTS->text(), Path(name) + "/");
                TestMessages().Clear();
                QTest::mouseClick(backup->bitbtnBackupForTS, Qt::LeftButton);
                EXPECT_EQ(TestMessages().Messages, QStringList{GetLanguageText("frmDataBackup", "00041")});
                EXPECT_TRUE(QFile::exists(Path(name + "/" + name + ".db")));
                EXPECT_TRUE(QFile::exists(Path(name + "/RoomPic/Lounge.jpg")));
                CloseWithEscape(backup);

                // A room added and the picture lost; the restore gives both back.
                ASSERT_EQ(TRoomStore::NewRoom(QStringLiteral("Attic.jpg")), 2);
                ASSERT_TRUE(QFile::remove(UserFilePath(UserFile::DesignerRoomPictures) + "/Lounge.jpg"));
                // The room was added behind the designer's back, so its list is refreshed by hand.
                // It must show two rooms first; otherwise the drop to one at the end would prove
                // nothing.
                designer.bitbtnSearchRoomClick();
                ASSERT_EQ(RoomsOf(designer.lsvRooms).size(), 2);
                const QStringList roomsShown = RoomsOf(designer.lsvRooms);

                designer.mnuitemDataRestore->trigger();
                auto* restore = qobject_cast<TfrmDataRestore*>(FindForm("frmDataRestore"));
                ASSERT_NE(restore, nullptr);
                EXPECT_EQ(restore->pageResotre->currentIndex(), TfrmEditImage::BackupTouchScreenPage);
                restore->SetLibrarySourcePath(TLibraryPage::ScreenData, Path(name + "/" + name + ".db"));
                EXPECT_EQ(RestoreWithYes(restore->bitbtnRestoreForTS, restore->Label9),
                          GetLanguageText("frmDataRestore", "00044"));
                // Only the first room may be left: the restore replaces the room table, so the
                // Attic room added after the backup goes away.
                EXPECT_EQ(Rows("select RoomID, RoomPicName from tblGraphicsRoomInfo"), QStringList{"1|Lounge.jpg"});
                EXPECT_TRUE(QFile::exists(UserFilePath(UserFile::DesignerRoomPictures) + "/Lounge.jpg"));
                // The rows are already restored, but the designer still shows two rooms. Its list
                // may follow only when the restore window closes, which the check after Esc
                // confirms.
                EXPECT_EQ(RoomsOf(designer.lsvRooms), roomsShown);
                CloseWithEscape(restore);
                EXPECT_EQ(FindForm("frmDataRestore"), nullptr);
                EXPECT_EQ(RoomsOf(designer.lsvRooms).size(), 1);
            },
            [](TfrmEditImage& designer) { QTest::keyClick(&designer, Qt::Key_Escape); });
        // If the dialog had never opened, the checks inside the second function would not have
        // run, and the test would pass without having tested anything.
        EXPECT_TRUE(shown);
        CloseAllWindows();
    }
}

} // namespace

} // namespace test_LibraryBackupWindows
