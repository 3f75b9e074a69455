// The shared device requests against scripted device answers: what each one sends, which reply ends it, how
// it ends without one.
#include "tests/support/CommTestSupport.h"
#include "comm/requests/zanAddressRequests.h"
#include "comm/dispatch/zanCommWindows.h"
#include "foundation/text/zanConvert.h"
#include "comm/requests/zanDeviceRequests.h"
#include "comm/dispatch/zanDispatcher.h"
#include "foundation/text/zanError.h"
#include "foundation/text/zanLanguage.h"
#include "foundation/text/zanReadName.h"
#include "foundation/state/zanProgramState.h"
#include "comm/requests/zanFamilyRequests.h"
#include "ui/forms/zanForm.h"
#include "comm/requests/zanNetInfoRequests.h"
#include "comm/requests/zanRemarkRequests.h"
#include "comm/dispatch/zanReplyRegistry.h"
#include "comm/requests/zanReplyWait.h"

#include <functional>

namespace test_DeviceRequests {

namespace {

// Runs the shared requests on a test clock and compares the frames they send, their result and the
// message boxes they raise. A request blocks until its wait ends, so answers, cancels and errors
// are scheduled before it is called. The usual pattern is one frame and up to three resends,
// ending on the matching reply from the expected address, on a refusal or on a time-out message.
// The expected source, the context code and the flags that end a wait are global state, which is
// why Restart separates the rounds within a test.
constexpr quint8 Sub = 1;
constexpr quint8 Dev = 20;
// Eight bytes that lead the payload of both the MAC write and the address change by MAC.
const TMACBytes Mac{0x5A, 0x56, 0, 0, 0, 0, 0x14, 0x01};

// The main window only as far as these requests use it: its title is the caption of their boxes.
class TTitledMain final : public TZanFormOf<QWidget> {
public:
    TTitledMain() : TZanFormOf<QWidget>(nullptr, MainFormName) { setWindowTitle(QStringLiteral("Main")); }
};

class DeviceRequestsTest : public TScriptedDeviceTest {
protected:
    // Has to be called before the request it answers, because the request returns only when its
    // wait is over. Without the last two arguments the answer comes from the device the requests
    // address; another source tests the address check.
    void AnswerAt(qint64 ms, quint16 op, const QByteArray& payload = {}, quint8 s = Sub, quint8 d = Dev)
    {
        AnswerFromAt(ms, s, d, op, payload);
    }

    TTitledMain main;
};

// No answer is scheduled here, so each case runs through its resends, returns false and leaves
// exactly one message. The table also fixes the payload bytes of each request.
TEST_F(DeviceRequestsTest, SilentDeviceGetsFourFramesThenTheRequestsOwnMessage)
{
    const QByteArray longRemark = QByteArray("A remark of 25 letters..");
    struct Case {
        const char* name;
        std::function<bool()> run;
        quint16 op;
        QByteArray payload;
        bool isLong;
        QString message;
        QString caption;
    };
    const QString noCaption;
    // The writes and the version request title their box with the main window's title, while the
    // start address request uses the title its caller passes in.
    const QString mainCaption = QStringLiteral("Main");
    // Four characters of two bytes each in GBK make 8 bytes, so 12 blanks follow to fill the
    // 20-byte field. The field is measured in bytes, not in characters.
    const QByteArray chineseBytes = TextToBusBytes(QStringLiteral("客厅灯光"));
    // Two-byte numbers go high byte first: port 6000 is 0x17 0x70 and 6454 is 0x19 0x36. The DMX
    // part, 16 and 6454, is appended only when its flag is true. The old configuration write sends
    // 4 of the 5 data bytes after the address and the count, so the 9 is dropped. The new one
    // starts with its total length: 0, 6, then the count 2 and three data bytes make 6 bytes. With
    // 240 channels the data goes out bare, under an operation code of its own.
    const std::vector<Case> cases = {
        {"remark cut to 20 bytes", [&] { return ModifyDeviceRemark(Sub, Dev, QString::fromLatin1(longRemark + "X")); },
         0x0010, longRemark.left(20), false, Text("frmMainZanVelmora", "00989"), mainCaption},
        {"short remark padded", [] { return ModifyDeviceRemark(Sub, Dev, QStringLiteral(" Hal ")); }, 0x0010,
         QByteArray("Hal").leftJustified(20, ' '), false, Text("frmMainZanVelmora", "00989"), mainCaption},
        {"Chinese remark as GBK", [] { return ModifyDeviceRemark(Sub, Dev, QStringLiteral("客厅灯光")); }, 0x0010,
         chineseBytes.leftJustified(20, ' '), false, Text("frmMainZanVelmora", "00989"), mainCaption},
        {"MAC write", [] { return ModifyDeviceMAC(Sub, Dev, Mac); }, 0xF001, BytesOf({0x5A, 0x56, 0, 0, 0, 0, 0x14, 1}),
         false, Text("frmMainZanVelmora", "00962"), mainCaption},
        {"address by MAC", [] { return ModifyObjSubNetIDAndObjDeviceID(Sub, Dev, 2, 30, Mac); }, 0xF005,
         BytesOf({0x5A, 0x56, 0, 0, 0, 0, 0x14, 1, 2, 30}), false, Text("frmMainZanVelmora", "00963"), mainCaption},
        {"network settings", [] { return ModifyNetInfo(Sub, Dev, {10, 0, 0, 5, 10, 0, 0, 1, 'V', 'E', 'L', 0, 0, 5},
                                                       6000, false, 16, 6454); },
         0xF039, BytesOf({10, 0, 0, 5, 10, 0, 0, 1, 'V', 'E', 'L', 0, 0, 5, 0x17, 0x70}), false,
         Text("frmMainZanVelmora", "00966"), mainCaption},
        {"network settings with DMX", [] { return ModifyNetInfo(Sub, Dev, {10, 0, 0, 5, 10, 0, 0, 1, 'V', 'E', 'L', 0, 0, 5},
                                                                6000, true, 16, 6454); },
         0xF039, BytesOf({10, 0, 0, 5, 10, 0, 0, 1, 'V', 'E', 'L', 0, 0, 5, 0x17, 0x70, 16, 0x19, 0x36}), false,
         Text("frmMainZanVelmora", "00966"), mainCaption},
        {"old configuration write", [] { return ModifyDeviceConfig(Sub, Dev, BytesOf({1, 1, 2, 2, 9}), 2, 4, false); },
         0x0006, BytesOf({Sub, Dev, 2, 1, 1, 2, 2}), false, Text("frmMainZanVelmora", "00961"), mainCaption},
        {"new configuration write", [] { return ModifyDeviceConfig(Sub, Dev, BytesOf({1, 1, 2}), 2, 512, true); },
         0x1102, BytesOf({0, 6, 2, 1, 1, 2}), false, Text("frmMainZanVelmora", "00961"), mainCaption},
        {"240-channel configuration write", [] { return ModifyDeviceConfig(Sub, Dev, BytesOf({7, 8}), 2, 240, true); },
         0x100F, BytesOf({7, 8}), false, Text("frmMainZanVelmora", "00961"), mainCaption},
        {"old configuration read", [] { return ReadDeviceConfig(Sub, Dev, 11, false, 12); }, 0x0004, {}, false,
         Text("frmMainZanVelmora", "00924"), noCaption},
        {"new configuration read", [] { return ReadDeviceConfig(Sub, Dev, 11, true, 512); }, 0x1100, BytesOf({0, 0}),
         true, Text("frmMainZanVelmora", "00924"), noCaption},
        {"240-channel configuration read", [] { return ReadDeviceConfig(Sub, Dev, 11, true, 240); }, 0x100E,
         BytesOf({0, 0}), true, Text("frmMainZanVelmora", "00924"), noCaption},
        {"remark read", [] { return ReadDeviceRemark(Sub, Dev, 3, true); }, 0x000E, {}, false,
         Text("frmMainZanVelmora", "00959"), noCaption},
        {"MAC read", [] { return ReadDeviceMAC(Sub, Dev, 4); }, 0xF003, {}, false, Text("frmMainZanVelmora", "00955"),
         noCaption},
        {"network settings read", [] { return ReadDeviceNetInfo(Sub, Dev, 5); }, 0xF037, {}, false,
         Text("frmMainZanVelmora", "00960"), noCaption},
        {"version", [] { return ReadDeviceVersion(Sub, Dev, 350); }, 0xEFFD, {}, false, Text("public", "99915"),
         mainCaption},
        {"start address", [] { return ReadDeviceAddress(Sub, Dev, QStringLiteral("Address")); }, 0xE5F5, {}, false,
         Text("public", "99915"), QStringLiteral("Address")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Restart();
        EXPECT_FALSE(c.run());
        ASSERT_EQ(transport.Frames.size(), 4u);
        const TSent sent(transport.Frames[0]);
        EXPECT_EQ(sent.View.OperationCode(), c.op);
        EXPECT_EQ(sent.View.TargetSubNetID(), Sub);
        EXPECT_EQ(sent.View.TargetDeviceID(), Dev);
        // The long frame form is expected only for the new configuration reads, including the
        // 240-channel one; the writes here stay short.
        EXPECT_EQ(sent.IsLong, c.isLong);
        EXPECT_EQ(sent.Payload.toHex(' '), c.payload.toHex(' '));
        EXPECT_EQ(TestMessages().Messages, QStringList{c.message});
        EXPECT_EQ(TestMessages().Captions, QStringList{c.caption});
        // Four frames have three gaps, and each gap is one full reply time-out.
        EXPECT_EQ(transport.SentAt[3] - transport.SentAt[0], 3 * ReplyTimeoutMs);
    }

    Restart();
    EXPECT_FALSE(ReadDeviceRemark(Sub, Dev, 8, false));
    EXPECT_EQ(transport.Frames.size(), 4u);
    EXPECT_TRUE(TestMessages().Messages.isEmpty()) << "asked not to show a message";
}

// A read run for a window that opens (a dialog that reads the device first) is named after the window: a time-out
// that says only that the device did not answer names that read instead, in either language. A time-out that names
// its own read is shown as it is, an inner window's read is named after it, and outside any the time-out is plain.
TEST_F(DeviceRequestsTest, ATimeOutThatNamesNoReadIsToldAsTheReadOfTheWindowOpening)
{
    // Language 1 is English and 0 is Chinese. Named is the text expected under the outer window's
    // name, Inner the one under the nested window's name.
    const struct {
        quint8 Language;
        QString Named;
        QString Inner;
    } languages[] = {{1, QStringLiteral("Serial port settings: reading from the device timed out!"),
                      QStringLiteral("Wiring: reading from the device timed out!")},
                     {0, QStringLiteral("串口设置：从设备读取超时！"), QStringLiteral("接线：从设备读取超时！")}};
    // Restart comes first so that the returned list holds only the messages of this one request.
    const auto shown = [this](const std::function<bool()>& request) {
        Restart();
        EXPECT_FALSE(request());
        return TestMessages().Messages;
    };
    const auto version = [] { return ReadDeviceVersion(Sub, Dev, 350); };
    // Passes no message text and no caption of its own, so it shows what the generic request says
    // when left to itself.
    const auto plain = [] { return SendAndWaitReply(Sub, Dev, {}, 0, 0x0031, false, QString(), QString(), 0); };
    for (const auto& language : languages) {
        SCOPED_TRACE(int(language.Language));
        OpenLanguageFile(language.Language);
        {
            // The name applies as long as this object lives; the braces around it therefore decide
            // which requests are told under it.
            const TNamedRead read(language.Language == 1 ? QStringLiteral("Serial port settings")
                                                         : QStringLiteral("串口设置"),
                                  TWaitKind::DialogRead);
            EXPECT_EQ(shown(version), QStringList{language.Named});
            EXPECT_EQ(shown([] { return ReadDeviceMAC(Sub, Dev, 4); }), QStringList{Text("frmMainZanVelmora", "00955")})
                << "a read that names itself";
            {
                const TNamedRead inner(language.Language == 1 ? QStringLiteral("Wiring") : QStringLiteral("接线"),
                                       TWaitKind::DialogRead);
                EXPECT_EQ(shown(plain), QStringList{language.Inner});
            }
            // The inner object is gone here, and the outer name must be back in force rather than
            // lost.
            EXPECT_EQ(shown(plain), QStringList{language.Named});
        }
        // Outside both scopes the version request falls back to the plain text, read again in the
        // language just opened.
        EXPECT_EQ(shown(version), QStringList{GetLanguageText("public", "99915")});
        // Without a name the generic request's words are those of the language shown.
        EXPECT_EQ(shown(plain), QStringList{language.Language == 1 ? QStringLiteral(" Time out!")
                                                                   : QStringLiteral("超时！")});
    }
}

// The reply comes before the first resend is due, so a correct match shows as a single frame and
// no message. A reply that was not recognised would lead to four frames and a time-out.
TEST_F(DeviceRequestsTest, EachRequestEndsOnItsOwnReply)
{
    struct Case {
        const char* name;
        std::function<bool()> run;
        quint16 reply;
        QByteArray payload;
        quint8 from;   // device ID of the answer
    };
    // The 240-channel requests go out as 0x100E and 0x100F, yet they end on 0x0005 and 0x0007, the
    // replies of the old form. The address change expects its reply from device 30, the new
    // address. The start address request sent to 255-255 takes an answer from any device, here 77.
    const std::vector<Case> cases = {
        {"240-channel read waits for the old reply", [] { return ReadDeviceConfig(Sub, Dev, 11, true, 240); }, 0x0005,
         {}, Dev},
        {"new read", [] { return ReadDeviceConfig(Sub, Dev, 11, true, 512); }, 0x1101, {}, Dev},
        {"240-channel write waits for the old reply",
         [] { return ModifyDeviceConfig(Sub, Dev, BytesOf({1}), 1, 240, true); }, 0x0007, BytesOf({0xF8}), Dev},
        {"new write", [] { return ModifyDeviceConfig(Sub, Dev, BytesOf({1}), 1, 512, true); }, 0x1103, BytesOf({0xF8}), Dev},
        {"remark write", [] { return ModifyDeviceRemark(Sub, Dev, QStringLiteral("x")); }, 0x0011, BytesOf({0xF8}), Dev},
        {"MAC write", [] { return ModifyDeviceMAC(Sub, Dev, Mac); }, 0xF002, BytesOf({0xF8}), Dev},
        {"address by MAC answered from the new address",
         [] { return ModifyObjSubNetIDAndObjDeviceID(Sub, Dev, Sub, 30, Mac); }, 0xF006, BytesOf({0xF8}), 30},
        {"network settings", [] { return ModifyNetInfo(Sub, Dev, {}, 6000, false, 0, 0); }, 0xF03A, BytesOf({0xF8}), Dev},
        {"start address from any device", [] { return ReadDeviceAddress(255, 255, {}); }, 0xE5F6, BytesOf({3, 4}), 77},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Restart();
        AnswerAt(30, c.reply, c.payload, Sub, c.from);
        EXPECT_TRUE(c.run());
        EXPECT_EQ(transport.Frames.size(), 1u);
        EXPECT_TRUE(TestMessages().Messages.isEmpty());
    }
}

// Payload byte 0xF5 is a refusal. It ends the request with one shared message instead of the
// request's own time-out text, and asking again would only repeat the refusal.
TEST_F(DeviceRequestsTest, RefusedWriteStopsAtOnceWithTheRefusalMessage)
{
    struct Case {
        const char* name;
        std::function<bool()> run;
        quint16 reply;
        quint8 from;
    };
    const std::vector<Case> cases = {
        {"remark", [] { return ModifyDeviceRemark(Sub, Dev, QStringLiteral("x")); }, 0x0011, Dev},
        {"MAC", [] { return ModifyDeviceMAC(Sub, Dev, Mac); }, 0xF002, Dev},
        {"address by MAC", [] { return ModifyObjSubNetIDAndObjDeviceID(Sub, Dev, Sub, 30, Mac); }, 0xF006, 30},
        // A device that refuses the new address keeps its old one and refuses from there.
        {"address by MAC refused from the old address",
         [] { return ModifyObjSubNetIDAndObjDeviceID(Sub, Dev, Sub, 30, Mac); }, 0xF006, Dev},
        {"network settings", [] { return ModifyNetInfo(Sub, Dev, {}, 6000, true, 1, 2); }, 0xF03A, Dev},
        {"configuration", [] { return ModifyDeviceConfig(Sub, Dev, BytesOf({1}), 1, 1, false); }, 0x0007, Dev},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Restart();
        AnswerAt(30, c.reply, BytesOf({0xF5}), Sub, c.from);
        EXPECT_FALSE(c.run());
        EXPECT_EQ(transport.Frames.size(), 1u) << "no resend after a refusal";
        // The refusal arrives 30 ms into the wait; ending within 100 ms shows that the rest of the
        // time-out is not sat out.
        EXPECT_LT(clock.now - transport.SentAt[0], 100);
        EXPECT_EQ(TestMessages().Messages, QStringList{Text("public", "99917")});
        EXPECT_EQ(TestMessages().Captions, QStringList{QStringLiteral("Main")});
        EXPECT_FALSE(IsReplyFail) << "the reply state is reset after the request";
    }
}

// The two answers are treated differently by source. A refusal from the old address counts, as the
// device has stayed there, but a confirmation from the old address does not, unless the caller has
// named that address as a second source.
TEST_F(DeviceRequestsTest, AddressConfirmationFromTheOldAddressCountsOnlyWhenTheCallerAllowsIt)
{
    AnswerAt(30, 0xF006, BytesOf({0xF8}), Sub, Dev);
    EXPECT_FALSE(ModifyObjSubNetIDAndObjDeviceID(Sub, Dev, 2, 30, Mac));
    EXPECT_EQ(transport.Frames.size(), 4u);
    EXPECT_EQ(CurSubNetID, 2) << "the expected source is the new address";
    EXPECT_EQ(CurDeviceID, 30);
    EXPECT_EQ(TestMessages().Messages, QStringList{Text("frmMainZanVelmora", "00963")});

    // A refusal counts only from the device asked or the new address: a third device's is not this write's answer.
    Restart();
    AnswerAt(30, 0xF006, BytesOf({0xF5}), Sub, 77);
    EXPECT_FALSE(ModifyObjSubNetIDAndObjDeviceID(Sub, Dev, 2, 30, Mac));
    EXPECT_EQ(transport.Frames.size(), 4u);
    EXPECT_EQ(TestMessages().Messages, QStringList{Text("frmMainZanVelmora", "00963")});

    Restart();
    // CurSubNetID2 and CurDeviceID2 are that second source. With them set to the old address, the
    // same confirmation that was ignored above ends the request after one frame.
    CurSubNetID2 = Sub;
    CurDeviceID2 = Dev;
    AnswerAt(30, 0xF006, BytesOf({0xF8}), Sub, Dev);
    EXPECT_TRUE(ModifyObjSubNetIDAndObjDeviceID(Sub, Dev, 2, 30, Mac));
    EXPECT_EQ(transport.Frames.size(), 1u);
}

// Closing the program ends a running wait at once, without a resend or a message, and the request
// returns true. A caller must therefore not take true as proof that the device answered.
TEST_F(DeviceRequestsTest, ClosingIsSuccess)
{
    const std::vector<std::pair<std::function<bool()>, bool>> cases = {
        {[] { return ReadDeviceRemark(Sub, Dev, 3, true); }, true},
        {[] { return ModifyNetInfo(Sub, Dev, {}, 1, false, 0, 0); }, true},
        {[] { return ReadDeviceConfig(Sub, Dev, 11, false, 4); }, true},
    };
    for (const auto& [run, expected] : cases) {
        Restart();
        // The round before ended with the flag raised, so it is lowered before the next request
        // starts.
        IsAppClosing = false;
        clock.At(clock.now + 40, [] { IsAppClosing = true; });
        EXPECT_EQ(run(), expected);
        EXPECT_EQ(transport.Frames.size(), 1u);
        EXPECT_TRUE(TestMessages().Messages.isEmpty());
    }
}

// An exception does not leave the request: it becomes the result false and an error entry with the
// name of the routine in brackets at its end. No time-out message is expected in its place.
TEST_F(DeviceRequestsTest, AnErrorInsideARequestIsAFailure)
{
    // During the wait (a handler that failed badly) ...
    clock.At(10, [] { throw EZanError(QStringLiteral("database gone")); });
    EXPECT_FALSE(ReadDeviceNetInfo(Sub, Dev, 5));
    EXPECT_EQ(TestMessages().Errors, QStringList{QStringLiteral("database gone(TfrmMain.ReadDeviceNetInfo)")});

    clock.At(clock.now + 10, [] { throw EZanError(QStringLiteral("lost")); });
    EXPECT_FALSE(ReadDeviceConfig(Sub, Dev, 11, false, 4));

    // ... or before anything was sent.
    Restart();
    // The two waits above left error entries of their own; they have to go so that the count of
    // three below covers only the calls that follow.
    TestMessages().Clear();
    // Only two data bytes are given where the argument 4 asks for four, so building the payload
    // already fails.
    EXPECT_FALSE(ModifyDeviceConfig(Sub, Dev, BytesOf({1, 2}), 1, 4, false));
    // This form takes the MAC as dotted text, and its third part, zz, is not a hexadecimal number.
    EXPECT_FALSE(ModifySubNetIDAndDeviceID(Sub, Dev, 2, 30, QStringLiteral("5A.56.zz.00.00.00.14.01"), "M"));
    // The stated length of 3 is more than the single byte supplied.
    EXPECT_FALSE(SendWithoutReply(Sub, Dev, 0x0031, 3, BytesOf({1}), false));
    EXPECT_TRUE(transport.Frames.empty());
    ASSERT_EQ(TestMessages().Errors.size(), 3);
    EXPECT_TRUE(TestMessages().Errors[0].endsWith("(TfrmMain.ModifyDeviceConfig)"));
    EXPECT_TRUE(TestMessages().Errors[1].endsWith("(TfrmMain.ModifySubNetIDAndDeviceID)"));
    EXPECT_TRUE(TestMessages().Errors[2].endsWith("(TfrmMain.SendWithoutReply)"));
}

// The third argument is the context code. Only context 19 is shown to react to IsCancelRead, and
// it then reports true although no configuration arrived.
TEST_F(DeviceRequestsTest, ConfigurationReadForTheKeyFunctionDialogEndsOnCancel)
{
    clock.At(50, [] { IsCancelRead = true; });
    EXPECT_TRUE(ReadDeviceConfig(Sub, Dev, 19, false, 4));
    EXPECT_EQ(transport.Frames.size(), 1u);

    Restart();
    // Raised before the request even starts, the flag still has no effect in context 11: the
    // request runs through its four frames.
    IsCancelRead = true;
    EXPECT_FALSE(ReadDeviceConfig(Sub, Dev, 11, false, 4)) << "other contexts do not watch the cancel";
    EXPECT_EQ(transport.Frames.size(), 4u);
}

TEST_F(DeviceRequestsTest, VersionReplyBecomesTheVersionText)
{
    // The text is 21 characters long, so one blank pads it to 22. The reply text has to end right
    // after V10.15.002, which shows that the padding is removed.
    AnswerAt(20, 0xEFFE, QByteArray("Tavix Sim  V10.15.002").leftJustified(22, ' '));
    EXPECT_TRUE(ReadDeviceVersion(Sub, Dev, 350));
    EXPECT_TRUE(ReplyText.endsWith(QStringLiteral(" Tavix Configuration SoftwareV10.15.002"))) << ReplyText.toStdString();
    EXPECT_TRUE(ReplyText.contains(Text("public", "99805") + QString::number(Dev)));
    EXPECT_EQ(LastReplyCommand, -1) << "reset after the reply";
}

TEST_F(DeviceRequestsTest, SwitchQuestionsWaitTheirFixedTime)
{
    // Values that no answer or request here uses, so that a change of the expected source by the
    // switch question would show up below.
    CurSubNetID = 9;
    CurDeviceID = 9;
    EXPECT_FALSE(ReadSwitchCurPortInfo()) << "no bus switch answered";
    ASSERT_EQ(transport.Frames.size(), 1u);
    const TSent question(transport.Frames[0]);
    EXPECT_EQ(question.View.OperationCode(), 0xFF00);
    EXPECT_EQ(question.View.TargetSubNetID(), 0);
    EXPECT_EQ(question.View.TargetDeviceID(), 0);
    // One frame, one time-out and no resend: this question goes to 0-0 and simply ends without a
    // message when nothing replies.
    EXPECT_EQ(clock.now - transport.SentAt[0], ReplyTimeoutMs);
    EXPECT_EQ(CurSubNetID, 9) << "the expected source is left alone";
    EXPECT_TRUE(TestMessages().Messages.isEmpty());

    // The configuration broadcast collects for 2000 ms even when answers come at once.
    Restart();
    AnswerAt(5, 0xFF03, BytesOf({1, 2, 3}), 255, 7);
    // An answer makes the result true but does not shorten the wait, because further switches may
    // still reply to the same broadcast. This request, unlike the question above, does set the
    // expected source and the context code.
    EXPECT_TRUE(ReadSwitchConfig(255, 200));
    ASSERT_EQ(transport.Frames.size(), 1u);
    EXPECT_EQ(clock.now - transport.SentAt[0], ReplyTimeoutMs);
    const TSent config(transport.Frames[0]);
    EXPECT_EQ(config.View.OperationCode(), 0xFF02);
    EXPECT_EQ(config.View.TargetSubNetID(), 255);
    EXPECT_EQ(config.View.TargetDeviceID(), 255);
    EXPECT_EQ(CurSubNetID, 255);
    EXPECT_EQ(CurContextCode, 200);
}

// Device ID 255 asks the whole subnet 3 with a single frame, and the collection runs for a fixed
// 5000 ms, since it cannot be known how many devices will answer.
TEST_F(DeviceRequestsTest, BroadcastMACCollectsUntilTimeOrCancel)
{
    ReadBroadcastMAC(3, 253);
    ASSERT_EQ(transport.Frames.size(), 1u);
    const TSent sent(transport.Frames[0]);
    EXPECT_EQ(sent.View.OperationCode(), 0xF003);
    EXPECT_EQ(sent.View.TargetSubNetID(), 3);
    EXPECT_EQ(sent.View.TargetDeviceID(), 255);
    EXPECT_EQ(clock.now - transport.SentAt[0], 5000);
    EXPECT_TRUE(IsSearchMode) << "search mode stays set after the collection";
    EXPECT_EQ(CurContextCode, 253);

    Restart();
    // The stop flag is looked at during the collection: raised at 300 ms, it must end the wait
    // before 400 ms instead of at 5000 ms.
    clock.At(clock.now + 300, [] { IsStopSearch = true; });
    ReadBroadcastMAC(3, 253);
    EXPECT_LT(clock.now - transport.SentAt[0], 400);
}

// With no request waiting, a raw send sets the expected source to its own target and the context
// code to 0. The stated length decides how much is sent: 2 of the 3 bytes.
TEST_F(DeviceRequestsTest, RawSendNeverTakesOverAWaitingRequest)
{
    EXPECT_TRUE(SendWithoutReply(4, 5, 0x0031, 2, BytesOf({7, 8, 9}), false));
    ASSERT_EQ(transport.Frames.size(), 1u);
    EXPECT_EQ(TSent(transport.Frames[0]).Payload, BytesOf({7, 8}));
    EXPECT_EQ(CurSubNetID, 4);
    EXPECT_EQ(CurDeviceID, 5);
    EXPECT_EQ(CurContextCode, 0);

    Restart();
    // This send falls into the wait of the remark read. If it moved the expected source to 6-6,
    // the answer from 1-20 at 20 ms would no longer match and the read would time out.
    clock.At(10, [] { SendWithoutReply(6, 6, 0x0031, 0, {}, false); });
    AnswerAt(20, 0x000F, QByteArray(22, ' '));
    EXPECT_TRUE(ReadDeviceRemark(Sub, Dev, 3, true));
    EXPECT_EQ(transport.Frames.size(), 2u) << "the raw frame was still sent";
}

} // namespace

} // namespace test_DeviceRequests
