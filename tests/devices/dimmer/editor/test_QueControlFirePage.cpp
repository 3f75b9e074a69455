// The fire-interface page against the simulated modules: a plain module's table read channel by channel, the hotel
// module's tables key by key, in both languages, the refresh and the fire-level dialog's entry.

#include "tests/devices/dimmer/editor/QueControlDialogFakes.h"
#include "devices/dimmer/protocol/unitUDPSentconstDeviceAreaQueFire.h"

#include <QCoreApplication>
#include <QMenu>
#include <QPointer>

namespace test_QueControlFirePage {

namespace {

constexpr quint8 FireDimmer = 30;   // a basic 12-channel dimmer with a fire input
constexpr quint16 FireDimmerType = 23;

class QueControlFirePage : public TQueControlDialogTest {
protected:
    static QStringList Column(const TZanStringGrid* grid, int col)
    {
        QStringList cells;
        for (int row = 1; row < grid->RowCount(); ++row)
            cells << grid->Cells(col, row);
        return cells;
    }
};

TEST_F(QueControlFirePage, APlainModulesTableWrittenIsReadBackChannelByChannel)
{
    AddModule(FireDimmer, FireDimmerType);
    const QByteArray levels = Hex("00 0A 14 1E 28 32 3C 46 50 5A 64 00");
    ASSERT_TRUE(ModifyFireInterface(1, FireDimmer, levels));
    TfrmQueControl* editor = Open(FireDimmer);
    ASSERT_TRUE(editor->pageQueControl->isTabVisible(editor->pageQueControl->indexOf(editor->tabFire)));

    editor->pageQueControl->setCurrentWidget(editor->tabFire);
    EXPECT_EQ(editor->tabFire->cboDeviceInFire->currentText(), DeviceText(FireDimmer));
    EXPECT_FALSE(editor->tabFire->grpKey->isVisibleTo(editor->tabFire));
    EXPECT_EQ(Sent(0xEFF8), 1);
    const TZanStringGrid* grid = editor->tabFire->strgrdFire;
    EXPECT_EQ(grid->Cells(2, 0), Text("frmQueControl", "00647"));
    EXPECT_EQ(Column(grid, 1), QString("1,2,3,4,5,6,7,8,9,10,11,12").split(','));
    EXPECT_EQ(Column(grid, 2), QString("0,10,20,30,40,50,60,70,80,90,100,0").split(','));
    EXPECT_TRUE(editor->pageQueControl->isEnabled());

    // The refresh reads the whole table again; a module that stays silent leaves the grid empty with its message.
    bus.FindDevice(1, FireDimmer)->Memory["fire"] = Hex("0505050505050505050505FF");
    editor->tabFire->mnuRefreshInFire->trigger();
    EXPECT_EQ(Sent(0xEFF8), 2);
    EXPECT_EQ(grid->Cells(2, 12), "255");
    bus.FindDevice(1, FireDimmer)->Silent = true;
    TestMessages().Clear();
    editor->tabFire->mnuRefreshInFire->trigger();
    EXPECT_EQ(TestMessages().Messages, QStringList{Text("public", "99915")});
    EXPECT_EQ(Column(grid, 2).join(""), "");
    bus.FindDevice(1, FireDimmer)->Silent = false;

    // The level dialog gets the page's module and key 0.
    editor->tabFire->bitbtnEditFireLevel->click();
    ASSERT_EQ(DialogCalls().size(), 1);
    EXPECT_EQ(DialogCalls().front(),
              QStringList({"frmEditFireInterface", "0", ModelOf(FireDimmer), "1", "1", "30", "23", "0"}));
}

TEST_F(QueControlFirePage, TheHotelModuleReadsTheTableOfTheKeyChosenInBothLanguages)
{
    // Key 3 (item 2): two dimmers, four relays, two fluorescent lamps and the curtain.
    ASSERT_TRUE(ModifyHotelFireInterface(1, Hotel, 2, Hex("32 64 64 00 64 00 1E 28 01")));
    for (const quint8 language : {quint8(0), quint8(1)}) {
        SCOPED_TRACE(language == 0 ? "Chinese" : "English");
        OpenLanguageFile(language);
        dialogs.Calls.clear();
        bus.Requests.clear();
        TfrmQueControl* editor = Open(Hotel);
        editor->pageQueControl->setCurrentWidget(editor->tabFire);
        EXPECT_EQ(editor->pageQueControl->tabText(editor->pageQueControl->indexOf(editor->tabFire)),
                  Text("Hotel", "00016"));
        EXPECT_TRUE(editor->tabFire->grpKey->isVisibleTo(editor->tabFire));
        EXPECT_EQ(editor->tabFire->strgrdFire->Cells(2, 0), Text("Hotel", "00015"));
        EXPECT_EQ(Sent(0xEA0A), 0) << "nothing is read before a key is chosen";

        // The level dialog needs a key.
        TestMessages().Clear();
        editor->tabFire->bitbtnEditFireLevel->click();
        EXPECT_EQ(TestMessages().Messages, QStringList{Text("Hotel", "00003")});
        EXPECT_TRUE(DialogCalls().isEmpty());

        Choose(editor->tabFire->cboKey, "3");
        ASSERT_EQ(bus.PayloadsOf(0xEA0A), std::vector<QByteArray>{Hex("02")});
        const TZanStringGrid* grid = editor->tabFire->strgrdFire;
        ASSERT_EQ(grid->RowCount(), 10);
        EXPECT_TRUE(grid->Cells(1, 1).startsWith("1-"));
        const QString on = Rows(QString("select %1 from defOnOff where ID=100").arg(LanguageNoteColumn())).value(0);
        const QString off = Rows(QString("select %1 from defOnOff where ID=0").arg(LanguageNoteColumn())).value(0);
        const QString open = Rows(QString("select %1 from defCurtainStatus where ID=1").arg(LanguageNoteColumn())).value(0);
        EXPECT_EQ(Column(grid, 2), QStringList({"50", "100", on, off, on, off, "30", "40", open}));
        EXPECT_TRUE(editor->tabFire->cboKey->isEnabled());

        // The refresh reads the chosen key again; the dialog gets that key.
        editor->tabFire->mnuRefreshInFire->trigger();
        EXPECT_EQ(bus.PayloadsOf(0xEA0A), std::vector<QByteArray>({Hex("02"), Hex("02")}));
        editor->tabFire->strgrdFire->cellDoubleClicked(0, 0);
        ASSERT_EQ(DialogCalls().size(), 1);
        EXPECT_EQ(DialogCalls().front().mid(6), QStringList({"603", "3"}));
        delete editor;
    }
}

// The fire page receives the levels only while the window shows it; the dialogs read its rows and run its refresh
// through the editor's typed interface.
TEST_F(QueControlFirePage, ThePageShowsLevelsOnlyWhileShownAndTheDialogsReachItThroughTheEditor)
{
    AddModule(FireDimmer, FireDimmerType);
    ASSERT_TRUE(ModifyFireInterface(1, FireDimmer, Hex("00 0A 14 1E 28 32 3C 46 50 5A 64 00")));
    TfrmQueControl* editor = Open(FireDimmer);
    const TFireInterfaceResult levels{{{"1", QString("7")}, {"2", std::nullopt}}};

    editor->SetFireTabVisible(0);
    EXPECT_EQ(editor->ShownPageView(TQuePage::Fire), nullptr);
    editor->SetFireTabVisible(FireDimmerType);
    ASSERT_EQ(editor->ShownPageView(TQuePage::Fire), editor->tabFire);
    editor->ShownPageView(TQuePage::Fire)->ShowResult(levels);
    EXPECT_EQ(Column(editor->tabFire->strgrdFire, 2), QStringList({"7", ""}));

    IQueEditorDialogHost* host = FindQueEditorDialogHost();
    ASSERT_EQ(host, editor);
    EXPECT_EQ(host->GridRows(TQueGrid::FireLevels), (QList<QStringList>{{"1", "7"}, {"2", ""}}));
    editor->pageQueControl->setCurrentWidget(editor->tabFire);
    const int reads = Sent(0xEFF8);
    host->RefreshPage(TQuePage::Fire);
    EXPECT_EQ(Sent(0xEFF8), reads + 1);
    EXPECT_EQ(host->GridRows(TQueGrid::FireLevels).value(11), QStringList({"12", "0"}));
    EXPECT_EQ(host->ChosenDeviceType(), FireDimmerType);
    host->SetSeriesChanged(true);
    EXPECT_TRUE(editor->IsSeriesChanged());
}

// The module's reply reaches the fire page through the context table only while the page is shown, and no
// other page's controls; a closed window receives nothing.
TEST_F(QueControlFirePage, AFireReplyUpdatesTheShownFirePageOnly)
{
    AddModule(FireDimmer, FireDimmerType);
    ASSERT_TRUE(ModifyFireInterface(1, FireDimmer, Hex("00 0A 14 1E 28 32 3C 46 50 5A 64 00")));
    QPointer<TfrmQueControl> editor = Open(FireDimmer);
    editor->pageQueControl->setCurrentWidget(editor->tabFire);
    const TZanStringGrid* grid = editor->tabFire->strgrdFire;
    ASSERT_EQ(Column(grid, 2).value(1), "10");
    const int zoneRows = editor->tabsheetZone->strgrdZoneInZone->RowCount();

    bus.FindDevice(1, FireDimmer)->Memory["fire"] = Hex("0505050505050505050505FF");
    editor->SetFireTabVisible(0);
    ASSERT_TRUE(ReadFireInterface(1, FireDimmer, 0));
    EXPECT_EQ(Column(grid, 2).value(1), "10") << "a hidden page is shown nothing";

    editor->SetFireTabVisible(FireDimmerType);
    ASSERT_TRUE(ReadFireInterface(1, FireDimmer, 0));
    EXPECT_EQ(Column(grid, 2).value(1), "5");
    EXPECT_EQ(Column(grid, 2).value(11), "255");
    EXPECT_EQ(editor->tabsheetZone->strgrdZoneInZone->RowCount(), zoneRows);
    ASSERT_TRUE(ReadFireInterface(1, FireDimmer, 310));
    EXPECT_EQ(Column(grid, 2).value(1), "5") << "a context the table does not list shows nothing";

    editor->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_TRUE(editor.isNull());
    EXPECT_TRUE(ReadFireInterface(1, FireDimmer, 0));
    EXPECT_TRUE(TestMessages().Errors.isEmpty());
}

} // namespace

} // namespace test_QueControlFirePage
