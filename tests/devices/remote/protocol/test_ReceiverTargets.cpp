// The receiver page's target grid cells by kind, and the IR family's rows of the target table the sensors share.
#include "tests/support/TestEnvironment.h"
#include "devices/remote/protocol/zanRemoteObjectRows.h"
#include "devices/remote/pages/zanReceiverTargetCells.h"
#include "foundation/database/zanDBAccess.h"
#include "foundation/text/zanLanguage.h"
#include "foundation/state/zanLanguageState.h"
#include "foundation/catalogue/zanLookup.h"
#include "foundation/database/zanPublicConnection.h"

#include <QSqlQuery>

namespace test_ReceiverTargets {

namespace {

// Builds the cell's form without a space, so "80" with a unit text "x" becomes 80(x). The tests
// fetch the unit through the same language keys, so they check which text is chosen and not its
// wording.
QString Unit(const QString& value, const QString& unit)
{
    return value + "(" + unit + ")";
}

class ReceiverTargetsTest : public TZanTest {
protected:
    // The language has to be open before a test body runs, because the expected cells are
    // themselves put together from GetLanguageText. LanguageType and the opened file are given the
    // same number, 1.
    void SetUp() override
    {
        TZanTest::SetUp();
        LanguageType = 1;
        OpenLanguageFile(1);
    }
};

TEST_F(ReceiverTargetsTest, EachKindShowsItsParametersAndAThirdValueOnlyWhereItHasOne)
{
    const QString zone = GetLanguageText("public", "99840");
    const QString status = GetLanguageText("public", "99844");
    const QString runTime = GetLanguageText("frmQueControl", "00646");
    struct Case {
        TReceiverTarget target;
        QStringList parameters;   // columns 5 to 7
    };
    // Members a row does not name keep their defaults. The same field can mean different things by
    // kind: RunTimeMinute 1 with 15 seconds shows as 1:15 for kind 4, but for kind 12 it is the
    // number of a tmpSentCount entry whose note is shown. For kind 14 the value 70 is shown as 70F
    // and 25 as 25C.
    const Case cases[] = {
        {{.Kind = 0, .FirstParameter = 2, .SecondParameter = 9},
         {Unit("2", zone), Unit("9", GetLanguageText("public", "99841")), "N/A"}},
        {{.Kind = 2, .FirstParameter = 7, .SecondParameter = 255},
         {Unit("7", GetLanguageText("public", "99843")), Unit("ON", status), "N/A"}},
        {{.Kind = 4, .FirstParameter = 5, .SecondParameter = 80, .RunTimeMinute = 1, .RunTimeSecond = 15},
         {Unit("5", GetLanguageText("public", "99912")), Unit("80", GetLanguageText("frmQueControl", "00647")),
          Unit("1:15", runTime)}},
        {{.Kind = 10, .FirstParameter = 12, .SecondParameter = 34},
         {Unit("12", GetLanguageText("public", "99930")), "34", "N/A"}},
        {{.Kind = 12, .FirstParameter = 3, .SecondParameter = 2, .RunTimeMinute = 1},
         {Unit("3", GetLanguageText("frmPanel", "03350")), Unit("2", GetLanguageText("frmPanel", "03351")),
          Unit(GetNoteFrmID(PublicQuery2, "tmpSentCount", 1), GetLanguageText("frmPanel", "03352"))}},
        {{.Kind = 17, .FirstParameter = 3, .SecondParameter = 2},
         {Unit("3", zone), GetNoteFrmID(PublicQuery1, "defModeForSecurityModule", 1), "N/A"}},
        // An HVAC control: the temperature's unit by its value, ON kept as 1 as well as 255.
        {{.Kind = 14, .FirstParameter = 4, .SecondParameter = 70},
         {GetNoteFrmID(PublicQuery2, "tmpAirControlTypeForPanelControl", 4),
          Unit("70F", GetLanguageText("frmPanel", "03357")), "N/A"}},
        {{.Kind = 14, .FirstParameter = 4, .SecondParameter = 25},
         {GetNoteFrmID(PublicQuery2, "tmpAirControlTypeForPanelControl", 4),
          Unit("25C", GetLanguageText("frmPanel", "03357")), "N/A"}},
        {{.Kind = 14, .FirstParameter = 1, .SecondParameter = 1},
         {GetNoteFrmID(PublicQuery2, "tmpAirControlTypeForPanelControl", 1), Unit("ON", status), "N/A"}},
        // A kind without rules of its own shows the bare numbers.
        {{.Kind = 3, .FirstParameter = 0, .SecondParameter = 0}, {"0", "0", "N/A"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.target.Kind);
        // The table is const, so the fields common to all rows are filled in on a copy.
        TReceiverTarget target = c.target;
        // Object numbers count from 0 but are shown from 1, so this 4 is the "5" expected in the
        // first cell.
        target.ObjectID = 4;
        target.SubNetID = 1;
        target.DeviceID = 20;
        target.KindNote = QStringLiteral("kind");
        const QStringList cells = ReceiverTargetCells(target);
        // The size is asserted first, as the two slices below split the row into four common cells
        // and three that depend on the kind.
        ASSERT_EQ(cells.size(), 7);
        EXPECT_EQ(cells.mid(0, 4), QStringList({"5", "1", "20", "kind"}));
        EXPECT_EQ(cells.mid(4), c.parameters);
    }
}

TEST_F(ReceiverTargetsTest, ThePanelControlTypesThePageDoesNotKnowLeaveTheValueEmpty)
{
    // Type 0 ignores its value, here 5. Type 7 takes 39 as Fahrenheit, well below the 70 used in
    // the table above. Type 8 is the one without a rule, and its 30 yields no text at all.
    EXPECT_EQ(ReceiverPanelControlText(0, 5), QStringLiteral("N/A"));
    EXPECT_EQ(ReceiverPanelControlText(7, 39), Unit("39F", GetLanguageText("frmPanel", "03357")));
    EXPECT_EQ(ReceiverPanelControlText(8, 30), QString());
}

TEST_F(ReceiverTargetsTest, OnlyTheIRDevicesReceiverAndRemoteSensorRowsAreEmptied)
{
    // 1: an IR receiver (area 13), 2: a switch sensor; the receiver keeps rows of sensor type 0 and 305 and one of
    // another sensor type, which is not the IR family's.
    ASSERT_TRUE(ExecSQL("insert into tmpDevice (DIndex, SubNetID, DeviceID, DeviceType) values (1, 1, 5, 303), "
                        "(2, 1, 6, 80)"));
    // Device 2 also gets a row of sensor type 0, the same type that is cleared for device 1. A
    // clearing that looked at the sensor type alone would take it away too.
    ASSERT_TRUE(ExecSQL("insert into tmpSensorObjectInfo (DIndex, SensorType, BlockID, ObjectID) values "
                        "(1, 0, 0, 0), (1, 305, 0, 0), (1, 2, 3, 0), (2, 0, 0, 0), (2, 1, 0, 4)"));
    ASSERT_TRUE(ClearRemoteObjectRows());
    QSqlQuery query(PublicConnection);
    // The order is fixed in the query, since SQL promises none without it and the list is compared
    // as a whole.
    ASSERT_TRUE(query.exec("select DIndex, SensorType from tmpSensorObjectInfo order by DIndex, SensorType"));
    QStringList left;
    while (query.next())
        left << query.value(0).toString() + "/" + query.value(1).toString();
    // Gone are 1/0 and 1/305. The row 1/2 stays because of its sensor type, and 2/0 because device
    // 2 is no IR device, so both conditions have to hold before a row is removed.
    EXPECT_EQ(left, QStringList({"1/2", "2/0", "2/1"}));

    // Two keys of the same receiver, alike but for BlockID, so that clearing key 1 can be seen to
    // leave key 2 alone.
    ASSERT_TRUE(ExecSQL("insert into tmpSensorObjectInfo (DIndex, SensorType, BlockID, ObjectID) values "
                        "(1, 0, 1, 0), (1, 0, 2, 0)"));
    ASSERT_TRUE(ClearReceiverKeyObjectRows(QStringLiteral("1"), 1));
    EXPECT_FALSE(IsExsitData("select DIndex from tmpSensorObjectInfo where DIndex=1 and BlockID=1"));
    EXPECT_TRUE(IsExsitData("select DIndex from tmpSensorObjectInfo where DIndex=1 and BlockID=2"));
}

} // namespace

} // namespace test_ReceiverTargets
