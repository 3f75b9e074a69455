// The numbered remarks and the command test window through the program's real UDP way against the simulator on
// loopback (PC 127.0.0.1, simulator 127.0.0.2): what reaches the bus, byte for byte, and the answers coming back.
// Each family's requests: tests/devices/<family>.
#include "foundation/state/zanUserState.h"
#include "tests/support/FamilyRequestTestSupport.h"
#include "mainwindow/tools/unitTest.h"
#include "mainwindow/zanMainWindowForms.h"
#include "comm/requests/zanRemarkRequests.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QRegularExpression>

namespace test_FamilyRequestsEndToEnd {

namespace {

using namespace family_requests;

class FamilyRequestsEndToEndTest : public FamilyRequestsOnBusTest {};

TEST_F(FamilyRequestsEndToEndTest, EveryRequestReachesTheDeviceByteForByteAndEndsOnItsAnswer)
{
    ExpectBusCases({
        {"numbered remark", [] { return ModifyRemarkByCmd(Sub, Dev, 4, QStringLiteral("TV"), 9, 1); }, 0xE21E,
         BytesOf({4}) + Remark("TV"), 0xE21F},
        {"numbered remark of a group", [] { return ModifyRemarkByCmd(Sub, Dev, 4, QStringLiteral("TV"), 9, 200); },
         0xE472, BytesOf({9, 4}) + Remark("TV"), 0xE473},
    });
}

TEST_F(FamilyRequestsEndToEndTest, CommandTestWindowSendsTheTypedCommandAndLogsTheAnswer)
{
    device->AddRule({.Request = 0xF00E, .Reply = 0xF00F, .Answer = BytesOf({1, 'L', 'a', 'm', 'p'})});
    RegisterMainWindowForms();
    CurUserIsAdmin = true;
    TfrmTest* window = OpenTestWindow();
    ASSERT_NE(window, nullptr);
    window->editObjSubNetID->setText(QString::number(Sub));
    window->editObjDeviceID->setText(QString::number(Dev));
    window->editOperateCode->setText(QStringLiteral("f00e"));
    window->editAddData->setText(QStringLiteral("1, 2,3"));
    window->btnSendClick();

    // The device's answer to the PC passes the filter "between PC and target": a CRC line with its bytes. (With
    // the window open the PC's own broadcast comes back too and is listed before it.)
    const QRegularExpression answerLine(QStringLiteral(
        "^CRC0000\\d \\d\\d:\\d\\d:\\d\\d:\\d{3} : 10 01 14 01 A7 F0 0F 01 FE 01 4C 61 6D 70 [0-9A-F]{2} [0-9A-F]{2}$"));
    const auto answerLogged = [&] {
        return window->memoShow->toPlainText().split('\n').filter(answerLine).size() == 1;
    };
    ASSERT_TRUE(QTest::qWaitFor(answerLogged, 2000)) << window->memoShow->toPlainText().toStdString();
    EXPECT_TRUE(window->memoShow->toPlainText().startsWith(QStringLiteral("CRC00001 ")));
    ASSERT_EQ(bus.PayloadsOf(0xF00E).size(), 1u);
    EXPECT_EQ(bus.PayloadsOf(0xF00E)[0], BytesOf({1, 2, 3}));

    // The clock every minute: to every device, the date and time of the PC.
    window->CurrentDateTime = [] { return QDateTime(QDate(2026, 12, 11), QTime(10, 5, 9)); };
    window->chbTime->setChecked(true);
    window->chbTimeClick();
    ASSERT_TRUE(QTest::qWaitFor([this] { return !bus.PayloadsOf(0xDA44).empty(); }, 1000));
    EXPECT_EQ(bus.PayloadsOf(0xDA44)[0].toHex(' '), QByteArray("1a 0c 0b 0a 05 09"));
    const auto clockRequest = std::find_if(bus.Requests.begin(), bus.Requests.end(), [](const QByteArray& request) {
        return TFrameView(request).OperationCode() == 0xDA44;
    });
    const TFrameView clockFrame(*clockRequest);
    EXPECT_EQ(clockFrame.TargetSubNetID(), 255);
    EXPECT_EQ(clockFrame.TargetDeviceID(), 255);
    window->close();
}

} // namespace

} // namespace test_FamilyRequestsEndToEnd
