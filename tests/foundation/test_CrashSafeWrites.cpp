// Clears and multi-row writes of the working tables killed at a random point, as a crash or a power cut ends
// the program: the database keeps all of a step or none of it, and stays sound.

#include "tests/support/KilledChild.h"
#include "tests/support/TestEnvironment.h"
#include "foundation/database/zanDBAccess.h"
#include "foundation/database/zanPublicConnection.h"
#include "foundation/database/zanWorkTable.h"

#include <QRandomGenerator>
#include <QSqlQuery>
#include <QVariant>

namespace test_CrashSafeWrites {

namespace {

constexpr int Devices = 20;
constexpr int RowsPerDevice = 5;   // few: the clears, not the writes, take most of the time
constexpr int Rows = Devices * RowsPerDevice;

// One multi-row write: every working table emptied, then devices with their sensor flags set and rows in the
// sensor and dimmer tables, all in one transaction.
bool FillWorkingTables()
{
    return RunInTransaction([] {
        if (!ClearWorkingTables())
            return false;
        for (int device = 1; device <= Devices; ++device) {
            if (!ExecSQL("insert into tmpDevice(DIndex, SubNetID, DeviceID, DeviceType, Model, IsHadUpdatedSensorType)"
                         " values (?, 1, ?, 96, ?, 1)",
                         {device, device, QString("Sensor %1").arg(device)}))
                return false;
            for (int item = 1; item <= RowsPerDevice; ++item) {
                if (!ExecSQL("insert into tmpSensorObjectInfo(DIndex, SensorType, BlockID, ObjectID) values (?, 1, 1, ?)",
                             {device, item})
                    || !ExecSQL("insert into tmpSensorBlockInfo(DIndex) values (?)", {device})
                    || !ExecSQL("insert into tmpSensorTypeInfo(DIndex) values (?)", {device})
                    || !ExecSQL("insert into tmpZone(DIndex, ZoneIndex) values (?, ?)", {device, item})
                    || !ExecSQL("insert into tmpQue(DIndex, ZoneIndex, QueIndex) values (?, 1, ?)", {device, item}))
                    return false;
            }
        }
        return true;
    });
}

// The child: writes, clears the sensor rows, writes, clears everything, ... until it is killed.
TEST(KilledWorkingTableChild, DISABLED_WritesAndClearsUntilKilled)
{
    const QString databaseFile = KilledChildArgument();
    ASSERT_FALSE(databaseFile.isEmpty()) << "run by CrashSafeWrites only";
    ASSERT_TRUE(OpenPublicConnection(databaseFile));
    ASSERT_TRUE(FillWorkingTables());
    TellParentReady();
    for (;;) {
        ASSERT_TRUE(ClearSensorTmpTables(true, false, QString(), false));
        ASSERT_TRUE(FillWorkingTables());
        ASSERT_TRUE(ClearWorkingTables());
        ASSERT_TRUE(FillWorkingTables());
    }
}

class CrashSafeWrites : public TZanTest {
protected:
    QVariant Value(const QString& sql)
    {
        QSqlQuery query(PublicConnection);
        return query.exec(sql) && query.next() ? query.value(0) : QVariant();
    }
    int Count(const QString& table) { return Value("select count(*) from " + table).toInt(); }

    // The state the working tables are in, or a description of the mixture they were left in.
    QString State()
    {
        const QList<int> sensor{Count("tmpSensorObjectInfo"), Count("tmpSensorBlockInfo"), Count("tmpSensorTypeInfo")};
        const QList<int> dimmer{Count("tmpZone"), Count("tmpQue")};
        const int devices = Count("tmpDevice");
        const int flagged = Count("tmpDevice where IsHadUpdatedSensorType=1");
        if (devices == Devices && flagged == Devices && sensor == QList<int>{Rows, Rows, Rows}
            && dimmer == QList<int>{Rows, Rows})
            return "written";
        if (devices == Devices && flagged == 0 && sensor == QList<int>{0, 0, 0} && dimmer == QList<int>{Rows, Rows})
            return "sensor rows cleared";
        if (devices == 0 && sensor == QList<int>{0, 0, 0} && dimmer == QList<int>{0, 0})
            return "all cleared";
        return QString("mixed: devices %1 (flagged %2), sensor %3/%4/%5, dimmer %6/%7")
            .arg(devices).arg(flagged).arg(sensor[0]).arg(sensor[1]).arg(sensor[2]).arg(dimmer[0]).arg(dimmer[1]);
    }
};

TEST_F(CrashSafeWrites, AClearOrWriteKilledAnywhereLeavesAllOrNothing)
{
    const int definitionRows = Count("tmpWarnState");
    ASSERT_GT(definitionRows, 0);
    const quint32 seed = QRandomGenerator::global()->generate();
    QRandomGenerator random(seed);
    SCOPED_TRACE(QString("seed %1").arg(seed).toStdString());
    QStringList seen;
    for (int trial = 1; trial <= 40; ++trial) {
        const int runMs = random.bounded(200);
        SCOPED_TRACE(QString("trial %1, killed after %2 ms").arg(trial).arg(runMs).toStdString());
        ASSERT_TRUE(RunChildUntilKilled("KilledWorkingTableChild.DISABLED_WritesAndClearsUntilKilled",
                                        database->FilePath(), runMs));
        EXPECT_EQ(Value("pragma integrity_check").toString(), "ok");
        const QString state = State();
        EXPECT_FALSE(state.startsWith("mixed")) << state.toStdString();
        EXPECT_EQ(Count("tmpWarnState"), definitionRows) << "definition rows are no working rows";
        if (!seen.contains(state))
            seen << state;
    }
    RecordProperty("states", seen.join(", ").toStdString());
}

TEST_F(CrashSafeWrites, AFailedClearLeavesEveryTableAsItWas)
{
    ASSERT_TRUE(FillWorkingTables());
    // A trigger makes the last statement of the clear fail after the sensor rows were deleted.
    ASSERT_TRUE(ExecSQL("create trigger refuseFlags before update on tmpDevice begin select raise(abort, 'no'); end"));
    EXPECT_FALSE(ClearSensorTmpTables(true, false, QString(), false));
    EXPECT_EQ(State(), "written");

    ASSERT_TRUE(ExecSQL("create trigger refuseQue before delete on tmpQue begin select raise(abort, 'no'); end"));
    EXPECT_FALSE(ClearWorkingTables());
    EXPECT_EQ(State(), "written");
}

TEST_F(CrashSafeWrites, AClearInsideAWriteIsUndoneWithIt)
{
    ASSERT_TRUE(FillWorkingTables());
    EXPECT_FALSE(RunInTransaction([] { return ClearWorkingTables() && false; }));
    EXPECT_EQ(State(), "written");

    // An inner failure undoes only its own part; the outer write decides about the rest.
    EXPECT_TRUE(RunInTransaction([] {
        const bool innerFailed = !RunInTransaction([] { return ClearTable("tmpQue") && false; });
        return innerFailed && ClearSensorTmpTables(true, false, QString(), false);
    }));
    EXPECT_EQ(State(), "sensor rows cleared");
}

} // namespace

} // namespace test_CrashSafeWrites
