// The dimmer family's working tables and the catalogue rows its requests rely on.
#include "tests/support/TestEnvironment.h"
#include "devices/dimmer/protocol/unitUDPSentconstDeviceAreaQueCurtain.h"
#include "foundation/database/zanDBAccess.h"
#include "foundation/catalogue/zanDeviceCaps.h"
#include "foundation/database/zanPublicConnection.h"
#include "devices/dimmer/protocol/zanDimmerState.h"

namespace test_DimmerTables {

namespace {

// Exercises the dimmer family's part of the database: the unique keys of the working tables, the
// write of the curtain delays, and the defDeviceType rows the requests depend on. The first two
// tests insert their own rows, so they need working tables that do not already hold those keys.
// The third inserts nothing and reads the catalogue as the program ships it to the tests.
class DimmerTablesTest : public TZanTest { };

TEST_F(DimmerTablesTest, WorkingTablesKeepOneRowPerKey)
{
    // DIndex has to stay the first column with a one-digit value, because the loop below makes the
    // second device's row by replacing the first character of Values.
    const struct {
        const char* Table;
        const char* Columns;
        const char* Values;
    } keyed[] = {
        {"tmpZone", "DIndex, ZoneIndex", "1, 2"},
        {"tmpChns", "DIndex, ChnsIndex", "1, 2"},
        {"tmpQue", "DIndex, ZoneIndex, QueIndex", "1, 2, 3"},
        {"tmpQueBright", "DIndex, ZoneIndex, QueIndex, ChnsIndex", "1, 2, 3, 4"},
        {"tmpSeries", "DIndex, ZoneIndex, SeriesIndex", "1, 2, 3"},
        {"tmpStep", "DIndex, ZoneIndex, SeriesIndex, StepIndex", "1, 2, 3, 4"},
        {"tmpChnsDistributeTable", "DIndex, DimmerIndex", "1, 2"},
        {"tmp96ChannelDMXGroup", "DIndex, GroupIndex", "1, 2"},
        {"tmp96ChannelDMXBright", "DIndex, GroupIndex, ChnsIndex", "1, 2, 3"},
    };
    for (const auto& t : keyed) {
        const QString insert = QStringLiteral("insert into %1 (%2) values (%3)").arg(t.Table, t.Columns, t.Values);
        EXPECT_TRUE(ExecSQL(insert)) << t.Table;
        // The same statement must now fail, and ExecSQL reports that as false. Without the key,
        // storing a zone or channel twice could leave two rows for it.
        EXPECT_FALSE(ExecSQL(insert)) << t.Table << " takes a second row with the same key";
        // For tmpQue "1, 2, 3" becomes "2, 2, 3": only the device differs, which shows that DIndex
        // is part of the key.
        const QString otherDevice = QString::fromLatin1(t.Values).replace(0, 1, QStringLiteral("2"));
        EXPECT_TRUE(ExecSQL(QStringLiteral("insert into %1 (%2) values (%3)").arg(t.Table, t.Columns, otherDevice)))
            << t.Table << ": the same numbers of another device";
    }
    // The dialogs' editing copies take whatever they copy.
    for (const char* insert : {"insert into tmpEditQueBright (DIndex, QueIndex) values (1, 1)",
                               "insert into tmp96ChannelDMXBrightTMP (DIndex, GroupIndex) values (1, 1)"})
        EXPECT_TRUE(ExecSQL(insert) && ExecSQL(insert)) << insert;
}

TEST_F(DimmerTablesTest, CurtainDelaysGoToTheCurtainChannelOfTheDeviceBackedUp)
{
    // Channel 9 exists on both devices and channel 8 on device 1 only, so a write that ignored the
    // device or the channel would show up in a neighbouring row.
    ASSERT_TRUE(ExecSQL("insert into tmpChns (DIndex, ChnsIndex, ChnsNO, QtyChnsDistribute) values "
                        "(1, 9, 9, 0), (1, 8, 8, 0), (2, 9, 9, 0)"));
    EXPECT_TRUE(SaveCurtainDelayToDB(QStringLiteral("2"), 125, 60, 3));
    QSqlQuery rows(PublicConnection);
    ASSERT_TRUE(rows.exec("select DIndex, ChnsIndex, CurtainStartDelay, CurtainCloseDelay, QtyChnsDistribute "
                          "from tmpChns order by DIndex, ChnsIndex"));
    QStringList seen;
    while (rows.next())
        seen << QStringLiteral("%1/%2:%3,%4,%5")
                    .arg(rows.value(0).toInt())
                    .arg(rows.value(1).toInt())
                    .arg(rows.value(2).toString(), rows.value(3).toString(), rows.value(4).toString());
    // Delays never written are null and read as empty text, hence "1/8:,,0", where the 0 is the
    // inserted QtyChnsDistribute. Only channel 9 of device 2 carries 125, 60 and 3.
    EXPECT_EQ(seen, (QStringList{"1/8:,,0", "1/9:,,0", "2/9:125,60,3"}));
}

TEST_F(DimmerTablesTest, TheTypesTheRequestsSingleOutAreInTheCatalogue)
{
    // A column name cannot be bound as a parameter, so it is put into the text, while the type
    // goes through the placeholder.
    const auto field = [](int type, const char* column) {
        return GetIntFrmSQL(QStringLiteral("select %1 from defDeviceType where DeviceType=?").arg(column), column,
                            {type});
    };
    // The 512-channel show controller (type 0x0015) and the 240-channel one.
    EXPECT_EQ(field(21, "DeviceArea"), 7);
    EXPECT_EQ(field(21, "MaxValue"), 512);
    // The helper has to agree with the MaxValue of 512 read just above.
    EXPECT_TRUE(DeviceTypeIs512(21));
    EXPECT_EQ(field(20, "DeviceArea"), 7);
    EXPECT_EQ(field(20, "MaxValue"), 240);
    // The DALI module whose limit writes wait longer, and the hotel module with its delay tables.
    EXPECT_EQ(field(40, "DeviceArea"), 23);
    EXPECT_TRUE(DeviceTypeIsHotel(603));
    EXPECT_EQ(field(603, "MaxValue"), 9);
    // Relays 423 to 437 cut sequences to their channel count; 423, 427 and 433 monitor circuits.
    for (int type = 423; type <= 437; ++type)
        EXPECT_EQ(field(type, "DeviceArea"), 6) << type;
    EXPECT_EQ(field(29, "DeviceArea"), 1) << "the network control host";
    EXPECT_EQ(field(850, "MaxValue"), 96);
}

} // namespace

} // namespace test_DimmerTables
