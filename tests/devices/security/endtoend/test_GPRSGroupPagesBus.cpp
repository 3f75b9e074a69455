// The GPRS editor's SMS control and SMS report pages against the simulated module over UDP on loopback: a group
// read, shown, handed to the control-target editor and written back byte for byte; a report group read in its
// three parts, edited and written part by part, then read back.
#include "tests/devices/security/endtoend/GPRSEditorBusTest.h"
#include "devices/security/gprs/unitGPRSControlPage.h"
#include "devices/security/gprs/unitGPRSReportPage.h"
#include "devices/security/gprs/zanGPRSRecords.h"
#include "devices/security/gprs/zanGPRSRequests.h"
#include "familylinks/zanTargetEditorLinks.h"
#include "ui/forms/zanForm.h"

#include <QCheckBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>

namespace test_GPRSGroupPagesBus {

using namespace gprs_bus;

namespace {

// The control-target editor as the page meets it: it takes the entry and the page's target rows; when told to
// save it changes the first target's first parameter and hands every row back, as the editor does after a save.
class TTargetEditorStandIn final : public TZanFormOf<QDialog>, public ITargetEditorLink {
public:
    explicit TTargetEditorStandIn(QWidget* owner) : TZanFormOf<QDialog>(owner, TargetEditorFormName) {}
    // Records the entry, then, if Save is set and the GPRS form is found, changes one cell and
    // hands the rows back through the caller link. With Save false it only records and closes,
    // which is how the tests play a cancelled editor.
    void ReceiveValueFrmSrcForm(const TTargetEditorEntry& entry) override
    {
        Entries.push_back(entry);
        if (auto* caller = FindFormAs<ITargetCallerLink>(GPRSFormName); caller && Save) {
            TTargetGridRows rows = caller->TargetGridRows(TTargetCallerGrid::Objects);
            // Row 0 is the heading, so rows[1] is the first target. section() keeps what follows
            // the first bracket: a cell reading "12(x)" becomes "13(x)", and the label inside the
            // brackets stays as it was.
            rows[1][5] = QStringLiteral("13(") + rows[1][5].section(u'(', 1);
            // mid(1) drops the heading row, so the caller gets target rows only. The list names
            // the columns handed back, 0 to 8.
            caller->TakeTargetGridRows(TTargetCallerGrid::Objects, rows.mid(1), {0, 1, 2, 3, 4, 5, 6, 7, 8});
        }
        // The closing is left to the event loop. A reject() made here would come before a modal
        // run started after this call and would not end it.
        QTimer::singleShot(0, this, [this] { reject(); });
    }
    void SetDivisionTargetContext(const TDivisionTargetContext&) override {}

    // Static because the factory makes a new dialog for each opening, while the tests set Save
    // beforehand and read Entries afterwards. Both outlive a single test, so SetUp resets them.
    static inline std::vector<TTargetEditorEntry> Entries;
    static inline bool Save = false;
};

// The module counts groups from 0 and the page from 1, so requests carry 4 where the page and the
// editor entry show 5.
constexpr quint8 GroupIndex = 4; // group 5

// The two bytes that open a report request: the group counted from 0, then the part, 0 to 2. Group
// 3, part 1 gives the bytes 2 and 1.
QByteArray PartRequest(int reportIndex, int part)
{
    return QByteArray(1, char(reportIndex)) + char(part);
}

// Group 5 as the module keeps it: two phones and targets of several kinds, among them a kind the editor does
// not name (12) and a broadcast channel with a run time, which must come back unchanged.
QByteArray SeededGroup()
{
    TPhoneGroup group;
    group.Remark = QStringLiteral("Lobby");
    group.SMSText = QStringLiteral("Lights");
    group.Phones[0] = {QStringLiteral("13800138000"), QStringLiteral("Boss")};
    group.Phones[1] = {QStringLiteral("13900139000"), QStringLiteral("Tom")};
    // The fourth value is the kind and the fifth the first parameter. The 12 here is therefore a
    // parameter, shown in column 5, while the 12 in Targets[2] is the kind that has no name.
    group.Targets[0] = {0xAA, 1, 2, 0, 12, 3, 0, 0};
    // The last two values are the run time: 1 and 30 appear in column 7 as "1:30(".
    group.Targets[1] = {0xAA, 1, 4, 3, 6, 80, 1, 30};
    group.Targets[2] = {0xAA, 1, 6, 12, 7, 8, 9, 10};
    group.Targets[3] = {0xAA, 1, 5, 5, 0xFF, 50, 2, 15};
    group.Verify = true;
    return EncodePhoneGroup(GroupIndex, group);
}

class GPRSGroupPagesBus : public GPRSEditorBus {
protected:
    void SetUp() override
    {
        GPRSEditorBus::SetUp();
        TTargetEditorStandIn::Entries.clear();
        TTargetEditorStandIn::Save = false;
        RegisterFormFactory(TargetEditorFormName, [](QWidget* owner) { return new TTargetEditorStandIn(owner); });
    }
    // The data of the long frames of a request, after their two count bytes.
    std::vector<QByteArray> DataOf(quint16 op) const
    {
        // Without the count bytes, a write's data can be compared directly with the encoded group
        // that was seeded. The order of sending is kept, so back() is the latest request.
        std::vector<QByteArray> data;
        for (const QByteArray& payload : bus.PayloadsOf(op))
            data.push_back(payload.mid(2));
        return data;
    }
    // Opens the editor on the control page, narrows the range to group 5 and reads it. Returns
    // null if the editor did not open, so callers assert on the result before using it.
    TGPRSControlPage* OpenGroup5(quint8 language)
    {
        TfrmGPRS* editor = Open(language);
        if (!editor)
            return nullptr;
        editor->pageQueControl->setCurrentWidget(editor->tabphone);
        TGPRSControlPage* page = editor->tabphone;
        // Both ends of the range are set before the click, so the read covers group 5 alone.
        Retype(page->edtFrmGrpNo, QStringLiteral("5"));
        Retype(page->edtToGrpNo, QStringLiteral("5"));
        QTest::mouseClick(page->btnReadControl, Qt::LeftButton);
        return page;
    }
};

TEST_F(GPRSGroupPagesBus, AGroupIsShownAndWrittenBackByteForByteInBothLanguages)
{
    const QByteArray seeded = SeededGroup();
    for (const quint8 language : {quint8(0), quint8(1)}) {
        SCOPED_TRACE(int(language));
        // The group is stored anew for each language, so the second pass starts from the same
        // bytes whatever the first one wrote.
        ASSERT_TRUE(ModifyGPRSControlGroup(Sub, Module, seeded, QString()));
        TGPRSControlPage* page = OpenGroup5(language);
        ASSERT_NE(page, nullptr);
        EXPECT_EQ(DataOf(0xC017).back(), QByteArray(1, char(GroupIndex)));
        // Cells takes the column first and the row second, with row 0 as the heading: (2, 1) is
        // column 2 of the first data row.
        EXPECT_EQ(page->asdControl->Cells(1, 1), QStringLiteral("5"));
        EXPECT_EQ(page->asdControl->Cells(2, 1), QStringLiteral("Lobby"));
        EXPECT_EQ(page->asdControl->Cells(3, 1), QStringLiteral("Lights"));
        EXPECT_EQ(page->adsPhone->Cells(2, 2), QStringLiteral("Tom"));
        EXPECT_EQ(page->adsPhone->Cells(3, 1), QStringLiteral("13800138000"));
        EXPECT_TRUE(page->chbPhone->isChecked());
        EXPECT_TRUE(page->SGD_Ctrl->Cells(5, 1).startsWith(QStringLiteral("12(")));
        EXPECT_TRUE(page->SGD_Ctrl->Cells(7, 2).startsWith(QStringLiteral("1:30(")));
        EXPECT_EQ(page->SGD_Ctrl->Cells(4, 3), QString()) << "kind 12 has no name";
        ExpectNoMessages();

        // Written as shown: every byte the module keeps comes back, the unnamed kind and run times included.
        const std::size_t finishes = Sent(0xC01B);
        QTest::mouseClick(page->btnWPhone, Qt::LeftButton);
        ExpectNoMessages();
        // Must be an assertion that ends the test: back() on an empty vector is undefined.
        ASSERT_FALSE(DataOf(0xC019).empty());
        EXPECT_EQ(DataOf(0xC019).back(), seeded);
        EXPECT_EQ(Sent(0xC01B), finishes + 1);
        EXPECT_EQ(DataOf(0xC017).back(), QByteArray(1, char(GroupIndex))) << "the range is read again";
        CloseEditor(static_cast<TfrmGPRS*>(page->window()));
    }
}

TEST_F(GPRSGroupPagesBus, TheEditorsSaveWritesOnlyTheEditedTargetAndACancelWritesNothing)
{
    const QByteArray seeded = SeededGroup();
    ASSERT_TRUE(ModifyGPRSControlGroup(Sub, Module, seeded, QString()));
    TGPRSControlPage* page = OpenGroup5(1);
    ASSERT_NE(page, nullptr);

    // Counts are compared with a value taken just before the action, so requests sent while
    // seeding and opening do not matter.
    const std::size_t writes = Sent(0xC019);
    // The grid's signal is emitted directly instead of simulating a mouse double click. The row
    // and column passed are both 0.
    emit page->SGD_Ctrl->cellDoubleClicked(0, 0);
    ASSERT_EQ(TTargetEditorStandIn::Entries.size(), 1u);
    EXPECT_EQ(TTargetEditorStandIn::Entries.back().GroupNo, 5);
    EXPECT_EQ(TTargetEditorStandIn::Entries.back().SubNetID, Sub);
    EXPECT_EQ(TTargetEditorStandIn::Entries.back().DeviceID, Module);
    EXPECT_EQ(Sent(0xC019), writes) << "a cancelled editor writes nothing";
    EXPECT_TRUE(page->SGD_Ctrl->Cells(5, 1).startsWith(QStringLiteral("12(")));

    TTargetEditorStandIn::Save = true;
    emit page->SGD_Ctrl->cellDoubleClicked(0, 0);
    ExpectNoMessages();
    ASSERT_EQ(Sent(0xC019), writes + 1);
    QByteArray expected = seeded;
    expected[485 + 3] = char(13);
    EXPECT_EQ(DataOf(0xC019).back(), expected) << "only the edited target changes";
    EXPECT_TRUE(page->SGD_Ctrl->Cells(5, 1).startsWith(QStringLiteral("13("))) << "read back";
    CloseEditor(static_cast<TfrmGPRS*>(page->window()));
}

TEST_F(GPRSGroupPagesBus, ATargetThatDoesNotConvertOrARefusalStopsTheWrite)
{
    ASSERT_TRUE(ModifyGPRSControlGroup(Sub, Module, SeededGroup(), QString()));
    TGPRSControlPage* page = OpenGroup5(1);
    ASSERT_NE(page, nullptr);
    const std::size_t writes = Sent(0xC019);
    // Kept so the cell can be put back. With "x" still in it, the second save would stop at the
    // conversion and never reach the refusing module.
    const QString deviceCell = page->SGD_Ctrl->Cells(3, 2);
    page->SGD_Ctrl->SetCells(3, 2, QStringLiteral("x"));
    QTest::mouseClick(page->btnWPhone, Qt::LeftButton);
    // The bad cell is in the second target, yet nothing at all is sent: the targets are converted
    // before the write goes out.
    EXPECT_EQ(Sent(0xC019), writes);
    EXPECT_EQ(TestMessages().Messages.size(), 1);
    TestMessages().Clear();
    page->SGD_Ctrl->SetCells(3, 2, deviceCell);

    bus.FindDevice(Sub, Module)->RefuseWrites = true;
    page->asdControl->SetCells(2, 1, QStringLiteral("Hall"));
    const std::size_t finishes = Sent(0xC01B);
    const std::size_t reads = Sent(0xC017);
    QTest::mouseClick(page->btnWPhone, Qt::LeftButton);
    // The refused write still counts as sent, hence one more. The finish and the new read, which
    // follow an accepted write, must both be absent.
    EXPECT_EQ(Sent(0xC019), writes + 1);
    EXPECT_EQ(Sent(0xC01B), finishes) << "a refused group is not finished";
    EXPECT_EQ(Sent(0xC017), reads) << "nor read again";
    EXPECT_EQ(page->asdControl->Cells(2, 1), QStringLiteral("Hall")) << "the page keeps what it showed";
    EXPECT_FALSE(TestMessages().Messages.isEmpty());
    TestMessages().Clear();
    CloseEditor(static_cast<TfrmGPRS*>(page->window()));
}

TEST_F(GPRSGroupPagesBus, ReportGroupsAreReadInPartOrderAndWrittenPartByPart)
{
    TfrmGPRS* editor = Open(1);
    ASSERT_NE(editor, nullptr);
    // Showing the page for the first time already reads group 1, one request for each of its three
    // parts.
    editor->pageQueControl->setCurrentWidget(editor->tabDevice);
    TGPRSReportPage* page = editor->tabDevice;
    ASSERT_EQ(Sent(0xC060), 3u) << "group 1 read on the page's first showing";

    Retype(page->editToQue, QStringLiteral("25"));
    EXPECT_EQ(page->editToQue->text(), QStringLiteral("1")) << "report group 25 does not exist";
    Retype(page->editToQue, QStringLiteral("24"));
    QTest::mouseClick(page->bitbtnEnter, Qt::LeftButton);
    ExpectNoMessages();
    const std::vector<QByteArray> reads = DataOf(0xC060);
    // Three requests from the first showing, then 24 groups of three parts each. The assertion
    // also protects the indexing in the loop below.
    ASSERT_EQ(reads.size(), 3u + 72u);
    // Parts run fastest: i = 4 is group index 1, part 1, and i = 71 is group index 23, part 2.
    for (int i = 0; i < 72; ++i)
        EXPECT_EQ(reads[std::size_t(3 + i)], PartRequest(i / 3, i % 3)) << i;
    EXPECT_EQ(page->asdReport->Cells(1, 24), QStringLiteral("24"));

    // setCurrentCell takes the row first and does not count the heading, so row 2 is group 3.
    // Cells and SetCells take the column first and count the heading, so the same group is row 3
    // there.
    page->asdReport->setCurrentCell(2, 0);
    EXPECT_EQ(page->lbGroupNovalue->text(), QStringLiteral("3"));
    page->asdReport->SetCells(2, 3, QStringLiteral("Alarms"));
    page->asdReportset->SetCells(2, 1, QStringLiteral("Guard"));
    page->asdReportset->SetCells(3, 1, QStringLiteral("13800138000"));
    page->asdReportset->SetCells(4, 1, QStringLiteral("Fire"));
    page->asdReportset->SetCells(5, 1, GetLanguageText("frmGPRS", "00015"));
    // The second message gets a text but no phone number, to show below what is stored for such a
    // row.
    page->asdReportset->SetCells(4, 2, QStringLiteral("Lost"));
    QTest::mouseClick(page->btnwReport, Qt::LeftButton);
    ExpectNoMessages();
    const std::vector<QByteArray> writes = DataOf(0xC062);
    ASSERT_EQ(writes.size(), 3u);
    QByteArray record;
    for (int part = 0; part < 3; ++part) {
        // 600 bytes are the two request bytes and 598 of the record. Three parts give 1794, which
        // is 24 bytes for the group's remark and ten times 177 for messages.
        ASSERT_EQ(writes[std::size_t(part)].size(), 600);
        EXPECT_EQ(writes[std::size_t(part)].left(2), PartRequest(2, part));
        record += writes[std::size_t(part)].mid(2);
    }
    EXPECT_EQ(record.left(6), QByteArrayLiteral("Alarms"));
    // A message takes 177 bytes: 20 for the name, 16 for the number, 140 for the text and one for
    // the switch. The first starts at 24, so its fields lie at 24, 44, 60 and 200.
    EXPECT_EQ(record.mid(24, 5), QByteArrayLiteral("Guard"));
    // The 11 digits are filled up with the letter E to the field's 16 bytes.
    EXPECT_EQ(record.mid(44, 16), QByteArrayLiteral("13800138000EEEEE"));
    // Text is stored with two bytes per character, high byte first, so "Fire" takes eight bytes.
    EXPECT_EQ(record.mid(60, 8), QByteArrayLiteral("\0F\0i\0r\0e"));
    EXPECT_EQ(quint8(record[200]), 0xAA);
    // The second message lies 177 bytes further on, so its number starts at 221, its text at 237
    // and its switch at 377.
    EXPECT_EQ(record.mid(177 + 44, 16), QByteArray(16, 'E')) << "a message without a number";
    EXPECT_EQ(record.mid(177 + 60, 140), QByteArray(140, '\0')) << "keeps no text";
    EXPECT_EQ(quint8(record[177 + 200]), 0x55);

    // Read again after the write: the group shows what the module keeps.
    page->asdReport->setCurrentCell(2, 0);
    EXPECT_EQ(page->asdReport->Cells(2, 3), QStringLiteral("Alarms"));
    EXPECT_EQ(page->asdReportset->Cells(2, 1), QStringLiteral("Guard"));
    EXPECT_EQ(page->asdReportset->Cells(4, 1), QStringLiteral("Fire"));
    EXPECT_EQ(page->asdReportset->Cells(5, 1), GetLanguageText("frmGPRS", "00015"));
    // "Lost" was typed here before the save. It is gone because the group now shows the module's
    // record, in which a message without a number has an empty text.
    EXPECT_EQ(page->asdReportset->Cells(4, 2), QString());
    CloseEditor(editor);
}

} // namespace

} // namespace test_GPRSGroupPagesBus
