// The modes a panel model offers, the key rows the mode dialog shows, the 15/8 wire rule, and the key-mode saves
// into the working and the project rows (function rows rebuilt, nothing kept after a failure).
#include "tests/devices/panel/protocol/PanelTestSupport.h"
#include "devices/panel/protocol/zanPanelKeyModeRules.h"
#include "devices/panel/protocol/zanPanelKeyModeSave.h"
#include "devices/panel/protocol/zanPanelKeyModes.h"
#include "foundation/database/zanDBAccess.h"
#include "foundation/catalogue/zanLookup.h"

#include <QSqlQuery>

namespace test_PanelKeyModeRules {

namespace {

// Checks the key mode rules by running them on the test database. The list condition is executed
// against defKeyMode, and the two saves are judged by the rows they leave: tmpKey with tmpKeyFun
// for the working rows, tblKey with tblKeyFun for the project. Ints reads one integer column back,
// and the other query helpers build on it. Within a test each save starts from the rows the
// previous one left, so the order of the steps matters.
QList<int> Ints(const QString& sql, const TSqlParams& params = {})
{
    QSqlQuery query(PublicConnection);
    EXPECT_TRUE(RunStatement(query, sql, params));
    QList<int> values;
    while (query.next())
        values << query.value(0).toInt();
    return values;
}

// Both ends are included, and more is appended as given: Range(0, 5, {7}) is 0 to 5, then 7. The
// comparisons depend on order, so more has to follow the order of the query.
QList<int> Range(int first, int last, QList<int> more = {})
{
    QList<int> ids;
    for (int id = first; id <= last; ++id)
        ids << id;
    return ids + more;
}

// Puts the rule's condition into a real query, so a condition that is not valid SQL fails here
// too. The modes come in KeyModeNO order, and the expected lists have to match that order as well.
QList<int> Offered(const TKeyModeModel& model)
{
    return Ints(
        QStringLiteral("select ID from defKeyMode where %1 order by KeyModeNO").arg(KeyModeListCondition(model)));
}

// A model and the mode IDs it must be offered, in list order.
struct TListCase {
    const char* Name;
    TKeyModeModel Model;
    QList<int> Ids;
};

class TPanelKeyModeRules : public TPanelTest {
protected:
    // Serves as the DIndex of the key and function rows in the working and the project tables
    // alike.
    static constexpr int Device = 9;
    // The key's function numbers (remote index 0 in tmpKeyFun).
    static QList<int> Functions(const char* table, int key)
    {
        // Only the working table is filtered: its rows exist once per remote index, and counting
        // them together would mix the functions of several remotes.
        const QString remote = QLatin1String(table) == QLatin1String("tmpKeyFun") ? " and RemodeAddrIndex=0" : "";
        return Ints(QStringLiteral("select KeyFunIndex from %1 where DIndex=? and KeyIndex=?%2 order by KeyFunIndex")
                        .arg(QLatin1String(table), remote),
                    {Device, key});
    }
    // Stores a key with its mode and functions numbered from 1, all of kind 85. That kind works as
    // a mark: rows a save keeps still have it, rebuilt rows have kind 0. RemodeAddrIndex is left
    // to its default, which Functions finds as 0.
    static void StoreWorkingKey(int key, quint8 mode, int functions)
    {
        ASSERT_TRUE(ExecSQL("insert into tmpKey (DIndex, KeyIndex, KeyMode, KeyModeID, IsHadUpdatedMode) "
                            "values (?, ?, ?, ?, 1)",
                            {Device, key, GetKeyModeNoteFrmID(mode), mode}));
        for (int fun = 1; fun <= functions; ++fun)
            ASSERT_TRUE(ExecSQL("insert into tmpKeyFun (DIndex, KeyIndex, KeyFunIndex, KeyFunType, ObjDeviceInfo) "
                                "values (?, ?, ?, 85, '1-60')",
                                {Device, key, fun}));
    }
};

TEST_F(TPanelKeyModeRules, ListsOfferWhatTheModelSupportsAndNeverAboveFifteen)
{
    // Fields left out of a model keep their defaults. The key count matters as well as the type:
    // 172 gets modes 4 and 5 with eight keys but not with six. For 79 the version decides between
    // 15 and 8: dated 09/27 or without a version it offers 15, from 09/28 on 8 and not 15.
    const std::vector<TListCase> cases = {
        {"wireless 59", {.DeviceType = 59, .IsWireless = true, .KeyCount = 8}, Range(0, 7)},
        {"other wireless", {.DeviceType = 2201, .IsWireless = true, .KeyCount = 8}, Range(0, 5, {7})},
        {"six keys without 99 key targets", {.DeviceType = 172, .KeyCount = 6}, Range(0, 3)},
        {"eight keys without 99 key targets", {.DeviceType = 172, .KeyCount = 8}, Range(0, 5)},
        {"75", {.DeviceType = 75, .Has99KeyObject = true, .KeyCount = 4}, Range(0, 7, {9, 15})},
        {"79 dated 09/27", {.DeviceType = 79, .Has99KeyObject = true, .KeyCount = 4, .VersionText = "V1 09/27"},
         Range(0, 7, {9, 10, 11, 15})},
        {"79 without a version", {.DeviceType = 79, .Has99KeyObject = true, .KeyCount = 4},
         Range(0, 7, {9, 10, 11, 15})},
        {"79 dated 09/28", {.DeviceType = 79, .Has99KeyObject = true, .KeyCount = 4, .VersionText = "V1 09/28 "},
         Range(0, 11)},
        {"149", {.DeviceType = 149, .Has99KeyObject = true, .KeyCount = 8}, Range(0, 11, {13, 15})},
        {"604", {.DeviceType = 604, .Has99KeyObject = true, .KeyCount = 8}, Range(0, 7, {9, 10, 11, 15})},
        {"86", {.DeviceType = 86, .Has99KeyObject = true, .KeyCount = 8}, Range(0, 11, {13})},
        {"87", {.DeviceType = 87, .Has99KeyObject = true, .KeyCount = 8}, Range(0, 11, {13})},
        {"605", {.DeviceType = 605, .Has99KeyObject = true, .KeyCount = 8}, Range(0, 7, {9, 10, 11, 13, 15})},
        {"58", {.DeviceType = 58, .Has99KeyObject = true, .KeyCount = 8}, Range(0, 7)},
        {"284", {.DeviceType = 284, .Has99KeyObject = true, .KeyCount = 8}, Range(0, 7)},
        {"3052", {.DeviceType = 3052, .Has99KeyObject = true, .KeyCount = 8}, Range(0, 7, {10, 11})},
        {"77", {.DeviceType = 77, .Has99KeyObject = true, .KeyCount = 4}, Range(0, 7, {9, 10, 11, 15})},
        {"82", {.DeviceType = 82, .Has99KeyObject = true, .KeyCount = 8}, Range(0, 11, {13})},
        {"84", {.DeviceType = 84, .Has99KeyObject = true, .KeyCount = 4}, Range(0, 11)},
        {"88", {.DeviceType = 88, .Has99KeyObject = true, .KeyCount = 4}, Range(0, 11)},
        {"285", {.DeviceType = 285, .Has99KeyObject = true, .KeyCount = 8}, Range(0, 5, {7})},
        {"3056", {.DeviceType = 3056, .Has99KeyObject = true, .KeyCount = 8}, Range(0, 7, {10, 11, 14})},
        {"3061", {.DeviceType = 3061, .Has99KeyObject = true, .KeyCount = 8}, Range(0, 7, {10, 11, 14})},
        {"3057", {.DeviceType = 3057, .Has99KeyObject = true, .KeyCount = 8}, Range(0, 7, {9, 10, 11, 12, 14})},
        {"3063", {.DeviceType = 3063, .Has99KeyObject = true, .KeyCount = 8}, Range(0, 7, {9, 10, 11, 12, 14})},
        {"other 99-key type, six keys", {.DeviceType = 2214, .Has99KeyObject = true, .KeyCount = 6},
         Range(0, 3, {6, 7})},
        {"other 99-key type", {.DeviceType = 2214, .Has99KeyObject = true, .KeyCount = 8}, Range(0, 6)},
    };
    for (const TListCase& c : cases)
        EXPECT_EQ(Offered(c.Model), c.Ids) << c.Name;
}

TEST_F(TPanelKeyModeRules, RowsFollowTheTypeOrEveryKeyOfThePage)
{
    // Copies the vector into a QList, so that the rows can be compared with Range.
    const auto rows = [](quint16 type, int count) {
        const std::vector<int> shown = ShownKeyModeRows(type, count);
        return QList<int>(shown.begin(), shown.end());
    };
    // Type 66 shows four rows although eight keys are given.
    EXPECT_EQ(rows(66, 8), Range(1, 4));
    EXPECT_EQ(rows(64, 6), Range(1, 6));
    EXPECT_EQ(rows(172, 10), Range(1, 10));
    EXPECT_EQ(rows(172, 9), Range(1, 9));
    EXPECT_EQ(rows(172, 11), Range(1, 11));
    // The count is cut to MaxKeyModeRows, while 11 keys above still get a row each.
    EXPECT_EQ(rows(172, 20), Range(1, MaxKeyModeRows));
    EXPECT_TRUE(rows(76, 8).isEmpty());
}

TEST_F(TPanelKeyModeRules, ModeFifteenTravelsAsEightOnOldFirmwareOnly)
{
    // A panel without a version text counts as old. Otherwise the month and day at the end of the
    // text decide, with 09/28 as the first new date; blanks after it do not matter.
    EXPECT_TRUE(IsOldKeyModeFirmware(QString()));
    EXPECT_TRUE(IsOldKeyModeFirmware(QStringLiteral("LCD 09/27")));
    EXPECT_FALSE(IsOldKeyModeFirmware(QStringLiteral("LCD 09/28  ")));
    EXPECT_FALSE(IsOldKeyModeFirmware(QStringLiteral("LCD 12/01")));
    // Old firmware knows 15 as 8, so the mode is changed on the way out and back on the way in. On
    // new firmware 8 is a mode of its own and must stay 8 in both directions.
    EXPECT_EQ(KeyModeToWire(15, true), 8);
    EXPECT_EQ(KeyModeToWire(15, false), 15);
    EXPECT_EQ(KeyModeToWire(4, true), 4);
    EXPECT_EQ(KeyModeFromWire(8, true), 15);
    EXPECT_EQ(KeyModeFromWire(8, false), 8);
    // Type 604 needs no question; others than 79 carry 15 unchanged.
    EXPECT_EQ(PanelCarriesMode15As8(604, 1, LargeTouch), std::optional<bool>(true));
    EXPECT_EQ(PanelCarriesMode15As8(172, 1, LedPanel), std::optional<bool>(false));
    // Both answers above came from the type alone, without a frame to the panel.
    EXPECT_TRUE(transport.Frames.empty());
}

TEST_F(TPanelKeyModeRules, WorkingRowsGetEightFunctionsInModesFourAndFiveAndOneOtherwise)
{
    LanguageType = 1;
    // Key 3 starts with one function in mode 1, key 4 with eight in mode 4: one key that must be
    // rebuilt and one that must not.
    StoreWorkingKey(3, 1, 1);
    StoreWorkingKey(4, 4, 8);
    const QString dIndex = QString::number(Device);

    // Each entry is key, old mode, new mode. Going from 1 to 4 changes the number of functions, so
    // key 3 is rebuilt; 4 to 5 stays at eight.
    ASSERT_TRUE(SaveKeyModesToWorkingRows(dIndex, 0, {{3, 1, 4}, {4, 4, 5}}, true));
    EXPECT_EQ(Functions("tmpKeyFun", 3), Range(1, 8));
    // All eight rows are of kind 0 with its note, so the old target of kind 85 was not carried
    // over.
    EXPECT_EQ(Ints("select count(*) from tmpKeyFun where DIndex=? and KeyIndex=3 and KeyFunType=0 and "
                   "KeyFunTypeNote=?", {Device, GetKeyFunTypeNoteFrmKeyFunType(0)}),
              QList<int>{8});
    // 4 to 5 keeps the targets the key had.
    EXPECT_EQ(Ints("select count(*) from tmpKeyFun where DIndex=? and KeyIndex=4 and KeyFunType=85", {Device}),
              QList<int>{8});
    EXPECT_EQ(Ints("select KeyModeID from tmpKey where DIndex=? order by KeyIndex", {Device}), (QList<int>{4, 5}));
    // Only key 4 went to mode 5; its row must hold the note that belongs to the new mode.
    EXPECT_EQ(Ints("select count(*) from tmpKey where DIndex=? and KeyMode=? and IsHadUpdatedMode=1",
                   {Device, GetKeyModeNoteFrmID(5)}),
              QList<int>{1});

    // Back to mode 1 the key shrinks from eight functions to one.
    ASSERT_TRUE(SaveKeyModesToWorkingRows(dIndex, 0, {{3, 4, 1}}, true));
    EXPECT_EQ(Functions("tmpKeyFun", 3), QList<int>{1});
    // A key without a row yet (another remote index) gets one; modes of 6 and above keep one function.
    ASSERT_TRUE(SaveKeyModesToWorkingRows(dIndex, 2, {{3, 4, 7}}, true));
    EXPECT_EQ(Ints("select count(*) from tmpKeyFun where DIndex=? and KeyIndex=3 and RemodeAddrIndex=2", {Device}),
              QList<int>{1});
    // The new row lies beside the one for remote index 0, which the query leaves out.
    EXPECT_EQ(Ints("select KeyModeID from tmpKey where DIndex=? and KeyIndex=3 and RemodeAddrIndex=2", {Device}),
              QList<int>{7});
    // Panels with 99 key targets keep their functions elsewhere: no rows are touched.
    ASSERT_TRUE(SaveKeyModesToWorkingRows(dIndex, 0, {{3, 1, 4}}, false));
    // Mode 4 would have given key 3 eight functions; the false argument leaves its single one
    // alone.
    EXPECT_EQ(Functions("tmpKeyFun", 3), QList<int>{1});
}

TEST_F(TPanelKeyModeRules, AFailingFunctionRowKeepsEveryWorkingRow)
{
    StoreWorkingKey(2, 1, 1);
    StoreWorkingKey(3, 1, 1);
    // Makes the eighth function row fail. In SQLite abort undoes only the failing statement, so
    // the seven rows before it would remain unless the save rolls back as a whole.
    ASSERT_TRUE(ExecSQL("create trigger NoEighth before insert on tmpKeyFun when new.KeyFunIndex=8 "
                        "begin select raise(abort, 'full'); end"));
    // Key 2 comes first and needs no eighth row, so its change is already made when key 3 fails
    // and has to be undone with it.
    EXPECT_FALSE(SaveKeyModesToWorkingRows(QString::number(Device), 0, {{2, 1, 2}, {3, 1, 4}}, true));
    EXPECT_EQ(Ints("select KeyModeID from tmpKey where DIndex=? order by KeyIndex", {Device}), (QList<int>{1, 1}));
    EXPECT_EQ(Functions("tmpKeyFun", 3), QList<int>{1});
    // The targets of both keys are still there, so the removal of the old functions was rolled
    // back too.
    EXPECT_EQ(Ints("select count(*) from tmpKeyFun where KeyFunType=85"), QList<int>{2});
}

TEST_F(TPanelKeyModeRules, ProjectRowsFollowTheModeClassAndAMissingKeyKeepsEverything)
{
    // Key 1 gets no function row below, so the save also has to cope with a key that has none.
    ASSERT_TRUE(ExecSQL("insert into tblKey (DIndex, KeyIndex, KeyMode) values (?, 1, 0), (?, 2, 1), (?, 3, 1)",
                        {Device, Device, Device}));
    ASSERT_TRUE(ExecSQL("insert into tblKeyFun (DIndex, KeyIndex, KeyFunIndex, KeyFunType) values (?, 2, 1, 85), "
                        "(?, 3, 1, 85)",
                        {Device, Device}));
    const QString dIndex = QString::number(Device);
    // The entries hold only key and new mode, and they are not in key order: each mode must reach
    // the row of its own key.
    ASSERT_TRUE(SaveKeyModesToProject(dIndex, {{3, 4}, {1, 7}, {2, 3}}));
    EXPECT_EQ(Ints("select KeyMode from tblKey where DIndex=? order by KeyIndex", {Device}), (QList<int>{7, 3, 4}));
    EXPECT_EQ(Functions("tblKeyFun", 3), Range(1, 8));
    // Key 1 had no function before, and mode 7 gives it the one it needs.
    EXPECT_EQ(Functions("tblKeyFun", 1), QList<int>{1});
    // 1 to 3 keeps the key's target.
    EXPECT_EQ(Ints("select KeyFunType from tblKeyFun where DIndex=? and KeyIndex=2", {Device}), QList<int>{85});

    int missing = 0;
    // Key 5 has no row in tblKey. Key 3 stands before it in the list and would drop to mode 1 with
    // one function, but it keeps mode 4 and all eight.
    EXPECT_FALSE(SaveKeyModesToProject(dIndex, {{3, 1}, {5, 1}}, &missing));
    // The caller learns which key was missing; the variable starts at 0, so the 5 comes from the
    // save.
    EXPECT_EQ(missing, 5);
    EXPECT_EQ(Ints("select KeyMode from tblKey where DIndex=? and KeyIndex=3", {Device}), QList<int>{4});
    EXPECT_EQ(Functions("tblKeyFun", 3), Range(1, 8));
    // Still the three keys stored at the start: a missing key is not added.
    EXPECT_EQ(StoredKeyModes(dIndex)->size(), 3u);
}

} // namespace

} // namespace test_PanelKeyModeRules
