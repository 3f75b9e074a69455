// Every value a restore sends is checked against the field it is written to before the first frame, for every
// kind of backup (fake clock, the simulator in this process): a real backup of a configured simulated device is
// spoilt one cell or key at a time and restored into a blank device of its type. A database kind's fields are
// those the devices have (BackupFieldRanges.h, written down from their documentation, never the handlers'
// declarations), and pinned against its writes: a column the restore sends must have its field there, a value one
// past its field is refused before any frame naming the column, and a value at the limit goes out whole (its
// frames differ from those of the value next to it). An INI kind's keys are each spoilt with a value no field
// takes, and its fields' limits are listed by hand.

#include "tests/endtoend/backup/BackupFieldRanges.h"
#include "tests/endtoend/backup/SpoiltBackupTestSupport.h"
#include "backup/zanBackupHandlers.h"
#include "backup/zanDownload.h"
#include "backup/zanRestoreChecks.h"
#include "backup/zanRestoreFields.h"
#include "foundation/catalogue/zanDeviceCaps.h"
#include "foundation/text/zanLanguage.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QUuid>
#include <algorithm>
#include <map>
#include <set>

namespace test_RestoreFieldLimits {

namespace {

using namespace spoilt_backup;
using TRestoreFieldLimitsTest = TSpoiltBackupTest;

// The kinds whose backup is a database (their columns' fields those the devices have), and the others (an INI
// file, whose keys their restore checks as it reads them).
class TDatabaseFieldsTest : public TRestoreFieldLimitsTest {
protected:
    // The kind's fields by table, as the devices have them (BackupFieldRanges.h).
    std::vector<TBackupTableRanges> DeviceFields() const
    {
        std::vector<TBackupTableRanges> tables;
        const auto fields = backup_field_ranges::DeviceFieldsOf(Kind().Name);
        EXPECT_FALSE(fields.empty()) << "no fields written down for " << Kind().Name;
        for (const backup_field_ranges::TDeviceField& field : fields) {
            auto table = std::find_if(tables.begin(), tables.end(), [&field](const TBackupTableRanges& t) {
                return QLatin1String(t.Table) == QLatin1String(field.Table);
            });
            if (table == tables.end())
                table = tables.insert(tables.end(), TBackupTableRanges{field.Table, {}});
            table->Ranges.push_back(field.Field);
        }
        return tables;
    }
};
class TIniFieldsTest : public TRestoreFieldLimitsTest {};

std::vector<std::size_t> KindsWithDatabase(bool database)
{
    std::vector<std::size_t> kinds;
    for (std::size_t k = 0; k < Kinds().size(); ++k)
        if ((Kinds()[k].File == TFile::Database) == database)
            kinds.push_back(k);
    return kinds;
}

// Values no field takes: too long for a remark, too large for any number, no list of bytes, no code line.
const QString NoFieldTakesIt = QStringLiteral("9999999999999999999999");

// Past a field's limit (and below its start, and a fraction where it holds whole numbers), as the cell's new
// value; the joined IR areas also empty, cut short, of letters and as one number; a value between a switch's
// two.
std::vector<QVariant> PastTheLimit(const TBackupColumnRange& field)
{
    switch (field.Field) {
    case TBackupField::Whole:
        return {field.Maximum + 1, field.Minimum - 1, field.Minimum + 0.5};
    case TBackupField::Decimal:
        return {field.Maximum + 0.1, field.Minimum - 0.1};
    case TBackupField::Text:
        return {QString(int(field.Maximum) + 1, QLatin1Char('x'))};
    case TBackupField::Joined: {
        QStringList pieces(field.Pieces, QString::number(field.Maximum));
        const QStringList cut = pieces.mid(1);
        pieces.back() = QString::number(field.Maximum + 1);
        return {QString(), QVariant(), QStringLiteral("ab-cd"), cut.join(QLatin1Char('-')),
                pieces.join(QLatin1Char('-')), QStringLiteral("999")};
    }
    case TBackupField::Either:
        return {field.Maximum + 1, field.Minimum - 1, field.Minimum + 1, field.Minimum + 0.5};
    }
    return {};
}

// The value at the field's limit, and values next to it that a write sending fewer bytes or bits than the field
// holds would send alike: one below it, 256 below it on a field wider than a byte, a remark's last letter or the
// last IR area changed.
std::pair<QVariant, std::vector<QVariant>> AtTheLimit(const TBackupColumnRange& field)
{
    switch (field.Field) {
    case TBackupField::Whole:
        if (field.Maximum > BackupByteMax)
            return {field.Maximum, {field.Maximum - 1, field.Maximum - 256}};
        return {field.Maximum, {field.Maximum - 1}};
    case TBackupField::Decimal:
        return {field.Maximum, {field.Maximum - 0.1}};
    case TBackupField::Text: {
        const QString limit(int(field.Maximum), QLatin1Char('x'));
        return {limit, {limit.chopped(1) + QLatin1Char('y')}};
    }
    case TBackupField::Joined: {
        QStringList pieces(field.Pieces, QString::number(field.Maximum));
        const QString limit = pieces.join(QLatin1Char('-'));
        pieces.back() = QString::number(field.Maximum - 1);
        return {limit, {pieces.join(QLatin1Char('-'))}};
    }
    case TBackupField::Either:
        return {field.Maximum, {field.Minimum}};
    }
    return {};
}

// Whether the refusal is of a place named twice (other/00430) or of a row the restore needs (other/00431).
bool IsPlaceRefusal(const QString& refusal)
{
    const QString twice = GetLanguageText(QStringLiteral("other"), QStringLiteral("00430"))
                              .section(QLatin1Char('$'), 1, 1)
                              .section(QLatin1Char('&'), 0, 0);
    const QString missing = GetLanguageText(QStringLiteral("other"), QStringLiteral("00431"))
                                .section(QLatin1Char('#'), 1, 1)
                                .section(QLatin1Char('&'), 0, 0);
    return refusal.contains(twice) || refusal.contains(missing);
}

std::string Named(const TCell& cell)
{
    return (cell.Table + QLatin1Char('.') + cell.Column).toStdString();
}

// Every device area the families register a backup for has a kind in Kinds(), so that the tests over the kinds
// reach it: a kind registered later without its row fails here.
class TRegisteredKindsTest : public TEveryKindTest {};

TEST_F(TRegisteredKindsTest, EveryRegisteredBackupKindHasItsRow)
{
    std::set<int> listed;
    for (const TBackupKind& kind : Kinds())
        listed.insert(GetDeviceAreaFrmDeviceType(kind.Type));
    int registered = 0;
    for (int area = 0; area <= 255; ++area) {
        const TBackupHandler* database = BackupHandlerOf(quint8(area));
        if (!(database && database->RestoreChecks) && !IniBackupHandlerOf(quint8(area)))
            continue;
        ++registered;
        EXPECT_TRUE(listed.contains(area)) << "device area " << area << " has no kind to test";
    }
    EXPECT_GT(registered, 0);
}

TEST_P(TDatabaseFieldsTest, EveryColumnTheRestoreSendsHasItsField)
{
    // The columns read as texts are tried too: only a field says what the restore may send. The key columns that
    // name places are the place walk's (test_RestorePlaceWalk), with the models' own counts.
    const TRestoreChecks declared = DeclaredChecks();
    std::map<QString, QSet<QString>> fields;
    for (const TBackupTableRanges& table : declared.TextColumns)
        fields[QLatin1String(table.Table)];
    for (const TBackupRowPlaces& places : declared.Places)
        for (const char* column : places.Key)
            fields[QLatin1String(places.Table)].insert(QString::fromLatin1(column).toLower());
    for (const TBackupTableRanges& table : DeviceFields())
        for (const TBackupColumnRange& field : table.Ranges)
            fields[QLatin1String(table.Table)].insert(QString::fromLatin1(field.Column).toLower());
    // A column the restore does not send leaves the device as the sound file left it; one that decides what is
    // sent without being a value of its own may have it refused, but before any frame. A table's undeclared
    // columns are changed together first, then one by one when the device ends otherwise.
    const auto changed = [this](const QString& table, const QStringList& columns) {
        const QString path = Copy("spoilt.db");
        QStringList sets;
        for (const QString& column : columns)
            sets << QStringLiteral("%1=case typeof(%1) when 'text' then %1||'x' when 'null' then 1 else %1+1 end").arg(column);
        TBackupFile(path).Run(QStringLiteral("update %1 set %2").arg(table, sets.join(QLatin1Char(','))));
        return RestoreIntoBlank(path);
    };
    int undeclared = 0;
    for (const auto& entry : fields) {
        const QString& table = entry.first;
        const QSet<QString>& known = entry.second;
        QStringList columns = TBackupFile(good).Columns(table);
        columns.removeIf([&known](const QString& column) {
            return known.contains(column.toLower()) || column == QLatin1String("DIndex");
        });
        undeclared += int(columns.size());
        if (columns.isEmpty())
            continue;
        if (const TOutcome all = changed(table, columns); all.Restored && all.Memory == baseline)
            continue;
        for (const QString& column : columns) {
            SCOPED_TRACE((table + QLatin1Char('.') + column).toStdString());
            const TOutcome outcome = changed(table, {column});
            if (outcome.Restored)
                EXPECT_TRUE(outcome.Memory == baseline) << "sent, but has no field";
            else
                EXPECT_EQ(outcome.Writes, 0) << outcome.Why.toStdString();
        }
    }
    EXPECT_GT(undeclared, 0);
}

TEST_P(TDatabaseFieldsTest, AValuePastItsFieldIsRefusedBeforeAnyFrameNamingTheColumn)
{
    int cases = 0;
    for (const TBackupTableRanges& table : DeviceFields())
        for (const TBackupColumnRange& field : table.Ranges) {
            const std::optional<TCell> cell = SentCell(TBackupFile(good), QLatin1String(table.Table), field);
            if (!cell)
                continue;
            for (const QVariant& value : PastTheLimit(field)) {
                SCOPED_TRACE(Named(*cell) + " = " + (value.isNull() ? std::string("null") : value.toString().toStdString()));
                ++cases;
                const std::optional<QString> spoilt = Planted(*cell, value);
                ASSERT_TRUE(spoilt.has_value());
                const TOutcome outcome = RestoreIntoBlank(*spoilt);
                EXPECT_FALSE(outcome.Restored);
                EXPECT_EQ(outcome.Writes, 0);
                EXPECT_TRUE(outcome.Why.contains(QStringLiteral("table %1").arg(cell->Table))
                            && outcome.Why.contains(QStringLiteral("column %1").arg(cell->Column)))
                    << outcome.Why.toStdString();
            }
        }
    EXPECT_GT(cases, 0);
}

// The rows a stricter field of the same column holds to (a hotel module's curtain channel and relays, a zone's
// fixed power-on scene): a value at the looser field's limit is planted elsewhere.
QStringList StricterRows(const TBackupTableRanges& table, const TBackupColumnRange& field)
{
    QStringList rows;
    for (const TBackupColumnRange& other : table.Ranges)
        if (&other != &field && QLatin1String(other.Column) == QLatin1String(field.Column) && !other.SentRows.isEmpty()
            && (other.Maximum < field.Maximum || other.Field == TBackupField::Either))
            rows << other.SentRows;
    return rows;
}

// A value at its field's limit is taken and sent whole: the frames differ from those of a value next to it
// wherever the column is sent at all. The kind's own checks may refuse the limit with a limit of their own (an
// input the target type has not, a zone beyond the module's), never with the field's.
TEST_P(TDatabaseFieldsTest, AValueAtItsFieldsLimitGoesOutWhole)
{
    const std::vector<QByteArray> sound = RestoreIntoBlank(good).Frames;
    int pinned = 0;
    for (const TBackupTableRanges& table : DeviceFields())
        for (const TBackupColumnRange& field : table.Ranges) {
            // The row whose value lies nearest the limit, so that a key column moved to its limit meets no other row.
            const QString column = QLatin1String(field.Column);
            const std::optional<TCell> cell = SentCell(TBackupFile(good), QLatin1String(table.Table), field,
                                                       column + QStringLiteral(" desc, rowid"), StricterRows(table, field));
            if (!cell)
                continue;
            const auto [limit, nextToIt] = AtTheLimit(field);
            SCOPED_TRACE(Named(*cell) + " = " + limit.toString().toStdString());
            const TOutcome atLimit = RestoreIntoBlank(*Planted(*cell, limit));
            if (!atLimit.Restored) {
                EXPECT_FALSE(atLimit.Why.contains(QStringLiteral("column %1 ").arg(column))
                             && atLimit.Why.contains(BackupFieldForm(field)))
                    << atLimit.Why.toStdString();
                EXPECT_EQ(atLimit.Writes, 0);
                continue;
            }
            std::optional<std::vector<QByteArray>> withoutRow;
            for (const QVariant& other : nextToIt) {
                SCOPED_TRACE("next to it: " + other.toString().toStdString());
                const std::optional<QString> path = Planted(*cell, other);
                if (!path)
                    continue;   // a key another row holds
                const TOutcome next = RestoreIntoBlank(*path);
                if (!next.Restored && IsPlaceRefusal(next.Why))
                    continue;   // a key moved onto another row's place or off one the restore needs
                ASSERT_TRUE(next.Restored) << next.Why.toStdString();
                if (atLimit.Frames != next.Frames) {
                    ++pinned;
                    continue;
                }
                // Alike: not sent to this type, or a value that picks which rows are sent (a target's block) and
                // takes this one out; else the limit went out as the value next to it.
                if (!withoutRow)
                    withoutRow = RestoreIntoBlank(WithoutRow(*cell)).Frames;
                EXPECT_TRUE(atLimit.Frames == sound || atLimit.Frames == *withoutRow)
                    << "the limit went out as the value next to it";
            }
        }
    EXPECT_GT(pinned, 0);
}

// ---- the keys that place a module's levels and steps ----------------------------------------------------------

// The modules' kinds: their backups hold scenes, and their levels and steps go where their keys say.
class TModuleKeysTest : public TRestoreFieldLimitsTest {
protected:
    // One past what the module takes where the key places a level or a step: its zones as the file counts them,
    // its channel count, its highest scene and a sequence's most steps as the models' definitions give them, and
    // a sequence number past a byte.
    double OnePast(const QString& column)
    {
        struct TModuleLimits {
            const char* Kind;
            int Channels;
            int HighestScene;
            int MostSteps;
        };
        static const TModuleLimits limits[] = {{"dimmer 7", 12, 99, 99},
                                               {"relay 429", 4, 8, 4},
                                               {"show controller 20", 240, 500, 255},
                                               {"hotel module 603", 9, 48, 99}};
        const auto of = std::find_if(std::begin(limits), std::end(limits),
                                     [this](const TModuleLimits& l) { return QLatin1String(l.Kind) == Kind().Name; });
        if (of == std::end(limits)) {
            ADD_FAILURE() << "no limits for " << Kind().Name;
            return 0;
        }
        if (column == QLatin1String("ZoneIndex")) {
            TBackupFile file(good);
            return file.Rows(QStringLiteral("select count(*) from tmpZone where DIndex=?"), {DeviceKey(file)})
                       .front()
                       .value(0)
                       .toDouble()
                   + 1;
        }
        if (column == QLatin1String("ChnsIndex"))
            return of->Channels + 1;
        if (column == QLatin1String("QueIndex"))
            return of->HighestScene + 1;
        if (column == QLatin1String("StepIndex"))
            return of->MostSteps + 1;
        return 256;
    }

    // A level row of a scene the restore sends (not scene 0, whose levels are all sent as 0), a step of a sequence
    // it sends.
    static inline const QString SentLevel = QStringLiteral(
        "QueIndex>0 and exists (select 1 from tmpQue where tmpQue.DIndex=tmpQueBright.DIndex and "
        "tmpQue.ZoneIndex=tmpQueBright.ZoneIndex and tmpQue.QueIndex=tmpQueBright.QueIndex)");
    static inline const QString SentStep = QStringLiteral(
        "exists (select 1 from tmpSeries where tmpSeries.DIndex=tmpStep.DIndex and "
        "tmpSeries.ZoneIndex=tmpStep.ZoneIndex and tmpSeries.SeriesIndex=tmpStep.SeriesIndex)");
};

std::vector<std::size_t> KindsWithScenes()
{
    std::vector<std::size_t> kinds;
    for (std::size_t k = 0; k < Kinds().size(); ++k)
        if (!Kinds()[k].Scenes.empty())
            kinds.push_back(k);
    return kinds;
}

// A level row's zone, scene or channel, or a step's zone, sequence or number, below its range, a fraction, empty
// or one past its range would send a level to another channel or leave a step unwritten: refused before any frame
// naming the column.
TEST_P(TModuleKeysTest, AKeyThatPlacesALevelOrAStepIsRefusedOutsideItsRange)
{
    struct TKey {
        const char* Table;
        const char* Column;
        const QString& Sent;
    };
    int cases = 0;
    for (const TKey& key : {TKey{"tmpQueBright", "ZoneIndex", SentLevel}, TKey{"tmpQueBright", "QueIndex", SentLevel},
                            TKey{"tmpQueBright", "ChnsIndex", SentLevel}, TKey{"tmpStep", "ZoneIndex", SentStep},
                            TKey{"tmpStep", "SeriesIndex", SentStep}, TKey{"tmpStep", "StepIndex", SentStep}}) {
        const TCell cell = SentRow(key.Table, key.Column, key.Sent);
        if (cell.Key.empty()) {
            EXPECT_FALSE(DeviceTypeIsHasSeries(Kind().Type)) << "the fixture of a type with sequences holds a step";
            continue;
        }
        const double value = cell.Key.at(QLatin1String(key.Column)).toDouble();
        for (const QVariant& spoilt : {QVariant(-1), QVariant(value + 0.5), QVariant(),
                                       QVariant(OnePast(cell.Column))}) {
            SCOPED_TRACE(Named(cell) + " = " + (spoilt.isNull() ? std::string("null") : spoilt.toString().toStdString()));
            ++cases;
            const TOutcome outcome =
                RestoreIntoBlank(Loose(cell, QStringLiteral("update TABLE set COLUMN=? where ROW"), spoilt));
            EXPECT_FALSE(outcome.Restored);
            EXPECT_EQ(outcome.Writes, 0);
            EXPECT_TRUE(outcome.Why.contains(QStringLiteral("table %1").arg(cell.Table))
                        && outcome.Why.contains(QStringLiteral("column %1").arg(cell.Column)))
                << outcome.Why.toStdString();
        }
    }
    EXPECT_GE(cases, 12);
}

// The k-th level row goes to the zone's k-th channel: a scene missing a channel's row, holding one twice or one of
// a channel outside its zone is refused before any frame naming the scene (a row twice, by its place).
TEST_P(TModuleKeysTest, AScenesLevelRowsMatchItsZonesChannelsOneToOne)
{
    const TCell cell = SentRow("tmpQueBright", "ChnsIndex", SentLevel);
    ASSERT_FALSE(cell.Key.empty());
    TBackupFile file(good);
    const auto outside = file.Rows(QStringLiteral("select ChnsIndex from tmpChns where DIndex=? and ZoneIndex<>? "
                                                  "order by ChnsIndex limit 1"),
                                   {DeviceKey(file), cell.Key.at(QStringLiteral("ZoneIndex"))});
    const QString zone = cell.Key.at(QStringLiteral("ZoneIndex")).toString();
    const QString queIndex = cell.Key.at(QStringLiteral("QueIndex")).toString();
    const QString scene = QStringLiteral("scene %1 of zone %2").arg(queIndex, zone);
    struct TCase {
        const char* Name;
        QString Change;
        QVariant Value;
        QString Named;   // how the refusal names the scene
    };
    // A row twice names one place of the scene twice: the row itself, by its zone, scene and channel.
    std::vector<TCase> cases{
        {"a row missing", QStringLiteral("delete from TABLE where ROW"), {}, scene},
        {"a row twice", QStringLiteral("insert into TABLE select * from TABLE where ROW"), {},
         QStringLiteral("ZoneIndex=%1, QueIndex=%2, ChnsIndex=").arg(zone, queIndex)}};
    if (!outside.empty())
        cases.push_back({"a row of another zone's channel", QStringLiteral("update TABLE set COLUMN=? where ROW"),
                         outside.front().value(0), scene});
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        const TOutcome outcome = RestoreIntoBlank(Loose(cell, c.Change, c.Value));
        EXPECT_FALSE(outcome.Restored);
        EXPECT_EQ(outcome.Writes, 0);
        EXPECT_TRUE(outcome.Why.contains(QStringLiteral("table tmpQueBright")) && outcome.Why.contains(c.Named))
            << outcome.Why.toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(Kinds, TModuleKeysTest, testing::ValuesIn(KindsWithScenes()), KindTestName);

TEST_P(TIniFieldsTest, EveryKeyTheRestoreSendsIsRefusedBeforeAnyFrameWhenNoFieldTakesIt)
{
    const TProfileIni sound(good);
    int refused = 0;
    for (const QString& section : sound.ReadSections())
        for (const QString& key : sound.ReadSection(section)) {
            SCOPED_TRACE((section + QLatin1Char('/') + key).toStdString());
            const TOutcome outcome = RestoreIntoBlank(IniCopyWith(section, key, NoFieldTakesIt));
            if (outcome.Restored) {
                EXPECT_TRUE(outcome.Memory == baseline) << "sent without a check";
                continue;
            }
            ++refused;
            EXPECT_EQ(outcome.Writes, 0);
            EXPECT_TRUE(outcome.Why.contains(section, Qt::CaseInsensitive) && outcome.Why.contains(key, Qt::CaseInsensitive))
                << outcome.Why.toStdString();
        }
    EXPECT_GT(refused, 0);
}

// An INI kind's fields at their limits, one of each kind of value its restore sends: the key (or, with a piece
// from 0, one value of its list), the value at the limit, the values next to it that a narrower write would send
// alike, and the value one past the limit.
struct TIniField {
    const char* Kind;
    const char* Section;
    const char* Key;
    int Piece;
    QString Limit;
    QStringList NextToIt;
    QString Past;
};

const QString Remark20 = QString(20, QLatin1Char('x'));
const QStringList NextToRemark20{QString(19, QLatin1Char('x')) + QLatin1Char('y')};
const QString Remark21 = QString(21, QLatin1Char('x'));

const std::vector<TIniField>& IniFields()
{
    static const std::vector<TIniField> fields = {
        {"IR sender 302", "Key0", "Remark", -1, Remark20, NextToRemark20, Remark21},
        {"IR sender 302", "Key1", "KeyID", -1, "254", {"253"}, "255"},
        {"IR sender plus 306", "IRReceive2", "Remark", -1, Remark20, NextToRemark20, Remark21},
        {"IR sender plus 306", "IRReceive2", "Mode", -1, "255", {"254"}, "256"},
        {"IR remote sensor 305", "IRReceive1", "Remark", -1, Remark20, NextToRemark20, Remark21},
        {"IR remote sensor 305", "IRReceive3", "0", 8, "255", {"254"}, "256"},
        {"IR remote sensor 305", "LogicFunction", "Sensitivity", -1, "255", {"254"}, "256"},
        // A fraction would go out cut.
        {"IR remote sensor 305", "LogicFunction", "Sensitivity", -1, "255", {"254"}, "254.5"},
        {"IR remote sensor 305", "LogicFunction", "DepartTime", -1, "65535", {"65534", "65279"}, "65536"},
        {"IR remote sensor 305", "LogicFunction4", "Remark", -1, Remark20, NextToRemark20, Remark21},
        {"IR remote sensor 305", "LogicFunction4", "Settings", 11, "255", {"254"}, "256"},
        {"96-channel module 851", "ChannelsRemark", "0", -1, Remark20, NextToRemark20, Remark21},
        {"96-channel module 851", "GroupInfo", "GroupRemark0", -1, Remark20, NextToRemark20, Remark21},
        // Times in minutes and seconds up to half an hour, levels up to 100.
        {"96-channel module 851", "GroupInfo", "GroupUpTime5", -1, "30:0", {"29:59", "25:44"}, "30:1"},
        {"96-channel module 851", "GroupInfo", "GroupLevel5", 0, "100", {"99"}, "101"},
        {"C-BUS converter 1013", "485To2321", "Remark", -1, Remark20, NextToRemark20, Remark21},
        {"C-BUS converter 1013", "485To2321", "Command1", 8, "255", {"254"}, "256"},
        {"C-BUS converter 1013", "232To4851", "DecKind", -1, "255", {"254"}, "256"},
        {"C-BUS converter 1013", "232To4851", "Remark", -1, Remark20, NextToRemark20, Remark21},
        {"EIB converter 1000", "EIB", "GroupNo2", 8, "255", {"254"}, "256"},
        {"EIB converter 1001", "EIB", "GroupNo2", 9, "65535", {"65534", "65279"}, "65536"},
        {"GPRS module", "GPRS", "GroupNo2", 5, "255", {"254"}, "256"},
        {"logic controller 1106", "LogicModule", "Enable", -1, "255", {"254"}, "256"},
        {"logic controller 1106", "Logic2", "Remark", -1, Remark20, NextToRemark20, Remark21},
        {"logic controller 1106", "Logic2Table2", "Remark", -1, Remark20, NextToRemark20, Remark21},
        {"logic controller 1106", "ControllGroup22", "CMDNo1", 6, "255", {"254"}, "256"},
        {"memory of dimmer 7", "CPU1", "Datas1", 5, "255", {"254"}, "256"},
    };
    return fields;
}

TEST_P(TIniFieldsTest, AnIniKeyAtItsLimitGoesOutWholeAndOnePastItIsRefused)
{
    const std::vector<QByteArray> sound = RestoreIntoBlank(good).Frames;
    int fields = 0;
    for (const TIniField& field : IniFields()) {
        if (QLatin1String(field.Kind) != QLatin1String(Kind().Name))
            continue;
        ++fields;
        SCOPED_TRACE(std::string(field.Section) + "/" + field.Key);
        const QString text = TProfileIni(good).ReadString(QLatin1String(field.Section), QLatin1String(field.Key));
        const auto spoilt = [&](const QString& value) {
            return IniCopyWith(QLatin1String(field.Section), QLatin1String(field.Key), WithIniPiece(text, field.Piece, value));
        };
        const TOutcome past = RestoreIntoBlank(spoilt(field.Past));
        EXPECT_FALSE(past.Restored);
        EXPECT_EQ(past.Writes, 0);
        EXPECT_TRUE(past.Why.contains(QLatin1String(field.Section)) && past.Why.contains(QLatin1String(field.Key)))
            << past.Why.toStdString();
        const TOutcome atLimit = RestoreIntoBlank(spoilt(field.Limit));
        ASSERT_TRUE(atLimit.Restored) << atLimit.Why.toStdString();
        EXPECT_NE(atLimit.Frames, sound) << "the key is sent";
        for (const QString& other : field.NextToIt) {
            const TOutcome next = RestoreIntoBlank(spoilt(other));
            ASSERT_TRUE(next.Restored) << next.Why.toStdString();
            EXPECT_NE(atLimit.Frames, next.Frames) << "the limit went out as " << other.toStdString();
        }
    }
    EXPECT_GT(fields, 0);
}

INSTANTIATE_TEST_SUITE_P(Kinds, TDatabaseFieldsTest, testing::ValuesIn(KindsWithDatabase(true)), KindTestName);
INSTANTIATE_TEST_SUITE_P(Kinds, TIniFieldsTest, testing::ValuesIn(KindsWithDatabase(false)), KindTestName);

} // namespace

} // namespace test_RestoreFieldLimits
