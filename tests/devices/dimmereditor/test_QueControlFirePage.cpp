// The fire-interface page against the simulated modules: a plain module's table read channel by channel, the hotel
// module's tables key by key, in both languages, the refresh and the fire-level dialog's entry.

#include "tests/devices/dimmereditor/QueControlDialogFakes.h"
#include "devices/dimmer/unitUDPSentconstDeviceAreaQueFire.h"

#include <QMenu>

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
    EXPECT_EQ(editor->cboDeviceInFire->currentText(), DeviceText(FireDimmer));
    EXPECT_FALSE(editor->grpKey->isVisibleTo(editor->tabFire));
    EXPECT_EQ(Sent(0xEFF8), 1);
    const TZanStringGrid* grid = editor->strgrdFire;
    EXPECT_EQ(grid->Cells(2, 0), Text("frmQueControl", "00647"));
    EXPECT_EQ(Column(grid, 1), QString("1,2,3,4,5,6,7,8,9,10,11,12").split(','));
    EXPECT_EQ(Column(grid, 2), QString("0,10,20,30,40,50,60,70,80,90,100,0").split(','));
    EXPECT_TRUE(editor->pageQueControl->isEnabled());

    // The refresh reads the whole table again; a module that stays silent leaves the grid empty with its message.
    bus.FindDevice(1, FireDimmer)->Memory["fire"] = Hex("0505050505050505050505FF");
    editor->mnuRefreshInFire->trigger();
    EXPECT_EQ(Sent(0xEFF8), 2);
    EXPECT_EQ(grid->Cells(2, 12), "255");
    bus.FindDevice(1, FireDimmer)->Silent = true;
    TestMessages().Clear();
    editor->mnuRefreshInFire->trigger();
    EXPECT_EQ(TestMessages().Messages, QStringList{Text("public", "99915")});
    EXPECT_EQ(Column(grid, 2).join(""), "");
    bus.FindDevice(1, FireDimmer)->Silent = false;

    // The level dialog gets the page's module and key 0.
    editor->bitbtnEditFireLevel->click();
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
        EXPECT_TRUE(editor->grpKey->isVisibleTo(editor->tabFire));
        EXPECT_EQ(editor->strgrdFire->Cells(2, 0), Text("Hotel", "00015"));
        EXPECT_EQ(Sent(0xEA0A), 0) << "nothing is read before a key is chosen";

        // The level dialog needs a key.
        TestMessages().Clear();
        editor->bitbtnEditFireLevel->click();
        EXPECT_EQ(TestMessages().Messages, QStringList{Text("Hotel", "00003")});
        EXPECT_TRUE(DialogCalls().isEmpty());

        Choose(editor->cboKey, "3");
        ASSERT_EQ(bus.PayloadsOf(0xEA0A), std::vector<QByteArray>{Hex("02")});
        const TZanStringGrid* grid = editor->strgrdFire;
        ASSERT_EQ(grid->RowCount(), 10);
        EXPECT_TRUE(grid->Cells(1, 1).startsWith("1-"));
        const QString on = Rows(QString("select %1 from defOnOff where ID=100").arg(LanguageNoteColumn())).value(0);
        const QString off = Rows(QString("select %1 from defOnOff where ID=0").arg(LanguageNoteColumn())).value(0);
        const QString open = Rows(QString("select %1 from defCurtainStatus where ID=1").arg(LanguageNoteColumn())).value(0);
        EXPECT_EQ(Column(grid, 2), QStringList({"50", "100", on, off, on, off, "30", "40", open}));
        EXPECT_TRUE(editor->cboKey->isEnabled());

        // The refresh reads the chosen key again; the dialog gets that key.
        editor->mnuRefreshInFire->trigger();
        EXPECT_EQ(bus.PayloadsOf(0xEA0A), std::vector<QByteArray>({Hex("02"), Hex("02")}));
        editor->strgrdFire->cellDoubleClicked(0, 0);
        ASSERT_EQ(DialogCalls().size(), 1);
        EXPECT_EQ(DialogCalls().front().mid(6), QStringList({"603", "3"}));
        delete editor;
    }
}

} // namespace
