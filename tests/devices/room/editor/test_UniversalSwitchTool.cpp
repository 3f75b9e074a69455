// The universal switch tool itself: what it shows when it opens, what a right click stores, and the states the
// bus side reads from and writes into its circles.
#include "tests/support/FamilyRequestTestSupport.h"
#include "devices/room/switch/pages/unitUniversalSwitch.h"
#include "devices/room/zanRoomFamily.h"
#include "familylinks/zanTimerStatusRequests.h"
#include "foundation/database/zanDBAccess.h"
#include "foundation/state/zanTransportState.h"

#include <QContextMenuEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSqlQuery>

namespace test_UniversalSwitchTool {

namespace {

const QColor Lime(0, 255, 0);
const QColor Grey(128, 128, 128);

// Fixture that opens the tool with no bus behind it: the timer status request is swapped for a
// recorder, and the tests then look at the circles' colours and at the rows of tmpUniversalSwitch.
class UniversalSwitchTool : public family_requests::FamilyRequestsTest {
protected:
    void SetUp() override
    {
        FamilyRequestsTest::SetUp();
        RegisterRoomFamily();
        // The replacement keeps each request's subnet, device and context in Asked instead of
        // sending it. It captures this fixture, so it must not outlive the test.
        TimerStatusRequests().ReadBroadcastTimerStatus = [this](quint8 subNetID, quint8 deviceID, quint16 context) {
            Asked.push_back({subNetID, deviceID, context});
            return true;
        };
    }
    void TearDown() override
    {
        // Cleared before the base teardown, because the hook still points into this fixture and a
        // later call would reach a destroyed object.
        TimerStatusRequests().ReadBroadcastTimerStatus = nullptr;
        FamilyRequestsTest::TearDown();
    }
    std::vector<std::array<int, 3>> Asked;
};

TEST_F(UniversalSwitchTool, OpeningAsksTheTimerAndShowsTheStoredStatesOverTheInitialColours)
{
    // Row 1 turns a circle on that starts off, and row 5 turns one off that starts on. Row 24
    // holds 3 and is still expected lime, while 0 and 25 lie just outside circles 1 to 24 and must
    // disturb none of them.
    ASSERT_TRUE(ExecSQL(QStringLiteral("insert into tmpUniversalSwitch (SwitchID, Status) values"
                                       " (1, 1), (5, 0), (24, 3), (25, 0), (0, 1)")));
    TfrmUniversalSwitch tool;
    // Comparing the whole vector also fails on a second request, so opening asks exactly once.
    EXPECT_EQ(Asked, (std::vector<std::array<int, 3>>{{3, 4, 1}}));
    for (int n = 1; n <= UniversalSwitchCount; ++n) {
        SCOPED_TRACE(n);
        const bool on = n != 5;   // switch 1 is stored on, 5 off, the rest keep their start (2..24 on)
        EXPECT_EQ(tool.SwitchShapeColor(n).rgb(), (on ? Lime : Grey).rgb());
        EXPECT_EQ(tool.Label[std::size_t(n - 1)]->text(), QString::number(n));
    }

    // With the table empty, a second tool shows the bare starting colours. Circle 1 is now grey,
    // which proves that its lime above came from the stored row.
    ASSERT_TRUE(ExecSQL(QStringLiteral("delete from tmpUniversalSwitch")));
    TfrmUniversalSwitch fresh;
    EXPECT_EQ(fresh.SwitchShapeColor(1).rgb(), Grey.rgb()) << "switch 1 starts off";
    EXPECT_EQ(fresh.SwitchShapeColor(2).rgb(), Lime.rgb());
}

TEST_F(UniversalSwitchTool, ARightClickStoresTheShownStateOfThatCircleAndChangesNoColour)
{
    // Only circle 3 has a row beforehand, and it says on while the circle is about to be shown
    // off. The clicks therefore have to change one row and add all the others.
    ASSERT_TRUE(ExecSQL(QStringLiteral("insert into tmpUniversalSwitch (SwitchID, Status) values (3, 1)")));
    TfrmUniversalSwitch tool;
    // Every third circle is off and the rest on, so 3 is grey and 4 is lime. A click that stored a
    // fixed value or toggled the state would be caught.
    for (int n = 1; n <= UniversalSwitchCount; ++n)
        tool.ShowSwitchState(n, n % 3 == 0 ? 0 : 1);
    for (int n = 1; n <= UniversalSwitchCount; ++n) {
        // sendEvent delivers at once and does not take ownership, so the event can live on the
        // stack.
        QContextMenuEvent click(QContextMenuEvent::Mouse, QPoint(5, 5), QPoint(5, 5));
        QCoreApplication::sendEvent(tool.Shape[std::size_t(n - 1)], &click);
    }
    QSqlQuery rows(PublicConnection);
    ASSERT_TRUE(rows.exec(QStringLiteral("select SwitchID, Status from tmpUniversalSwitch order by SwitchID")));
    int count = 0;
    while (rows.next()) {
        ++count;
        const int n = rows.value(0).toInt();
        EXPECT_EQ(rows.value(1).toInt(), n % 3 == 0 ? 0 : 1) << "switch " << n;
        EXPECT_EQ(tool.SwitchShapeColor(n).rgb(), (n % 3 == 0 ? Grey : Lime).rgb());
    }
    // The count also rules out a duplicate: a second row for switch 3 would make it one too many.
    EXPECT_EQ(count, UniversalSwitchCount) << "a switch without a row gets one";
}

TEST_F(UniversalSwitchTool, TheBusSideReadsAndColoursTheOpenToolsCircles)
{
    TfrmUniversalSwitch tool;
    tool.setObjectName(UniversalSwitchFormName);
    tool.show();
    // The cast matters because the interface part of the tool may sit at another address than the
    // widget itself.
    ASSERT_EQ(UniversalSwitchLink(), static_cast<IUniversalSwitchLink*>(&tool));
    // The table says on for 9, but the circle is then shown off. IsUniversalSwitchOn must answer
    // false, so it follows the open tool's circle and not the row; 10 has no row and keeps its lit
    // start.
    ASSERT_TRUE(ExecSQL(QStringLiteral("insert into tmpUniversalSwitch (SwitchID, Status) values (9, 1)")));
    ShowUniversalSwitchStatus(9, 0);
    EXPECT_EQ(tool.SwitchShapeColor(9).rgb(), Grey.rgb());
    EXPECT_FALSE(IsUniversalSwitchOn(9));
    EXPECT_TRUE(IsUniversalSwitchOn(10));
    ShowUniversalSwitchStatus(30, 1);   // no such circle: nothing happens

    // The counter and the memo are filled first, so that the click has something to clear and the
    // two checks cannot pass by default.
    TestFrameCount = 12;
    tool.Memo1->setPlainText(QStringLiteral("frame"));
    tool.BitBtn1->click();
    EXPECT_EQ(TestFrameCount, 0);
    EXPECT_TRUE(tool.Memo1->toPlainText().isEmpty());
}

} // namespace

} // namespace test_UniversalSwitchTool
