// Key modes with their related keys, mutex flags and groups, and close delays into tmpKey.
#include "tests/devices/panel/protocol/PanelTestSupport.h"
#include "tests/devices/panel/protocol/PanelWindowFakes.h"
#include "devices/panel/protocol/zanPanelKeyModes.h"
#include "foundation/state/zanBusToolState.h"
#include "foundation/database/zanDBAccess.h"
#include "foundation/catalogue/zanLookup.h"

#include <QSqlQuery>
#include <QSqlRecord>

namespace test_PanelKeyModes {

namespace {

// Feeds panel replies into the key mode, mutex and close delay handlers and compares the rows they
// leave in tmpKey. Mode tests hand a built frame straight to the handler through SaveModes, while
// mutex and delay tests go through ExpectFrom and Receive, so they can also check whether the
// reply was taken. Keys turns the table into text lines for the assertions. Rows stay in tmpKey
// between the steps of a test, so later counts include the panels read earlier.
class TPanelKeyModes : public TPanelTest {
protected:
    void SetUp() override
    {
        // The base set-up runs first, so the language chosen here holds whatever that set-up
        // leaves behind.
        TPanelTest::SetUp();
        LanguageType = 1;
    }
    // tmpKey as "key/remote: column values" for the columns asked.
    static QStringList Keys(const QString& columns)
    {
        QStringList rows;
        QSqlQuery query(PublicConnection);
        // Column names cannot be bound as SQL parameters, so they are put into the text. Sorting
        // by DIndex first keeps the rows of one panel together; the checks that use first(),
        // last() or an index depend on this order.
        query.exec(QStringLiteral("select KeyIndex, RemodeAddrIndex, %1 from tmpKey order by DIndex, KeyIndex, "
                                  "RemodeAddrIndex").arg(columns));
        while (query.next()) {
            QStringList values;
            // Fields 0 and 1 are the key and remote index of the prefix, so the asked columns
            // start at 2.
            for (int i = 2; i < query.record().count(); ++i)
                values << query.value(i).toString();
            // The stored text is filled in last, so a percent sign in it cannot be mistaken for a
            // place marker.
            rows << QStringLiteral("%1/%2: %3")
                        .arg(query.value(0).toInt())
                        .arg(query.value(1).toInt())
                        .arg(values.join(' '));
        }
        return rows;
    }
    void SaveModes(quint8 deviceID, const QByteArray& payload, quint16 context = PanelKeyModeContext)
    {
        SaveKeyModesFromReply(PanelFrame(deviceID, 0xE009, payload), context);
    }
    static QByteArray Repeat(int count, quint8 byte) { return QByteArray(count, char(byte)); }
};

TEST_F(TPanelKeyModes, ModesAndRelationsAreKeptWithTheModesNote)
{
    // The LED panel: 8 keys with related keys. Mode 104 is none; 50 is a mode of its own; relation 9 is past the
    // last key.
    SaveModes(LedPanel, BytesOf({1, 104, 50, 4, 0, 0, 0, 0}) + BytesOf({2, 9, 0, 0, 0, 0, 0, 8}));
    // Modes are bytes 0 to 7 and relations bytes 8 to 15, both by key. Key 2 therefore has mode
    // 104 and relation 9, and both become 0, while key 8 keeps relation 8, the highest this panel
    // accepts.
    const QStringList keys = Keys(QStringLiteral("KeyModeID, KeyMode, RelationKey, IsHadUpdatedMode"));
    ASSERT_EQ(keys.size(), 8);
    EXPECT_EQ(keys[0], "1/0: 1 " + GetKeyModeNoteFrmID(1) + " 2 1");
    EXPECT_EQ(keys[1], "2/0: 0 " + GetKeyModeNoteFrmID(0) + " 0 1");
    EXPECT_EQ(keys[2], "3/0: 50 Key mode 50 0 1");
    EXPECT_EQ(keys[7], "8/0: 0 " + GetKeyModeNoteFrmID(0) + " 8 1");

    // Read again: the rows are updated, not doubled; a panel without relations keeps 0.
    SaveModes(LedPanel, Repeat(8, 2) + Repeat(8, 3));
    EXPECT_EQ(Keys(QStringLiteral("KeyModeID, RelationKey")).first(), "1/0: 2 3");
    // The hotel panel's reply has the same layout, but its relation bytes of 3 must not reach the
    // table.
    SaveModes(HotelPanel, Repeat(8, 2) + Repeat(8, 3));
    EXPECT_EQ(Keys(QStringLiteral("KeyModeID, RelationKey")).last(), "8/0: 2 0");
    EXPECT_EQ(Keys(QStringLiteral("KeyModeID")).size(), 16);
}

TEST_F(TPanelKeyModes, TheKeyCountComesFromTheType)
{
    // The counts add up over the test: 50 rows here, 66 after the 16 keys of the large touch panel
    // and 74 after the 8 wireless keys.
    SaveModes(FiftyKey, Repeat(50, 1));
    EXPECT_EQ(Keys(QStringLiteral("KeyModeID")).size(), 50) << "type 285 has 50 keys whatever its MaxValue";
    SaveModes(LargeTouch, Repeat(16, 8) + Repeat(16, 1));
    const QStringList keys = Keys(QStringLiteral("KeyModeID"));
    EXPECT_EQ(keys.size(), 66) << "paginated: 16";
    // Key 16 of the fifty-key panel was stored with mode 1, so this line can only come from the
    // large touch panel.
    EXPECT_TRUE(keys.contains("16/0: 15")) << "type 604 numbers mode 8 as 15";

    // The wireless receiver's reply carries its remote index after the modes.
    SaveModes(Wireless, Repeat(8, 1) + BytesOf({3}));
    EXPECT_TRUE(Keys(QStringLiteral("KeyModeID")).contains("8/3: 1"));

    // Too short for its modes, or from a panel that is not listed: nothing.
    SaveModes(Interlock, Repeat(5, 1));
    // No panel is listed under device 99, so eight valid modes still add no row and the count
    // stays 74.
    SaveKeyModesFromReply(DeviceFrame(1, 99, 172, 0xE009, Repeat(8, 1)), PanelKeyModeContext);
    EXPECT_EQ(Keys(QStringLiteral("KeyModeID")).size(), 74);
}

TEST_F(TPanelKeyModes, OlderFirmwareOfType79NumbersMode8As15AndIsAskedOncePerReply)
{
    const auto version = [](const char* date) {
        // 17 characters of fixed text and the 5 of a date such as 09/27 make up the 22.
        return QByteArray("Firmware V1 2013/") + date;   // the 22 bytes of the version
    };
    // The two dates lie on either side of the change: firmware of 09/27 gives 15 and that of 09/28
    // keeps 8.
    for (const auto& [date, stored] : {std::pair{"09/27", 15}, std::pair{"09/28", 8}}) {
        SCOPED_TRACE(date);
        transport.Frames.clear();
        // The answer is queued before the modes are saved, because the handler asks for the
        // version while it works on the reply.
        AnswerAt(clock.now + 5, LcdHVAC, 0xEFFE, version(date));
        // Two keys carry mode 8, so a version read for each key would show up as two frames.
        SaveModes(LcdHVAC, BytesOf({8, 8, 1, 0, 0, 0, 0, 0}) + Repeat(8, 0));
        EXPECT_EQ(Keys(QStringLiteral("KeyModeID")).mid(0, 3),
                  (QStringList{QStringLiteral("1/0: %1").arg(stored), QStringLiteral("2/0: %1").arg(stored),
                               "3/0: 1"}));
        ASSERT_EQ(transport.Frames.size(), 1u) << "one version read for both keys";
        EXPECT_EQ(TSent(transport.Frames[0]).View.OperationCode(), 0xEFFD);
    }
}

TEST_F(TPanelKeyModes, TheCopyAndTestContextsPassTheModesOn)
{
    TCopyDialogFake copy(QStringLiteral("1-42-HVAC thermostat panel"));
    // The success answer to the write has to be waiting before the copy starts.
    AnswerAt(5, HVACPanel, 0xE00B, BytesOf({0xF8}));
    SaveModes(LedPanel, BytesOf({1, 2, 3, 4, 5, 6, 7, 104}) + Repeat(8, 0), CopyKeyModeContext);
    ASSERT_EQ(transport.Frames.size(), 1u);
    const TSent sent(transport.Frames[0]);
    EXPECT_EQ(sent.View.OperationCode(), 0xE00A);
    EXPECT_EQ(sent.View.TargetDeviceID(), HVACPanel);
    // Just the eight modes are written, without the relations, and 104 goes out as 0 as it does in
    // tmpKey.
    EXPECT_EQ(sent.Payload.toHex(' '), "01 02 03 04 05 06 07 00");

    // The 9s occur nowhere in the reply, so a mode that was not passed on would show.
    TestPanelKeyModes.Fill(9);
    SaveModes(LedPanel, BytesOf({1, 2, 3, 4, 5, 6, 7, 8}) + Repeat(8, 0), 191);
    EXPECT_EQ(std::vector<quint8>(TestPanelKeyModes.begin(), TestPanelKeyModes.end()),
              (std::vector<quint8>{1, 2, 3, 4, 5, 6, 7, 8}));
    EXPECT_EQ(transport.Frames.size(), 1u) << "only the copy context writes";
}

TEST_F(TPanelKeyModes, MutexFlagsAndWirelessGroups)
{
    // Wireless: payload[0] is the group count, key 1 is payload[1]; a group above 8 is none.
    ExpectFrom(Wireless);
    // The payload has 18 bytes: the count, 16 groups and the remote index 4 in byte 17, which
    // becomes the second part of each row's key.
    Receive(Wireless, 0xE321, BytesOf({2, 1, 9, 8}) + Repeat(13, 0) + BytesOf({4}));
    EXPECT_TRUE(Released(0xE321));
    QStringList groups = Keys(QStringLiteral("GroupForMutex, IsHadUpdatedGroup"));
    ASSERT_EQ(groups.size(), 16);
    EXPECT_EQ(groups.mid(0, 3), (QStringList{"1/4: 1 1", "2/4: 0 1", "3/4: 8 1"}));

    // Type 64 updates keys 1..6 that have rows and inserts none; a flag above 1 is clear.
    ExecSQL(QStringLiteral("delete from tmpKey"));
    // Only keys 1, 2 and 7 get rows. Key 7 lies past the six flags, so it must stay unmarked
    // although the reply has a seventh byte of 1.
    ExecSQL(QStringLiteral("insert into tmpKey (DIndex, KeyIndex) select DIndex, k from tmpDevice, "
                           "(select 1 as k union select 2 union select 7) where DeviceID=?"),
            {Interlock});
    ExpectFrom(Interlock);
    Receive(Interlock, 0xE321, BytesOf({1, 2, 1, 1, 1, 1, 1}));
    EXPECT_TRUE(Released(0xE321));
    EXPECT_EQ(Keys(QStringLiteral("Mutex, IsHadUpdatedMutex")), (QStringList{"1/0: 1 1", "2/0: 0 1", "7/0: 0 0"}));

    // Other panels: 16 flags; a reply too short for them is not taken.
    ExpectFrom(LedPanel);
    Receive(LedPanel, 0xE321, Repeat(15, 1));
    EXPECT_EQ(LastReplyCommand, -1);
}

TEST_F(TPanelKeyModes, TheCloseDelayOfAKeyIsHeldToAnHour)
{
    ExecSQL(QStringLiteral("insert into tmpKey (DIndex, KeyIndex) select DIndex, 3 from tmpDevice where DeviceID=?"),
            {LedPanel});
    struct Case {
        const char* payload;
        bool released;
        const char* stored;
    };
    // Byte 0 is the result, byte 1 the key counted from 0, so 02 is KeyIndex 3, and the last two
    // are seconds, high byte first: 0E11 is 14 * 256 + 17 = 3601. The order of the cases matters,
    // as the two rejected replies must leave the 60 and 0 of the second case.
    const Case cases[] = {
        {"F8020E11", true, "3/0: 59 59 1"},   // 3601 s
        {"F8020E10", true, "3/0: 60 0 1"},    // 3600 s
        {"F8020E", false, "3/0: 60 0 1"},     // too short
        {"F5020001", false, "3/0: 60 0 1"},   // refused
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.payload);
        ExpectFrom(LedPanel);
        Receive(LedPanel, 0xE115, QByteArray::fromHex(c.payload));
        EXPECT_EQ(Released(0xE115), c.released);
        EXPECT_EQ(Keys(QStringLiteral("CloseDelayMinute, CloseDelaySecond, IsHadUpdatedDelay")), QStringList{c.stored});
    }
}

} // namespace

} // namespace test_PanelKeyModes
