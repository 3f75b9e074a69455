// The places the panels' and sensors' database restores send, judged from their frames (FramePlaceWalk.h, the
// layouts in RestoreFrameLayouts.h): every place field of a sound restore's frames is a case (a universal switch the
// restore names itself aside), the model's last place goes out when the file names it in the column that feeds
// the field (the row holding the column's highest value moved there), and one past it, and 0 where places count
// from 1, are refused before any frame naming table, row and column. The remote address of a wireless receiver's
// keys comes only as 0: its restore writes that one address. Fake clock, the simulator in this process.

#include "tests/endtoend/backup/FramePlaceWalk.h"
#include "tests/endtoend/backup/SpoiltBackupTestSupport.h"

#include <QRegularExpression>
#include <cstring>

namespace test_DatabaseRestoreFramePlaces {

namespace {

using namespace spoilt_backup;
using namespace frame_layouts;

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

    std::vector<TFrameLayout> Layouts() const
    {
        const quint8 area = GetDeviceAreaFrmDeviceType(Kind().Type);
        return area == 2 || area == 22 ? PanelFrameLayouts(Paged()) : SensorFrameLayouts();
    }

    // Panels: keys 1 to 8 (16 a remote address of the wireless receiver), the function of a key of a combination
    // mode 1 to 8 (key 2 of the fixtures), HVAC objects of kinds 1 to 6 with items 1 to 55 (kind 1), the voice
    // panel's 18 stations. Sensors: a switch sensor's blocks 0 and 1 and objects 0 to 98, a linear sensor's blocks 0
    // to 7 and objects 0 to 7; a 12-channel sensor's inputs (13 on the 116 with its analog inputs 4 to 13 in state
    // 2, 12 on the 115), states and objects 0 to 98.
    std::vector<TPlaceCase> Cases()
    {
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
    WalkFramePlaces(Layouts(), RestoreIntoBlank(good).Frames, Cases(),
                    [this](const QString& path, const std::vector<quint16>&) { return RestoreIntoBlank(path); },
                    {TPlace::Switch});
}

// The panels and sensors among the kinds: every database kind but the modules, whose zone tables, scenes and
// sequences name their places inside whole-device arrays.
constexpr const char* PanelAndSensorKindNames[] = {
    "wall panel 172",    "HVAC panel 149",        "HVAC panel 79",   "voice panel 274",
    "wireless receiver 2201", "motion sensor 125", "dry contact sensor 80", "linear sensor 91",
    "12-channel sensor 116",  "12-channel sensor 115"};

std::vector<std::size_t> PanelAndSensorKinds()
{
    std::vector<std::size_t> kinds;
    for (std::size_t k = 0; k < Kinds().size(); ++k)
        for (const char* name : PanelAndSensorKindNames)
            if (std::strcmp(Kinds()[k].Name, name) == 0)
                kinds.push_back(k);
    return kinds;
}

INSTANTIATE_TEST_SUITE_P(Kinds, TDatabaseFramePlacesTest, testing::ValuesIn(PanelAndSensorKinds()), KindTestName);

} // namespace

} // namespace test_DatabaseRestoreFramePlaces
