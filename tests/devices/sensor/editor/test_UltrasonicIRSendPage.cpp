// The ultrasonic sensor's IR emitter page against the simulated sensor on the fake clock: the slot list read in
// chunks with the remarks of the occupied slots, remarks written in halves, a library code uploaded, deleting,
// clearing, the test send, the rights, and the refusals without a slot or with a damaged library code.
#include "tests/devices/sensor/editor/UltrasonicTestSupport.h"
#include "devices/sensor/ultrasonic/unitsonicIRSendPage.h"
#include "foundation/database/zanDBAccess.h"
#include "foundation/state/zanUserState.h"
#include "ui/grids/zanStringGrid.h"

namespace test_UltrasonicIRSendPage {

namespace {

// Index of the emitter page in the window's pageCurtain; selecting it makes the page list its
// first range of slots.
constexpr int IRSendPage = 1;

// Makes a library packet of 16 two-digit hexadecimal values counting up from first, separated by
// spaces: 0x10 gives 10, 11 and so on to 1f. The mask lets the count wrap to 00 after ff, so each
// value stays one byte.
QString Packet(int first)
{
    QStringList values;
    for (int i = 0; i < 16; ++i)
        values << QString::number((first + i) & 0xFF, 16).rightJustified(2, QLatin1Char('0'));
    return values.join(QLatin1Char(' '));
}

// Seeds the simulated sensor's slots and the library tables, and opens the emitter page on them.
// Slots are counted from 1 on the page but from 0 on the wire and in the sensor's memory, so slot
// 3 is index 2.
class UltrasonicIRSend : public TUltrasonicTest {
protected:
    // The window open on the sensor 1/31, its IR emitter page shown (which lists slots 1..5).
    TUltrasonicIRSendPage* ShowPage()
    {
        window = Open(UltraID);
        window->pageCurtain->setCurrentIndex(IRSendPage);
        return window->tabIRsend;
    }
    // A code kept in the simulated sensor's slot (index), with its remark.
    void StoreCode(int index, const QByteArray& remark)
    {
        const QByteArray slot(1, char(index));
        // The presence of this entry is what makes the slot occupied; its two bytes only fill the
        // place of a code's start.
        ultra->Memory["code" + slot] = QByteArray(2, '\0');
        // The last argument also cuts longer remarks, so there are exactly 20 bytes to split into
        // two halves of ten.
        const QByteArray remark20 = remark.leftJustified(20, ' ', true);
        // Each half has its own entry, keyed by the slot index followed by the half's number, 0 or
        // 1.
        ultra->Memory["coderemark" + slot + char(0)] = remark20.left(10);
        ultra->Memory["coderemark" + slot + char(1)] = remark20.mid(10);
    }
    QStringList Column(const TUltrasonicIRSendPage* page, int col) const
    {
        QStringList cells;
        // Starts at 1 to leave out the heading row.
        for (int row = 1; row < page->strgrdKey->RowCount(); ++row)
            cells << page->strgrdKey->Cells(col, row);
        return cells;
    }
    void SelectRow(TUltrasonicIRSendPage* page, int row)
    {
        // The callers count rows as the grid's cells do, while setCurrentCell wants the table's
        // own row, so TableRow converts between them.
        page->strgrdKey->setCurrentCell(page->strgrdKey->TableRow(row), 0);
    }
    static void SeedLibrary(const QString& equipment, const QString& code, int qtyPack)
    {
        // ASSERT_TRUE returns from the function it stands in, so this helper has to return void.
        // The equipment's name is bound as a parameter, which lets a test use a name with a quote
        // in it.
        ASSERT_TRUE(ExecSQL(QStringLiteral("insert into tblRemoteDevice (ID, Remark) values (3, ?)"), {equipment}));
        ASSERT_TRUE(ExecSQL(QStringLiteral("insert into tblRemoteDevice (ID, Remark) values (4, 'Other')")));
        // Code 12 belongs to equipment 3 and code 13 below to equipment 4, so a test can see that
        // only the chosen equipment's codes are listed.
        ASSERT_TRUE(ExecSQL(QStringLiteral("insert into tblRemoteCode (ID, Remark, RemoteDeviceID, Code, QtyPack) "
                                           "values (12, 'Power', 3, ?, ?)"),
                            {code, qtyPack}));
        ASSERT_TRUE(ExecSQL(QStringLiteral("insert into tblRemoteCode (ID, Remark, RemoteDeviceID, Code, QtyPack) "
                                           "values (13, 'Mute', 4, '', 0)")));
    }
    // This and Empty give the two state texts from the language data, so the tests do not depend
    // on their wording.
    QString Holds() const { return GetLanguageText("frmRemoteSender", "00051"); }
    QString Empty() const { return GetLanguageText("frmRemoteSender", "00060"); }

    // Set by ShowPage, so it is null before that. Tests that loop delete the window at the end of
    // a round, and the next ShowPage replaces the pointer.
    TfrmUltrasonic* window = nullptr;
};

TEST_F(UltrasonicIRSend, ChoosingTheDeviceReadsTheSpaceAndListsTheRangeWithTheRemarksOfOccupiedSlots)
{
    StoreCode(2, "Fan on");   // slot 3
    // Index 40 lies outside the listed range of slots 1 to 5. It counts as occupied, but its
    // remark must not be read.
    StoreCode(40, "Far");
    TUltrasonicIRSendPage* page = ShowPage();
    EXPECT_EQ(window->stabarPanel0->text(), "IR emitter codes");
    // Two occupied slots out of 200 are 1 percent.
    EXPECT_EQ(page->lbReadCPuvalue->text(), "1.00%");
    // One chunk covers both occupied slots: it starts at index 2 and asks for two.
    EXPECT_EQ(bus.PayloadsOf(0x168C), (std::vector<QByteArray>{QByteArray::fromHex("0202")}));
    // Only slot 3 of the range holds a code: its remark is read in two halves.
    EXPECT_EQ(bus.PayloadsOf(0x168E), (std::vector<QByteArray>{QByteArray::fromHex("0200"), QByteArray::fromHex("0201")}));
    const std::vector<qint64> halves = SentAt(0x168E);
    ASSERT_EQ(halves.size(), 2U);
    // The halves must be at least 100 ms apart, measured on the fake clock.
    EXPECT_GE(halves[1] - halves[0], 100);
    EXPECT_EQ(Column(page, 1), QStringList({"1", "2", "3", "4", "5"}));
    EXPECT_EQ(Column(page, 2), QStringList({"", "", "Fan on", "", ""}));
    EXPECT_EQ(Column(page, 3), QStringList({Empty(), Empty(), Holds(), Empty(), Empty()}));
    EXPECT_EQ(page->lblCurKeyValue->text(), "1");
    EXPECT_TRUE(TestMessages().Messages.isEmpty()) << TestMessages().Messages.join('|').toStdString();
}

TEST_F(UltrasonicIRSend, TheOccupiedSlotsAreAskedForInChunksOfElevenAndNoneWhenNoSlotIsOccupied)
{
    // 25 leaves a last chunk of three, 22 fills two chunks exactly and must not lead to an empty
    // third one, and 0 must ask for nothing.
    for (const int occupied : {25, 22, 0}) {
        SCOPED_TRACE(occupied);
        ultra->Memory.clear();
        for (int index = 0; index < occupied; ++index)
            StoreCode(index * 2, "c" + QByteArray::number(index));
        bus.Requests.clear();
        TUltrasonicIRSendPage* page = ShowPage();
        page->editFrmKey->setText("1");
        page->editToKey->setText("6");
        // Drops the requests made on opening, so that only the read of the range 1 to 6 is
        // checked.
        bus.Requests.clear();
        page->bitbtnEnterClick();
        std::vector<QByteArray> chunks;
        // The second byte is the number of slots asked for: 11, 11 and 3. The first bytes are 0,
        // 22 and 44, which are the indexes of the 1st, 12th and 23rd occupied slots.
        if (occupied == 25)
            chunks = {QByteArray::fromHex("000b"), QByteArray::fromHex("160b"), QByteArray::fromHex("2c03")};
        else if (occupied == 22)
            chunks = {QByteArray::fromHex("000b"), QByteArray::fromHex("160b")};
        EXPECT_EQ(bus.PayloadsOf(0x168C), chunks);
        EXPECT_EQ(page->CodeIndexList.size(), std::size_t(occupied));
        if (occupied > 0) {
            // The last of 25 occupied slots has index 24 * 2 = 48.
            EXPECT_EQ(page->CodeIndexList.back(), (occupied - 1) * 2);
        }
        const QStringList states = Column(page, 3);
        EXPECT_EQ(states.count(Holds()), occupied > 0 ? 3 : 0);   // slots 1, 3, 5
        EXPECT_EQ(states.count(Empty()), occupied > 0 ? 3 : 6);
        delete window;
    }
}

TEST_F(UltrasonicIRSend, RemarksOfOccupiedSlotsAreWrittenInHalvesPaddedWithSpaces)
{
    StoreCode(2, "Fan on");
    TUltrasonicIRSendPage* page = ShowPage();
    page->strgrdKey->SetCells(2, 3, "Living room TV");   // 14 characters
    // Slot 1 holds no code, so its typed remark must not show up among the writes checked below.
    page->strgrdKey->SetCells(2, 1, "Not sent: empty slot");
    bus.Requests.clear();
    page->BitBtn13->click();
    // The 14 characters are padded to 20, so the second half is the last four and six spaces.
    EXPECT_EQ(bus.PayloadsOf(0x1690), (std::vector<QByteArray>{QByteArray("\x02\x00", 2) + "Living roo",
                                                               QByteArray("\x02\x01", 2) + "m TV      "}));
    EXPECT_EQ(ultra->Memory["coderemark" + QByteArray("\x02\x01", 2)], "m TV      ");
}

TEST_F(UltrasonicIRSend, ALibraryCodeIsUploadedIntoTheSelectedSlotWithItsRemarkAndTheSpaceIsReadAgain)
{
    // QtyPack says 3, the text holds two packets: the start and two packets are sent.
    SeedLibrary("Living TV", Packet(0x10) + ";" + Packet(0x40), 3);
    TUltrasonicIRSendPage* page = ShowPage();
    // Fills both boxes from the tables; the first equipment is chosen, so the code box lists its
    // codes alone.
    page->FillLibraryLists();
    EXPECT_EQ(Items(page->cboDeviceForRemote), QStringList({"Living TV", "Other"}));
    EXPECT_EQ(Items(page->cboCode), QStringList({"12-Power"}));
    SelectRow(page, 4);
    EXPECT_EQ(page->lblCurKeyValue->text(), "4");
    bus.Requests.clear();
    page->bitbtnUploadCode->click();
    // Slot 4 is index 3, followed by the third and fourth values of the first packet, 0x12 and
    // 0x13.
    EXPECT_EQ(bus.PayloadsOf(0x1692), (std::vector<QByteArray>{QByteArray::fromHex("031213")}));
    ASSERT_EQ(bus.PayloadsOf(0x1694).size(), 2U);
    EXPECT_EQ(bus.PayloadsOf(0x1694)[1], QByteArray::fromHex("404142434445464748494a4b4c4d4e4f"));
    // The remark joins the equipment and the code's name with an underscore. Its 15 characters are
    // sent as ten, then five with five spaces.
    EXPECT_EQ(bus.PayloadsOf(0x1690), (std::vector<QByteArray>{QByteArray("\x03\x00", 2) + "Living TV_",
                                                               QByteArray("\x03\x01", 2) + "Power     "}));
    // The space is read last, after the code and its remark are in the sensor, so the percentage
    // includes the new slot.
    EXPECT_EQ(SentOps().back(), 0x1696);
    EXPECT_EQ(page->strgrdKey->Cells(2, 4), "Living TV_Power");
    EXPECT_EQ(page->strgrdKey->Cells(3, 4), Holds());
    // One occupied slot out of 200.
    EXPECT_EQ(page->lbReadCPuvalue->text(), "0.50%");
    // The two start bytes and two packets of 16 bytes.
    EXPECT_EQ(ultra->Memory["code" + QByteArray(1, char(3))].size(), 2 + 32);

    // Choosing other equipment lists its codes only.
    page->cboDeviceForRemote->setCurrentIndex(1);
    // Setting the index emits no activated, and the code list is filled again on that signal.
    emit page->cboDeviceForRemote->activated(1);
    EXPECT_EQ(Items(page->cboCode), QStringList({"13-Mute"}));
    EXPECT_TRUE(TestMessages().Messages.isEmpty()) << TestMessages().Messages.join('|').toStdString();
}

TEST_F(UltrasonicIRSend, EquipmentWithAQuoteInItsNameStillFindsAndUploadsItsCodes)
{
    // The quote would end a text literal if the name were pasted into a statement, so this checks
    // that the code list and the upload still find the equipment.
    SeedLibrary("Bob's TV", Packet(0), 1);
    TUltrasonicIRSendPage* page = ShowPage();
    page->FillLibraryLists();
    EXPECT_EQ(Items(page->cboCode), QStringList({"12-Power"}));
    SelectRow(page, 2);
    page->bitbtnUploadCode->click();
    EXPECT_EQ(bus.PayloadsOf(0x1694).size(), 1U);
    EXPECT_EQ(page->strgrdKey->Cells(2, 2), "Bob's TV_Power");
}

TEST_F(UltrasonicIRSend, ALibraryCodeThatIsEmptyOrNotHexadecimalIsNotSentAndTheMessageSaysWhy)
{
    const struct {
        QString Code;
        QString Message;
    } cases[] = {
        {QStringLiteral(""), GetLanguageText("frmRemoteSender", "00049")},
        {Packet(0).replace("05", "x5"), GetLanguageText("frmUltrasonic", "00024")},
    };
    for (const auto& c : cases) {
        // Both tables are emptied because SeedLibrary inserts the same IDs in each round.
        ASSERT_TRUE(ExecSQL(QStringLiteral("delete from tblRemoteCode")));
        ASSERT_TRUE(ExecSQL(QStringLiteral("delete from tblRemoteDevice")));
        SeedLibrary("TV", c.Code, 1);
        TUltrasonicIRSendPage* page = ShowPage();
        Choose(page->cboDeviceForRemote, "TV");
        SelectRow(page, 2);
        bus.Requests.clear();
        TestMessages().Clear();
        page->bitbtnUploadCode->click();
        // The whole code is checked before anything is sent, so not even the start goes out for a
        // code that is damaged further on.
        EXPECT_TRUE(bus.Requests.empty());
        EXPECT_EQ(TestMessages().Messages, QStringList({c.Message})) << c.Code.toStdString();
        delete window;
    }
}

TEST_F(UltrasonicIRSend, DeletingAndTestSendingNeedASelectedSlot)
{
    StoreCode(2, "Fan on");
    TUltrasonicIRSendPage* page = ShowPage();
    // The page takes the selected slot from this label, and 0 means that none is selected.
    page->lblCurKeyValue->setText("0");
    bus.Requests.clear();
    page->bitbtnDeleteKey->click();
    page->bitbtnSend->click();
    EXPECT_TRUE(bus.Requests.empty());
    // One message for each of the two clicks.
    EXPECT_EQ(TestMessages().Messages, QStringList(2, GetLanguageText("frmUltrasonic", "00023")));

    // Slot 3 (index 2) sent in each way of pressing: single 0, continuous 1, long 2.
    SelectRow(page, 3);
    for (const auto& [way, sent] : {std::pair{page->rdobtnPressKeyWay1, "0200"},
                                    std::pair{page->rdobtnPressKeyWay2, "0201"},
                                    std::pair{page->rdobtnPressKeyWay3, "0202"}}) {
        way->setChecked(true);
        page->bitbtnSend->click();
        // back() needs a filled list, so the test stops here if nothing was sent.
        ASSERT_FALSE(bus.PayloadsOf(0x169C).empty());
        EXPECT_EQ(bus.PayloadsOf(0x169C).back(), QByteArray::fromHex(sent));
    }
    EXPECT_EQ(bus.PayloadsOf(0x169C).size(), 3U);
    EXPECT_EQ(page->statxtCurStatus->text(), GetLanguageText("frmRemoteSender", "00054"));
    page->bitbtnDeleteKey->click();
    EXPECT_EQ(bus.PayloadsOf(0x169A), (std::vector<QByteArray>{QByteArray::fromHex("02")}));
    // The slot is gone from the sensor's memory, and the grid row below is emptied without leaving
    // the list.
    EXPECT_EQ(ultra->Memory.count("code" + QByteArray(1, char(2))), 0U);
    EXPECT_EQ(page->strgrdKey->Cells(2, 3), "");
    EXPECT_EQ(page->strgrdKey->Cells(3, 3), Empty());
}

TEST_F(UltrasonicIRSend, ClearingAllWaitsTenSecondsATryAndListsTheSlotsAgain)
{
    StoreCode(0, "One");
    StoreCode(1, "Two");
    TUltrasonicIRSendPage* page = ShowPage();
    // The sensor answers after three seconds: one try suffices.
    bus.Requests.clear();
    page->bibtnEditAllkey->click();
    EXPECT_EQ(Sent(0x1698), 1);
    EXPECT_EQ(Sent(0x168A), 1) << "the list is read again";
    EXPECT_EQ(Column(page, 3).count(Empty()), 5);
    EXPECT_TRUE(TestMessages().Messages.isEmpty()) << TestMessages().Messages.join('|').toStdString();

    // A sensor that no longer answers is asked four times, ten seconds apart.
    ultra->FailFrom(0x1698, 2);
    page->bibtnEditAllkey->click();
    const std::vector<qint64> tries = SentAt(0x1698);
    // One request from the first clearing and four tries from the second.
    ASSERT_EQ(tries.size(), 5U);
    // Starts at 2 because the gap between the first two requests lies between the two clicks. The
    // three gaps that follow belong to the tries of the second clearing.
    for (std::size_t i = 2; i < tries.size(); ++i)
        EXPECT_EQ(tries[i] - tries[i - 1], 10000) << i;
}

TEST_F(UltrasonicIRSend, WithoutTheModifyRightNothingIsWrittenAndNoCodeIsSent)
{
    StoreCode(2, "Fan on");
    SeedLibrary("TV", Packet(0), 1);
    // Both flags are cleared before the window opens, so the page comes up with its writing
    // buttons off.
    CurUserIsAdmin = false;
    CurUserIsCanModify = false;
    TUltrasonicIRSendPage* page = ShowPage();
    page->FillLibraryLists();
    SelectRow(page, 3);
    for (QPushButton* button : {page->BitBtn13, page->bitbtnDeleteKey, page->bibtnEditAllkey, page->bitbtnUploadCode,
                                page->bitbtnSend})
        EXPECT_FALSE(button->isEnabled()) << button->objectName().toStdString();
    bus.Requests.clear();
    // The handlers are called directly, as click() does nothing on a disabled button; each has to
    // turn the request down by itself.
    page->BitBtn13Click();
    page->bitbtnDeleteKeyClick();
    page->bibtnEditAllkeyClick();
    page->bitbtnUploadCodeClick();
    page->bitbtnSendClick();
    EXPECT_TRUE(bus.Requests.empty());
    // Reading is still allowed.
    page->bibtnSpace->click();
    // The space button stays enabled without the right, as it only reads.
    EXPECT_EQ(Sent(0x1696), 1);
}

TEST_F(UltrasonicIRSend, TheLearnerSaysNotAvailableYetUntilItsWindowIsRegistered)
{
    TUltrasonicIRSendPage* page = ShowPage();
    page->bitbtnLearnCode->click();
    EXPECT_EQ(TestMessages().Messages, QStringList({FormNotAvailableText("frmRemote")}));
}

TEST_F(UltrasonicIRSend, TheRefreshEmptiesThePageAndListsTheSlotsAgain)
{
    StoreCode(0, "One");
    TUltrasonicIRSendPage* page = ShowPage();
    EXPECT_EQ(page->strgrdKey->Cells(2, 1), "One");
    // Changed in the sensor behind the page's back, so the new text can appear only if the remark
    // is really read again. The key is slot index 0 and half 0.
    ultra->Memory["coderemark" + QByteArray("\x00\x00", 2)] = "Uno       ";
    bus.Requests.clear();
    window->N1->trigger();
    EXPECT_EQ(Sent(0x168A), 1);
    EXPECT_EQ(page->strgrdKey->Cells(2, 1), "Uno");
}

} // namespace

} // namespace test_UltrasonicIRSendPage
