/*
 * Checks the functions that fill and clear the work tables of searched devices and sensor targets.
 * The tests call them with plain arguments or with a reply frame built byte by byte, then read the
 * tables back with SQL and compare the columns. A sensor frame names its sender by address, so a
 * device with that address is put in tmpDevice first; its DIndex then ties the stored target to
 * it. Many checks count the rows of a whole table, so each test needs to start with these tables
 * empty.
 */
#include "tests/support/TestEnvironment.h"
#include "foundation/database/zanDBAccess.h"
#include "foundation/state/zanLanguageState.h"
#include "foundation/state/zanProgramState.h"
#include "foundation/database/zanPublicConnection.h"
#include "foundation/database/zanWorkTable.h"

#include <QSqlRecord>
#include <vector>

namespace test_WorkTable {

namespace {

class WorkTableTest : public TZanTest {
protected:
    // The text starts with a table name and may go on with a where clause, whose placeholders take
    // the params in order.
    int Count(const QString& sql, const TSqlParams& params = {})
    {
        return GetIntFrmSQL("select count(*) as N from " + sql, "N", params);
    }

    // Gives the first row of the result; further matches go unseen, so a test that cares about
    // duplicates counts them as well. A failed query and an empty result both fail the test here,
    // but the record is still returned and its values then read as 0 or empty text.
    QSqlRecord Row(const QString& sql, const TSqlParams& params = {})
    {
        QSqlQuery query(PublicConnection);
        query.prepare(sql);
        for (const QVariant& value : params)
            query.addBindValue(value);
        EXPECT_TRUE(query.exec() && query.next()) << sql.toStdString();
        return query.record();
    }

    // A sensor object reply from 1/20: sensor type 2, block 1, object 4, target 1/30.
    static std::vector<quint8> SensorObjectFrame(quint8 p1, quint8 p2, quint16 seconds, quint8 kind)
    {
        // Bytes 1 and 2 hold the sender's address, 9 to 11 the sensor type, block and object, 16
        // and 17 the run time in seconds, high byte first. The kind is byte 18, so a frame cut to
        // a length of 18 just misses it.
        return {22, 1, 20, 0, 96, 0xD8, 0x15, 254, 254, 2, 1, 4, 1, 30, p1, p2,
                static_cast<quint8>(seconds >> 8), static_cast<quint8>(seconds & 0xFF), kind, 0, 0};
    }

    void AddSensorDevice(int dIndex, quint8 deviceID)
    {
        // A failed assert leaves only this helper; the calling test goes on.
        ASSERT_TRUE(ExecSQL("insert into tmpDevice(DIndex, SubNetID, DeviceID, DeviceType, Model) values (?, 1, ?, 96, ?)",
                            {dIndex, deviceID, QString("Sensor %1").arg(dIndex)}));
    }
};

TEST_F(WorkTableTest, OneRowPerAddressAndModel)
{
    SaveSearchedDevice(1, 12, 430, 0, 0, false, "", true);
    SaveSearchedDevice(1, 12, 430, 0, 0, false, "", true);
    EXPECT_EQ(Count("tmpDevice"), 1);

    SaveSearchedDevice(1, 12, 426, 3, 4, true, "Hall", true);    // another model answered at the same address
    ASSERT_EQ(Count("tmpDevice where SubNetID=1 and DeviceID=12"), 2);
    const QSqlRecord second = Row("select * from tmpDevice where Model='12路继电器'");
    EXPECT_EQ(second.value("DIndex").toInt(), 2);
    EXPECT_EQ(second.value("DeviceType").toInt(), 426);
    EXPECT_EQ(second.value("Remark").toString(), "Hall");
    EXPECT_EQ(second.value("SwitchPort").toInt(), 4);
    EXPECT_EQ(second.value("IsHadUpdatedRemark").toInt(), 1);

    // A device type without a model name of its own is still stored, under a common text.
    SaveSearchedDevice(1, 13, 65000, 0, 0, false, "", true);
    EXPECT_EQ(Count("tmpDevice where DeviceID=13 and Model='Unknown equipment'"), 1);

    LanguageType = 1;                                             // the model of the language at search time
    SaveSearchedDevice(1, 12, 430, 0, 0, false, "", true);
    // Type 430 was saved for 1/12 before, under another language, so a row with the English text
    // shows that the model name is looked up at each save.
    EXPECT_EQ(Count("tmpDevice where Model='Compact relay 6ch'"), 1);
}

TEST_F(WorkTableTest, ARemarkReplyUpdatesAKnownDeviceAndMarksItOnLine)
{
    SaveSearchedDevice(1, 12, 430, 0, 0, false, "", false);
    EXPECT_EQ(Row("select IsOnLine from tmpDevice").value(0).toInt(), 0);

    // Without the remark flag the text is dropped, even though the device is already stored.
    SaveSearchedDevice(1, 12, 430, 2, 5, false, "Ignored", false);
    EXPECT_EQ(Row("select Remark from tmpDevice").value(0).toString(), "");

    // The last argument says off line, yet the remark reply itself puts the device on line. The
    // apostrophe has to come through the SQL unchanged.
    SaveSearchedDevice(1, 12, 430, 2, 5, true, "O'Brien's hall", false);
    const QSqlRecord row = Row("select * from tmpDevice");
    EXPECT_EQ(row.value("Remark").toString(), "O'Brien's hall");
    EXPECT_EQ(row.value("IsOnLine").toInt(), 1);
    EXPECT_EQ(row.value("SwitchID").toInt(), 2);
    EXPECT_EQ(Count("tmpDevice"), 1);

    // While the program closes, a save adds no row. The flag is global, so it is set back before
    // the check.
    IsAppClosing = true;
    SaveSearchedDevice(1, 99, 430, 0, 0, false, "", true);
    IsAppClosing = false;
    EXPECT_EQ(Count("tmpDevice"), 1);
}

TEST_F(WorkTableTest, SensorTargetsAreStoredPerObjectWithTheirKindNormalised)
{
    AddSensorDevice(5, 20);
    // The sender 1/20 is found in tmpDevice as DIndex 5, while the address stored in the row is
    // the target's, 1/30. The 125 seconds are split into 2 minutes and 5 seconds.
    const std::vector<quint8> frame = SensorObjectFrame(7, 60, 125, 4);
    ASSERT_TRUE(SaveSensorObjectInfo(frame, static_cast<int>(frame.size()), 96));
    QSqlRecord row = Row("select * from tmpSensorObjectInfo where DIndex=5 and SensorType=2 and BlockID=1 and ObjectID=4");
    EXPECT_EQ(row.value("SubNetID").toInt(), 1);
    EXPECT_EQ(row.value("DeviceID").toInt(), 30);
    EXPECT_EQ(row.value("FirstParameter").toInt(), 7);
    EXPECT_EQ(row.value("SecondParameter").toInt(), 60);
    EXPECT_EQ(row.value("RunTimeMinute").toInt(), 2);
    EXPECT_EQ(row.value("RunTimeSecond").toInt(), 5);
    EXPECT_EQ(row.value("Kind").toInt(), 4);
    EXPECT_EQ(row.value("IsHadUpdated").toInt(), 1);
    EXPECT_EQ(row.value("Is305ReceiveTarget").toInt(), 1);

    struct TCase {
        quint16 DeviceType;
        quint8 Kind;
        int Stored;
    };
    // Which kinds are kept depends on the device type: 7 stays 7 for type 96 but becomes 3 for
    // type 120. A kind that does not fit is stored as 3, not refused. The type that counts is the
    // argument, as the frame's own bytes say 96 in each case.
    const TCase cases[] = {{96, 8, 3}, {96, 7, 7}, {120, 7, 3}, {122, 14, 14}, {122, 17, 17}, {123, 9, 3},
                           {430, 255, 3}, {430, 12, 12}};
    for (const TCase& c : cases) {
        // Both flags are cleared first, so finding them at 1 afterwards shows that this very save
        // set them.
        ASSERT_TRUE(ExecSQL("update tmpSensorObjectInfo set IsHadUpdated=0, Is305ReceiveTarget=0"));
        const std::vector<quint8> f = SensorObjectFrame(1, 2, 0, c.Kind);
        ASSERT_TRUE(SaveSensorObjectInfo(f, static_cast<int>(f.size()), c.DeviceType));
        row = Row("select * from tmpSensorObjectInfo");
        EXPECT_EQ(row.value("Kind").toInt(), c.Stored) << c.DeviceType << " kind " << int(c.Kind);
        EXPECT_EQ(row.value("IsHadUpdated").toInt(), 1);
        EXPECT_EQ(row.value("Is305ReceiveTarget").toInt(), 1);
    }
    // The saves share one device, sensor type, block and object, so they have to rewrite the same
    // row.
    EXPECT_EQ(Count("tmpSensorObjectInfo"), 1);
}

TEST_F(WorkTableTest, ShortSensorRecordsAndFramesThatCannotBeStored)
{
    AddSensorDevice(5, 20);
    // Device type 80: kind in the top two bits of the first parameter, no run time.
    const std::vector<quint8> shortFrame = {18, 1, 20, 0, 80, 0xD8, 0x15, 254, 254, 0, 3, 1, 1, 40, 0xC5, 9};
    // 0xC5 is 11 000101 in binary: the top two bits give kind 3 and the other six the first
    // parameter 5. The frame ends with the second parameter at byte 15 and has to be accepted at
    // that length.
    ASSERT_TRUE(SaveSensorObjectInfo(shortFrame, static_cast<int>(shortFrame.size()), 80));
    const QSqlRecord row = Row("select * from tmpSensorObjectInfo where BlockID=3");
    EXPECT_EQ(row.value("Kind").toInt(), 3);
    EXPECT_EQ(row.value("FirstParameter").toInt(), 5);
    EXPECT_EQ(row.value("SecondParameter").toInt(), 9);
    EXPECT_EQ(row.value("RunTimeMinute").toInt(), 0);

    const std::vector<quint8> full = SensorObjectFrame(1, 2, 0, 4);
    EXPECT_FALSE(SaveSensorObjectInfo(full, 18, 96));             // the kind byte lies beyond the length
    // The stated length of 21 would do, but the buffer holds just 10 bytes, so its real size has
    // to be checked too.
    EXPECT_FALSE(SaveSensorObjectInfo(std::span(full).first(10), 21, 96));
    std::vector<quint8> stranger = full;
    stranger[2] = 77;                                             // a device that is not in tmpDevice
    EXPECT_FALSE(SaveSensorObjectInfo(stranger, static_cast<int>(stranger.size()), 96));
    // The refused frames left nothing behind; the one row is that of the short frame.
    EXPECT_EQ(Count("tmpSensorObjectInfo"), 1);
}

TEST_F(WorkTableTest, RemoteSensorTargetsUseTheirOwnLayout)
{
    AddSensorDevice(6, 21);
    // There is no sensor type byte here: block and object are bytes 9 and 10, the target's address
    // 11 and 12, the run time 15 and 16 and the kind 17. The 70 seconds become 1:10.
    std::vector<quint8> frame = {21, 1, 21, 1, 49, 0xDB, 0x0D, 254, 254, 2, 6, 1, 50, 9, 100, 0, 70, 19, 0, 0};
    ASSERT_TRUE(SaveRemote305ObjectInfo(frame, static_cast<int>(frame.size())));
    QSqlRecord row = Row("select * from tmpSensorObjectInfo where SensorType=305 and BlockID=2 and ObjectID=6");
    EXPECT_EQ(row.value("DIndex").toInt(), 6);
    EXPECT_EQ(row.value("DeviceID").toInt(), 50);
    EXPECT_EQ(row.value("Kind").toInt(), 3);                     // kind 19 is not a target kind
    EXPECT_EQ(row.value("RunTimeMinute").toInt(), 1);
    EXPECT_EQ(row.value("RunTimeSecond").toInt(), 10);
    // SaveSensorObjectInfo stores 1 here, so the flag tells the two sources of rows apart.
    EXPECT_EQ(row.value("Is305ReceiveTarget").toInt(), 0);

    frame[17] = 18;
    ASSERT_TRUE(SaveRemote305ObjectInfo(frame, static_cast<int>(frame.size())));
    EXPECT_EQ(Row("select Kind from tmpSensorObjectInfo").value(0).toInt(), 18);
    // With a length of 17 the last byte in reach is 16, so the kind is missing.
    EXPECT_FALSE(SaveRemote305ObjectInfo(frame, 17));
}

TEST_F(WorkTableTest, ARunTimeNoTargetHoldsIsNotStored)
{
    AddSensorDevice(5, 20);
    AddSensorDevice(6, 21);
    const auto remoteFrame = [](quint16 seconds) {
        return std::vector<quint8>{21, 1, 21, 1, 49, 0xDB, 0x0D, 254, 254, 2, 6, 1, 50, 9, 100,
                                   quint8(seconds >> 8), quint8(seconds & 0xFF), 4, 0, 0};
    };
    // A row holds minutes and seconds a byte each: 255:59 at most. The store keeps the row it had.
    const struct {
        quint16 Seconds;
        const char* Kept;
    } cases[] = {{125, "2:5"}, {15359, "255:59"}, {15360, "255:59"}, {55079, "255:59"}, {0xFFFF, "255:59"}};
    // The order of the cases matters: the refused ones are checked against the row left by 15359,
    // the last value that fits (255 * 60 + 59). 15360 would need minute 256, and 55079 is 917:59,
    // whose minutes cut to a byte would read 149.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Seconds);
        const bool fits = c.Seconds <= 15359;
        const std::vector<quint8> sensor = SensorObjectFrame(1, 2, c.Seconds, 4);
        EXPECT_EQ(SaveSensorObjectInfo(sensor, int(sensor.size()), 96), fits);
        const std::vector<quint8> remote = remoteFrame(c.Seconds);
        EXPECT_EQ(SaveRemote305ObjectInfo(remote, int(remote.size())), fits);
        // The two functions write separate rows, and a refused save has to leave its own as it
        // was.
        for (const char* table : {"SensorType=2", "SensorType=305"})
            EXPECT_EQ(Row(QStringLiteral("select RunTimeMinute || ':' || RunTimeSecond from tmpSensorObjectInfo where ")
                          + QLatin1String(table))
                          .value(0)
                          .toString(),
                      QLatin1String(c.Kept))
                << table;
    }
    EXPECT_EQ(Count("tmpSensorObjectInfo"), 2);
}

TEST_F(WorkTableTest, ClearingOneSensorLeavesTheOtherDevicesAlone)
{
    AddSensorDevice(5, 20);
    AddSensorDevice(6, 21);
    for (int d : {5, 6}) {
        ASSERT_TRUE(ExecSQL("insert into tmpSensorObjectInfo(DIndex, SensorType, BlockID, ObjectID) values (?, 0, 0, 0)", {d}));
        ASSERT_TRUE(ExecSQL("insert into tmpSensorBlockInfo(DIndex) values (?)", {d}));
        ASSERT_TRUE(ExecSQL("insert into tmpSensorTypeInfo(DIndex, IsHadUpdatedDelayTime) values (?, 1)", {d}));
    }
    // There is no where clause, so both devices carry the flags and a reset of device 5 can be
    // told from device 6 staying untouched.
    ASSERT_TRUE(ExecSQL("update tmpDevice set IsHadUpdatedSensorType=1, IsHadUpdatedMaxLevel=1"));

    // With the second argument false the object and block rows go, while the device and type rows
    // stay with their update flags reset.
    EXPECT_TRUE(ClearSensorTmpTables(false, false, "5", true));
    EXPECT_EQ(Count("tmpSensorObjectInfo where DIndex=5"), 0);
    EXPECT_EQ(Count("tmpSensorBlockInfo where DIndex=5"), 0);
    EXPECT_EQ(Count("tmpSensorTypeInfo where DIndex=5 and IsHadUpdatedDelayTime=0"), 1);
    EXPECT_EQ(Count("tmpDevice where DIndex=5 and IsHadUpdatedSensorType=0 and IsHadUpdatedMaxLevel=0"), 1);

    // With the second argument true the device and its type row are deleted as well.
    EXPECT_TRUE(ClearSensorTmpTables(false, true, "5", false));
    EXPECT_EQ(Count("tmpDevice where DIndex=5"), 0);
    EXPECT_EQ(Count("tmpSensorTypeInfo where DIndex=5"), 0);
    // Device 6 has one row in each table, so each count is 1 at most and a sum of 4 means that no
    // row was lost or reset.
    EXPECT_EQ(Count("tmpSensorObjectInfo where DIndex=6") + Count("tmpSensorBlockInfo where DIndex=6")
                  + Count("tmpSensorTypeInfo where DIndex=6 and IsHadUpdatedDelayTime=1")
                  + Count("tmpDevice where DIndex=6 and IsHadUpdatedSensorType=1"),
              4);

    // With the first argument true the clearing is not limited to one device: the rows of device 6
    // go too.
    EXPECT_TRUE(ClearSensorTmpTables(true, true, "", false));
    EXPECT_EQ(Count("tmpDevice") + Count("tmpSensorObjectInfo") + Count("tmpSensorBlockInfo"), 0);
}

TEST_F(WorkTableTest, ANewSubNetIsAddedOnce)
{
    EXPECT_TRUE(AddSubNetIDIfMissing("7"));
    // Spaces around the number are ignored, and a sub-net already there counts as success.
    EXPECT_TRUE(AddSubNetIDIfMissing(" 7 "));
    EXPECT_EQ(Count("defSubNetID where SubNetID=7"), 1);

    EXPECT_FALSE(AddSubNetIDIfMissing("7); delete from tmpDevice; --"));
    EXPECT_FALSE(AddSubNetIDIfMissing("256"));
    // Each refused text reports one error and adds no row; 256 is one more than a byte holds. The
    // assert keeps Errors[0] from being read out of an empty list.
    ASSERT_EQ(TestMessages().Errors.size(), 2);
    EXPECT_TRUE(TestMessages().Errors[0].endsWith("(TfrmMain.ModifySubNetIDAndDeviceIDForPic)"));
    EXPECT_EQ(Count("defSubNetID"), 1);
}

} // namespace

} // namespace test_WorkTable
