/*
 * Checks how a received bus frame is handled: logged, collected as a search answer, marked as the
 * reply awaited, routed to the entry of its device area, or listed as a new device. The tests
 * build frames with DeviceFrame, feed them to DispatchFrame and read the effects back from shared
 * globals such as LastReplyCommand and RecBuf, from the recorded entry calls, and from the listed
 * devices. Fake windows stand in for the real ones, so constructing one midway through a test
 * changes what later frames do. Expected sources and context codes are globals too and must be set
 * before the frame is dispatched.
 */
#include "tests/support/CommTestSupport.h"
#include "comm/dispatch/zanCommWindows.h"
#include "foundation/state/zanBlockTransferState.h"
#include "foundation/state/zanBusToolState.h"
#include "foundation/database/zanDBAccess.h"
#include "foundation/state/zanProgramState.h"
#include "foundation/state/zanTransportState.h"
#include "comm/dispatch/zanDispatcher.h"
#include "ui/forms/zanForm.h"
#include "ui/grids/zanListView.h"
#include "comm/dispatch/zanDispatchFrame.h"
#include "comm/dispatch/zanReplyRegistry.h"
#include "comm/transport/zanTestLog.h"

#include <QTreeWidget>

namespace test_Dispatcher {

namespace {

constexpr quint8 Sub = 1;
constexpr quint8 Dev = 20;
// 0x0258 is 600 in decimal, which is why this type's model reads "M600" in the expectations below.
constexpr quint16 DimmerType = 0x0258;    // device area 1 in this fixture
constexpr quint16 SwitchType = 0x0300;    // area 3
constexpr quint16 UniversalType = 0x0301; // area 10
constexpr quint16 AudioType = 0x0302;     // area 28
constexpr quint16 UnknownType = 0x7777;   // no device area

// What a registered reply entry was given, plus the area it was registered for, so a test can tell
// which entry the routing chose.
struct TEntryCall {
    int Area;
    QByteArray Frame;
    quint16 Op;
    quint16 Context;
};

// A window of the given form name that implements a link: open while it exists.
template <typename TLink>
class TFakeForm : public TZanFormOf<QWidget>, public TLink {
public:
    explicit TFakeForm(const QString& formName) : TZanFormOf<QWidget>(nullptr, formName) {}
};

class TFakeMain final : public TFakeForm<IMainWindowLink> {
public:
    // The list is a child of the window and is deleted with it. It carries an object name and
    // seven columns because the row and matching tests work on a real tree widget, not on a stub.
    TFakeMain() : TFakeForm(MainFormName), list(new QTreeWidget(this))
    {
        list->setObjectName(QStringLiteral("lsvDeviceOnLine"));
        list->setColumnCount(7);
    }
    void SetStatusPanel(int panel, const QString& text) override { Status[panel] = text; }
    bool IsActiveForm() const override { return Active; }
    bool RefreshOnLineDeviceList(bool forSearchWindow, quint8 s, quint8 d) override
    {
        // Records which window the refresh was meant for together with the address, e.g.
        // "search:1-20" or "main:2-7", so one string comparison checks both.
        Refreshed << QStringLiteral("%1:%2-%3").arg(forSearchWindow ? "search" : "main").arg(s).arg(d);
        return true;
    }
    // A row of the on-line list with these sub-items (sub-net, device, model, remark).
    void AddRow(const QStringList& subItems)
    {
        // Passing the list to the constructor appends the row and gives the list ownership of it.
        auto* row = new QTreeWidgetItem(list);
        for (int i = 0; i < subItems.size(); ++i)
            SetSubItem(row, i, subItems[i]);
    }

    QTreeWidget* list;
    bool Active = true;
    QStringList Refreshed;
    std::map<int, QString> Status;
};

class TFakeTestWindow final : public TFakeForm<ITestWindowLink> {
public:
    TFakeTestWindow() : TFakeForm(TestFormName) {}
    TTestWindowOptions Options() const override { return options; }
    void AppendLogLine(const QString& line) override { Lines << line; }
    TTestWindowOptions options;
    QStringList Lines;
};

class TFakeSearch final : public TFakeForm<ISearchWindowLink> {
public:
    TFakeSearch() : TFakeForm(SearchFormName) {}
    int AdvSearchIndex() const override { return Index; }
    int Index = 0;
};

class TFakeAddressManagement final : public TFakeForm<IAddressManagementLink> {
public:
    TFakeAddressManagement() : TFakeForm(AddressManagementFormName) {}
    bool IsExistInLsv(quint8 s, quint8 d, const QString& model, const QString& mac) override
    {
        // Uses the same key as AddDeviceRow, so a device counts as present only when address,
        // model and MAC all agree. That lets the MAC test see that a repeated answer adds no
        // second row.
        return Rows.contains(QStringLiteral("%1-%2-%3-%4").arg(s).arg(d).arg(model, mac));
    }
    void AddDeviceRow(quint8 s, quint8 d, const QString& model, const QString& description,
                      const QString& mac) override
    {
        Rows << QStringLiteral("%1-%2-%3-%4").arg(s).arg(d).arg(model, mac);
        Descriptions << description;
    }
    QStringList Rows;
    QStringList Descriptions;
};

class TFakeSetAddress final : public TFakeForm<ISetAddressLink> {
public:
    TFakeSetAddress() : TFakeForm(SetAddressFormName) {}
    void ShowReadAddress(quint8 s, quint8 d) override { Shown = QStringLiteral("%1/%2").arg(s).arg(d); }
    QString Shown;
};

// A tool that watches every frame while it is open (as the universal switch tool does).
class TFakeWatchingTool final : public TZanFormOf<QWidget> {
public:
    TFakeWatchingTool() : TZanFormOf<QWidget>(nullptr, QStringLiteral("frmWatchingTool")) {}
};

// Builds a remark field of exactly 20 bytes: short text is padded with zeros and longer text is
// cut. "Hall" becomes 4 letters and 16 zeros, so bytes appended to the result start at payload
// offset 20.
QByteArray RemarkBytes(const QByteArray& text)
{
    return text.leftJustified(20, '\0', true);
}

// Base of the dispatcher tests. The main window is a member and so exists during the whole test;
// the other windows are created by the tests that need them. Unless a test changes it, the
// expected reply source is 1/20.
class DispatcherTest : public TCommTest {
protected:
    void SetUp() override
    {
        TCommTest::SetUp();
        // Types of this fixture only (outside the shipped catalogue), with their model, description and area.
        for (const auto& [type, area] : {std::pair{DimmerType, 1}, {SwitchType, 3}, {UniversalType, 10},
                                         {AudioType, 28}, {UnknownType, 0}}) {
            // Deleting first lets the insert succeed even when a row of that type is already
            // there.
            ASSERT_TRUE(ExecSQL(QStringLiteral("delete from defDeviceType where DeviceType=?"), {type}));
            // Area 0 in the table above is stored as NULL, which is how a type without a device
            // area is represented here.
            ASSERT_TRUE(ExecSQL(QStringLiteral("insert into defDeviceType (DeviceType, Model, DescribeInChn, "
                                               "DeviceArea) values (?, ?, ?, ?)"),
                                {type, QStringLiteral("M%1").arg(type), QStringLiteral("D%1 (test)").arg(type),
                                 area == 0 ? QVariant() : QVariant(area)}));
        }
        // Areas 1, 3 and 28 get a recording entry; area 10 gets none, so universal switch frames
        // fall through. Only area 28 asks for the default step after its entry; for the others the
        // entry ends the handling.
        for (int area : {1, 3, 28})
            RegisterReplyEntry({area}, [this, area](const QByteArray& frame, quint16 op, quint16 context) {
                calls.push_back({area, frame, op, context});
            }, area == 28 ? TAfterReplyEntry::DefaultStep : TAfterReplyEntry::End);
        CurSubNetID = Sub;
        CurDeviceID = Dev;
    }
    void TearDown() override
    {
        // The entries capture this fixture, so they must be dropped before it is destroyed.
        ClearReplyEntries();
        TCommTest::TearDown();
    }
    void Dispatch(quint8 s, quint8 d, quint16 type, quint16 op, const QByteArray& payload = {})
    {
        // The whole frame including its CRC is handed over, with its full size and the long-frame
        // flag off.
        const QByteArray frame = DeviceFrame(s, d, type, op, payload);
        DispatchFrame(frame, int(frame.size()), false);
    }
    // Dispatches a frame and tells what became of it.
    QString Outcome(quint8 s, quint8 d, quint16 op, const QByteArray& payload = {})
    {
        // -1 cannot equal a 16-bit operation code, so a match after the dispatch proves that this
        // very frame was marked. Clearing the calls likewise keeps earlier frames out of the
        // answer.
        LastReplyCommand = -1;
        calls.clear();
        // The dimmer type belongs to area 1, which has an entry, so a frame that reaches the
        // routing shows up in calls. "ignored" therefore means that it was neither marked nor
        // routed; it may still have had other effects, such as setting IsReplyFail.
        Dispatch(s, d, DimmerType, op, payload);
        if (LastReplyCommand == op)
            return calls.empty() ? QStringLiteral("marked") : QStringLiteral("marked+routed");
        return calls.empty() ? QStringLiteral("ignored") : QStringLiteral("routed");
    }

    TFakeMain main;
    std::vector<TEntryCall> calls;
    static std::vector<TListedDevice> Saved() { return ListedDevices(); }
};

TEST_F(DispatcherTest, FrameWithABadCRCIsOnlyLogged)
{
    TFakeTestWindow test;
    test.options.LogAll = true;
    test.options.LogCRC = false;
    test.options.Filter = TTestLogAddressFilter::NoLimit;
    QByteArray frame = DeviceFrame(Sub, Dev, DimmerType, 0x0032);
    // Flipping the lowest bit of the last byte guarantees a wrong CRC while leaving the rest of
    // the frame intact.
    frame[frame.size() - 1] = char(frame[frame.size() - 1] ^ 1);
    DispatchFrame(frame, int(frame.size()), false);
    EXPECT_EQ(LastReplyCommand, 0);
    EXPECT_TRUE(calls.empty());
    ASSERT_EQ(test.Lines.size(), 1);
    // A frame with a bad CRC can still get an "All" line, numbered from 1, although it is neither
    // marked nor routed.
    EXPECT_TRUE(test.Lines[0].startsWith("All00001 "));
    const QString crc = QString::fromLatin1(frame.right(2).toHex(' ').toUpper());
    // The bytes read: length 0x0B (11), source 1/20, type 0x0258, operation 0x0032, target 1/254,
    // then the CRC as received, including the flipped bit.
    EXPECT_TRUE(test.Lines[0].endsWith(QStringLiteral(" : 0B 01 14 02 58 00 32 01 FE ") + crc)) << test.Lines[0].toStdString();

    // Too short to carry a CRC at all.
    DispatchFrame(frame.left(1), 1, false);
    EXPECT_EQ(LastReplyCommand, 0);
}

TEST_F(DispatcherTest, LongFrameIsTakenWithoutItsCRC)
{
    QByteArray frame = DeviceFrame(Sub, Dev, DimmerType, 0xF038, QByteArray::fromHex("000401020304"));
    // The long form has 0xFF in the length byte, so the size must come from the caller. Here 15 is
    // 9 header bytes plus 6 payload bytes, without the two CRC bytes.
    frame[0] = char(0xFF);
    // The CRC is broken on purpose: the frame must be marked all the same, which shows that the
    // long form is not checked against it.
    frame[frame.size() - 1] = char(frame[frame.size() - 1] ^ 1);
    DispatchFrame(frame, 15, true);
    EXPECT_EQ(LastReplyCommand, 0xF038);
    // The comparison runs over the full 17 bytes, so the copy in RecBuf reaches beyond the 15
    // bytes announced.
    EXPECT_EQ(QByteArray(reinterpret_cast<const char*>(RecBuf.data()), frame.size()), frame);
}

TEST_F(DispatcherTest, CRCLogNumbersTheLinesThatPassedTheirFilter)
{
    TFakeTestWindow test;
    test.options.ObjSubNetID = QStringLiteral("1");
    test.options.ObjDeviceID = QStringLiteral("20");
    Dispatch(Sub, Dev, DimmerType, 0x0032);              // from the target to the PC: logged
    // Device 21 is not the chosen target, so this frame must not use up a number: the next logged
    // line is 00002, not 00003.
    Dispatch(Sub, 21, DimmerType, 0x0032);               // another device: not logged
    Dispatch(Sub, Dev, DimmerType, 0x0032);
    ASSERT_EQ(test.Lines.size(), 2);
    EXPECT_TRUE(test.Lines[0].startsWith("CRC00001 "));
    EXPECT_TRUE(test.Lines[1].startsWith("CRC00002 "));
    EXPECT_EQ(TestFrameCount, 2);
    // With output switched off no line is added, even for a frame that passes the filter.
    test.options.IsOutput = false;
    Dispatch(Sub, Dev, DimmerType, 0x0032);
    EXPECT_EQ(test.Lines.size(), 2);
}

TEST(TestLog, AddressFilterAndLineFormat)
{
    TTestWindowOptions options;
    options.ObjSubNetID = QStringLiteral("3");
    options.ObjDeviceID = QStringLiteral("12");
    struct Case {
        TTestLogAddressFilter filter;
        quint8 s, d, ts, td;
        bool passes;
    };
    using F = TTestLogAddressFilter;
    // The last two arguments of the check are the PC's own address, 1/254. PCAndObjDevice wants
    // the PC at one end and the chosen device at the other, in either direction; Relate is content
    // with the device at one end; NoLimit lets through a frame between two strangers.
    for (const Case& c : {Case{F::PCAndObjDevice, 1, 254, 3, 12, true}, Case{F::PCAndObjDevice, 3, 12, 1, 254, true},
                          Case{F::PCAndObjDevice, 3, 12, 5, 5, false}, Case{F::PCAndObjDevice, 1, 254, 3, 13, false},
                          Case{F::Relate, 3, 12, 5, 5, true}, Case{F::Relate, 5, 5, 3, 12, true},
                          Case{F::Relate, 5, 5, 6, 6, false}, Case{F::NoLimit, 5, 5, 6, 6, true}}) {
        options.Filter = c.filter;
        const QByteArray frame = DeviceFrame(c.s, c.d, 0, 0x0001, {}, c.ts, c.td);
        EXPECT_EQ(PassesTestLogFilter(options, TFrameView(frame), 1, 254), c.passes)
            << int(c.filter) << " " << int(c.s) << "/" << int(c.d) << " -> " << int(c.ts) << "/" << int(c.td);
    }
    // "03" and "3" name the same number but differ as text, so a frame from 3/12 no longer passes.
    options.ObjSubNetID = QStringLiteral("03");   // compared as typed text
    options.Filter = F::Relate;
    EXPECT_FALSE(PassesTestLogFilter(options, TFrameView(DeviceFrame(3, 12, 0, 1)), 1, 254));

    const QByteArray frame = QByteArray::fromHex("0B01FEFFFE000EFFFFFC37");
    // The counter is padded to five digits and the milliseconds to three: 7 becomes 00007 and 42
    // becomes 042.
    EXPECT_EQ(TestLogLine(QStringLiteral("All"), 7, QTime(10, 5, 9, 42), TFrameView(frame), 11),
              QStringLiteral("All00007 10:05:09:042 : 0B 01 FE FF FE 00 0E FF FF FC 37"));
}

TEST_F(DispatcherTest, SearchAnswersAreCollectedNeverMarked)
{
    IsSearchMode = true;
    IsStopSearch = true;
    // Two bytes follow the 20-byte remark: 07 is read as the switch ID and 05 as the switch port.
    const QByteArray payload = RemarkBytes("Hall") + QByteArray::fromHex("0705");
    Dispatch(Sub, Dev, DimmerType, 0x000F, payload);
    EXPECT_TRUE(Saved().empty()) << "only while the search window is open";

    // Opening the search window is the sole change between the two dispatches, so it alone decides
    // whether the answer is saved.
    TFakeSearch search;
    Dispatch(Sub, Dev, DimmerType, 0x000F, payload);
    EXPECT_NE(LastReplyCommand, 0x000F);
    ASSERT_EQ(Saved().size(), 1u);
    EXPECT_EQ(Saved()[0].Remark, QStringLiteral("Hall"));
    EXPECT_EQ(Saved()[0].SwitchID, 7) << "the remark's terminator does not clear the switch fields";
    EXPECT_EQ(Saved()[0].SwitchPort, 5);
    EXPECT_TRUE(Saved()[0].IsOnLine);
    EXPECT_TRUE(HasRows(QStringLiteral("select DIndex from tmpDevice where DeviceID=? and IsSearchDevice=1"), {Dev}))
        << "marked as found by this search, so that the search window's list can be refilled";
    EXPECT_EQ(main.Refreshed, QStringList{QStringLiteral("search:1-20")});
    // An answer clears the stop flag that was set before the search window opened.
    EXPECT_FALSE(IsStopSearch);
    EXPECT_TRUE(calls.empty());
}

TEST_F(DispatcherTest, RemarkReplyFromTheExpectedSourceFillsRecBuf)
{
    // The fill value makes it visible which bytes the dispatcher wrote and which it left alone.
    RecBuf.fill(0xEE);
    const QByteArray payload = RemarkBytes("Hall") + QByteArray::fromHex("0705");
    QByteArray withGarbage = payload;
    withGarbage[10] = 'x';   // after the terminator: cleared
    EXPECT_EQ(Outcome(Sub, Dev, 0x000F, withGarbage), "marked");
    // The payload starts at offset 9, behind the header. The stray 'x' behind "Hall" is zeroed,
    // while the two bytes after the 20-byte remark survive.
    EXPECT_EQ(QByteArray(reinterpret_cast<const char*>(RecBuf.data()) + 9, 22), payload);
    // The frame is 33 bytes long (9 + 22 + 2), so 33 to 40 are filled with zeros and 41 keeps its
    // old value.
    EXPECT_EQ(RecBuf[40], 0) << "bytes 0..40 are copied, zero where the frame ended";
    EXPECT_EQ(RecBuf[41], 0xEE);
    EXPECT_EQ(Outcome(Sub, 21, 0x000F, payload), "routed");
}

TEST_F(DispatcherTest, AdvancedSearchFillsTheRecordAtTheWindowsIndex)
{
    TFakeSearch search;
    search.Index = 1;
    AdvSearchResults.assign(2, TAdvSearchResult{});
    // This context code makes a remark reply fill a search record as well; the window's index
    // picks the record, here the second of two.
    CurContextCode = 3000;
    EXPECT_EQ(Outcome(Sub, Dev, 0x000F, RemarkBytes("Door") + QByteArray::fromHex("0902")), "marked");
    const TAdvSearchResult& record = AdvSearchResults[1];
    EXPECT_EQ(record.Found, 1);
    EXPECT_EQ(record.SubNetID, Sub);
    EXPECT_EQ(record.DeviceID, Dev);
    EXPECT_EQ(record.Byte1, 9);
    EXPECT_EQ(record.Byte2, 2);
    EXPECT_EQ(record.DeviceType, DimmerType);
    EXPECT_EQ(record.Remark[0], 'D');
    EXPECT_EQ(AdvSearchResults[0].Found, 0);
    // Index 5 lies beyond the two records. The reply must still be marked, so the waiting request
    // is answered even though there is no record to fill.
    search.Index = 5;   // outside the records: nothing is written
    EXPECT_EQ(Outcome(Sub, Dev, 0x000F, RemarkBytes("Door")), "marked");
}

TEST_F(DispatcherTest, WriteConfirmations)
{
    // Some confirmations are matched against this second address instead of the current one:
    // below, 0xF006 and 0xF002 are expected from 4/40, but 0x0011 from 1/20.
    CurSubNetID2 = 4;
    CurDeviceID2 = 40;
    const QByteArray done(1, char(0xF8));
    const QByteArray refused(1, char(0xF5));
    struct Case {
        quint16 op;
        quint8 s, d;
        QByteArray payload;
        const char* outcome;
        bool fails;
    };
    // 0xF8 confirms and 0xF5 refuses. A refusal is not marked but sets IsReplyFail; an unknown
    // status such as 0x01 does neither for 0x0011. A confirmation from an address that is not
    // expected goes on to the routing.
    for (const Case& c : {Case{0x0011, Sub, Dev, done, "marked", false}, Case{0xF006, 4, 40, done, "marked", false},
                          Case{0xF002, 4, 40, refused, "ignored", true}, Case{0x0011, 5, 5, done, "routed", false},
                          Case{0x0011, Sub, Dev, QByteArray(1, '\x01'), "ignored", false},
                          // The network settings take any status but a refusal.
                          Case{0xF03A, Sub, Dev, QByteArray(1, '\x01'), "marked", false},
                          Case{0xF03A, Sub, Dev, refused, "ignored", true}}) {
        // The flag is global and would otherwise carry a refusal over into the next case.
        IsReplyFail = false;
        EXPECT_EQ(Outcome(c.s, c.d, c.op, c.payload), c.outcome) << std::hex << c.op << " from " << int(c.s);
        EXPECT_EQ(IsReplyFail, c.fails) << std::hex << c.op;
    }
}

TEST_F(DispatcherTest, SimpleRepliesAreMarkedFromTheExpectedSourceAndRoutedOtherwise)
{
    CurSwitchNo = 6;
    CheckSubNetID = 2;
    CheckDeviceID = 30;
    struct Case {
        quint16 op;
        QByteArray payload;
    };
    // 0xE01D must also carry the awaited switch number in its first byte, hence the 6 that matches
    // CurSwitchNo.
    for (const Case& c : {Case{0xF038, {}}, Case{0xE01D, QByteArray(1, '\x06')}}) {
        EXPECT_EQ(Outcome(Sub, Dev, c.op, c.payload), "marked") << std::hex << c.op;
        EXPECT_EQ(Outcome(Sub, 21, c.op, c.payload), "routed") << std::hex << c.op;
    }
    EXPECT_EQ(Outcome(Sub, Dev, 0xE01D, QByteArray(1, '\x07')), "routed") << "another switch number";
    // 0xF066 is matched against the check address 2/30, so the current device 1/20, accepted for
    // the other codes, is routed here.
    EXPECT_EQ(Outcome(2, 30, 0xF066), "marked");
    EXPECT_EQ(Outcome(Sub, Dev, 0xF066), "routed");
}

// A family's own codes are taken at the dispatcher's own step, before the routing: what the step says decides
// whether the frame goes on; the dispatcher's own codes keep their steps, and the shared steps a family registers
// behave as the dispatcher's.
TEST_F(DispatcherTest, StepsRegisteredForAFamilysOwnCodesComeBeforeTheRouting)
{
    std::vector<quint16> taken;
    // Makes a step that notes the code, marks the frame and returns the given result. The result
    // is captured by value because the step outlives this call; the list is captured by reference
    // and must outlive the registration.
    const auto step = [&taken](TOwnCodeResult result) {
        return [&taken, result](const TDispatchFrame& frame) {
            taken.push_back(frame.O());
            frame.Mark();
            return result;
        };
    };
    RegisterOwnCodeStep({0x7A01, 0x7A11}, step(TOwnCodeResult::End));
    RegisterOwnCodeStep({0x7A02}, step(TOwnCodeResult::Route));
    RegisterOwnCodeStep({0x7A03}, CopyWholeFrame);
    // Registering a step for a code the dispatcher handles itself has no effect: 0xF066 never
    // appears in taken below.
    RegisterOwnCodeStep({0xF066}, step(TOwnCodeResult::End));   // the dispatcher's own
    CheckSubNetID = 2;
    CheckDeviceID = 30;
    EXPECT_EQ(Outcome(Sub, Dev, 0x7A01), "marked");
    EXPECT_EQ(Outcome(Sub, 21, 0x7A11), "marked") << "the step alone decides what it takes";
    EXPECT_EQ(Outcome(Sub, Dev, 0x7A02), "marked+routed");
    EXPECT_EQ(Outcome(Sub, Dev, 0x7A04), "routed") << "no step";
    EXPECT_EQ(Outcome(Sub, Dev, 0xF066), "routed") << "the dispatcher's own step holds";
    EXPECT_EQ(taken, (std::vector<quint16>{0x7A01, 0x7A11, 0x7A02}));

    RecBuf.fill(0xEE);
    EXPECT_EQ(Outcome(Sub, Dev, 0x7A03, QByteArray::fromHex("0102")), "marked");
    const QByteArray frame = DeviceFrame(Sub, Dev, DimmerType, 0x7A03, QByteArray::fromHex("0102"));
    EXPECT_EQ(QByteArray(reinterpret_cast<const char*>(RecBuf.data()), frame.size()), frame);
    // The shared copying step checks the source, unlike the steps above: from 1/21 the frame is
    // not marked but routed.
    EXPECT_EQ(Outcome(Sub, 21, 0x7A03), "routed");

    // Clearing also drops the steps, which here hold a reference to the local list.
    ClearReplyEntries();
    EXPECT_EQ(FindOwnCodeStep(0x7A01), nullptr) << "forgotten with the entries";
}

TEST_F(DispatcherTest, MACReplies)
{
    const QByteArray mac = QByteArray::fromHex("0102030405060708");
    EXPECT_EQ(Outcome(Sub, Dev, 0xF004, mac), "marked");
    EXPECT_EQ(QByteArray(reinterpret_cast<const char*>(RecBuf.data()) + 9, 8), mac);
    EXPECT_EQ(Outcome(Sub, 21, 0xF004, mac), "ignored") << "neither marked nor routed";

    TFakeAddressManagement window;
    // With this context code and the address management window open, an answer from a device that
    // was not asked is collected as a row instead of being marked.
    CurContextCode = 253;
    IsStopSearch = true;
    EXPECT_EQ(Outcome(7, 8, 0xF004, mac), "ignored");
    // The same answer again: the row is already there, so the list still has one entry.
    EXPECT_EQ(Outcome(7, 8, 0xF004, mac), "ignored");
    EXPECT_EQ(window.Rows, QStringList{QStringLiteral("7-8-M600-01.02.03.04.05.06.07.08")});
    // The stored description is "D600 (test)"; the part in parentheses and the blank before it are
    // dropped.
    EXPECT_EQ(window.Descriptions, QStringList{QStringLiteral("D600")});
    EXPECT_FALSE(IsStopSearch);
}

TEST_F(DispatcherTest, MemoryTransferReplies)
{
    for (const QByteArray& status : {QByteArray(1, char(0xF8)), QByteArray(1, char(0xF5))}) {
        EXPECT_EQ(Outcome(5, 5, 0xFA70, status), "ignored");
        EXPECT_FALSE(IsReplyFail) << "another device's answer ends nothing";
    }

    CurTransferType = 1;
    // Two ranges announced, one carried.
    EXPECT_EQ(Outcome(Sub, Dev, 0xFA70, QByteArray::fromHex("F8010302001000001FFF")), "marked");
    // MemRangeCount and the size of MemRanges are independent: the count is 3 although the payload
    // has bytes for a single range. Start and end are three bytes each, high byte first: 00 10 00
    // gives 0x1000 and 00 1F FF gives 0x1FFF.
    EXPECT_EQ(MemRangeCount, 3);
    ASSERT_EQ(MemRanges.size(), 1u);
    EXPECT_EQ(MemRanges[0].Start, 0x1000);
    EXPECT_EQ(MemRanges[0].End, 0x1FFF);

    CurTransferType = 0;
    // The reply echoes the address it belongs to, here the bytes 01 02 03 that match this value.
    CurMemAddress = 0x010203;
    EXPECT_EQ(Outcome(Sub, Dev, 0xFA70, QByteArray::fromHex("F800AA010203BBCC")), "marked");
    // For this reply the bytes after the status go to the very start of RecBuf, not to offset 9:
    // 00, AA, the three address bytes, then BB at index 5.
    EXPECT_EQ(RecBuf[0], 0x00);
    EXPECT_EQ(RecBuf[1], 0xAA);
    EXPECT_EQ(RecBuf[5], 0xBB);
    EXPECT_EQ(Outcome(Sub, Dev, 0xFA70, QByteArray::fromHex("01")), "ignored");
    EXPECT_TRUE(IsReplyFail) << "any other status from the asked device is its refusal";
    IsReplyFail = false;

    CurPacketNo = 0x0102;
    CurMemAddress = 0x0A0B0C;
    // A confirmation of a written packet must repeat both the packet number, 01 02, and the
    // address, 0A 0B 0C. The next call differs in the last address byte alone and is not taken.
    EXPECT_EQ(Outcome(Sub, Dev, 0xFA72, QByteArray::fromHex("F80001020A0A0B0C")), "marked");
    EXPECT_EQ(Outcome(Sub, Dev, 0xFA72, QByteArray::fromHex("F80001020A0A0B0D")), "ignored");
    EXPECT_EQ(Outcome(Sub, Dev, 0xFA72, QByteArray::fromHex("F5")), "ignored");
    EXPECT_TRUE(IsReplyFail);
}

// A request that watches refusals waits for 1/10; 0xFA70 arrives from another device or from 1/10 itself.
TEST_F(DispatcherTest, AMemoryReadRefusalEndsOnlyTheRequestToItsSender)
{
    struct Case {
        const char* Name;
        quint8 From;
        TWaitOutcome Outcome;
        int Sends;
    };
    for (const Case& c : {Case{"from 7/7: the read goes on", 7, TWaitOutcome::Replied, 1},
                          Case{"from 1/10: the read ends refused", 10, TWaitOutcome::Refused, 1}}) {
        SCOPED_TRACE(c.Name);
        // Both cases share the globals, the recorded frames and the clock. In the refused case the
        // read ends before the event at +50 has run, so leftover events are cleared as well.
        ResetReplyState();
        transport.Frames.clear();
        clock.events.clear();
        TBusRequest read;
        read.SubNetID = 1;
        read.DeviceID = 10;
        read.Op = 0x000E;
        read.StopOnReplyFail = true;
        const qint64 start = clock.now;
        const quint8 from = c.From;
        // The refusal comes first, at +5, from 7/7 or from 1/10; the real answer follows at +50.
        // Replied therefore means that the read outlived the refusal. One send in both cases shows
        // that a refusal does not cause a retry.
        clock.At(start + 5, [this, from] { Dispatch(from == 7 ? 7 : 1, from, DimmerType, 0xFA70, QByteArray(1, char(0xF5))); });
        clock.At(start + 50, [this] { Dispatch(1, 10, DimmerType, 0x000F, RemarkBytes("Hall")); });
        EXPECT_EQ(RunBusRequest(read), c.Outcome);
        EXPECT_EQ(int(transport.Frames.size()), c.Sends);
    }
}

TEST_F(DispatcherTest, AddressReplyIsTakenOnlyWhileItsReadWaits)
{
    TFakeSetAddress window;
    // With no read waiting the reply is dropped even though the window is open.
    EXPECT_EQ(Outcome(9, 9, 0xE5F6, QByteArray::fromHex("0C22")), "ignored");
    EXPECT_TRUE(window.Shown.isEmpty());

    TBusRequest read;
    // 255/255 is the address for asking every device, so the source of the answer cannot be known
    // beforehand.
    read.SubNetID = 255;
    read.DeviceID = 255;
    read.Op = 0xE5F5;
    clock.At(5, [this] { Dispatch(9, 9, DimmerType, 0xE5F6, QByteArray::fromHex("0C22")); });
    // A second device in address mode answers in the same pass: the read keeps the first answer.
    clock.At(5, [this] { Dispatch(7, 7, DimmerType, 0xE5F6, QByteArray::fromHex("0707")); });
    EXPECT_EQ(RunBusRequest(read), TWaitOutcome::Replied) << "a read to 255/255 asks whichever device answers";
    // The payload 0C 22 gives 12/34. The second answer, 07 07, must not overwrite it.
    EXPECT_EQ(window.Shown, QStringLiteral("12/34"));

    // A read to one device takes only that device's answer.
    window.Shown.clear();
    read.SubNetID = 3;
    read.DeviceID = 4;
    read.Tries = 1;
    // The wrong device answers first, so a read that took any answer would show 12/34 instead of
    // 3/4.
    clock.At(clock.now + 5, [this] { Dispatch(9, 9, DimmerType, 0xE5F6, QByteArray::fromHex("0C22")); });
    clock.At(clock.now + 10, [this] { Dispatch(3, 4, DimmerType, 0xE5F6, QByteArray::fromHex("0304")); });
    EXPECT_EQ(RunBusRequest(read), TWaitOutcome::Replied);
    EXPECT_EQ(window.Shown, QStringLiteral("3/4"));
}

TEST_F(DispatcherTest, SwitchAnswerCarryingThePCsSubNetReachesItsUnitOnlyWhileAsked)
{
    calls.clear();
    // Nobody has asked yet, so this switch answer from sub-net 1 does not reach the entry of area
    // 3, although its type has one.
    Dispatch(1, 1, SwitchType, 0xFF01, QByteArray::fromHex("000007"));
    EXPECT_TRUE(calls.empty());

    TBusRequest ask;
    ask.Op = 0xFF00;
    ask.SourceRule = TBusRequest::TSource::Unchanged;
    ask.Tries = 1;
    // The same frame again, now arriving while the request 0xFF00 waits; it reaches the switch
    // entry once.
    clock.At(5, [this] { Dispatch(1, 1, SwitchType, 0xFF01, QByteArray::fromHex("000007")); });
    RunBusRequest(ask);
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].Area, 3);
}

TEST_F(DispatcherTest, VersionReplyBuildsTheVersionText)
{
    CurContextCode = 350;
    // The text takes the sub-net and device from the frame's source. From the payload it keeps
    // "V10.02.003": the part in front is left out, although it contains a V too, and the trailing
    // blank is cut.
    EXPECT_EQ(Outcome(Sub, Dev, 0xEFFE, QByteArray("HWVER-12345V10.02.003 ")), "marked");
    EXPECT_EQ(ReplyText, Text("public", "99804") + "1\r\n" + Text("public", "99805") + "20\r\n"
                             + Text("other", "00000") + "  Tavix Configuration SoftwareV10.02.003");
    // Without the version context the same code is an ordinary frame and goes to the device's
    // entry.
    CurContextCode = 0;
    EXPECT_EQ(Outcome(Sub, Dev, 0xEFFE, QByteArray("x")), "routed");
}

TEST_F(DispatcherTest, RoutesByDeviceAreaWithTheContextCode)
{
    CurContextCode = 178;
    // The code 0x1234 has no step of its own, so the frame goes straight to the routing. The entry
    // receives the complete frame, header and CRC included, not just the payload.
    Dispatch(Sub, Dev, DimmerType, 0x1234, QByteArray::fromHex("01"));
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].Area, 1);
    EXPECT_EQ(calls[0].Op, 0x1234);
    EXPECT_EQ(calls[0].Context, 178);
    EXPECT_EQ(calls[0].Frame, DeviceFrame(Sub, Dev, DimmerType, 0x1234, QByteArray::fromHex("01")));
    EXPECT_TRUE(Saved().empty()) << "an entry took it: no default step";
    EXPECT_EQ(CurFrameDeviceType, DimmerType);

    Dispatch(Sub, Dev, AudioType, 0x1234);
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[1].Area, 28);
    EXPECT_EQ(Saved().size(), 1u) << "the audio player's frames go on to the default step";
}

TEST_F(DispatcherTest, DefaultStepListsNewDevicesOnly)
{
    // Without the entries of the fixture each frame here reaches the default step.
    ClearReplyEntries();
    std::vector<quint16> watched;
    RegisterOpenWindowFrameHandler(QStringLiteral("frmWatchingTool"),
                                   [&watched](const QByteArray&, quint16 op) { watched.push_back(op); });
    // 0x7777 is 30583 in decimal, so this row has the very model that the unknown type gets from
    // the database.
    main.AddRow({QStringLiteral("1"), QStringLiteral("20"), QStringLiteral("M30583")});   // 0x7777
    Dispatch(Sub, Dev, UnknownType, 0x1235);
    EXPECT_TRUE(watched.empty()) << "not while the tool is closed";
    TFakeWatchingTool tool;

    Dispatch(Sub, Dev, UnknownType, 0x1234);
    EXPECT_TRUE(Saved().empty()) << "already listed with that model";
    Dispatch(Sub, Dev, SwitchType, 0x1234);
    Dispatch(Sub, Dev, UniversalType, 0xE01C, BytesOf({4, 2}));
    EXPECT_TRUE(Saved().empty()) << "bus switches and universal switches are never listed";
    EXPECT_EQ(watched, (std::vector<quint16>{0x1234, 0x1234, 0xE01C})) << "the open tool sees what no entry took";

    // A remark reply from 2/7 is not the awaited one, so it ends here as well; being a remark
    // reply, it supplies the remark of the new row. The 0x4321 frame below has none to offer and
    // leaves the remark empty.
    Dispatch(2, 7, UnknownType, 0x000F, RemarkBytes("Stair"));
    ASSERT_EQ(Saved().size(), 1u);
    EXPECT_EQ(Saved()[0].SubNetID, 2);
    EXPECT_EQ(Saved()[0].DeviceID, 7);
    EXPECT_EQ(Saved()[0].DeviceType, UnknownType);
    EXPECT_EQ(Saved()[0].Remark, QStringLiteral("Stair"));
    EXPECT_EQ(Saved()[0].Model, QStringLiteral("M30583"));
    // A device listed by this step is saved as not on-line, unlike one found by a search.
    EXPECT_FALSE(Saved()[0].IsOnLine);
    EXPECT_EQ(main.Refreshed, QStringList{QStringLiteral("main:2-7")});

    Dispatch(2, 8, UnknownType, 0x4321);
    ASSERT_EQ(Saved().size(), 2u);
    EXPECT_TRUE(Saved()[1].Remark.isEmpty());

    // The two conditions are tried one at a time: first an inactive main window with no search
    // window, then an active main window with the search window open. Neither frame adds a device.
    main.Active = false;
    Dispatch(2, 9, UnknownType, 0x4321);
    TFakeSearch search;
    main.Active = true;
    Dispatch(2, 10, UnknownType, 0x4321);
    EXPECT_EQ(Saved().size(), 2u) << "only while the main window is active and the search window closed";
}

TEST_F(DispatcherTest, OnLineListMatchByAddressModelAndRemark)
{
    // A row without a readable sub-net must be passed over without ending the search, since the
    // row that matches comes after it.
    main.AddRow({QString(), QStringLiteral("20"), QStringLiteral("M1")});
    // The blanks around the model and the remark are ignored when comparing.
    main.AddRow({QStringLiteral("1"), QStringLiteral("20"), QStringLiteral(" M1 "), QStringLiteral(" Hall ")});
    main.AddRow({QStringLiteral("x"), QStringLiteral("21"), QStringLiteral("M1")});
    EXPECT_TRUE(IsExistOnLineDeviceInLsv(1, 20, QStringLiteral("M1"), false, {}));
    EXPECT_TRUE(IsExistOnLineDeviceInLsv(1, 20, QStringLiteral("M1"), true, QStringLiteral("Hall")));
    // The remark must match as a whole; the beginning "Hal" of "Hall" is not enough.
    EXPECT_FALSE(IsExistOnLineDeviceInLsv(1, 20, QStringLiteral("M1"), true, QStringLiteral("Hal")));
    EXPECT_FALSE(IsExistOnLineDeviceInLsv(1, 20, QStringLiteral("M2"), false, {}));
    // The row of device 21 has "x" as its sub-net, which does not count as 1.
    EXPECT_FALSE(IsExistOnLineDeviceInLsv(1, 21, QStringLiteral("M1"), false, {}));
}

} // namespace

} // namespace test_Dispatcher
