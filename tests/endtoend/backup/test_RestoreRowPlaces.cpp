// Each row of a backup names one place on the device, and the restore writes every place its rows name (fake
// clock, the simulator in this process): a real backup of a configured simulated device whose key of a place is
// spoilt (another valid key, the row twice, the row missing, one past what the type has) is refused before any
// frame, the refusal naming the table (or section), the row and the column (or key). A table whose key would not
// take the change is rebuilt without its keys first, as a file made by hand may be.

#include "tests/endtoend/backup/SpoiltBackupTestSupport.h"

#include <QRegularExpression>
#include <set>

namespace test_RestoreRowPlaces {

namespace {

using namespace spoilt_backup;

// One spoilt place. A database kind's change is a statement; an INI kind's puts the new text of a key
// ("section/key"; a null text takes the key out). The refusal names `Named` (a table or section), the row (`{key}`
// stands for the device's key in the file) and the column or key.
struct TPlaceCase {
    const char* Kind;
    const char* Place;
    const char* Damage;
    QString Change;
    QString Value;
    const char* Named;
    QString Row;
    QString Column;
};

// The limits are the models' own: dimmer 7 has 12 channels in zones of 4 and 8 and takes sequences of up to 99
// steps, panel 172 has 8 keys and the voice panel 274 18 radio stations, the linear sensor 91 blocks 0 to 7, the
// 12-channel sensor 116 inputs 0 to 13, and the logic controller 1106 holds up to 20 blocks a logic number.
const std::vector<TPlaceCase>& Cases()
{
    static const std::vector<TPlaceCase> cases = {
        // The device row's key: the restore reads every row by it.
        {"dimmer 7", "device key", "another valid key", "update tmpDevice set DIndex=DIndex+1", {}, "tmpZone",
         "ZoneIndex=1", "column DIndex"},
        {"dimmer 7", "device key", "-1", "update tmpDevice set DIndex=-1", {}, "tmpZone", "ZoneIndex=1",
         "column DIndex"},
        {"dimmer 7", "device key", "a fraction", "update tmpDevice set DIndex=5.5", {}, "tmpZone", "ZoneIndex=1",
         "column DIndex"},
        {"dimmer 7", "device key", "letters", "update tmpDevice set DIndex='abc'", {}, "tmpZone", "ZoneIndex=1",
         "column DIndex"},
        {"dimmer 7", "device key", "the row twice", "insert into tmpDevice select * from tmpDevice", {}, "tmpDevice",
         "DIndex={key}", "columns DIndex"},
        {"wall panel 172", "device key", "another valid key", "update tmpDevice set DIndex=DIndex+1", {}, "tmpKey",
         "KeyIndex=1, RemodeAddrIndex=0", "column DIndex"},
        {"12-channel sensor 116", "device key", "another valid key", "update tmpDevice set DIndex=DIndex+1", {},
         "tmp12SensorOnOffInfo", "OnOffID=0, Status=0", "column DIndex"},

        {"dimmer 7", "zone", "another valid key", "update tmpZone set ZoneIndex=1 where ZoneIndex=2", {}, "tmpZone",
         "ZoneIndex=1", "columns ZoneIndex"},
        {"dimmer 7", "zone", "the row twice", "insert into tmpZone select * from tmpZone where ZoneIndex=2", {},
         "tmpZone", "ZoneIndex=2", "columns ZoneIndex"},
        // Its channels then name a zone the backup does not number.
        {"dimmer 7", "zone", "the row missing", "delete from tmpZone where ZoneIndex=2", {}, "tmpChns", "ChnsIndex=5",
         "column ZoneIndex"},
        {"dimmer 7", "zone", "one past the type's count", "update tmpZone set ZoneIndex=3 where ZoneIndex=2", {},
         "tmpZone", "ZoneIndex=3", "column ZoneIndex"},

        {"dimmer 7", "channel", "another valid key", "update tmpChns set ChnsIndex=2 where ChnsIndex=1", {}, "tmpChns",
         "ChnsIndex=2", "columns ChnsIndex"},
        {"dimmer 7", "channel", "the row twice", "insert into tmpChns select * from tmpChns where ChnsIndex=3", {},
         "tmpChns", "ChnsIndex=3", "columns ChnsIndex"},
        // Channel 3 is the third of zone 1's four.
        {"dimmer 7", "channel", "the row missing", "delete from tmpChns where ChnsIndex=3", {}, "tmpChns",
         "ZoneIndex=1, ChnsNO=3", "columns ZoneIndex, ChnsNO"},
        {"dimmer 7", "channel", "one past the type's count", "update tmpChns set ChnsIndex=13 where ChnsIndex=12", {},
         "tmpChns", "ChnsIndex=13", "column ChnsIndex"},

        {"dimmer 7", "scene's zone", "another valid key",
         "update tmpQue set ZoneIndex=2 where ZoneIndex=1 and QueIndex=1", {}, "tmpQue", "ZoneIndex=2, QueIndex=1",
         "columns ZoneIndex, QueIndex"},
        {"dimmer 7", "scene's zone", "the row twice",
         "insert into tmpQue select * from tmpQue where ZoneIndex=1 and QueIndex=2", {}, "tmpQue",
         "ZoneIndex=1, QueIndex=2", "columns ZoneIndex, QueIndex"},
        // Its level rows would not go out.
        {"dimmer 7", "scene's zone", "the row missing", "delete from tmpQue where ZoneIndex=1 and QueIndex=2", {},
         "tmpQue", "ZoneIndex=1, QueIndex=2", "columns ZoneIndex, QueIndex"},
        {"dimmer 7", "scene's zone", "one past the type's count",
         "update tmpQue set ZoneIndex=3 where ZoneIndex=1 and QueIndex=2", {}, "tmpQue", "ZoneIndex=3, QueIndex=2",
         "column ZoneIndex"},

        // Zone 1's sequence 2 has two steps.
        {"dimmer 7", "step", "another valid key", "update tmpStep set StepIndex=1 where StepIndex=2", {}, "tmpStep",
         "ZoneIndex=1, SeriesIndex=2, StepIndex=1", "columns ZoneIndex, SeriesIndex, StepIndex"},
        {"dimmer 7", "step", "the row twice", "insert into tmpStep select * from tmpStep where StepIndex=2", {},
         "tmpStep", "ZoneIndex=1, SeriesIndex=2, StepIndex=2", "columns ZoneIndex, SeriesIndex, StepIndex"},
        {"dimmer 7", "step", "the row missing", "delete from tmpStep where StepIndex=2", {}, "tmpStep",
         "ZoneIndex=1, SeriesIndex=2, StepIndex=2", "columns ZoneIndex, SeriesIndex, StepIndex"},
        {"dimmer 7", "step", "one past the type's count", "update tmpStep set StepIndex=100 where StepIndex=2", {},
         "tmpStep", "ZoneIndex=1, SeriesIndex=2, StepIndex=100", "column StepIndex"},

        // Step 2 then lies beyond its sequence's steps. A sequence row missing is a sequence the backup left out,
        // whose steps stay (TSequenceLeftOutTest).
        {"dimmer 7", "step count", "another valid key", "update tmpSeries set QtyTotalStep=1 where SeriesIndex=2", {},
         "tmpStep", "ZoneIndex=1, SeriesIndex=2, StepIndex=2", "column StepIndex"},
        {"dimmer 7", "step count", "the row twice", "insert into tmpSeries select * from tmpSeries where SeriesIndex=2",
         {}, "tmpSeries", "ZoneIndex=1, SeriesIndex=2", "columns ZoneIndex, SeriesIndex"},
        {"dimmer 7", "step count", "one past the type's count",
         "update tmpSeries set QtyTotalStep=100 where SeriesIndex=2", {}, "tmpSeries", "ZoneIndex=1, SeriesIndex=2",
         "column QtyTotalStep"},

        {"wall panel 172", "key", "another valid key", "update tmpKey set KeyIndex=2 where KeyIndex=1", {}, "tmpKey",
         "KeyIndex=2", "columns KeyIndex"},
        {"wall panel 172", "key", "the row twice", "insert into tmpKey select * from tmpKey where KeyIndex=3", {},
         "tmpKey", "KeyIndex=3", "columns KeyIndex"},
        // Every later key's mode and remark would go to the key before.
        {"wall panel 172", "key", "the row missing", "delete from tmpKey where KeyIndex=1", {}, "tmpKey", "KeyIndex=1",
         "columns KeyIndex"},
        {"wall panel 172", "key", "one past the type's count", "update tmpKey set KeyIndex=9 where KeyIndex=8", {},
         "tmpKey", "KeyIndex=9, RemodeAddrIndex=0", "column KeyIndex"},
        {"voice panel 274", "key", "one past the type's count", "update tmpKey set KeyIndex=19 where KeyIndex=18", {},
         "tmpKey", "KeyIndex=19, RemodeAddrIndex=0", "column KeyIndex"},

        {"linear sensor 91", "block", "another valid key", "update tmpSensorBlockInfo set BlockID=3 where BlockID=4",
         {}, "tmpSensorBlockInfo", "SensorType=1, BlockID=3", "columns SensorType, BlockID"},
        {"linear sensor 91", "block", "the row twice",
         "insert into tmpSensorBlockInfo select * from tmpSensorBlockInfo where BlockID=2", {}, "tmpSensorBlockInfo",
         "SensorType=1, BlockID=2", "columns SensorType, BlockID"},
        {"linear sensor 91", "block", "the row missing", "delete from tmpSensorBlockInfo where BlockID=4", {},
         "tmpSensorBlockInfo", "SensorType=1, BlockID=4", "columns SensorType, BlockID"},
        {"linear sensor 91", "block", "one past the type's count",
         "update tmpSensorBlockInfo set BlockID=8 where BlockID=7", {}, "tmpSensorBlockInfo", "SensorType=1, BlockID=8",
         "column BlockID"},
        // The dry contact keeps one target a block and object, whatever the sensor type it answers with.
        {"dry contact sensor 80", "block", "another valid key",
         "update tmpSensorObjectInfo set SensorType=1, BlockID=0, ObjectID=0 where BlockID=1 and ObjectID=1", {},
         "tmpSensorObjectInfo", "BlockID=0, ObjectID=0", "columns BlockID, ObjectID"},

        {"12-channel sensor 116", "input", "another valid key",
         "update tmp12SensorOnOffInfo set OnOffID=1 where OnOffID=2 and Status=1", {}, "tmp12SensorOnOffInfo",
         "OnOffID=1, Status=1", "columns OnOffID, Status"},
        {"12-channel sensor 116", "input", "the row twice",
         "insert into tmp12SensorOnOffInfo select * from tmp12SensorOnOffInfo where OnOffID=2 and Status=1", {},
         "tmp12SensorOnOffInfo", "OnOffID=2, Status=1", "columns OnOffID, Status"},
        // Its switch type and mode would go out as 0.
        {"12-channel sensor 116", "input", "the row missing",
         "delete from tmp12SensorOnOffInfo where OnOffID=2 and Status=1", {}, "tmp12SensorOnOffInfo",
         "OnOffID=2, Status=1", "columns OnOffID, Status"},
        {"12-channel sensor 116", "input", "one past the type's count",
         "update tmp12SensorOnOffInfo set OnOffID=14 where OnOffID=13 and Status=2", {}, "tmp12SensorOnOffInfo",
         "OnOffID=14, Status=2", "column OnOffID"},

        // The remote sensor's keys 0 and 4 in the sections Key0 and Key1, in the order the module lists them.
        {"IR remote sensor 305", "INI section key", "another valid key", "Key1/KeyID", "0", "Key1", {}, "key KeyID"},
        {"IR remote sensor 305", "INI section key", "the row missing", "Key1/KeyID", QString(), "Key1", {},
         "key KeyID"},
        // A target line of receiver 1 (block 0) naming object 0 as the place of its key 1.
        {"IR remote sensor 305", "INI section key", "another valid key", "IRReceive1/1", "0,0,1,11,2,1,2,0,5",
         "IRReceive1", {}, "key 1"},
        {"logic controller 1106", "INI section key", "the row twice", "Logic2/TotalTables",
         "2,2,2,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,", "Logic2", {}, "key TotalTables"},
        {"logic controller 1106", "INI section key", "one past the type's count", "Logic2/TotalTables",
         "2,2,21,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,", "Logic2", {}, "key TotalTables"},
    };
    return cases;
}

class TRestoreRowPlacesTest : public TSpoiltBackupTest {
protected:
    // A copy of the good backup with the change made: on the table as it is, or, when its key refuses the change,
    // on the table rebuilt without its keys.
    QString Spoilt(const TPlaceCase& c)
    {
        if (Kind().File != TFile::Database)
            return IniCopyWith(c.Change.section(QLatin1Char('/'), 0, 0), c.Change.section(QLatin1Char('/'), 1),
                               c.Value);
        static const QRegularExpression changed(QStringLiteral("^(?:update|insert into|delete from) (\\w+)"));
        const QString table = changed.match(c.Change).captured(1);
        const QString path = Copy("spoilt.db");
        TBackupFile file(path);
        if (QSqlQuery change(file.Database()); change.exec(c.Change))
            return path;
        file.Run(QStringLiteral("create table LooseCopy as select * from %1").arg(table));
        file.Run(QStringLiteral("drop table %1").arg(table));
        file.Run(QStringLiteral("alter table LooseCopy rename to %1").arg(table));
        file.Run(c.Change);
        return path;
    }
};

TEST_P(TRestoreRowPlacesTest, ARowThatNamesNoPlaceOrTheSameAsAnotherIsRefusedBeforeAnyFrame)
{
    const QString deviceKey = Kind().File == TFile::Database ? DeviceKey(TBackupFile(good)) : QString();
    int cases = 0;
    for (const TPlaceCase& c : Cases()) {
        if (QLatin1String(c.Kind) != QLatin1String(Kind().Name))
            continue;
        ++cases;
        SCOPED_TRACE(std::string(c.Place) + ", " + c.Damage);
        const TOutcome outcome = RestoreIntoBlank(Spoilt(c));
        EXPECT_FALSE(outcome.Restored);
        EXPECT_EQ(outcome.Writes, 0);
        const QString where = QString::fromLatin1(Kind().File == TFile::Database ? "table %1" : "section %1")
                                  .arg(QLatin1String(c.Named));
        const QString row = QString(c.Row).replace(QLatin1String("{key}"), deviceKey);
        EXPECT_TRUE(outcome.Why.contains(where) && outcome.Why.contains(row) && outcome.Why.contains(c.Column))
            << outcome.Why.toStdString();
    }
    EXPECT_GT(cases, 0);
}

std::vector<std::size_t> KindsNamed(const std::set<QString>& names)
{
    std::vector<std::size_t> kinds;
    for (std::size_t k = 0; k < Kinds().size(); ++k)
        if (names.contains(QLatin1String(Kinds()[k].Name)))
            kinds.push_back(k);
    return kinds;
}

std::vector<std::size_t> KindsWithCases()
{
    std::set<QString> names;
    for (const TPlaceCase& c : Cases())
        names.insert(QLatin1String(c.Kind));
    return KindsNamed(names);
}

INSTANTIATE_TEST_SUITE_P(Kinds, TRestoreRowPlacesTest, testing::ValuesIn(KindsWithCases()), KindTestName);

// An empty cell where the restore sends a value, or an emptied device key, names its row as the other refusals do.
class TEmptyCellTest : public TSpoiltBackupTest {};

TEST_P(TEmptyCellTest, IsRefusedNamingItsRow)
{
    const struct {
        const char* Kind;
        const char* Change;
        const char* Table;
        const char* Row;
        const char* Column;
    } cases[] = {
        {"dimmer 7", "update tmpChns set QtyMaxLevel=null where ChnsIndex=3", "tmpChns", "ChnsIndex=3", "QtyMaxLevel"},
        {"dimmer 7", "update tmpZone set DIndex='' where ZoneIndex=2", "tmpZone", "ZoneIndex=2", "DIndex"},
        {"12-channel sensor 116", "update tmp12SensorOnOffInfo set SwitchType=null where OnOffID=2 and Status=1",
         "tmp12SensorOnOffInfo", "OnOffID=2, Status=1", "SwitchType"},
    };
    int tried = 0;
    for (const auto& c : cases) {
        if (QLatin1String(c.Kind) != QLatin1String(Kind().Name))
            continue;
        ++tried;
        SCOPED_TRACE(c.Change);
        const QString path = Copy("spoilt.db");
        TBackupFile(path).Run(QLatin1String(c.Change));
        const TOutcome outcome = RestoreIntoBlank(path);
        EXPECT_FALSE(outcome.Restored);
        EXPECT_EQ(outcome.Writes, 0);
        EXPECT_TRUE(outcome.Why.contains(QStringLiteral("table %1").arg(QLatin1String(c.Table)))
                    && outcome.Why.contains(QStringLiteral("row %1").arg(QLatin1String(c.Row)))
                    && outcome.Why.contains(QStringLiteral("column %1").arg(QLatin1String(c.Column))))
            << outcome.Why.toStdString();
    }
    EXPECT_GT(tried, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, TEmptyCellTest,
    testing::ValuesIn(KindsNamed({QStringLiteral("dimmer 7"), QStringLiteral("12-channel sensor 116")})), KindTestName);

// A sequence the backup left out (not in use) keeps its steps in the file: they name no place the restore writes,
// and the backup restores.
class TSequenceLeftOutTest : public TSpoiltBackupTest {};

TEST_P(TSequenceLeftOutTest, ItsStepsStayAndTheBackupRestores)
{
    const QString path = Copy("spoilt.db");
    TBackupFile(path).Run(QStringLiteral("delete from tmpSeries where SeriesIndex=2"));
    const TOutcome outcome = RestoreIntoBlank(path);
    EXPECT_TRUE(outcome.Restored) << outcome.Why.toStdString();
    EXPECT_GT(outcome.Writes, 0);
}

INSTANTIATE_TEST_SUITE_P(Kinds, TSequenceLeftOutTest, testing::ValuesIn(KindsNamed({QStringLiteral("dimmer 7")})),
                         KindTestName);

} // namespace

} // namespace test_RestoreRowPlaces
