// The command test window: what it sends for the typed command, its resend and clock timers, the PC identity,
// the received-frame log with its options, the stored target, and that only administrators open it.
#include "tests/support/CommTestSupport.h"
#include "mainwindow/tools/unitTest.h"
#include "foundation/database/zanDBAccess.h"
#include "comm/dispatch/zanDispatcher.h"
#include "ui/forms/zanFormRegistry.h"
#include "foundation/text/zanLanguage.h"
#include "foundation/state/zanUserState.h"
#include "mainwindow/zanMainWindowForms.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

namespace test_CommandTestWindow {

namespace {

// Fixture that opens the window anew for each test. Frames sent land in `transport.Frames`, frames
// received are passed to the dispatcher by Receive, and message boxes are collected by
// TestMessages. Timer ticks are made by calling timReSendTimer directly.
class CommandTestWindowTest : public TCommTest {
protected:
    // The order matters: the language file and the form registry must be ready before the window
    // is created, and without the administrator flag OpenTestWindow returns null. A failed ASSERT
    // here keeps the test body from running with no window.
    void SetUp() override
    {
        TCommTest::SetUp();
        OpenLanguageFile(1);
        ScreenScaleX = ScreenScaleY = 1.0f;
        RegisterMainWindowForms();
        CurUserIsAdmin = true;
        window = OpenTestWindow();
        ASSERT_NE(window, nullptr);
    }
    // A test may have deleted the window itself. The QPointer is null then, and deleting null does
    // nothing.
    void TearDown() override
    {
        delete window.data();
        TCommTest::TearDown();
    }
    // Sets both boxes without sending; the test then calls the button or the timer tick itself.
    void Type(const char* code, const char* payload)
    {
        window->editOperateCode->setText(QString::fromUtf8(code));
        window->editAddData->setText(QString::fromUtf8(payload));
    }
    QStringList LogLines() const
    {
        const QString text = window->memoShow->toPlainText();
        // Splitting an empty text would give a list with one empty line, so a cleared log would
        // count as one entry without this case.
        return text.isEmpty() ? QStringList{} : text.split('\n');
    }
    // A frame from a device as the transports deliver it; `good` false spoils its CRC.
    static void Receive(quint8 subNetID, quint8 deviceID, quint8 targetSubNetID, quint8 targetDeviceID,
                        bool good = true)
    {
        // Device type 423 is 0x01A7, the operation code is 0x0032 and the payload is the one byte
        // F8. The log test below finds these bytes again in the logged line.
        QByteArray frame = DeviceFrame(subNetID, deviceID, 423, 0x0032, BytesOf({0xF8}), targetSubNetID, targetDeviceID);
        if (!good)
            frame[frame.size() - 1] = char(frame.back() ^ 0x55);
        // The XOR with 0x55 always changes the last byte, so the CRC carried by the frame can no
        // longer match its content.
        DispatchFrame(frame, int(frame.size()), false);
    }

    // A QPointer, because some tests close or replace the window; it turns null by itself when the
    // window is destroyed.
    QPointer<TfrmTest> window;
};

TEST_F(CommandTestWindowTest, TheStoredTargetAndCommandAreShownAndSaved)
{
    EXPECT_EQ(window->editObjSubNetID->text(), QStringLiteral("1"));
    EXPECT_EQ(window->editObjDeviceID->text(), QStringLiteral("1"));
    EXPECT_EQ(window->editOperateCode->text(), QStringLiteral("0E"));
    EXPECT_EQ(window->lblSubNetIDForHex->text(), QStringLiteral("(0x01)"));

    window->editObjSubNetID->setText(QStringLiteral("200"));
    window->editObjDeviceID->setText(QStringLiteral("300"));
    // The hex label follows the typing: 200 is 0xC8.
    EXPECT_EQ(window->lblSubNetIDForHex->text(), QStringLiteral("(0xC8)"));
    EXPECT_TRUE(window->lblDeviceIDForHex->text().isEmpty()) << "300 is no device ID";
    EXPECT_EQ(window->ObjSubNetID, 200);
    EXPECT_EQ(window->ObjDeviceID, 1) << "the target keeps its last valid device ID";

    // The sub-net 200 is valid and the device text 300 is not. The stored sub-net must still be 1
    // afterwards, so one bad value keeps both from being written.
    window->btnSaveClick();
    EXPECT_EQ(TestMessages().Messages.size(), 1);
    EXPECT_TRUE(TestMessages().Messages[0].startsWith(Text("public", "99905"))) << "nothing saved out of range";
    EXPECT_EQ(GetIntFrmSQL(QStringLiteral("select SubNetID from tblTestCMDAddr"), QStringLiteral("SubNetID")), 1);

    TestMessages().Clear();
    window->editObjDeviceID->setText(QStringLiteral("10"));
    // The two save buttons work apart: this one stores the target, the other the operation code,
    // which is why two messages are expected.
    window->btnSaveClick();
    window->editOperateCode->setText(QStringLiteral("f00e"));
    window->bitbtnSaveClick();
    EXPECT_EQ(TestMessages().Messages, QStringList({"Success", "Success"}));
    EXPECT_EQ(TestMessages().Captions, QStringList({window->windowTitle(), window->windowTitle()}));
    EXPECT_EQ(GetIntFrmSQL(QStringLiteral("select DeviceID from tblTestCMDAddr"), QStringLiteral("DeviceID")), 10);
    // The code is typed in hex and small letters but stored as a number, so the new window shows
    // it as F00E.
    EXPECT_EQ(GetIntFrmSQL(QStringLiteral("select OperateCode from tblTestCMDAddr"), QStringLiteral("OperateCode")),
              0xF00E);

    // A new window shows what was saved.
    delete window.data();
    // The old window had to be deleted first. OpenTestWindow would otherwise return the open one,
    // and its boxes would show the typed texts whether or not anything was saved.
    window = OpenTestWindow();
    EXPECT_EQ(window->editObjSubNetID->text(), QStringLiteral("200"));
    EXPECT_EQ(window->editOperateCode->text(), QStringLiteral("F00E"));
}

TEST_F(CommandTestWindowTest, SendsTheTypedCodeAndDecimalBytesToTheTarget)
{
    struct Case {
        const char* code;
        const char* payload;
        bool longFrame;
        quint16 op;
        QByteArray bytes;
    };
    window->editObjSubNetID->setText(QStringLiteral("2"));
    window->editObjDeviceID->setText(QStringLiteral("40"));
    // The code is read as hex and keeps its low 16 bits, so 12345 becomes 0x2345. Payload numbers
    // are decimal and keep their low byte: 300 is 0x12C and goes out as 2C, -1 as FF. Blanks are
    // ignored, and a comma at the end adds no byte.
    for (const Case& c : {Case{"f00e", "1, 2,3", false, 0xF00E, BytesOf({1, 2, 3})},
                          Case{"F00E", "300", false, 0xF00E, BytesOf({0x2C})},
                          Case{" 31 ", "5,", false, 0x0031, BytesOf({5})},
                          Case{"12345", "", false, 0x2345, {}},
                          Case{"e", " 255 , -1 ", false, 0x000E, BytesOf({0xFF, 0xFF})},
                          Case{"1", "9", true, 0x0001, BytesOf({9})}}) {
        SCOPED_TRACE(std::string(c.code) + " / " + c.payload);
        // Each round must look at its own frame; without this, Frames[0] would still be the one
        // from the first case.
        transport.Frames.clear();
        window->rdobtnBigPack->setChecked(c.longFrame);
        window->rdobtnSmallPack->setChecked(!c.longFrame);
        Type(c.code, c.payload);
        window->btnSendClick();
        ASSERT_EQ(transport.Frames.size(), 1u);
        const TSent sent(transport.Frames[0]);
        EXPECT_EQ(sent.View.OperationCode(), c.op);
        EXPECT_EQ(sent.View.TargetSubNetID(), 2);
        EXPECT_EQ(sent.View.TargetDeviceID(), 40);
        // The first byte of a short frame is its length, the payload plus 11, so three bytes give
        // 14. A long frame has 0xFF in that place.
        EXPECT_EQ(quint8(sent.Bytes[0]), c.longFrame ? 0xFF : c.bytes.size() + 11);
        // Compared as hex text, so a mismatch is printed as readable bytes.
        EXPECT_EQ(sent.Payload.toHex(' '), c.bytes.toHex(' '));
    }
    EXPECT_EQ(CurSubNetID, 2) << "the target becomes the expected source";
    EXPECT_EQ(CurContextCode, 0);
    EXPECT_TRUE(TestMessages().Messages.isEmpty() && TestMessages().Errors.isEmpty());
}

TEST_F(CommandTestWindowTest, AnEmptyOrWrongCommandStopsTheResendTimer)
{
    struct Case {
        const char* code;
        const char* payload;
        QString message;
        QString error;
    };
    // An empty code is an expected slip and gets a message, while a text that is no number gets an
    // error naming it. An empty place between two commas is such an error, although the comma at
    // the end was accepted in the test before.
    for (const Case& c : {Case{"", "1", Text("frmTest", "00024"), {}},
                          Case{"xyz", "1", {}, "'xyz' is not a valid integer value(TfrmMain.btnSendClick)"},
                          Case{"f00e", "1,,2", {}, "'' is not a valid integer value(TfrmMain.btnSendClick)"},
                          Case{"f00e", "one", {}, "'one' is not a valid integer value(TfrmMain.btnSendClick)"}}) {
        SCOPED_TRACE(std::string(c.code) + " / " + c.payload);
        TestMessages().Clear();
        // The timer must be running first, since the point is that a bad command stops it. If it
        // ran on, the same box would come up again at each tick.
        window->bitbtnStartClick();
        ASSERT_TRUE(window->timReSend->isActive());
        Type(c.code, c.payload);
        // One tick by hand, with no waiting for the real timer.
        window->timReSendTimer();
        EXPECT_FALSE(window->timReSend->isActive());
        EXPECT_TRUE(transport.Frames.empty());
        EXPECT_EQ(TestMessages().Messages, c.message.isEmpty() ? QStringList{} : QStringList{c.message});
        // Messages and errors are both compared, so a case that showed its text in the wrong kind
        // of box, or in two boxes, would fail.
        EXPECT_EQ(TestMessages().Errors, c.error.isEmpty() ? QStringList{} : QStringList{c.error});
        window->bitbtnStopClick();
    }
}

TEST_F(CommandTestWindowTest, ResendTimerStartsStopsAndTakesTheTypedInterval)
{
    EXPECT_TRUE(window->bitbtnStart->isEnabled());
    EXPECT_FALSE(window->bitbtnStop->isEnabled());
    EXPECT_FALSE(window->timReSend->isActive());

    window->bitbtnStartClick();
    EXPECT_TRUE(window->timReSend->isActive());
    // Nothing has been typed as an interval yet, so this is the 10 ms the window starts with.
    EXPECT_EQ(window->timReSend->interval(), 10);
    EXPECT_FALSE(window->bitbtnStart->isEnabled());
    EXPECT_TRUE(window->bitbtnStop->isEnabled());
    Type("31", "1,50,0,1");
    window->timReSendTimer();
    window->timReSendTimer();
    EXPECT_EQ(transport.Frames.size(), 2u) << "each tick sends the typed command";

    window->editSleep->setText(QStringLiteral("250"));
    // Takes over the new interval while the timer runs, which must neither stop it nor wait for
    // the next start.
    window->bitbtnOKClick();
    EXPECT_EQ(window->timReSend->interval(), 250);
    EXPECT_TRUE(window->timReSend->isActive());

    window->bitbtnStopClick();
    EXPECT_FALSE(window->timReSend->isActive());
    EXPECT_TRUE(window->bitbtnStart->isEnabled());
    EXPECT_FALSE(window->bitbtnStop->isEnabled());

    window->editSleep->setText(QStringLiteral("0"));
    // A QTimer with interval 0 fires whenever the event loop is idle and would flood the bus with
    // frames, so 0 has to leave it stopped.
    window->bitbtnOKClick();
    EXPECT_FALSE(window->timReSend->isActive()) << "an interval of 0 never ticks";
    // Setting the text is enough to bring up the message; no button is pressed.
    window->editSleep->setText(QStringLiteral("fast"));
    EXPECT_EQ(TestMessages().Messages, QStringList{Text("public", "99904")});
}

TEST_F(CommandTestWindowTest, ClockIsBroadcastAndRepeatedEveryMinute)
{
    // The window takes the time from this function, so a fixed one makes the payload predictable.
    window->CurrentDateTime = [] { return QDateTime(QDate(2026, 12, 11), QTime(10, 5, 9)); };
    // A recognisable value set beforehand. A normal send puts its target sub-net here, so a
    // broadcast handled the same way would leave 255.
    CurSubNetID = 7;
    window->chbTime->setChecked(true);
    window->chbTimeClick();
    ASSERT_EQ(transport.Frames.size(), 1u);
    const TSent sent(transport.Frames[0]);
    EXPECT_EQ(sent.View.OperationCode(), 0xDA44);
    EXPECT_EQ(sent.View.TargetSubNetID(), 255);
    EXPECT_EQ(sent.View.TargetDeviceID(), 255);
    // The bytes are the year less 2000, month, day, hour, minute and second in binary: 2026-12-11
    // 10:05:09 gives 26, 12, 11, 10, 5, 9, in hex 1a 0c 0b 0a 05 09.
    EXPECT_EQ(sent.Payload.toHex(' '), QByteArray("1a 0c 0b 0a 05 09"));
    EXPECT_EQ(window->timReSend->interval(), 60000);
    EXPECT_TRUE(window->timReSend->isActive());
    EXPECT_EQ(CurSubNetID, 7) << "the broadcast changes no reply state";

    window->CurrentDateTime = [] { return QDateTime(QDate(2027, 1, 1), QTime(0, 0, 0)); };
    // The tick must read the clock again and not repeat the first frame. New Year also shows that
    // month and day count from 1 while the time counts from 0.
    window->timReSendTimer();
    ASSERT_EQ(transport.Frames.size(), 2u);
    EXPECT_EQ(TSent(transport.Frames[1]).Payload.toHex(' '), QByteArray("1b 01 01 00 00 00"));

    // Unticked, the running timer keeps its minute and sends the typed command.
    window->chbTime->setChecked(false);
    window->chbTimeClick();
    Type("31", "1");
    window->timReSendTimer();
    EXPECT_EQ(TSent(transport.Frames.back()).View.OperationCode(), 0x0031);
    EXPECT_EQ(window->timReSend->interval(), 60000);
}

TEST_F(CommandTestWindowTest, ThePCSendsUnderTheIdentityItIsGiven)
{
    EXPECT_FALSE(window->editMeSubNetID->isEnabled());
    // The identity boxes are locked until this choice is made, and are locked again once the
    // default is chosen below.
    window->rdobtnSet->setChecked(true);
    window->rdobtnSetClick();
    EXPECT_TRUE(window->editMeDeviceType->isEnabled());

    window->editMeSubNetID->setText(QStringLiteral("255"));
    window->editMeDeviceID->setText(QStringLiteral("100"));
    // 4660 is 0x1234, typed in decimal. Device ID and type are valid, so in the first attempt the
    // sub-net 255 is the one thing to refuse.
    window->editMeDeviceType->setText(QStringLiteral("4660"));
    window->bitbtnOKOfPCAddrClick();
    EXPECT_EQ(PCSubNetID, 1) << "255 is refused";
    ASSERT_EQ(TestMessages().Messages.size(), 1);
    EXPECT_TRUE(TestMessages().Messages[0].startsWith(Text("public", "99905")));

    TestMessages().Clear();
    window->editMeSubNetID->setText(QStringLiteral("5"));
    // Only the sub-net was corrected; the device ID and type typed before the refusal must still
    // be there and be taken now.
    window->bitbtnOKOfPCAddrClick();
    EXPECT_EQ(TestMessages().Messages, QStringList{"Success"});
    Type("31", "1");
    window->btnSendClick();
    // The new identity has to reach the frames as their source, not just the variables.
    const TSent sent(transport.Frames.back());
    EXPECT_EQ(sent.View.SourceSubNetID(), 5);
    EXPECT_EQ(sent.View.SourceDeviceID(), 100);
    EXPECT_EQ(sent.View.SourceDeviceType(), 0x1234);

    // The default identity again: the stored sub-net, device 254, type 0xFFFE.
    window->rdobtnDefault->setChecked(true);
    window->rdobtnDefaultClick();
    EXPECT_FALSE(window->editMeSubNetID->isEnabled());
    window->bitbtnOKOfPCAddrClick();
    EXPECT_EQ(PCSubNetID, 1);
    EXPECT_EQ(PCDeviceID, 254);
    EXPECT_EQ(PCDeviceTypeHi, 0xFF);
    EXPECT_EQ(PCDeviceTypeLo, 0xFE);
    // The one message is still the "Success" from setting the own identity.
    EXPECT_EQ(TestMessages().Messages.size(), 1) << "no message for the default";
}

TEST_F(CommandTestWindowTest, ReceivedFramesAreLoggedAsTheOptionsSay)
{
    window->editObjSubNetID->setText(QStringLiteral("1"));
    window->editObjDeviceID->setText(QStringLiteral("20"));
    // Default: frames that passed the CRC, between the PC (1/254) and the target.
    Receive(1, 20, 1, 254);
    Receive(1, 21, 1, 254);
    Receive(1, 20, 1, 254, false);
    // Of the three frames one is logged: the second comes from device 21 instead of the target 20,
    // and the third has a spoiled CRC.
    ASSERT_EQ(LogLines().size(), 1);
    // The bytes in order: length 0C (11 plus one payload byte), source 01 14 (1/20), type 01 A7,
    // code 00 32, target 01 FE (1/254) and payload F8. The time and the two CRC bytes are left
    // open.
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^CRC00001 \\d\\d:\\d\\d:\\d\\d:\\d{3} : 0C 01 14 01 A7 00 32 01 FE "
                                                  "F8 [0-9A-F]{2} [0-9A-F]{2}$"))
                    .match(LogLines()[0])
                    .hasMatch())
        << LogLines()[0].toStdString();

    // Frames from or to the target, any address.
    window->rdoRelate->setChecked(true);
    // Neither end is the PC, but the target 1/20 receives it, so it is logged. The next frame goes
    // to 1/21 and is left out.
    Receive(9, 9, 1, 20);
    Receive(9, 9, 1, 21);
    window->rdoNoLimit->setChecked(true);
    Receive(9, 9, 9, 8);
    // One line from the default setting, one for the related frame and one for 9/9 to 9/8, where
    // neither end is the target.
    EXPECT_EQ(LogLines().size(), 3);

    // Every frame, its CRC unchecked; after Clear the numbering starts again.
    window->btnClearClick();
    EXPECT_TRUE(LogLines().isEmpty());
    window->rdobtnAll->setChecked(true);
    // The same kind of spoiled frame as the one left out above; with the CRC unchecked it has to
    // appear.
    Receive(1, 20, 1, 254, false);
    ASSERT_EQ(LogLines().size(), 1);
    EXPECT_TRUE(LogLines()[0].startsWith(QStringLiteral("All00001 ")));
    window->rdobtnCRC->setChecked(true);
    Receive(1, 20, 1, 254);
    // Numbered 1 although the log already holds a line: the number starts at 1 for this kind and
    // does not continue from the "All" line.
    EXPECT_TRUE(LogLines().back().startsWith(QStringLiteral("CRC00001 ")));

    // Not ticked: nothing is logged and neither kind is chosen; ticked again: frames that passed the CRC.
    window->chkIsOutput->setChecked(false);
    window->chkIsOutputClick();
    EXPECT_FALSE(window->rdobtnAll->isChecked() || window->rdobtnCRC->isChecked());
    Receive(1, 20, 1, 254);
    // Still the two lines from before: switching the log off drops new frames but keeps what is
    // shown.
    EXPECT_EQ(LogLines().size(), 2);
    window->chkIsOutput->setChecked(true);
    window->chkIsOutputClick();
    // The choice returns to the CRC kind, which was also the last one used here, and the options
    // must agree with the buttons.
    EXPECT_TRUE(window->rdobtnCRC->isChecked());
    EXPECT_TRUE(window->Options().LogCRC);
    EXPECT_FALSE(window->Options().OutputIPBR);
}

TEST_F(CommandTestWindowTest, OnlyAnAdministratorOpensIt)
{
    EXPECT_EQ(OpenTestWindow(), window.data()) << "the open window is reused";
    // The window opened by SetUp has to go first, otherwise the next call would find it open and
    // would not need to create one.
    delete window.data();

    CurUserIsAdmin = false;
    EXPECT_EQ(OpenTestWindow(), nullptr);
    // A refusal must not leave a hidden window behind.
    EXPECT_FALSE(IsFormOpen(TestFormName));
    EXPECT_EQ(TestMessages().Messages, QStringList{Text("frmTest", "00025")});

    // Shown some other way, the window itself refuses and goes.
    QPointer<QWidget> built = CreateRegisteredForm(TestFormName);
    ASSERT_FALSE(built.isNull());
    // The form was created through the registry, past the check in OpenTestWindow, so the window
    // has to check the user itself when it is shown. That is the second message counted below.
    built->show();
    EXPECT_FALSE(built->isVisible());
    EXPECT_EQ(TestMessages().Messages.size(), 2);
    // The window goes by deferred deletion, which waits for the event loop. No loop runs here, so
    // these events are sent by hand, and then the QPointer turns null.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(built.isNull());
}

} // namespace

} // namespace test_CommandTestWindow
