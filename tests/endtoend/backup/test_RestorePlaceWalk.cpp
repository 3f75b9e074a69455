// Every place a restore writes is one the model has: one walk over every restore kind and every key column its
// declaration names (a database kind's Places, an INI kind's Places, the logic day type's Places), on the kind's
// full fixture (a real backup of a configured simulated device, fake clock). One past the model's count, zero where
// its places count from one and the row given twice are each refused before any frame, the refusal naming table,
// row and column (an INI file's section and key); the model's last place is never refused as outside its places. The walk finds the columns itself, so a new kind or column
// joins it; a key column declared without a place range fails it, and so does one whose count this file does not
// give or a count of this file that no declaration takes. The counts are the models' own, as each kind's backup
// and read steps count them, never the declarations'; the logic controllers' are walked on every model. An INI
// backup with its section and key names in other letter case sends the same frames, and is refused alike.

#include "tests/endtoend/backup/SpoiltBackupTestSupport.h"
#include "tests/endtoend/backup/DeviceModelCounts.h"
#include "tests/endtoend/backup/LogicWalkTestSupport.h"
#include "tests/support/FileTestSupport.h"
#include "backup/zanIniBackup.h"
#include "devices/logic/backup/zanLogicDayTypeBackup.h"
#include "devices/logic/backup/zanLogicDayTypeRestore.h"
#include "devices/logic/backup/zanLogicRestoreChecks.h"
#include "devices/logic/protocol/unitReadWriteFunOfLogic.h"
#include "devices/logic/protocol/zanLogicRecords.h"
#include "devices/logic/protocol/zanLogicWorkData.h"

#include <QFile>
#include <QRegularExpression>
#include <algorithm>
#include <functional>
#include <map>
#include <set>

namespace test_RestorePlaceWalk {

namespace {

using namespace spoilt_backup;
using namespace device_model_counts;
using namespace logic_walk;

// The places a model has for one key column: First to Last on the fixture's rows that `Rows` picks (its first
// one), or on its first row with `Set` made (a kind of row the fixture holds none of: an HVAC object of kind 4).
// `Counted`: places the file numbers from 1 to a count of its own (a module's zones, 1 to its zone rows; a channel's
// place in its zone; a sequence's steps, 1 to its step count) or that must agree with another row (a target's
// sensor type, its block's): the last place takes the rows before it, which one changed cell cannot give.
struct TModelPlaces {
    const char* Kind;
    const char* Table;
    const char* Column;
    int First;
    int Last;
    const char* Rows = "";
    const char* Set = "";
    bool Counted = false;
};

// The modules (ModuleModels): zones, channels, scenes 0 to the highest, sequences and steps as the model has them;
// wiring positions 1 to 512; the hotel module's fire targets 0 to 3. Panels: the keys
// a page's backup reads (the capacity, twice that a remote address of a wireless receiver, the voice panel's 18
// stations) on remote addresses 0 to 3; one function a key, eight on a key of a combination mode (mode 4: key 2 of
// the fixture, whose targets go there); HVAC objects of kinds 1 to 6, items 1 to 55, 4, 4, 2, 55, 55. Sensors: the
// sensor type a byte, action types 0 and 1, blocks 0 and 1 of a switch sensor and 0 to 7 of a linear one, objects
// 0 to 98 (0 to 7 on 81 and 91); a 12-channel sensor's states 0 to 1 of its channels' inputs (13 on the 116, 12 on
// the 115) with objects 0 to 98, the 116's analog inputs 4 to 13 in state 2, and the off state of its input 13
// beyond its channels with objects 0 to 9.
void AddModulePlaces(std::vector<TModelPlaces>& places, const TModuleModel& m)
{
    const auto add = [&](const char* table, const char* column, int first, int last) {
        // Zones are 1 to the file's zone rows, a channel's ChnsNO its place in its zone, steps 1 to the count.
        const bool counted = QLatin1String(column) == QLatin1String("ZoneIndex")
                             || QLatin1String(column) == QLatin1String("ChnsNO")
                             || QLatin1String(column) == QLatin1String("StepIndex");
        places.push_back({m.Kind, table, column, first, last, "", "", counted});
    };
    add("tmpZone", "ZoneIndex", 1, m.Zones);
    add("tmpChns", "ChnsIndex", 1, m.Channels);
    add("tmpChns", "ZoneIndex", 0, m.Zones);
    add("tmpChns", "ChnsNO", 1, m.Channels);
    add("tmpChnsDistributeTable", "DimmerIndex", 1, 512);
    add("tmpKeyFun", "KeyIndex", 0, 3);
    for (const char* table : {"tmpQue", "tmpQueBright"}) {
        add(table, "ZoneIndex", 1, m.Zones);
        add(table, "QueIndex", 0, m.HighestScene);
    }
    add("tmpQueBright", "ChnsIndex", 1, m.Channels);
    for (const char* table : {"tmpSeries", "tmpStep"}) {
        add(table, "ZoneIndex", 1, m.Zones);
        add(table, "SeriesIndex", 1, m.Sequences);
    }
    add("tmpStep", "StepIndex", 1, m.Steps);
}

// A panel's keys a page, on the pages of a wireless receiver; its functions (key 1 of the fixture has one, key 2 a
// combination mode) and HVAC objects.
void AddPanelPlaces(std::vector<TModelPlaces>& places, const char* kind, int keys, bool paged)
{
    for (const char* table : {"tmpKey", "tmpKeyFun"}) {
        places.push_back({kind, table, "KeyIndex", 1, keys});
        if (paged)
            places.push_back({kind, table, "RemodeAddrIndex", 0, 3});
    }
    places.push_back({kind, "tmpKeyFun", "KeyFunIndex", 1, 1, "KeyIndex=1"});
    places.push_back({kind, "tmpKeyFun", "KeyFunIndex", 1, 8, "", "KeyIndex=2"});
    places.push_back({kind, "tmpAirObjInfo", "Type", 1, 6});
    places.push_back({kind, "tmpAirObjInfo", "OrderID", 1, 55, "Type=1"});
    places.push_back({kind, "tmpAirObjInfo", "OrderID", 1, 55, "Type=5"});
    places.push_back({kind, "tmpAirObjInfo", "OrderID", 1, 55, "", "Type=6"});
    for (const auto& [type, items] : {std::pair{"Type=2", 4}, std::pair{"Type=3", 4}, std::pair{"Type=4", 2}})
        places.push_back({kind, "tmpAirObjInfo", "OrderID", 1, items, "", type});
}

// A day type's places on the model: weekdays 0 to 6, its logic numbers, blocks, a block's inputs 0 to 3 (in the
// six-byte input table on the 1101 to 1103), groups and their members 1 to 20.
void AddDayTypePlaces(std::vector<TModelPlaces>& places, const TLogicModelCounts& m)
{
    const char* kind = DayTypeKind(m.Type);
    const char* inputs = m.Type <= 1103 ? "LogicNoChildTable" : "LogicNoChildTable1104";
    const std::vector<TModelPlaces> model = {
        {kind, "LogicMainHolidayWeek", "WeekNo", 0, 6},
        {kind, "LogicNoMainTable", "LogicNO", 1, m.LogicNumbers},
        {kind, "LogicNoMainTable", "LogicTableNo", 1, m.Blocks, "LogicTableNo is not null"},
        {kind, inputs, "LogicNO", 1, m.LogicNumbers},
        {kind, inputs, "LogicMapIndex", 1, m.Blocks},
        {kind, inputs, "PartNO", 0, 3},
        {kind, "LogicGroupInfo", "GroupNo", 1, m.Groups},
        {kind, "LogicGroupInfo", "ObjectNo", 1, 20},
    };
    places.insert(places.end(), model.begin(), model.end());
}

const std::vector<TModelPlaces>& ModelPlaces()
{
    static const std::vector<TModelPlaces> places = [] {
        std::vector<TModelPlaces> all;
        for (const TModuleModel& module : ModuleModels())
            AddModulePlaces(all, module);
        for (const char* kind : {"wall panel 172", "HVAC panel 149", "HVAC panel 79"})
            AddPanelPlaces(all, kind, 8, false);
        AddPanelPlaces(all, "voice panel 274", 18, false);
        AddPanelPlaces(all, "wireless receiver 2201", 16, true);
        const std::vector<TModelPlaces> sensors = {
            {"motion sensor 125", "tmpSensorTypeInfo", "SensorType", 0, 255},
            {"motion sensor 125", "tmpSensorTypeInfo", "ActionType", 0, 1},
            {"motion sensor 125", "tmpSensorObjectInfo", "SensorType", 0, 255, "", "", true},
            {"motion sensor 125", "tmpSensorObjectInfo", "BlockID", 0, 1},
            {"motion sensor 125", "tmpSensorObjectInfo", "ObjectID", 0, 98},

            {"dry contact sensor 80", "tmpSensorTypeInfo", "SensorType", 0, 255},
            {"dry contact sensor 80", "tmpSensorTypeInfo", "ActionType", 0, 1},
            {"dry contact sensor 80", "tmpSensorBlockInfo", "SensorType", 0, 255},
            {"dry contact sensor 80", "tmpSensorBlockInfo", "BlockID", 0, 1},
            {"dry contact sensor 80", "tmpSensorObjectInfo", "BlockID", 0, 1},
            {"dry contact sensor 80", "tmpSensorObjectInfo", "ObjectID", 0, 98},

            {"linear sensor 91", "tmpSensorTypeInfo", "SensorType", 0, 255},
            {"linear sensor 91", "tmpSensorTypeInfo", "ActionType", 0, 1},
            {"linear sensor 91", "tmpSensorBlockInfo", "SensorType", 0, 255, "", "", true},
            {"linear sensor 91", "tmpSensorBlockInfo", "BlockID", 0, 7},
            {"linear sensor 91", "tmpSensorObjectInfo", "SensorType", 0, 255, "", "", true},
            {"linear sensor 91", "tmpSensorObjectInfo", "BlockID", 0, 7},
            {"linear sensor 91", "tmpSensorObjectInfo", "ObjectID", 0, 7},

            {"12-channel sensor 116", "tmp12SensorOnOffInfo", "OnOffID", 0, 12, "Status<2"},
            {"12-channel sensor 116", "tmp12SensorOnOffInfo", "OnOffID", 4, 13, "Status=2"},
            {"12-channel sensor 116", "tmp12SensorOnOffInfo", "Status", 0, 2},
            {"12-channel sensor 116", "tmp12SensorObjectInfo", "OnOffID", 0, 13},
            {"12-channel sensor 116", "tmp12SensorObjectInfo", "Status", 0, 1, "OnOffID<13"},
            {"12-channel sensor 116", "tmp12SensorObjectInfo", "Status", 0, 0, "OnOffID=13"},
            {"12-channel sensor 116", "tmp12SensorObjectInfo", "ObjectID", 0, 98, "OnOffID<13"},
            {"12-channel sensor 116", "tmp12SensorObjectInfo", "ObjectID", 0, 9, "OnOffID=13"},

            {"12-channel sensor 115", "tmp12SensorOnOffInfo", "OnOffID", 0, 11},
            {"12-channel sensor 115", "tmp12SensorOnOffInfo", "Status", 0, 1},
            {"12-channel sensor 115", "tmp12SensorObjectInfo", "OnOffID", 0, 11},
            {"12-channel sensor 115", "tmp12SensorObjectInfo", "Status", 0, 1},
            {"12-channel sensor 115", "tmp12SensorObjectInfo", "ObjectID", 0, 98},
        };
        all.insert(all.end(), sensors.begin(), sensors.end());
        for (const TLogicModelCounts& logic : LogicModels())
            AddDayTypePlaces(all, logic);
        return all;
    }();
    return places;
}

// The numbers of an INI kind's file that name places, and the places the model has for them (its value, or with a
// piece from 0 that value of its list): an IR module's keys below its one-byte key count, its receiver keys' (0 to
// 7, on the 303 to 309) and logic functions' (0 to 31, on the 305 and 309) targets by object (0 to 9); a
// converter's command rows (99 on the 1013); an EIB converter's entries (60 on the 1000, 254 on the others) and a
// GPRS module's 99 control groups, each line the one its key names; a logic controller's logic numbers as its
// model's INI backup may hold them, its blocks, each block's number and logic number (its high byte first) and
// each member line's group and member as its section and key name them (LogicModels). `Twice`: whether a second
// key can name the same place.
struct TModelIniPlaces {
    const char* Kind;
    const char* Section;
    const char* Key;
    int Piece;
    int First;
    int Last;
    bool Twice;
};

void AddLogicIniPlaces(std::vector<TModelIniPlaces>& places, const TLogicModelCounts& m)
{
    const char* kind = LogicIniKind(m.Type);
    const std::vector<TModelIniPlaces> model = {
        {kind, "LogicModule", "FrmNo", -1, 1, m.IniNumbers, false},
        {kind, "LogicModule", "ToNo", -1, 1, m.IniNumbers, false},
        {kind, "Logic%1", "TotalTables", 1, 1, m.Blocks, true},
        {kind, "Logic%1Table%2", "Content", 0, 0, 0, false},
        {kind, "Logic%1Table%2", "Content", 1, 1, m.IniNumbers, true},
        {kind, "Logic%1Table%2", "Content", 2, 1, m.Blocks, true},
        {kind, "ControllGroup%1", "CMDNo%1", 0, 1, m.Groups, true},
        {kind, "ControllGroup%1", "CMDNo%1", 1, 1, 20, true},
    };
    places.insert(places.end(), model.begin(), model.end());
}

const std::vector<TModelIniPlaces>& ModelIniPlaces()
{
    static const std::vector<TModelIniPlaces> places = [] {
        std::vector<TModelIniPlaces> all = {
            {"IR sender 302", "Key%1", "KeyID", -1, 0, 254, true},
            {"IR sender plus 306", "Key%1", "KeyID", -1, 0, 254, true},
            {"IR sender plus 306", "IRReceive%1", "%1", 0, 0, 7, true},
            {"IR sender plus 306", "IRReceive%1", "%1", 1, 0, 9, true},
            {"IR remote sensor 305", "Key%1", "KeyID", -1, 0, 254, true},
            {"IR remote sensor 305", "IRReceive%1", "%1", 0, 0, 7, true},
            {"IR remote sensor 305", "IRReceive%1", "%1", 1, 0, 9, true},
            {"IR remote sensor 305", "LogicFunction%1", "%1", 0, 0, 31, true},
            {"IR remote sensor 305", "LogicFunction%1", "%1", 1, 0, 9, true},
            {"C-BUS converter 1013", "RS232Backup", "FrmNo", -1, 1, 99, false},
            {"C-BUS converter 1013", "RS232Backup", "ToNo", -1, 1, 99, false},
            {"EIB converter 1000", "EIB", "GroupNo%1", 0, 0, 59, true},
            {"EIB converter 1001", "EIB", "GroupNo%1", 0, 0, 253, true},
            {"GPRS module", "GPRS", "GroupNo%1", 0, 0, 98, true},
        };
        for (const TLogicModelCounts& logic : LogicModels())
            AddLogicIniPlaces(all, logic);
        return all;
    }();
    return places;
}

// ---- The walk over a database backup ------------------------------------------------------------------------------

// A kind's backup database as the walk spoils and restores it.
struct TWalkedDatabase {
    QString Kind;
    std::vector<TBackupRowPlaces> Places;
    std::vector<TBackupTableRanges> Fields;   // every table the restore reads, with the device row's
    QString Good;
    // The rows of the device: "DIndex=?" with its key, or "1" for a backup of one device without DIndex.
    QString DeviceRows;
    QVariantList DeviceKey;
    std::function<QString(const char* name)> Copy;
    std::function<TOutcome(const QString& path)> Restore;
};

// A spoilt copy of the good file: `change` run on the table (ChangeTableLoosely).
QString ChangedCopy(const TWalkedDatabase& walked, const QString& table, const QString& change,
                    const QVariantList& values)
{
    const QString path = walked.Copy("spoilt.db");
    ChangeTableLoosely(path, table, change, values);
    return path;
}

// The fixture row of the table that `rows` picks first, by its place key's values; empty when there is none.
std::vector<std::pair<QString, QVariant>> FixtureRow(const TWalkedDatabase& walked, const TBackupRowPlaces& places,
                                                     const QString& rows)
{
    QStringList key;
    for (const char* column : places.Key)
        key << QLatin1String(column);
    const auto found = TBackupFile(walked.Good)
                           .Rows(QStringLiteral("select %1 from %2 where %3 and (%4) order by rowid limit 1")
                                     .arg(key.join(QLatin1Char(',')), QLatin1String(places.Table), walked.DeviceRows,
                                          rows.isEmpty() ? QStringLiteral("1") : rows),
                                 walked.DeviceKey);
    std::vector<std::pair<QString, QVariant>> row;
    for (int i = 0; !found.empty() && i < key.size(); ++i)
        row.emplace_back(key[i], found.front().value(i));
    return row;
}

// The condition naming the row of the table by its key (the first such row: the good file holds each place once).
QString RowCondition(const TWalkedDatabase& walked, const QString& table,
                     const std::vector<std::pair<QString, QVariant>>& row, QVariantList& values)
{
    QString where = walked.DeviceRows;
    values = walked.DeviceKey;
    for (const auto& [column, value] : row) {
        if (value.isNull()) {
            where += QStringLiteral(" and %1 is null").arg(column);
            continue;
        }
        where += QStringLiteral(" and %1=?").arg(column);
        values << value;
    }
    return QStringLiteral("rowid=(select min(rowid) from %1 where %2)").arg(table, where);
}

// A refusal before any frame naming the table, a row by a key and one of the columns (or the columns of a place).
void ExpectRefused(const TOutcome& outcome, const QString& table, const QStringList& columns)
{
    static const QRegularExpression namedRow(QStringLiteral("row \\S+="));
    EXPECT_FALSE(outcome.Restored);
    EXPECT_EQ(outcome.Writes, 0);
    EXPECT_TRUE(outcome.Why.contains(QStringLiteral("table %1,").arg(table)) && outcome.Why.contains(namedRow)
                && std::any_of(columns.begin(), columns.end(),
                               [&outcome](const QString& column) { return outcome.Why.contains(column); }))
        << outcome.Why.toStdString();
}

// Whether the refusal is of the table's column holding a value outside what the device takes (other/00403).
bool RefusedAsOutside(const QString& why, const QString& table, const QString& column)
{
    const QString outside = GetLanguageText(QStringLiteral("other"), QStringLiteral("00403"))
                                .section(QLatin1Char('&'), 1, 1)
                                .section(QLatin1Char('*'), 0, 0);
    return why.contains(QStringLiteral("table %1,").arg(table)) && why.contains(QStringLiteral("column %1 ").arg(column))
           && why.contains(outside);
}

// The walk: every table the restore reads but the device row declares its places, every key column a place range
// for every row and a count here; each count's first row of the fixture one past it, at zero where it counts from
// one, and each table's first row twice.
void WalkDatabase(const TWalkedDatabase& walked, const std::set<QString>& headRows)
{
    std::set<QString> declared;
    for (const TBackupRowPlaces& places : walked.Places)
        declared.insert(QLatin1String(places.Table));
    for (const TBackupTableRanges& table : walked.Fields)
        EXPECT_TRUE(headRows.contains(QLatin1String(table.Table)) || declared.contains(QLatin1String(table.Table)))
            << table.Table << " declares no places";
    // Every place of the model is one the kind declares.
    for (const TModelPlaces& model : ModelPlaces()) {
        if (walked.Kind != QLatin1String(model.Kind))
            continue;
        const bool key = std::any_of(walked.Places.begin(), walked.Places.end(), [&](const TBackupRowPlaces& places) {
            return QLatin1String(places.Table) == QLatin1String(model.Table)
                   && std::any_of(places.Key.begin(), places.Key.end(), [&](const char* column) {
                          return QLatin1String(column) == QLatin1String(model.Column);
                      });
        });
        EXPECT_TRUE(key) << model.Table << "." << model.Column << " is declared no place";
    }
    // A place given twice may be named by any place of its table that it repeats (a channel's number comes before
    // its number in its zone).
    std::map<QString, QStringList> placesOfTable;
    for (const TBackupRowPlaces& places : walked.Places) {
        QStringList key;
        for (const char* column : places.Key) {
            key << QLatin1String(column);
            EXPECT_TRUE(std::any_of(places.Ranges.begin(), places.Ranges.end(), [column](const TBackupColumnRange& r) {
                return QLatin1String(r.Column) == QLatin1String(column) && r.SentRows.isEmpty();
            })) << places.Table << "." << column << " has no place range for every row";
        }
        placesOfTable[QLatin1String(places.Table)] << QStringLiteral("columns %1 ").arg(key.join(QStringLiteral(", ")));
    }
    int tried = 0;
    for (const TBackupRowPlaces& places : walked.Places) {
        const QString table = QLatin1String(places.Table);
        if (FixtureRow(walked, places, {}).empty())
            continue;   // the kind's type holds no row of it (TBackupKind::EmptyTables)
        for (const char* column : places.Key) {
            SCOPED_TRACE((table + QLatin1Char('.') + QLatin1String(column)).toStdString());
            int counts = 0;
            for (const TModelPlaces& model : ModelPlaces()) {
                if (walked.Kind != QLatin1String(model.Kind) || table != QLatin1String(model.Table)
                    || QLatin1String(column) != QLatin1String(model.Column))
                    continue;
                ++counts;
                const auto row = FixtureRow(walked, places, QLatin1String(model.Rows));
                ASSERT_FALSE(row.empty()) << "the fixture holds no row where " << model.Rows;
                std::vector<int> spoilt{model.Last + 1};
                if (model.First == 1)
                    spoilt.push_back(0);
                for (const int value : spoilt) {
                    SCOPED_TRACE(std::string(model.Rows) + " " + model.Set + ": " + std::to_string(value));
                    QVariantList values;
                    const QString where = RowCondition(walked, table, row, values);
                    const QString set = *model.Set ? QStringLiteral("%1, ").arg(QLatin1String(model.Set)) : QString();
                    values.prepend(value);
                    ++tried;
                    const QString change =
                        QStringLiteral("update %1 set %2%3=? where %4").arg(table, set, QLatin1String(column), where);
                    ExpectRefused(walked.Restore(ChangedCopy(walked, table, change, values)), table,
                                  {QStringLiteral("column %1 ").arg(QLatin1String(column))});
                }
                // The model's last place is one the file may name: whatever else the changed file then lacks (a
                // row another row's place needs, a place named twice), the column is not refused as outside the
                // model's places.
                if (model.Counted)
                    continue;
                SCOPED_TRACE(std::string(model.Rows) + " " + model.Set + ": the last, " + std::to_string(model.Last));
                QVariantList values;
                const QString where = RowCondition(walked, table, row, values);
                const QString set = *model.Set ? QStringLiteral("%1, ").arg(QLatin1String(model.Set)) : QString();
                values.prepend(model.Last);
                const QString change =
                    QStringLiteral("update %1 set %2%3=? where %4").arg(table, set, QLatin1String(column), where);
                const TOutcome last = walked.Restore(ChangedCopy(walked, table, change, values));
                EXPECT_FALSE(RefusedAsOutside(last.Why, table, QLatin1String(column))) << last.Why.toStdString();
            }
            EXPECT_GT(counts, 0) << "no count of the model's places for the column";
        }
        SCOPED_TRACE((table + QStringLiteral(" twice")).toStdString());
        QVariantList values;
        const QString where = RowCondition(walked, table, FixtureRow(walked, places, {}), values);
        ++tried;
        const QString change = QStringLiteral("insert into %1 select * from %1 where %2").arg(table, where);
        ExpectRefused(walked.Restore(ChangedCopy(walked, table, change, values)), table, placesOfTable[table]);
    }
    EXPECT_GT(tried, 0);
}

// ---- The walk over an INI backup -----------------------------------------------------------------------------------

// The sections and keys of the file that fit a place's names, in the file's order.
std::vector<std::pair<QString, QString>> IniInstances(const TProfileIni& ini, const TIniBackupPlace& place)
{
    static const QRegularExpression number(QStringLiteral("%[12]"));
    const auto pattern = [](const QString& name) {
        QStringList literal;
        for (const QString& part : name.split(number))
            literal << QRegularExpression::escape(part);
        return QRegularExpression(QRegularExpression::anchoredPattern(literal.join(QStringLiteral("\\d+"))),
                                  QRegularExpression::CaseInsensitiveOption);
    };
    const QRegularExpression section = pattern(place.Section);
    const QRegularExpression key = pattern(place.Key);
    std::vector<std::pair<QString, QString>> found;
    for (const QString& s : ini.ReadSections())
        if (section.match(s).hasMatch())
            for (const QString& k : ini.ReadSection(s))
                if (key.match(k).hasMatch())
                    found.emplace_back(s, k);
    return found;
}

// The file with every section and key name in the other letter case ("Logic2Table1" as "lOGIC2tABLE1"), its values as
// they were.
QString InOtherLetterCase(const QString& from, const QString& to)
{
    const auto turned = [](QString name) {
        for (QChar& c : name)
            c = c.isUpper() ? c.toLower() : c.toUpper();
        return name;
    };
    QStringList lines = QString::fromUtf8(FileBytes(from)).split(QLatin1Char('\n'));
    for (QString& line : lines)
        if (line.startsWith(QLatin1Char('[')))
            line = turned(line);
        else if (const qsizetype eq = line.indexOf(QLatin1Char('=')); eq > 0)
            line = turned(line.left(eq)) + line.mid(eq);
    QFile file(to);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(lines.join(QLatin1Char('\n')).toUtf8());
    return to;
}

class TPlaceWalkTest : public TSpoiltBackupTest {
protected:
    TWalkedDatabase Walked()
    {
        TRestoreChecks checks = DeclaredChecks();
        std::vector<TBackupTableRanges> fields = checks.TextColumns;
        fields.insert(fields.end(), checks.Ranges.begin(), checks.Ranges.end());
        return {QLatin1String(Kind().Name), checks.Places, fields, good, QStringLiteral("DIndex=?"),
                {DeviceKey(TBackupFile(good))}, [this](const char* name) { return Copy(name); },
                [this](const QString& path) { return RestoreIntoBlank(path); }};
    }

    void WalkIni()
    {
        const TIniBackupHandler* handler = IniBackupHandlerOf(DeviceOf(Blank).DeviceArea);
        ASSERT_TRUE(handler);
        if (!handler->Places)
            return;   // a kind naming its places by its section and key names alone
        const TProfileIni sound(good);
        std::set<const TModelIniPlaces*> walked;
        for (const TIniBackupPlace& place : handler->Places(Kind().Type)) {
            SCOPED_TRACE((place.Section + QLatin1Char('/') + place.Key + QLatin1Char('#')
                          + QString::number(place.Piece)).toStdString());
            const TModelIniPlaces* model = ModelPlacesOf(place);
            ASSERT_TRUE(model) << "no count of the model's places for it";
            walked.insert(model);
            const auto instances = IniInstances(sound, place);
            if (instances.empty())
                continue;   // the fixture's module holds none (an IR sender plus without receiver targets)
            const auto& [section, key] = instances.front();
            const QString text = sound.ReadString(section, key);
            std::vector<QString> spoilt{QString::number(model->Last + 1)};
            if (model->First == 1)
                spoilt.push_back(QStringLiteral("0"));
            for (const QString& value : spoilt)
                ExpectIniRefused(IniCopyWith(section, key, WithIniPiece(text, place.Piece, value)), section, key);
            // The model's last place is one the file may choose: whatever else the spoilt file lacks, the key is
            // not refused for it.
            if (!place.Own)
                ExpectIniNotRefusedFor(IniCopyWith(section, key, WithIniPiece(text, place.Piece,
                                                                              QString::number(model->Last))),
                                       section, key);
            if (!model->Twice)
                continue;
            // A list's second place naming its first; else the second key's line as the first's.
            if (place.CountPiece >= 0) {
                const QString first = text.split(QLatin1Char(',')).value(place.Piece);
                ExpectIniRefused(IniCopyWith(section, key, WithIniPiece(text, place.Piece + 1, first)), section, key);
                continue;
            }
            ASSERT_GE(instances.size(), 2u) << "the fixture names one place only";
            const auto& [otherSection, otherKey] = instances[1];
            ExpectIniRefused(IniCopyWith(otherSection, otherKey, text), otherSection, otherKey);
        }
        // Every place of the model is one the kind declares.
        for (const TModelIniPlaces& model : ModelIniPlaces())
            EXPECT_TRUE(QLatin1String(model.Kind) != QLatin1String(Kind().Name) || walked.contains(&model))
                << model.Section << "/" << model.Key << "#" << model.Piece << " is declared no place";
    }

    // The file with its section and key names in other letter case is read as the file itself: the same frames go
    // out. One past the model's places in it is refused as in the file itself, by the kind's reading and by the
    // file's place check, which match names in any letter case as the reading does.
    void WalkIniInOtherLetterCase()
    {
        const QString turned = InOtherLetterCase(good, Path("turned.ini"));
        ASSERT_NE(FileBytes(turned), FileBytes(good));
        const TOutcome sound = RestoreIntoBlank(good);
        const TOutcome outcome = RestoreIntoBlank(turned);
        ASSERT_TRUE(outcome.Restored) << outcome.Why.toStdString();
        EXPECT_TRUE(outcome.Frames == sound.Frames) << outcome.Frames.size() << " frames, " << sound.Frames.size()
                                                    << " from the file itself";
        const TIniBackupHandler* handler = IniBackupHandlerOf(DeviceOf(Blank).DeviceArea);
        ASSERT_TRUE(handler);
        if (!handler->Places)
            return;
        const std::vector<TIniBackupPlace> places = handler->Places(Kind().Type);
        for (const TIniBackupPlace& place : places) {
            SCOPED_TRACE((place.Section + QLatin1Char('/') + place.Key + QLatin1Char('#')
                          + QString::number(place.Piece)).toStdString());
            const TModelIniPlaces* model = ModelPlacesOf(place);
            ASSERT_TRUE(model) << "no count of the model's places for it";
            const TProfileIni file(turned);
            const auto instances = IniInstances(file, place);
            if (instances.empty())
                continue;
            const auto& [section, key] = instances.front();
            const QString spoilt =
                CopyWithKeyChanged(turned, Path("turned-spoilt.ini"), section, key,
                                   WithIniPiece(file.ReadString(section, key), place.Piece,
                                                QString::number(model->Last + 1)));
            ExpectIniRefused(spoilt, section, key);
            const QString checked = IniPlacesRefusal(TProfileIni(spoilt), places);
            EXPECT_TRUE(NamesKey(checked, section, key)) << checked.toStdString();
        }
    }

    // The counts of the model's places for the declared place, or nothing.
    const TModelIniPlaces* ModelPlacesOf(const TIniBackupPlace& place) const
    {
        const auto model = std::find_if(ModelIniPlaces().begin(), ModelIniPlaces().end(), [&](const auto& m) {
            return QLatin1String(m.Kind) == QLatin1String(Kind().Name) && place.Section == QLatin1String(m.Section)
                   && place.Key == QLatin1String(m.Key) && place.Piece == m.Piece;
        });
        return model == ModelIniPlaces().end() ? nullptr : &*model;
    }

    static bool NamesKey(const QString& why, const QString& section, const QString& key)
    {
        return why.contains(QStringLiteral("section %1").arg(section), Qt::CaseInsensitive)
               && why.contains(QStringLiteral("key %1").arg(key), Qt::CaseInsensitive);
    }

    // Refused before any frame naming section and key, by the kind's own reading of the file as well as by the
    // whole restore: the reading and the file's place check hold the number to the same places.
    void ExpectIniRefused(const QString& path, const QString& section, const QString& key)
    {
        const TOutcome outcome = RestoreIntoBlank(path);
        EXPECT_FALSE(outcome.Restored);
        EXPECT_EQ(outcome.Writes, 0);
        EXPECT_TRUE(NamesKey(outcome.Why, section, key)) << outcome.Why.toStdString();
        QString reading;
        EXPECT_FALSE(IniBackupHandlerOf(DeviceOf(Blank).DeviceArea)->Plan(TProfileIni(path), DeviceOf(Blank), reading));
        EXPECT_TRUE(NamesKey(reading, section, key)) << reading.toStdString();
    }

    void ExpectIniNotRefusedFor(const QString& path, const QString& section, const QString& key)
    {
        const TOutcome outcome = RestoreIntoBlank(path);
        EXPECT_FALSE(NamesKey(outcome.Why, section, key)) << outcome.Why.toStdString();
    }
};

TEST_P(TPlaceWalkTest, EveryKeyColumnNamesOnlyPlacesTheModelHasEachOnce)
{
    if (Kind().File == TFile::Database)
        WalkDatabase(Walked(), {QStringLiteral("tmpDevice")});
    else
        WalkIni();
}

// Every kind but the memory backup, whose places (its ranges and blocks) are those the device itself reports,
// checked against its answer.
std::vector<std::size_t> KindsWithPlaces()
{
    std::vector<std::size_t> kinds;
    for (std::size_t k = 0; k < Kinds().size(); ++k)
        if (Kinds()[k].File != TFile::Memory)
            kinds.push_back(k);
    return kinds;
}

INSTANTIATE_TEST_SUITE_P(Kinds, TPlaceWalkTest, testing::ValuesIn(KindsWithPlaces()), KindTestName);

// ---- Every INI kind in other letter case --------------------------------------------------------------------------

class TIniLetterCaseTest : public TPlaceWalkTest {};

TEST_P(TIniLetterCaseTest, AFileInOtherLetterCaseIsReadAndCheckedAlike)
{
    WalkIniInOtherLetterCase();
}

INSTANTIATE_TEST_SUITE_P(Kinds, TIniLetterCaseTest, testing::ValuesIn(KindsOfFile(TFile::Ini)), KindTestName);

// ---- Every logic controller model ---------------------------------------------------------------------------------

// The INI backup of logic numbers 2 and 3 on each model (the kind list holds the 1106 alone).
class TLogicModelPlaceWalkTest : public TPlaceWalkTest {
protected:
    const TBackupKind& Kind() const override { return LogicIniKindOfModel(GetParam()); }
};

TEST_P(TLogicModelPlaceWalkTest, EveryLogicNumberBlockAndMemberIsOneTheModelHas)
{
    WalkIni();
}

TEST_P(TLogicModelPlaceWalkTest, AFileInOtherLetterCaseIsReadAndCheckedAlike)
{
    WalkIniInOtherLetterCase();
}

INSTANTIATE_TEST_SUITE_P(Models, TLogicModelPlaceWalkTest, testing::Range(std::size_t(0), LogicModels().size()),
                         LogicModelTestName);

class TDayTypePlaceWalkTest : public TDayTypeBackupTest {};

TEST_P(TDayTypePlaceWalkTest, EveryKeyColumnNamesOnlyPlacesTheModelHasEachOnce)
{
    const TRestoreChecks checks = LogicDayTypeRestoreChecks(Model().Type);
    WalkDatabase({QLatin1String(DayTypeKind(Model().Type)), checks.Places, checks.Ranges, good, QStringLiteral("1"),
                  {}, [this](const char* name) { return Copy(name); },
                  [this](const QString& path) { return Restore(path); }},
                 {QStringLiteral("LogicBackUpHolidayMain")});
}

// A weekday runs one of the logic numbers the model keeps: the highest goes out and comes back, the next is refused
// before any frame, naming table, weekday and column.
TEST_P(TDayTypePlaceWalkTest, AWeekdayNamesOnlyALogicNumberTheModelKeeps)
{
    for (const int logicNo : {Model().LogicNumbers, Model().LogicNumbers + 1}) {
        SCOPED_TRACE(logicNo);
        const QString path = Copy("weekday.db");
        TBackupFile(path).Run(QStringLiteral("update LogicMainHolidayWeek set LogicTableNo=? where WeekNo=4"),
                              {logicNo});
        const TOutcome outcome = Restore(path);
        if (logicNo > Model().LogicNumbers) {
            ExpectRefused(outcome, QStringLiteral("LogicMainHolidayWeek"), {QStringLiteral("column LogicTableNo ")});
            EXPECT_TRUE(outcome.Why.contains(QStringLiteral("WeekNo=4"))) << outcome.Why.toStdString();
            continue;
        }
        ASSERT_TRUE(outcome.Restored) << outcome.Why.toStdString();
        HolidayModes[2] = {};
        CurSubNetID = 1;
        CurDeviceID = BlankDayTypeLogic;
        ASSERT_TRUE(zanReadLogicHolidayMode(1, BlankDayTypeLogic, 2, 0, 0, 4));
        EXPECT_EQ(HolidayModes[2].Weeks[4].LogicTableNo, logicNo);
    }
}

INSTANTIATE_TEST_SUITE_P(Models, TDayTypePlaceWalkTest, testing::Range(std::size_t(0), LogicModels().size()),
                         LogicModelTestName);

} // namespace

} // namespace test_RestorePlaceWalk
