// The DALI address page against the simulated DALI module: the address table in the memo, the address jobs
// with their progress, their time-out, refusal, cancel and the closing during a job, deletion and change.

#include "tests/devices/dimmer/editor/QueControlTestSupport.h"
#include "devices/dimmer/protocol/unitUDPSentconstDeviceAreaQue.h"
#include "comm/requests/zanDeviceRequests.h"
#include "tools/busim/sim/zanSimDimmerDALI.h"

#include <QCoreApplication>
#include <QPlainTextEdit>
#include <QPointer>

namespace test_QueControlDALIPage {

namespace {

// The tests drive the address page through its own buttons and compare what the bus received, what
// the memo and messages show and what the simulated module's table holds afterwards. A job's click
// returns only when the job is over, and time comes from a simulated clock. Anything that has to
// happen during a job, such as a probe, a refusal, a cancel or a close, is therefore scheduled
// with `clock.At` before the click. The module's memory is set up before the editor opens, because
// showing the page already reads the table.
class QueControlDALIPage : public TQueControlTest {
protected:
    void SetUp() override
    {
        TQueControlTest::SetUp();
        module = bus.FindDevice(1, DALI);
    }

    // The editor on the DALI address page, the module chosen there (which reads its zones and its table).
    TfrmQueControl* OpenAddressPage()
    {
        TfrmQueControl* editor = Open(DALI);
        // Showing the page starts the reads, so the memo and messages they leave are cleared below
        // and a test sees only its own job's text. The bus's requests are kept: a test that counts
        // a code the opening also sends has to allow for that.
        editor->pageQueControl->setCurrentWidget(editor->tabNewDALI);
        EXPECT_EQ(editor->tabNewDALI->cboDevDaliNew->currentText(), DeviceText(DALI));
        editor->tabNewDALI->MemoNew->clear();
        TestMessages().Clear();
        return editor;
    }

    // The module's line: `ballasts` devices, the addresses of the table as given (255 in use, 128 twice).
    void SetLine(int ballasts, const std::map<int, quint8>& addresses = {})
    {
        // The table is written after this call, so the given addresses stand whatever the call
        // leaves there. Address 1 is byte 0, so keys must lie in 1..SimDALIAddresses; addresses
        // not named are 0, which is free.
        SetSimDALILine(*module, ballasts);
        QByteArray table(SimDALIAddresses, '\0');
        for (const auto& [address, state] : addresses)
            table[address - 1] = char(state);
        module->Memory[AddressTable] = table;
    }
    QByteArray Table() const { return module->Memory[AddressTable]; }
    // Both ends are included, so `InUse(1, 10)` gives ten entries; a `from` above `to` gives an
    // empty map.
    static std::map<int, quint8> InUse(int from, int to)
    {
        std::map<int, quint8> addresses;
        for (int a = from; a <= to; ++a)
            addresses[a] = 255;
        return addresses;
    }

    static QStringList MemoLines(const TfrmQueControl* editor)
    {
        // Only empty lines are dropped. The blanks after the last address of a line stay, which is
        // why the expected texts end in four spaces.
        return editor->tabNewDALI->MemoNew->toPlainText().split('\n', Qt::SkipEmptyParts);
    }

    // The key ends in the byte 1, not the digit. It is the same table number that the read 0xA008
    // carries as its payload.
    const QByteArray AddressTable = QByteArrayLiteral("dalitable") + char(1);
    TSimDevice* module = nullptr;
};

TEST_F(QueControlDALIPage, ChoosingTheModuleReadsItsZonesOnceAndListsItsAddressTable)
{
    // Addresses 1-4 and 6-10 in use, 5 used twice, 12 free: only 255 and 128 say something.
    std::map<int, quint8> table = InUse(1, 10);
    table[5] = 128;
    table[12] = 129;
    SetLine(10, table);
    // Channels 1-2 in zone 1, 3 in zone 2; zone 2 is "Hall".
    ASSERT_TRUE(ModifyDeviceConfig(1, DALI, Hex("010102") + QByteArray(61, '\0'), 2, 64, false));
    // Zone 1 gets no remark, which is why the combo below shows it as a bare "1-".
    ASSERT_TRUE(ModifyZoneRemark(1, DALI, 2, QStringLiteral("Hall")));
    TfrmQueControl* editor = Open(DALI);
    editor->pageQueControl->setCurrentWidget(editor->tabNewDALI);

    EXPECT_EQ(Sent(0x0004), 1) << "the zone configuration is read when the working table has none";
    EXPECT_EQ(Sent(0xF00A), 2) << "and the zones' remarks";
    EXPECT_EQ(ComboItemsOf(editor->tabNewDALI->gbFlashNew->cboNewDLArea), (QStringList{"1-", "2-Hall"}));
    EXPECT_EQ(Sent(0xA008), 1);
    EXPECT_EQ(bus.PayloadsOf(0xA008).back(), Hex("01"));
    // Eight addresses fill a memo line: 1-4 and 6-9 make the first, and 10 starts the second.
    // Address 5 stands under the duplicates only, and 12 with its 129 appears nowhere.
    EXPECT_EQ(MemoLines(editor), (QStringList{"Addresses in use:", "01    02    03    04    06    07    08    09    ", "10    ",
                                              "Duplicate addresses:05    "}));
    EXPECT_EQ(editor->SelDeviceID, DALI);
    EXPECT_EQ(editor->SelDIndex.toInt(), DIndexOf(DALI));

    // The same module again: its zones are known, only the table is read.
    editor->pageQueControl->setCurrentWidget(editor->tabsheetDevice);
    editor->pageQueControl->setCurrentWidget(editor->tabNewDALI);
    Choose(editor->tabNewDALI->cboDevDaliNew, DeviceText(DALI));
    EXPECT_EQ(Sent(0x0004), 1);
    // Four lines are one listing; had the memo been continued, there would be eight.
    EXPECT_EQ(MemoLines(editor).size(), 4) << "the memo starts again for the module";
    editor->tabNewDALI->BitBtn1->click();
    EXPECT_TRUE(editor->tabNewDALI->MemoNew->toPlainText().isEmpty());
}

TEST_F(QueControlDALIPage, AddressingTheWholeLineShowsEachAddressTheModuleReports)
{
    SetLine(9, InUse(30, 31));
    TfrmQueControl* editor = OpenAddressPage();
    TestMessages().Answers = {true};
    // It stays 0 if the probe never runs and becomes -1 if the gauge is hidden, so the single
    // check for a value above 0 covers both.
    int gaugeShown = 0;
    // Three steps into the job some progress has been reported, while nine ballasts keep the job
    // from being finished.
    clock.At(clock.now + 3 * SimDALIStepMs, [&] {
        // The progress it holds: the bar paints a new value at most every 50 ms of real time, and this clock is
        // simulated.
        gaugeShown = editor->gauge->isVisibleTo(editor) ? editor->gauge->Progress() : -1;
        EXPECT_FALSE(editor->tabNewDALI->bibtnNewDl->isEnabled());
        EXPECT_FALSE(editor->pageQueControl->isEnabled());
    });
    editor->tabNewDALI->bibtnNewDl->click();

    EXPECT_EQ(bus.PayloadsOf(0xA006), std::vector<QByteArray>{Hex("000000")});
    EXPECT_EQ(TestMessages().Questions, QStringList{Text("DALI", "00043")});
    EXPECT_EQ(MemoLines(editor),
              (QStringList{"All devices:", "01    02    03    04    05    06    07    08    ", "09    "}));
    EXPECT_EQ(TestMessages().Messages, QStringList{Text("DALI", "00046")});
    EXPECT_GT(gaugeShown, 0) << "the gauge follows the progress";
    EXPECT_FALSE(editor->gauge->isVisible());
    EXPECT_TRUE(editor->tabNewDALI->bibtnNewDl->isEnabled());
    EXPECT_FALSE(editor->IsTransferring);
    // The old addresses 30 and 31 are gone: the nine ballasts hold 1-9, and the other 39 of the 48
    // bytes are 0.
    EXPECT_EQ(Table(), QByteArray(9, char(255)) + QByteArray(39, '\0'));

    // A no to the question sends nothing.
    TestMessages().Answers = {false};
    editor->tabNewDALI->bibtnNewDl->click();
    EXPECT_EQ(Sent(0xA006), 1);
}

TEST_F(QueControlDALIPage, AJobEndsOnItsTimeOutOnARefusalOnCancelAndWithoutADeviceNothingIsSent)
{
    const qint64 timeoutMs = 2 * TQueDALIAddressPage::DALIJobTickMs;
    const struct {
        const char* Name;
        std::function<void(TfrmQueControl*)> During;   // 1 s after the start
        QStringList Messages;
        bool LastsTheTimeOut;
    } cases[] = {
        {"silent module", [](TfrmQueControl*) {}, {Text("DALI", "00044")}, true},
        {"refusal during the job",
         [](TfrmQueControl*) {
             // The refusal is dispatched directly as a frame from the module, with the answer code
             // 0xA007 to the job's 0xA006, because the module itself reports nothing in this test.
             const QByteArray refusal = DeviceFrame(1, DALI, 40, 0xA007, Hex("F5"));
             DispatchFrame(refusal, int(refusal.size()), false);
         },
         {}, false},
        {"cancel",
         [](TfrmQueControl* editor) {
             // The yes given before the start was for the start's own question; the cancel asks
             // again and needs its own.
             TestMessages().Answers = {true};
             editor->bitbtnCancel->click();
         },
         {}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        SetLine(3);
        // With this set, the module never ends the job, so a round ends by the time-out or by what
        // `During` does.
        module->Memory["dalisilent"] = Hex("01");
        TfrmQueControl* editor = OpenAddressPage();
        TestMessages().Answers = {true};
        const qint64 start = clock.now;
        // The callback refers to `c` and `editor` of this round. That holds because it runs inside
        // the click below, before either goes out of scope.
        clock.At(start + 1000, [&] { c.During(editor); });
        editor->tabNewDALI->bibtnNewDl->click();
        const qint64 lasted = clock.now - start;
        EXPECT_EQ(TestMessages().Messages, c.Messages);
        if (c.LastsTheTimeOut) {
            EXPECT_GE(lasted, timeoutMs);
            EXPECT_LT(lasted, timeoutMs + 100);
        } else {
            // The event comes after 1000 ms, so this leaves up to a second for the job to end and
            // stays apart from the time-out.
            EXPECT_LT(lasted, 2000);
        }
        EXPECT_FALSE(editor->IsTransferring);
        EXPECT_TRUE(editor->tabNewDALI->bibtnNewDl->isEnabled());
        EXPECT_FALSE(editor->gauge->isVisible());
    }

    // The new-device job has the same limit.
    TfrmQueControl* editor = OpenAddressPage();
    // The module is still silent from the last round, so this job too can end by its time-out.
    const qint64 start = clock.now;
    editor->tabNewDALI->bibtnDLNewAddr->click();
    EXPECT_EQ(TestMessages().Messages, QStringList{Text("DALI", "00044")});
    EXPECT_GE(clock.now - start, timeoutMs);

    editor->tabNewDALI->cboDevDaliNew->setCurrentIndex(-1);
    // The count is taken first because the earlier jobs are in it; only the difference shows that
    // nothing went out.
    const int jobs = Sent(0xA006);
    editor->tabNewDALI->bibtnDLNewAddr->click();
    EXPECT_EQ(Sent(0xA006), jobs);
    EXPECT_EQ(TestMessages().Messages.last(), Text("frmQueControl", "00612"));
}

TEST_F(QueControlDALIPage, ClosingDuringAJobIsRefusedAndTheClosedWindowReleasesTheModuleOnce)
{
    SetLine(5);
    module->Memory["dalisilent"] = Hex("01");
    // The closed window deletes itself, and a QPointer turns null then, where a plain pointer
    // would dangle.
    QPointer<TfrmQueControl> editor = OpenAddressPage();
    TestMessages().Answers = {true};
    // It starts as true so that the check fails if the callback never runs.
    bool closed = true;
    clock.At(clock.now + 500, [&] {
        closed = editor->close();
        TestMessages().Answers = {true};
        // The close was refused and the job still runs. Without this cancel the click would last
        // until the time-out.
        editor->bitbtnCancel->click();
    });
    editor->tabNewDALI->bibtnNewDl->click();
    EXPECT_FALSE(closed);
    EXPECT_TRUE(TestMessages().Messages.contains(Text("public", "99908")));
    EXPECT_EQ(Sent(0xA016), 0);

    EXPECT_TRUE(editor->close());
    // `close()` only posts the deletion, and no event loop runs here to deliver it, so it is
    // delivered by hand.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(editor.isNull());
    ASSERT_EQ(Sent(0xA016), 1);
    EXPECT_EQ(TSent(loop.Frames.back()).View.TargetDeviceID(), DALI);
}

TEST_F(QueControlDALIPage, LeavingThePageReleasesTheModuleWithTheWindowBusy)
{
    QPointer<TfrmQueControl> editor = OpenAddressPage();
    module->Silent = true;   // the release waits its whole reply period
    bool closed = true;
    bool pageEnabled = true;
    clock.At(clock.now + 500, [&] {
        pageEnabled = editor->pageQueControl->isEnabled();
        closed = editor->close();
    });
    // The release is sent and waited for inside this call, so the callback above runs in the
    // middle of the page change.
    editor->pageQueControl->setCurrentWidget(editor->tabsheetDevice);

    EXPECT_EQ(Sent(0xA016), 1);
    EXPECT_FALSE(pageEnabled);
    EXPECT_FALSE(closed) << "a window closed here would be freed under the page change";
    EXPECT_EQ(TestMessages().Messages, QStringList{Text("public", "99908")});
    ASSERT_FALSE(editor.isNull());
    EXPECT_FALSE(editor->IsTransferring);
    EXPECT_TRUE(editor->pageQueControl->isEnabled());
}

TEST_F(QueControlDALIPage, NewDevicesAndADuplicatedAddressGetTheAddressesTheModuleGives)
{
    // Seven addressed ballasts, two new ones, address 3 used twice.
    std::map<int, quint8> table = InUse(1, 7);
    table[3] = 128;
    SetLine(10, table);
    TfrmQueControl* editor = OpenAddressPage();

    editor->tabNewDALI->bibtnDLNewAddr->click();
    EXPECT_EQ(bus.PayloadsOf(0xA006).back(), Hex("0001"));
    // The line has 10 ballasts and the table holds addresses 1-7, so the job hands out 8, 9 and
    // 10. The duplicate then gets the next free one, 11.
    EXPECT_EQ(MemoLines(editor), (QStringList{"New devices:", "08    09    10    "}));

    editor->tabNewDALI->MemoNew->clear();
    editor->tabNewDALI->edtRDLAddr->setText("3");
    editor->tabNewDALI->bibtnRDLAddr->click();
    // The first byte is the address and the second the kind of job: 03 02 for the duplicate at 3,
    // against 00 01 for new devices.
    EXPECT_EQ(bus.PayloadsOf(0xA006).back(), Hex("0302"));
    EXPECT_EQ(MemoLines(editor), (QStringList{"Give new address:", "11    "}));
    EXPECT_EQ(editor->tabNewDALI->MemoNew->palette().color(QPalette::Text), QColor(255, 0, 0));
    // Byte 2 is address 3, back from 128 to 255 as it is now used once; byte 10 is the new address
    // 11.
    EXPECT_EQ(quint8(Table()[2]), 255);
    EXPECT_EQ(quint8(Table()[10]), 255);
    EXPECT_TRUE(TestMessages().Messages.isEmpty()) << TestMessages().Messages.join('/').toStdString();
}

TEST_F(QueControlDALIPage, DeletesAndChangesOneAddressAndSendsNothingForABoxItHadToCorrect)
{
    SetLine(12, InUse(1, 12));
    TfrmQueControl* editor = OpenAddressPage();

    editor->tabNewDALI->edtAddrDLNew->setText("12");
    editor->tabNewDALI->bibtnDLDel->click();
    editor->tabNewDALI->edtOldDLAddr->setText("3");
    editor->tabNewDALI->edtNewAddrDL->setText("17");
    editor->tabNewDALI->bitbtnModifyDL->click();
    // 0C FF deletes address 12, as FF stands in place of a new address; 03 11 moves address 3 to
    // 17. In the table these are bytes 11, 2 and 16.
    EXPECT_EQ(bus.PayloadsOf(0xA020), (std::vector<QByteArray>{Hex("0CFF"), Hex("0311")}));
    EXPECT_EQ(quint8(Table()[11]), 0);
    EXPECT_EQ(quint8(Table()[2]), 0);
    EXPECT_EQ(quint8(Table()[16]), 255);

    // A box out of 1..48 becomes "1", with the check's message, and nothing goes out.
    const struct {
        QLineEdit* Box;
        QPushButton* Button;
    } boxes[] = {{editor->tabNewDALI->edtAddrDLNew, editor->tabNewDALI->bibtnDLDel},
                 {editor->tabNewDALI->edtNewAddrDL, editor->tabNewDALI->bitbtnModifyDL},
                 {editor->tabNewDALI->edtRDLAddr, editor->tabNewDALI->bibtnRDLAddr}};
    for (const auto& b : boxes) {
        TestMessages().Clear();
        b.Box->setText("49");
        b.Button->click();
        EXPECT_EQ(b.Box->text(), "1");
        EXPECT_EQ(TestMessages().Messages.size(), 1);
    }
    // A box the user empties gets "1" back at once, with the check's message.
    for (const auto& b : boxes) {
        TestMessages().Clear();
        b.Box->clear();
        // QLineEdit emits `textEdited` only for the user's typing, not for `clear()`, so the
        // signal is sent by hand.
        emit b.Box->textEdited(QString());
        EXPECT_EQ(b.Box->text(), "1");
        EXPECT_EQ(TestMessages().Messages.size(), 1);
    }
    // Still the two from the start of the test: none of the corrected boxes added a request.
    EXPECT_EQ(Sent(0xA020), 2);
    EXPECT_EQ(Sent(0xA006), 0);

    // The module refuses an address that is not in use.
    editor->tabNewDALI->edtAddrDLNew->setText("40");
    editor->tabNewDALI->bibtnDLDel->click();
    EXPECT_EQ(TestMessages().Messages.last(), Text("public", "99917"));
    EXPECT_TRUE(editor->tabNewDALI->bibtnDLDel->isEnabled());
}

} // namespace

} // namespace test_QueControlDALIPage
