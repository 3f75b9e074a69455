// The GPRS module's field rules, record layouts and reply entry, fed with frames built here.
#include "tests/support/TestEnvironment.h"
#include "comm/frames/zanFrame.h"
#include "devices/security/gprs/zanGPRSFields.h"
#include "devices/security/gprs/zanGPRSRecords.h"
#include "devices/security/gprs/zanGPRSReplyEntry.h"
#include "devices/security/gprs/zanGPRSRequests.h"
#include "familylinks/zanSecurityWindowLinks.h"
#include "devices/security/protocol/zanSecurityState.h"
#include "foundation/state/zanReplyState.h"
#include "foundation/state/zanTransportState.h"
#include "ui/forms/zanForm.h"

#include <QWidget>
#include <gtest/gtest.h>
#include <optional>
#include <vector>

namespace test_GPRSRecords {

namespace {

constexpr quint8 Sub = 1;
constexpr quint8 Dev = 112;

// A view without a copy, so the bytes must outlive it. A temporary array passed directly in a call
// lives until the end of that full expression, which is long enough for the readers below.
std::span<const quint8> Span(const QByteArray& b)
{
    return {reinterpret_cast<const quint8*>(b.constData()), std::size_t(b.size())};
}
// The non-const data() detaches a shared QByteArray first, so writing through this view cannot
// change another copy of it.
std::span<quint8> Span(QByteArray& b)
{
    return {reinterpret_cast<quint8*>(b.data()), std::size_t(b.size())};
}

// A reply of the module as the entry gets it: from the length byte on; long replies carry the count of their
// whole payload first.
QByteArray Reply(quint16 op, const QByteArray& body, bool isLong, quint8 sub = Sub, quint8 dev = Dev)
{
    // Only long replies get the count in front; a record sent without it must be recognisable as
    // short, which the bad-frame test relies on.
    const QByteArray payload = isLong ? LongPayloadOf(body) : body;
    return BuildFrameFrom({sub, dev, 33}, reinterpret_cast<const quint8*>(payload.constData()), int(payload.size()), op,
                          0, 0, isLong)
        .mid(2);
}

TEST(GPRSFields, TextsRoundTripAndReadByTheirOwnRules)
{
    // Filled with 7 rather than 0, so that the 14 zero bytes after "Office" prove that the writer
    // clears the rest of the field.
    QByteArray remark(20, '\x7');
    WriteGPRSRemark(QStringLiteral("Office"), Span(remark), 0);
    EXPECT_EQ(remark, QByteArray("Office") + QByteArray(14, '\0'));
    EXPECT_EQ(ReadGPRSRemark(Span(remark), 0), "Office");
    EXPECT_EQ(ReadGPRSRemark(Span(QByteArray(20, char(0xFF))), 0), "");
    EXPECT_EQ(ReadGPRSRemark(Span(QByteArray(20, '\0')), 0), "");

    QByteArray number(16, '\0');
    // A number field is 16 bytes and is padded with the letter E: 11 digits and five E.
    WriteGPRSNumber(QStringLiteral("13800138000"), Span(number), 0);
    EXPECT_EQ(number, QByteArray("13800138000EEEEE"));
    EXPECT_EQ(ReadGPRSNumber(Span(number), 0), "13800138000");

    // Both readers drop E and 0, but only the number reader also drops FF; the code reader keeps
    // it as a character. The literal with \xFF is split in two because a hex escape would
    // otherwise swallow the digits 345, and its length of 7 is given because it contains a zero
    // byte.
    struct {
        const char* name;
        QByteArray field;
        QString number;   // read as a number
        QString code;     // read as the message centre or the area code
    } const cases[] = {
        {"all E", QByteArray(16, 'E'), "", ""},
        {"all FF", QByteArray(16, char(0xFF)), "", QString(16, QChar(0xFF))},
        {"all 0", QByteArray(16, '\0'), "", ""},
        {"digits among 0 and FF", QByteArray("12\0\xFF" "345", 7) + QByteArray(9, 'E'), "12345",
         QStringLiteral("12") + QChar(0xFF) + QStringLiteral("345")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ReadGPRSNumber(Span(c.field), 0), c.number);
        EXPECT_EQ(ReadGPRSCode(Span(c.field), 0, 16), c.code);
    }

    QByteArray text(30, '\x7');
    // Texts are stored as UTF-16 with the high byte first, so the four characters fill 8 bytes and
    // the other 22 are cleared to 0.
    WriteGPRSUnicode(QStringLiteral("报警 A"), Span(text), 0, 30);
    EXPECT_EQ(text.left(8), QByteArray::fromHex("62a58b6600200041"));
    EXPECT_EQ(text.mid(8), QByteArray(22, '\0'));
    EXPECT_EQ(ReadGPRSUnicode(Span(text), 0, 30), QStringLiteral("报警 A"));
    // The unit FFEE is skipped and reading goes on to B, but nothing after the end of the text is
    // taken, so the C in the last unit does not appear.
    EXPECT_EQ(ReadGPRSUnicode(Span(QByteArray::fromHex("0041ffee00420000ffff0043")), 0, 12), "AB");
    EXPECT_EQ(ReadGPRSUnicode(Span(QByteArray(30, char(0xFF))), 0, 30), "");
    // A longer text keeps to its field: 2 units in a 4-byte query word, nothing past the end.
    QByteArray word(6, '\x7');
    WriteGPRSUnicode(QStringLiteral("ABCD"), Span(word), 0, 4);
    EXPECT_EQ(word, QByteArray::fromHex("004100420707"));
}

TEST(GPRSRecords, RecordsKeepTheirLayoutAndRoundTrip)
{
    TPhoneGroup group;
    group.Remark = "Lobby";
    group.SMSText = QStringLiteral("开灯");
    // The last phone and the last target are filled so that a wrong entry size would show up at
    // the far end of each table.
    group.Phones[11] = {"139", "Guard"};
    group.Targets[47] = {0xAA, 1, 20, 3, 4, 255, 1, 30};
    group.Targets[0] = {0x00, 1, 2, 0, 5, 0, 0, 0};
    group.Verify = true;
    const QByteArray record = EncodePhoneGroup(98, group);
    ASSERT_EQ(record.size(), 871);
    EXPECT_EQ(quint8(record[0]), 98);
    EXPECT_EQ(record.mid(73, 16), QByteArray(16, 'E'));   // an empty phone is "E"-filled too
    // Phone entries are 36 bytes, a 20-byte name followed by a 16-byte number. The first number is
    // at 73, so the last is at 73 + 36 × 11 = 469 and ends at 485, where the targets begin.
    EXPECT_EQ(record.mid(73 + 36 * 11, 16), QByteArray("139EEEEEEEEEEEEE"));
    // In memory the validity mark comes first, in the record it is the last of the 8 bytes, so the
    // other seven move up by one. The 48 targets end at 485 + 8 × 48 = 869.
    EXPECT_EQ(record.mid(485 + 8 * 47, 8), QByteArray::fromHex("01140304ff011eaa"));
    EXPECT_EQ(quint8(record[485 + 7]), 0x55);
    EXPECT_EQ(quint8(record[869]), 0x11);
    EXPECT_EQ(quint8(record[870]), 0x10);
    TPhoneGroup back = DecodePhoneGroup(Span(record));
    // Every mark other than 0xAA is written as 0x55, so the original is brought to that form
    // before the comparison; the 0x00 of target 0 could not survive the round trip.
    for (auto& target : group.Targets)   // an invalid target travels as 0x55
        if (target[0] != 0xAA)
            target[0] = 0x55;
    EXPECT_EQ(back, group);

    TphoneReport report;
    report.Remark = "Alarms";
    // Seventy characters fill the text completely: 140 bytes, with 20 for the name, 16 for the
    // number and 1 for the flag, make an entry of 177.
    report.Entries[9] = {"Boss", "13800138000", QString(70, QChar(u'警')), true};
    const QByteArray reportBytes = EncodePhoneReport(report);
    ASSERT_EQ(reportBytes.size(), 1794);
    // The flag is the last byte of its entry, 0xAA for on and 0x55 for off. Ten entries of 177
    // bytes after the first 24 give 1794, so this is the record's last byte.
    EXPECT_EQ(quint8(reportBytes[200 + 177 * 9]), 0xAA);
    EXPECT_EQ(quint8(reportBytes[200]), 0x55);
    EXPECT_EQ(DecodePhoneReport(Span(reportBytes)), report);

    const std::vector<TPhoneInfo> phones{{"", "Nobody"}, {"555", "Desk"}};
    const QByteArray control = EncodeSimpleControl(phones, {'A', 'B', 'C', 'D', 'E', 'F'});
    const QByteArray query = EncodeSimpleQuery(phones, {"亮", "开关", "场", "序"});
    // Both records begin with 12 phones of 36 bytes, 432 in all, even though only two were given.
    // The control record adds 6 letters (438), the query record 4 words of 4 bytes (448).
    EXPECT_EQ(control.size(), 438);
    EXPECT_EQ(query.size(), 448);
    EXPECT_EQ(control.mid(20, 16), QByteArray(16, '\0'));   // no number: the field stays 0
    EXPECT_EQ(control.right(6), "ABCDEF");
    EXPECT_EQ(DecodeSimplePhones(Span(control))[1], (TPhoneInfo{"555", "Desk"}));
    EXPECT_EQ(DecodeSimpleQueryWords(Span(query)), (std::array<QString, 4>{"亮", "开关", "场", "序"}));

    const std::vector<TPhoneInfo> list{{"8001", "Net"}, {"", ""}};
    const QByteArray transfer = EncodeTransferNumbers(list);
    ASSERT_EQ(transfer.size(), 720);
    // Here the number comes first and the name second, padded with spaces rather than zeros. An
    // entry without a number and a name is all FF. The size is 20 × 36 = 720.
    EXPECT_EQ(transfer.mid(16, 20), QByteArray("Net") + QByteArray(17, ' '));
    EXPECT_EQ(transfer.mid(36, 36), QByteArray(36, char(0xFF)));
    EXPECT_EQ(DecodeTransferNumbers(Span(transfer))[0], list[0]);
    const QByteArray temporary = EncodeTempNumbers(list);
    // 21 entries of 38 bytes: the manager first, then 20 others. Without a number the others keep
    // zeros in that field, while the manager's is filled with E.
    ASSERT_EQ(temporary.size(), 798);
    EXPECT_EQ(temporary.mid(20 + 38, 16), QByteArray(16, '\0'));
    EXPECT_EQ(DecodeTempNumbers(Span(EncodeTempNumbers({{"", "Boss"}})))[0], (TPhoneInfo{"", "Boss"}));
    EXPECT_EQ(EncodeTempNumbers({}).mid(20, 16), QByteArray(16, 'E'));   // the manager is always "E"-filled
}

TEST(GPRSRecords, WeekdayCountsFromSunday)
{
    // Qt's own dayOfWeek() counts from Monday = 1 to Sunday = 7, so its result cannot be sent as
    // it is; Sunday has to become 1 and Saturday 7.
    EXPECT_EQ(GPRSWeekday(QDate(2026, 12, 13)), 1);   // a Sunday
    EXPECT_EQ(GPRSWeekday(QDate(2026, 12, 14)), 2);
    EXPECT_EQ(GPRSWeekday(QDate(2026, 12, 19)), 7);
}

// Stands in for the open editor. The tests never pass it to the reply entry: creating a form with
// this name is enough for it to be found, and it has to live as long as replies are expected to
// reach it.
class TFakeGPRSEditor final : public TZanFormOf<QWidget>, public IGPRSEditorLink {
public:
    TFakeGPRSEditor() : TZanFormOf<QWidget>(nullptr, GPRSFormName) {}
    void ShowGPRSFirstChars(const std::array<QChar, 6>& c) override { Chars = c; }
    void ShowGPRSQueryWords(const std::array<QString, 4>& w) override { Words = w; }
    void ShowGPRSMessageCentre(const QString& c) override { Centre = c; }
    void ShowGPRSDateTime(const TSecurityDateTime& c) override { Clock = c; }
    void ShowGPRSAreaCode(const QString& a) override { Area = a; }
    void ShowGPRSTransferFlags(bool b, bool v) override { Flags = {b, v}; }

    // Optional values tell "never called" apart from a call with an empty text or false flags.
    std::optional<std::array<QChar, 6>> Chars;
    std::optional<std::array<QString, 4>> Words;
    std::optional<QString> Centre, Area;
    std::optional<TSecurityDateTime> Clock;
    std::optional<std::pair<bool, bool>> Flags;
};

class GPRSReplyEntryTest : public TZanTest {
protected:
    void SetUp() override
    {
        TZanTest::SetUp();
        // Replies from another address are dropped, so these must match the defaults of Reply.
        CurSubNetID = Sub;
        CurDeviceID = Dev;
        LastReplyCommand = -1;
    }
    void Receive(quint16 op, const QByteArray& body, bool isLong) { ReceiveUDPOfGPRS(Reply(op, body, isLong), op, 0); }
};

TEST_F(GPRSReplyEntryTest, AControlGroupFillsItsCacheEntryAndRecBufEvenWithTheEditorClosed)
{
    TPhoneGroup group;
    group.Remark = "Hall";
    group.Phones[0] = {"123", "Me"};
    // Two bytes more than the 871 of the record: they are accepted, do not disturb the decoding,
    // and are copied into RecBuf with the rest, 873 bytes in all.
    const QByteArray record = EncodePhoneGroup(5, group) + QByteArray::fromHex("abcd");
    Receive(0xC018, record, true);
    EXPECT_EQ(LastReplyCommand, 0xC018);
    EXPECT_EQ(PhoneGroups[5].Remark, "Hall");
    EXPECT_EQ(PhoneGroups[5].Phones[0], (TPhoneInfo{"123", "Me"}));
    EXPECT_EQ(QByteArray(reinterpret_cast<const char*>(RecBuf.data()), 873), record);
}

TEST_F(GPRSReplyEntryTest, BadFramesAreDroppedWithoutTouchingACache)
{
    TPhoneGroup group;
    group.Remark = "X";
    QByteArray outOfRange = EncodePhoneGroup(0, group);
    // 98 is the highest group index, so 99 is the first one outside the cache.
    outOfRange[0] = char(99);
    // A full report part is 600 bytes: the group number, the part number and 598 bytes of the
    // record.
    QByteArray report(600, '\0');
    report[0] = char(24);
    report[1] = char(2);
    // The part asked for matches the one in the report frames, so that only the group number 24 or
    // the missing byte can be the reason for dropping them.
    GPRSReplyByte = 2;
    PhoneInfos.assign(12, {});
    // Apart from its one fault each frame is complete: the lists are a single byte below their
    // sizes of 448, 720 and 798, the clock has 23 of its 24 bytes, and "group sent short" is a
    // whole record without the long form's count.
    const struct {
        const char* name;
        quint16 op;
        QByteArray body;
        bool isLong;
        quint8 sub;
    } cases[] = {
        {"group index 99", 0xC018, outOfRange, true, Sub},
        {"short group", 0xC018, EncodePhoneGroup(1, group).left(870), true, Sub},
        {"group sent short", 0xC018, EncodePhoneGroup(1, group), false, Sub},
        {"group from another module", 0xC018, EncodePhoneGroup(1, group), true, 2},
        {"report group 24", 0xC061, report, true, Sub},
        {"report part a byte short", 0xC061, report.left(599).replace(0, 1, "\x01"), true, Sub},
        {"short query block", 0xC023, QByteArray(447, 'E'), true, Sub},
        {"short transfer list", 0xC065, QByteArray(719, '1'), true, Sub},
        {"short temporary list", 0xC06D, QByteArray(797, '1'), true, Sub},
        {"short clock", 0xC04F, QByteArray(23, '1'), false, Sub},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // This constructor copies the bytes, so the snapshot does not follow later changes to
        // RecBuf.
        const QByteArray before(reinterpret_cast<const char*>(RecBuf.data()), qsizetype(RecBuf.size()));
        ReceiveUDPOfGPRS(Reply(c.op, c.body, c.isLong, c.sub), c.op, 0);
        EXPECT_EQ(LastReplyCommand, -1);
        EXPECT_EQ(QByteArray(reinterpret_cast<const char*>(RecBuf.data()), qsizetype(RecBuf.size())), before);
        EXPECT_EQ(PhoneInfos, std::vector<TPhoneInfo>(12));
        EXPECT_EQ(PhoneGroups[1], TPhoneGroup{});
        EXPECT_EQ(PhoneGroups[0], TPhoneGroup{});
    }
}

TEST_F(GPRSReplyEntryTest, AReportPartCountsOnlyWithTheAskedPartAndPartTwoStoresTheGroup)
{
    TphoneReport report;
    report.Remark = "Fire";
    report.Entries[9] = {"Boss", "110", "火警", true};
    const QByteArray record = EncodePhoneReport(report);
    // The 1794 bytes of a report travel as three parts of 598, each preceded by the group number 7
    // and the part number.
    const auto part = [&](quint8 p) { return BytesOf({7, p}) + record.mid(598 * p, 598); };

    // Part 2 was asked for and part 1 arrives, so it must not end the wait.
    GPRSReplyByte = 2;
    Receive(0xC061, part(1), true);
    EXPECT_EQ(LastReplyCommand, -1);
    for (quint8 p = 0; p < 3; ++p) {
        GPRSReplyByte = p;
        Receive(0xC061, part(p), true);
        EXPECT_EQ(LastReplyCommand, 0xC061);
        // The first two parts are only collected; the cache entry changes in one step with part 2,
        // so the cache never shows half a report.
        EXPECT_EQ(PhoneReports[7], p < 2 ? TphoneReport{} : report) << "after part " << int(p);
    }
    // The collected record is free of the two leading bytes of each part, so the parts join
    // without gaps.
    EXPECT_EQ(QByteArray(reinterpret_cast<const char*>(RecBuf.data()), 1794), record);

    LastReplyCommand = -1;
    // The answer to a write repeats the part number as well: with part 1 outstanding, the F8 for
    // part 0 is ignored.
    GPRSReplyByte = 1;
    Receive(0xC063, BytesOf({7, 0, 0xF8}), false);
    EXPECT_EQ(LastReplyCommand, -1);
    Receive(0xC063, BytesOf({7, 1, 0xF8}), false);
    EXPECT_EQ(LastReplyCommand, 0xC063);
}

TEST_F(GPRSReplyEntryTest, AWriteAnsweredF5IsARefusal)
{
    // F5 sets IsReplyFail but leaves LastReplyCommand alone, so a refusal cannot be taken for a
    // confirmed write; F8 does the opposite.
    Receive(0xC01A, BytesOf({0xF5}), false);
    EXPECT_TRUE(IsReplyFail);
    EXPECT_EQ(LastReplyCommand, -1);
    IsReplyFail = false;
    Receive(0xC01A, BytesOf({0xF8}), false);
    EXPECT_FALSE(IsReplyFail);
    EXPECT_EQ(LastReplyCommand, 0xC01A);
}

TEST_F(GPRSReplyEntryTest, AListReplyFillsNoMoreThanTheListItsReaderSized)
{
    // The reader decides the size of the list beforehand. The reply always carries 21 entries, and
    // those past the 12th are left out instead of growing the list or writing past its end.
    PhoneInfos.assign(12, {});
    Receive(0xC06D, EncodeTempNumbers(std::vector<TPhoneInfo>(21, {"7", "T"})), true);
    EXPECT_EQ(LastReplyCommand, 0xC06D);
    EXPECT_EQ(PhoneInfos, std::vector<TPhoneInfo>(12, {"7", "T"}));
}

TEST_F(GPRSReplyEntryTest, TheOpenEditorGetsItsValuesCorrected)
{
    TFakeGPRSEditor editor;
    // Sixteen bytes, so the clock starts at payload byte 16. The E padding is removed from the
    // shown text, but the FF at the end stays as a character.
    const QByteArray centre = QByteArray("13800100500") + QByteArray(4, 'E') + char(0xFF);
    // Hours, minutes and seconds out of range each become 0 on their own. A day of 32 or a month
    // of 13 replaces the date with 1 December of the same year. Month 0 is not corrected, so the
    // date is invalid and no clock is shown, though the message centre still is.
    struct {
        const char* name;
        QByteArray clock;   // payload bytes 16..23
        std::optional<TSecurityDateTime> shown;
    } const cases[] = {
        {"plain, weekday not read", BytesOf({0, 26, 12, 13, 7, 8, 9, 10}), TSecurityDateTime{QDate(2026, 12, 13), 8, 9, 10}},
        {"hour 24, minute 60, second 75", BytesOf({0, 26, 3, 4, 1, 24, 60, 75}), TSecurityDateTime{QDate(2026, 3, 4), 0, 0, 0}},
        {"23:59 kept, second 60", BytesOf({0, 26, 3, 4, 1, 23, 59, 60}), TSecurityDateTime{QDate(2026, 3, 4), 23, 59, 0}},
        {"second 59 kept", BytesOf({0, 26, 3, 4, 1, 0, 1, 59}), TSecurityDateTime{QDate(2026, 3, 4), 0, 1, 59}},
        {"day 32", BytesOf({0, 26, 3, 32, 1, 1, 2, 3}), TSecurityDateTime{QDate(2026, 12, 1), 1, 2, 3}},
        {"month 13", BytesOf({0, 26, 13, 20, 1, 1, 2, 3}), TSecurityDateTime{QDate(2026, 12, 1), 1, 2, 3}},
        {"month 0", BytesOf({0, 26, 0, 20, 1, 1, 2, 3}), std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Without this the clock of the case before would remain and hide that month 0 shows
        // nothing.
        editor.Clock.reset();
        Receive(0xC04F, centre + c.clock, false);
        EXPECT_EQ(LastReplyCommand, 0xC04F);
        EXPECT_EQ(editor.Centre, QStringLiteral("13800100500") + QChar(0xFF));
        ASSERT_EQ(editor.Clock.has_value(), c.shown.has_value());
        if (c.shown) {
            EXPECT_EQ(editor.Clock->Date, c.shown->Date);
            EXPECT_EQ(std::tuple(editor.Clock->Hour, editor.Clock->Minute, editor.Clock->Second),
                      std::tuple(c.shown->Hour, c.shown->Minute, c.shown->Second));
        }
    }
    Receive(0xC073, QByteArray("86EEE\0", 6), false);
    EXPECT_EQ(editor.Area, "86");
    // 0x80 sets the second flag and leaves the first one off.
    Receive(0xC085, BytesOf({0x80}), false);
    EXPECT_EQ(editor.Flags, std::pair(false, true));
    // The control reply also fills the phone list, so the list is given its 12 places first. The
    // six letters come from the end of the record, after the phones.
    PhoneInfos.assign(12, {});
    Receive(0xC01E, EncodeSimpleControl({}, {'S', 'Q', 'W', 'C', 'B', 'L'}), true);
    EXPECT_EQ(editor.Chars, (std::array<QChar, 6>{'S', 'Q', 'W', 'C', 'B', 'L'}));
}

} // namespace

} // namespace test_GPRSRecords
