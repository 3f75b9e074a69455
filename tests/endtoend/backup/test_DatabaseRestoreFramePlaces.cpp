// The places the database restores send (the modules', the panels' and the sensors'), judged from their frames
// (FramePlaceWalk.h, the layouts in RestoreFrameLayouts.h): every place field of a sound restore's frames is a case
// (a universal switch the restore names itself and the sequences a module reports before they are cleared aside),
// the model's last place goes out when the file names it in the column that feeds the field (the row holding the
// column's highest value moved there, or a module file holding every zone, sequence or step up to it), and one past
// it, and 0 where places count from 1, are refused before any frame naming table, row and column. The remote
// address of a wireless receiver's keys comes only as 0: its restore writes that one address. Every kind a family
// registers a restore for is walked so, each with its frames' layouts. Fake clock, the simulator in this process.

#include "tests/endtoend/backup/DeviceModelCounts.h"
#include "tests/endtoend/backup/FramePlaceWalk.h"
#include "tests/endtoend/backup/ModuleBackupFixtures.h"
#include "tests/endtoend/backup/SpoiltBackupTestSupport.h"
#include "backup/zanIniBackup.h"

#include <QRegularExpression>
#include <cstring>

namespace test_DatabaseRestoreFramePlaces {

namespace {

using namespace spoilt_backup;
using namespace frame_layouts;
using namespace device_model_counts;
using namespace module_fixtures;

class TDatabaseFramePlacesTest : public TSpoiltBackupTest {
protected:
    bool Is(const char* name) const { return std::strcmp(Kind().Name, name) == 0; }

    // A copy of the good file with `column` of the device's row that `rows` picks and holds the column's highest
    // value (with `set`: the first such row, `set` made too) set to `value`; the table rebuilt without its keys
    // first where they refuse it (as a file made by hand may be).
    std::optional<QString> Planted(const QString& table, const QString& column, const QString& rows, int value,
                                   const QString& set = {})
    {
        const QString path = Copy("made.db");
        const QString key = DeviceKey(TBackupFile(path));
        const QString where =
            QStringLiteral("rowid=(select rowid from %1 where DIndex=? and (%2) order by %3 limit 1)")
                .arg(table, rows.isEmpty() ? QStringLiteral("1") : rows,
                     set.isEmpty() ? column + QStringLiteral(" desc, rowid") : QStringLiteral("rowid"));
        const QString change = QStringLiteral("update %1 set %2%3=? where %4")
                                   .arg(table, set.isEmpty() ? QString() : set + QStringLiteral(", "), column, where);
        ChangeTableLoosely(path, table, change, {value, key});
        return path;
    }

    static std::function<bool(const QString&)> NamesColumn(const QString& table, const QString& column)
    {
        return [=](const QString& why) {
            static const QRegularExpression row(QStringLiteral("row \\S+="));
            return why.contains(QStringLiteral("table %1,").arg(table)) && why.contains(row)
                   && why.contains(QStringLiteral("column %1 ").arg(column));
        };
    }

    // A refusal naming any of the tables with the column (a module's zone, which each of its tables names).
    static std::function<bool(const QString&)> NamesColumnOf(const QStringList& tables, const QString& column)
    {
        return [=](const QString& why) {
            return std::any_of(tables.begin(), tables.end(),
                               [&](const QString& table) { return NamesColumn(table, column)(why); });
        };
    }

    // The case of a frame field fed by a column: First to Last on the rows `rows` picks.
    TPlaceCase Column(const char* field, const char* table, const char* column, int first, int last,
                      const QString& rows = {}, const QString& set = {})
    {
        return {QLatin1String(field), first, last,
                [=, this](int value) {
                    return Planted(QLatin1String(table), QLatin1String(column), rows, value, set);
                },
                NamesColumn(QLatin1String(table), QLatin1String(column))};
    }

    // A field the restore fills from a fixed list, the last of which the good file names.
    TPlaceCase Listed(const char* field, int first, int last)
    {
        return {QLatin1String(field), first, last,
                [this, last](int value) { return value == last ? std::optional<QString>(good) : std::nullopt; },
                {}};
    }

    bool Paged() const { return std::strcmp(Kind().Name, "wireless receiver 2201") == 0; }

    std::vector<TFrameLayout> Layouts()
    {
        const TBackupDevice blank = DeviceOf(Blank);
        const std::vector<TFrameLayout> layouts =
            FrameLayoutsOfKind(blank.DeviceArea, blank.DeviceType, blank.Capacity);
        EXPECT_FALSE(layouts.empty()) << "no layouts of the frames of " << Kind().Name;
        return layouts;
    }

    // A copy of the good file made by `make` (a module fixture).
    QString Made(const std::function<void(const QString& path)>& make)
    {
        const QString path = Copy("made.db");
        make(path);
        return path;
    }

    // The good file with the scene of the highest number (its row and its levels' rows) numbered `sceneNo`.
    QString SceneNumbered(int sceneNo)
    {
        return Made([sceneNo](const QString& path) {
            TBackupFile file(path);
            const auto rows = file.Rows(QStringLiteral("select ZoneIndex, QueIndex from tmpQue order by QueIndex desc "
                                                       "limit 1"));
            for (const char* table : {"tmpQue", "tmpQueBright"})
                ChangeTableLoosely(
                    path, QLatin1String(table),
                    QStringLiteral("update %1 set QueIndex=? where ZoneIndex=? and QueIndex=?").arg(table),
                    {sceneNo, rows.front().value(0), rows.front().value(1)});
        });
    }

    // A module: its zones, scenes, channels, sequences, steps, fire items and curtain as the model has them
    // (ModuleModels), in the frames of the codes its restore sends (`sound`: the old layout's or the new, with
    // sequences or without, a hotel module's curtain and fire items). A zone up to the last is named by a file of
    // that many zones; a zone's clearing reads the zones 1 to the file's count, which names no zone 0.
    std::vector<TPlaceCase> ModuleCases(const TModuleModel& m, const std::vector<QByteArray>& sound)
    {
        const QStringList zoneTables{QStringLiteral("tmpZone"),      QStringLiteral("tmpChns"),
                                     QStringLiteral("tmpQue"),       QStringLiteral("tmpQueBright"),
                                     QStringLiteral("tmpSeries"),    QStringLiteral("tmpStep")};
        std::vector<TPlaceCase> cases;
        const auto zone = [&](const char* field, const char* table, int first) {
            cases.push_back({QLatin1String(field), first, m.Zones,
                             [this, table](int z) -> std::optional<QString> {
                                 if (z == 0)
                                     return table ? Planted(QLatin1String(table), QStringLiteral("ZoneIndex"), {}, 0)
                                                  : std::nullopt;
                                 return Made([z](const QString& path) { MakeModuleZones(path, z); });
                             },
                             NamesColumnOf(zoneTables, QStringLiteral("ZoneIndex"))});
        };
        zone("F00C.ZoneNo", "tmpZone", 1);
        zone("0006.ZoneNo", nullptr, 0);   // a channel's zone, 0 none
        for (const char* field : {"F026.ZoneNo", "0008.ZoneNo", "1001.ZoneNo"})
            zone(field, "tmpQue", 1);
        for (const char* field : {"F067.ZoneNo", "F072.ZoneNo"})
            zone(field, nullptr, 1);
        for (const char* field : {"F069.ZoneNo", "F06B.ZoneNo", "F030.ZoneNo", "0018.ZoneNo"})
            zone(field, "tmpSeries", 1);
        zone("0016.ZoneNo", "tmpStep", 1);
        // Scenes 0 to the highest: a scene's, a step's, and a zone's at power-on where it restores a fixed scene.
        const QStringList sceneTables{QStringLiteral("tmpQue"), QStringLiteral("tmpQueBright")};
        for (const char* field : {"F026.SceneNo", "0008.SceneNo", "1001.SceneNo"})
            cases.push_back({QLatin1String(field), 0, m.HighestScene,
                             [this](int q) { return std::optional<QString>(SceneNumbered(q)); },
                             NamesColumnOf(sceneTables, QStringLiteral("QueIndex"))});
        cases.push_back(Column("0016.SceneNo", "tmpStep", "QueIndex", 0, m.HighestScene));
        cases.push_back(Column("F057.SceneNo", "tmpZone", "PowerOnResumeQue", 0, m.HighestScene, {},
                               QStringLiteral("PowerOnResumeTypeFlag=1")));
        // Channels: a channel's remark, its place in the compact zone table, a wiring output's channel (0 none).
        for (const char* field : {"F010.ChannelNo", "100F.ChannelNo"})
            cases.push_back(Column(field, "tmpChns", "ChnsIndex", 1, m.Channels));
        cases.push_back(Column("100B.ChannelNo", "tmpChnsDistributeTable", "ChnsIndex", 0, m.Channels));
        cases.push_back(Listed("100B.PageNo", 0, 7));
        // A zone's sequences, as the sequence holding the fixture's steps is numbered, and its steps.
        const QStringList sequenceTables{QStringLiteral("tmpSeries"), QStringLiteral("tmpStep")};
        for (const char* field : {"F069.SeriesNo", "F030.SeriesNo", "0018.SeriesNo", "0016.SeriesNo"})
            cases.push_back({QLatin1String(field), 1, m.Sequences,
                             [this](int s) {
                                 return std::optional<QString>(Made([s](const QString& path) {
                                     MakeSequenceNumbered(path, s);
                                 }));
                             },
                             NamesColumnOf(sequenceTables, QStringLiteral("SeriesIndex"))});
        cases.push_back({QStringLiteral("0016.StepNo"), 1, m.Steps,
                         [this](int steps) -> std::optional<QString> {
                             if (steps == 0)
                                 return Planted(QStringLiteral("tmpStep"), QStringLiteral("StepIndex"), {}, 0);
                             return Made([steps](const QString& path) { MakeSequenceSteps(path, steps); });
                         },
                         [](const QString& why) {
                             return NamesColumn(QStringLiteral("tmpStep"), QStringLiteral("StepIndex"))(why)
                                    || NamesColumn(QStringLiteral("tmpSeries"), QStringLiteral("QtyTotalStep"))(why);
                         }});
        // The hotel module's fire items 0 to 3 and its one curtain.
        cases.push_back(Column("EA0C.ItemNo", "tmpKeyFun", "KeyIndex", 0, 3));
        for (const char* field : {"E807.CurtainNo", "E80B.CurtainNo", "E802.CurtainNo"})
            cases.push_back(Listed(field, 1, 1));
        std::erase_if(cases, [&sound](const TPlaceCase& c) {
            return std::none_of(sound.begin(), sound.end(), [&c](const QByteArray& frame) {
                return c.Field.startsWith(FieldName(SentFrameOf(frame).Code, ""));
            });
        });
        return cases;
    }

    // Panels: keys 1 to 8 (16 a remote address of the wireless receiver), the function of a key of a combination
    // mode 1 to 8 (key 2 of the fixtures), HVAC objects of kinds 1 to 6 with items 1 to 55 (kind 1), the voice
    // panel's 18 stations. Sensors: a switch sensor's blocks 0 and 1 and objects 0 to 98, a linear sensor's blocks 0
    // to 7 and objects 0 to 7; a 12-channel sensor's inputs (13 on the 116 with its analog inputs 4 to 13 in state
    // 2, 12 on the 115), states and objects 0 to 98.
    std::vector<TPlaceCase> Cases(const std::vector<QByteArray>& sound)
    {
        if (const TModuleModel* module = ModuleModelOf(Kind().Name))
            return ModuleCases(*module, sound);
        if (Is("voice panel 274"))
            return {Column("E142.StationNo", "tmpKey", "KeyIndex", 1, 18),
                    Column("E146.StationNo", "tmpKey", "KeyIndex", 1, 18)};
        if (Is("wall panel 172") || Is("HVAC panel 149") || Is("HVAC panel 79") || Is("wireless receiver 2201")) {
            const int keys = Paged() ? 16 : 8;
            std::vector<TPlaceCase> cases = {
                Column("E002.KeyNo", "tmpKeyFun", "KeyIndex", 1, keys),
                Column("E002.FunIndex", "tmpKeyFun", "KeyFunIndex", 1, 8, {}, QStringLiteral("KeyIndex=2")),
                Column("E006.KeyNo", "tmpKey", "KeyIndex", 1, keys),
            };
            if (Paged())
                for (const char* field : {"E002.RemoteAddress", "E006.RemoteAddress", "E00A.RemoteAddress"})
                    cases.push_back(Listed(field, 0, 0));
            if (Is("HVAC panel 149") || Is("HVAC panel 79")) {
                cases.push_back(Column("E0F6.Type", "tmpAirObjInfo", "Type", 1, 6));
                cases.push_back(Column("E0F6.OrderID", "tmpAirObjInfo", "OrderID", 1, 55, QStringLiteral("Type=1")));
            }
            return cases;
        }
        if (Is("motion sensor 125") || Is("dry contact sensor 80"))
            return {Column("D80A.BlockID", "tmpSensorObjectInfo", "BlockID", 0, 1),
                    Column("D80A.ObjectID", "tmpSensorObjectInfo", "ObjectID", 0, 98)};
        if (Is("linear sensor 91"))
            return {Column("D80A.BlockID", "tmpSensorObjectInfo", "BlockID", 0, 7),
                    Column("D80A.ObjectID", "tmpSensorObjectInfo", "ObjectID", 0, 7),
                    Column("D808.BlockID", "tmpSensorBlockInfo", "BlockID", 0, 7, QStringLiteral("IsHadUpdatedLevel=1"))};
        if (Is("12-channel sensor 116"))
            return {Column("D220.InputNo", "tmp12SensorOnOffInfo", "OnOffID", 4, 13, QStringLiteral("Status=2")),
                    Column("D220.Status", "tmp12SensorOnOffInfo", "Status", 0, 2),
                    Column("D934.InputNo", "tmp12SensorOnOffInfo", "OnOffID", 4, 13, QStringLiteral("Status=2")),
                    Column("D21E.InputNo", "tmp12SensorObjectInfo", "OnOffID", 0, 13),
                    Column("D21E.Status", "tmp12SensorObjectInfo", "Status", 0, 1, QStringLiteral("OnOffID<13")),
                    Column("D21E.ObjectID", "tmp12SensorObjectInfo", "ObjectID", 0, 98, QStringLiteral("OnOffID<13"))};
        if (Is("12-channel sensor 115"))
            return {Column("D220.InputNo", "tmp12SensorOnOffInfo", "OnOffID", 0, 11),
                    Column("D220.Status", "tmp12SensorOnOffInfo", "Status", 0, 1),
                    Column("D21E.InputNo", "tmp12SensorObjectInfo", "OnOffID", 0, 11),
                    Column("D21E.Status", "tmp12SensorObjectInfo", "Status", 0, 1),
                    Column("D21E.ObjectID", "tmp12SensorObjectInfo", "ObjectID", 0, 98)};
        ADD_FAILURE() << "no cases for " << Kind().Name;
        return {};
    }
};

TEST_P(TDatabaseFramePlacesTest, EveryPlaceItsFramesNameIsOneTheModelHas)
{
    const std::vector<QByteArray> sound = RestoreIntoBlank(good).Frames;
    WalkFramePlaces(Layouts(), sound, Cases(sound),
                    [this](const QString& path, const std::vector<quint16>&) { return RestoreIntoBlank(path); },
                    {TPlace::Switch, TPlace::DeviceSequence});
}

INSTANTIATE_TEST_SUITE_P(Kinds, TDatabaseFramePlacesTest, testing::ValuesIn(KindsOfFile(TFile::Database)),
                         KindTestName);

// Every device area a family registers a database or INI restore for has a kind the frame walks restore (here, in
// the INI walk, or on every logic model in the logic walk), and the layouts of its frames: a kind registered
// without them fails here.
class TRestoreKindsTest : public TEveryKindTest {};

TEST_F(TRestoreKindsTest, EveryRegisteredRestoreKindIsWalkedByItsFrames)
{
    int registered = 0;
    for (int area = 0; area <= 255; ++area) {
        if (!BackupHandlerOf(quint8(area)) && !IniBackupHandlerOf(quint8(area)))
            continue;
        ++registered;
        SCOPED_TRACE("device area " + std::to_string(area));
        const auto kind = std::find_if(Kinds().begin(), Kinds().end(), [area](const TBackupKind& k) {
            return k.File != TFile::Memory && GetDeviceAreaFrmDeviceType(k.Type) == area;
        });
        ASSERT_NE(kind, Kinds().end()) << "no kind of the area is restored by the walks";
        EXPECT_FALSE(FrameLayoutsOfKind(quint8(area), kind->Type, GetMaxValueFrmDeviceType(kind->Type)).empty())
            << "no layouts of the frames of " << kind->Name;
    }
    EXPECT_GT(registered, 0);
}

} // namespace

} // namespace test_DatabaseRestoreFramePlaces
