// The DALI address page's flash, wiring and copy boxes and the DALI status page against the simulated DALI
// module.

#include "foundation/state/zanProgramState.h"
#include "foundation/text/zanReadName.h"
#include "tests/devices/dimmer/editor/QueControlTestSupport.h"
#include "devices/dimmer/dialogs/unitQueDialogLinks.h"
#include "ui/grids/zanListView.h"
#include "tools/busim/sim/zanSimDimmerDALI.h"

#include <QDialog>
#include <QTreeWidget>

namespace test_QueControlDALITools {

namespace {

// The wiring dialog as the editor opens it: records its entry and closes at once.
// Records its entry and what the user's waits are named after while the entry runs and while the dialog is open.
class TFakeWiringDialog final : public QDialog, public IEditChnsDistributeTableEntry {
public:
    // The title is the name the test later expects for the waits during the opening read.
    TFakeWiringDialog() { setWindowTitle(QStringLiteral("Wiring")); }
    // The values are joined with '|' so that one comparison covers them all; the unnamed text
    // parameter is left out. Returning true lets the editor go on to `exec`.
    bool ReceiveValueFrmSrcForm(quint8 way, quint8 deviceArea, const QString& model, const QString&, quint8 subNetID,
                                quint8 deviceID, quint16 maxValue, quint16 deviceType, const QString& dIndex) override
    {
        Entry = QStringLiteral("%1|%2|%3|%4|%5|%6|%7|%8")
                    .arg(way).arg(deviceArea).arg(model).arg(subNetID).arg(deviceID).arg(maxValue).arg(deviceType)
                    .arg(dIndex);
        NamedAtEntry = NamedRead();
        return true;
    }
    // No event loop is started, so the button's click returns at once with the dialog accepted.
    int exec() override
    {
        NamedWhileOpen = NamedRead();
        return Accepted;
    }
    // The editor creates the dialog through the factory and the test holds no pointer to it, so
    // the results are static. They outlive the dialog and have to be cleared before a second run.
    static inline QString Entry;
    static inline QString NamedAtEntry;
    static inline QString NamedWhileOpen;
};

// Every test starts with the editor on the address page and an empty request record, so the order
// of commands can be compared from the first one on. The page's boxes are then worked through
// their buttons, and the module's answers come from the tables set in its memory.
class QueControlDALITools : public TQueControlTest {
protected:
    void SetUp() override
    {
        TQueControlTest::SetUp();
        module = bus.FindDevice(1, DALI);
        editor = Open(DALI);
        editor->pageQueControl->setCurrentWidget(editor->tabNewDALI);
        // Opening the page has already sent its own reads; they must not appear in `Ops()`.
        bus.Requests.clear();
        TestMessages().Clear();
    }
    void SetTable(quint8 table, const QByteArray& bytes)
    {
        // Short tables are filled up with 0, so an empty array means that no address is in use.
        module->Memory[QByteArray("dalitable") + char(table)] = bytes.leftJustified(SimDALIAddresses, '\0');
    }
    // The operation codes the module received, in order.
    std::vector<int> Ops() const
    {
        std::vector<int> ops;
        for (const QByteArray& frame : bus.Requests)
            ops.push_back(TFrameView(frame).OperationCode());
        return ops;
    }

    TSimDevice* module = nullptr;
    // A plain pointer is enough, as no test here closes the editor.
    TfrmQueControl* editor = nullptr;
};

TEST_F(QueControlDALITools, FlashesAllLampsAZoneOrAnAddressAfterTheStopCommand)
{
    editor->tabNewDALI->gbFlashNew->cboNewDLArea->clear();
    editor->tabNewDALI->gbFlashNew->cboNewDLArea->addItems({"1-Hall", "3-Stairs"});
    const struct {
        QRadioButton* Mode;
        std::function<void()> Choose;
        // All lamps are FF and an address is sent as it is, 17 as 11 hex. A zone is 40 hex plus
        // its number less one: "3-Stairs" gives 42. The number comes from the entry's text, as its
        // index 1 would give another value.
        QByteArray Payload;
    } cases[] = {
        {editor->tabNewDALI->gbFlashNew->rbtnNewDL1, [] {}, Hex("FF")},
        {editor->tabNewDALI->gbFlashNew->rbtnNewDL2, [&] { editor->tabNewDALI->gbFlashNew->cboNewDLArea->setCurrentIndex(1); }, Hex("42")},
        {editor->tabNewDALI->gbFlashNew->rbtnNewDL3, [&] { editor->tabNewDALI->gbFlashNew->edtNewDLAddr->setText("17"); }, Hex("11")},
    };
    for (const auto& c : cases) {
        bus.Requests.clear();
        c.Mode->click();
        c.Choose();
        editor->tabNewDALI->gbFlashNew->bibtnFlashNew->click();
        // The stop 0xA016 has to come before the flash 0xA014.
        EXPECT_EQ(Ops(), (std::vector<int>{0xA016, 0xA014}));
        EXPECT_EQ(bus.PayloadsOf(0xA014), std::vector<QByteArray>{c.Payload});
        EXPECT_EQ(editor->tabNewDALI->gbFlashNew->lbFHResult->text(), Text("DALI", "00058"));
    }
    // The loop's last round left the address mode on, so the address box shows and the zone box is
    // hidden.
    EXPECT_TRUE(editor->tabNewDALI->gbFlashNew->edtNewDLAddr->isVisibleTo(editor->tabNewDALI->gbFlashNew));
    EXPECT_FALSE(editor->tabNewDALI->gbFlashNew->cboNewDLArea->isVisibleTo(editor->tabNewDALI->gbFlashNew));

    editor->tabNewDALI->gbFlashNew->bibtnStopDLNew->click();
    EXPECT_EQ(editor->tabNewDALI->gbFlashNew->lbFHResult->text(), Text("DALI", "00059"));

    // A missing zone or address is said before anything goes out; so is an address beyond the line.
    bus.Requests.clear();
    editor->tabNewDALI->gbFlashNew->edtNewDLAddr->clear();
    editor->tabNewDALI->gbFlashNew->bibtnFlashNew->click();
    editor->tabNewDALI->gbFlashNew->edtNewDLAddr->setText("65");
    editor->tabNewDALI->gbFlashNew->bibtnFlashNew->click();
    editor->tabNewDALI->gbFlashNew->rbtnNewDL2->click();
    editor->tabNewDALI->gbFlashNew->cboNewDLArea->setCurrentIndex(-1);
    editor->tabNewDALI->gbFlashNew->bibtnFlashNew->click();
    EXPECT_TRUE(bus.Requests.empty());
    // The three messages follow the clicks: an empty address, address 65, no zone. The texts of
    // the first and last are compared.
    ASSERT_EQ(TestMessages().Messages.size(), 3);
    EXPECT_EQ(TestMessages().Messages[0], Text("DALI", "00057"));
    EXPECT_EQ(TestMessages().Messages[2], Text("DALI", "00056"));
    // The text of the earlier stop is gone too, so a refused flash leaves no old result standing.
    EXPECT_TRUE(editor->tabNewDALI->gbFlashNew->lbFHResult->text().isEmpty());

    // A module that does not stop is not told to flash.
    module->Silent = true;
    editor->tabNewDALI->gbFlashNew->rbtnNewDL1->click();
    editor->tabNewDALI->gbFlashNew->bibtnFlashNew->click();
    // The stop gets no reply, and the flash is held back because of it.
    EXPECT_EQ(Sent(0xA014), 0);
    EXPECT_TRUE(editor->tabNewDALI->gbFlashNew->bibtnFlashNew->isEnabled());
}

TEST_F(QueControlDALITools, CopiesOnlyWhenSomeAddressIsInUse)
{
    TestMessages().DefaultAnswer = true;
    editor->tabNewDALI->gbCopyNew->BitBtn10->click();
    // The table is read after the stop, and with no address in use the copy command 0xA018 is not
    // sent.
    EXPECT_EQ(Ops(), (std::vector<int>{0xA016, 0xA008}));
    EXPECT_EQ(TestMessages().Messages, QStringList{Text("DALI", "00061")});

    bus.Requests.clear();
    TestMessages().Clear();
    TestMessages().DefaultAnswer = true;
    // Addresses 1 and 3 are in use; a free one between them does not prevent the copy.
    SetTable(1, Hex("FF00FF"));
    editor->tabNewDALI->gbCopyNew->BitBtn10->click();
    EXPECT_EQ(Ops(), (std::vector<int>{0xA016, 0xA008, 0xA018}));
    EXPECT_EQ(TestMessages().Questions, QStringList{Text("DALI", "00065")});
    EXPECT_EQ(TestMessages().Messages, QStringList{Text("DALI", "00062")});
    EXPECT_FALSE(editor->gauge->isVisible());
    EXPECT_TRUE(editor->tabNewDALI->gbCopyNew->BitBtn10->isEnabled());

    // Cancelled during the copy: no success is claimed.
    bus.Requests.clear();
    TestMessages().Clear();
    // The first yes is for the copy's question, the second for the cancel's.
    TestMessages().Answers = {true, true};
    clock.At(clock.now + 20, [&] { editor->bitbtnCancel->click(); });
    SetTable(1, QByteArray(40, char(255)));   // 40 ballasts: the copy takes 2 s
    const qint64 start = clock.now;
    editor->tabNewDALI->gbCopyNew->BitBtn10->click();
    // Far less than the 2 s of the whole copy, so it was the cancel that ended it; the single
    // 0xA018 shows that the copy had already begun.
    EXPECT_LT(clock.now - start, 100);
    EXPECT_EQ(Sent(0xA018), 1);
    EXPECT_TRUE(TestMessages().Messages.isEmpty());
    EXPECT_FALSE(editor->IsTransferring);
}

TEST_F(QueControlDALITools, TheWiringDialogGetsTheModuleAfterItsTableWasRead)
{
    // The editor looks its dialog up by form name, so registering the fake under that name puts it
    // in the real one's place. It is taken out right after the click so that later tests do not
    // meet it.
    RegisterFormFactory(QString::fromLatin1(EditChnsDistributeTableFormName),
                        [](QWidget*) { return new TFakeWiringDialog; });
    editor->tabNewDALI->gbWireNew->bitbtnNewWire->click();
    UnregisterFormFactory(QString::fromLatin1(EditChnsDistributeTableFormName));
    EXPECT_EQ(bus.PayloadsOf(0xA008), std::vector<QByteArray>{Hex("01")});
    EXPECT_EQ(TFakeWiringDialog::Entry,
              QStringLiteral("0|23|%1|1|13|%2|40|%3").arg(ModelOf(DALI)).arg(GetMaxValueFrmDeviceType(40)).arg(DIndexOf(DALI)));
    EXPECT_TRUE(editor->tabNewDALI->gbWireNew->bitbtnNewWire->isEnabled());
    // The table read and the entry are the dialog's opening read; what its own buttons do once it is open is not.
    EXPECT_EQ(TFakeWiringDialog::NamedAtEntry, QStringLiteral("Wiring"));
    EXPECT_EQ(TFakeWiringDialog::NamedWhileOpen, QString());

    // The program ending during the table read opens no dialog.
    TFakeWiringDialog::Entry.clear();
    // Without a reply the table read is still waiting when the flag is set 100 ms later.
    module->Silent = true;
    clock.At(clock.now + 100, [] { IsAppClosing = true; });
    RegisterFormFactory(QString::fromLatin1(EditChnsDistributeTableFormName),
                        [](QWidget*) { return new TFakeWiringDialog; });
    editor->tabNewDALI->gbWireNew->bitbtnNewWire->click();
    UnregisterFormFactory(QString::fromLatin1(EditChnsDistributeTableFormName));
    // The flag is global and would otherwise carry over into the tests that follow.
    IsAppClosing = false;
    // The second read did go out, so the opening was given up after the request and not before it.
    EXPECT_EQ(Sent(0xA008), 2);
    EXPECT_TRUE(TFakeWiringDialog::Entry.isEmpty());
}

TEST_F(QueControlDALITools, TheStatusPageListsEachAddressInUseWithItsSixStatusTexts)
{
    QByteArray addresses(SimDALIAddresses, '\0');
    // Byte 1 is address 2 and byte 4 is address 5.
    addresses[1] = char(255);
    addresses[4] = char(255);
    SetTable(1, addresses);
    // The status bytes belong to the addresses in use in their order, not to the address numbers:
    // 03 is for address 2 and 14 for address 5. In 03 bits 0 and 1 are set, which gives the two
    // "Bad"; in 14 bits 2 and 4 are set, which gives "ON" and "Dimming". Bits 3 and 5 are clear in
    // both, hence "In" and "NO" twice.
    SetTable(0, Hex("0314"));
    editor->pageQueControl->setCurrentWidget(editor->TabSheet2);   // takes the address page's module

    // The address table is asked for first, as it decides which rows there are and whether the
    // status table is needed.
    EXPECT_EQ(bus.PayloadsOf(0xA008), (std::vector<QByteArray>{Hex("01"), Hex("00")}));
    QTreeWidget* list = editor->TabSheet2->lvNew;
    ASSERT_EQ(list->topLevelItemCount(), 2);
    const auto row = [list](int r) {
        QStringList texts;
        for (int k = 0; k <= 6; ++k)
            texts << SubItem(list->topLevelItem(r), k);
        return texts;
    };
    EXPECT_EQ(row(0), (QStringList{"2", "Bad", "Bad", "OFF", "In", "Dimming Over", "NO"}));
    EXPECT_EQ(row(1), (QStringList{"5", "Work", "Work", "ON", "In", "Dimming", "NO"}));
    // The row with the failures carries image 6; the working one has none.
    EXPECT_EQ(ItemImageIndex(list->topLevelItem(0)), 6);
    EXPECT_EQ(ItemImageIndex(list->topLevelItem(1)), -1);
    EXPECT_TRUE(editor->TabSheet2->cboDevInNewDL->isEnabled());

    // No address in use: the status table is not asked for.
    SetTable(1, {});
    Choose(editor->TabSheet2->cboDevInNewDL, DeviceText(DALI));
    EXPECT_EQ(list->topLevelItemCount(), 0);
    // Two reads from the first listing and one for the address table now.
    EXPECT_EQ(Sent(0xA008), 3);
}

} // namespace

} // namespace test_QueControlDALITools
