// The stores of the DMX input module's start address and thresholds and of the HVAC objects, reached through the
// panel's reply entry as the dispatcher hands the replies over.
#include "tests/devices/panel/protocol/PanelTestSupport.h"
#include "foundation/database/zanDBAccess.h"

#include <QSqlRecord>
#include <QSqlQuery>

namespace test_PanelBlockStores {

namespace {

QByteArray Hex(const char* text)
{
    return QByteArray::fromHex(QByteArray(text));
}

class TPanelBlockStores : public TPanelTest {
protected:
    static std::string Rows(const QString& sql)
    {
        QStringList rows;
        QSqlQuery query(PublicConnection);
        query.exec(sql);
        while (query.next()) {
            QStringList fields;
            for (int i = 0; i < query.record().count(); ++i)
                fields << query.value(i).toString();
            rows << fields.join(' ');
        }
        return rows.join(" | ").toStdString();
    }
    static std::string Thresholds()
    {
        return Rows(QStringLiteral("select KeyIndex, TarryValue, IsHadUpdatedTarryValue, Remark from tmpKey "
                                   "where DIndex=(select DIndex from tmpDevice where DeviceID=%1) order by KeyIndex")
                        .arg(int(DMXInput)));
    }
    static std::string StartAddr()
    {
        return Rows(QStringLiteral("select DMXChannelStartAddr, IsHadUpdatedChannelStartAddr from tmpDevice where "
                                   "DeviceID=%1")
                        .arg(int(DMXInput)));
    }
    static std::string Objects()
    {
        return Rows(QStringLiteral("select Type, OrderID, ObjType, SubNetID, DeviceID, Parm1, Parm2, Parm3, Parm4 "
                                   "from tmpAirObjInfo order by Type, OrderID"));
    }
};

TEST_F(TPanelBlockStores, TheDMXReplyStoresTheStartAddressAndEveryThresholdBeforeItReleases)
{
    // A channel that has a row keeps its other columns.
    ASSERT_TRUE(ExecSQL(QStringLiteral("insert into tmpKey (DIndex, KeyIndex, Remark, TarryValue) select DIndex, 2, "
                                       "'Door', 7 from tmpDevice where DeviceID=%1")
                            .arg(int(DMXInput))));
    ExpectFrom(DMXInput);
    Receive(DMXInput, 0xEFF5, Hex("0201 00 64 63 01 FF 32 05 06"), 450);
    EXPECT_TRUE(Released(0xEFF5));
    EXPECT_EQ(StartAddr(), "513 1");
    EXPECT_EQ(Thresholds(), "1 50 1  | 2 50 1 Door | 3 99 1  | 4 1 1  | 5 50 1  | 6 50 1  | 7 5 1  | 8 6 1 ");

    // One threshold short: nothing is stored, nothing released.
    ExpectFrom(DMXInput);
    Receive(DMXInput, 0xEFF5, Hex("0001 0A0A0A0A0A0A0A"), 450);
    EXPECT_EQ(LastReplyCommand, -1);
    EXPECT_EQ(StartAddr(), "513 1");
}

TEST_F(TPanelBlockStores, AModuleWithoutAWorkingRowIsNotReleased)
{
    ASSERT_TRUE(ExecSQL(QStringLiteral("delete from tmpDevice where DeviceID=%1").arg(int(DMXInput))));
    ExpectFrom(DMXInput);
    Receive(DMXInput, 0xEFF5, Hex("0001 0A0A0A0A0A0A0A0A"), 450);
    EXPECT_EQ(LastReplyCommand, -1);
    EXPECT_EQ(Rows(QStringLiteral("select count(*) from tmpKey")), "0");
}

TEST_F(TPanelBlockStores, AnObjectIsStoredOnceWithItsKindAndParametersMended)
{
    const struct {
        const char* Record;   // type, order, kind, sub-net, device, parameters 1..4
        const char* Stored;   // type, order, kind, sub-net, device, parameters 1..4
    } cases[] = {
        {"01 01 59 01 02 0A0B0C0D", "1 1 89 1 2 10 11 12 13"},   // parameter 4 kept for 0x59 alone
        {"01 02 55 FF FF 0A0B0C0D", "1 2 85 254 254 10 11 12 0"}, // 255 as 254; parameter 4 dropped
        {"01 03 61 01 02 0A0B0C0D", "1 3 0 1 2 10 11 12 0"},     // an unknown kind is 0
        {"01 04 60 01 02 0A0B000D", "1 4 96 1 2 10 11 1 0"},     // 0x60: parameter 3 never 0 ...
        {"01 05 60 01 02 0A0BFB0D", "1 5 96 1 2 10 11 1 0"},     // ... nor above 250
        {"01 06 60 01 02 0A0BFA0D", "1 6 96 1 2 10 11 250 0"},
    };
    QStringList expected;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Record);
        const QByteArray record = Hex(c.Record);
        AirObjReqNo = quint8(record[0]);
        AirObjReqNo2 = quint8(record[1]);
        ExpectFrom(HVACPanel);
        Receive(HVACPanel, 0xE0F5, Hex("F8") + record);
        EXPECT_TRUE(Released(0xE0F5));
        EXPECT_EQ(AirObjReplyNo2, AirObjReqNo2);
        expected << c.Stored;
    }
    EXPECT_EQ(Objects(), expected.join(" | ").toStdString());

    // The same object again, changed on the panel: the stored row stays as it was.
    AirObjReqNo = 1;
    AirObjReqNo2 = 1;
    ExpectFrom(HVACPanel);
    Receive(HVACPanel, 0xE0F5, Hex("F8 01 01 58 03 04 01010101"));
    EXPECT_TRUE(Released(0xE0F5));
    EXPECT_EQ(Objects(), expected.join(" | ").toStdString());

    // The object asked for, cut short of its record: not taken, so the read asks again.
    AirObjReqNo2 = 9;
    ExpectFrom(HVACPanel);
    Receive(HVACPanel, 0xE0F5, Hex("F8 01 09 58 03 04 010101"));
    EXPECT_EQ(LastReplyCommand, -1);
    EXPECT_EQ(AirObjReplyNo2, 1) << "the echo of the last object taken";
    EXPECT_EQ(Objects(), expected.join(" | ").toStdString());
}

} // namespace

} // namespace test_PanelBlockStores
