// The main window's helpers for the device families, its version command and the bus switch's answer.
#include "tests/support/CommTestSupport.h"
#include "mainwindow/zanBusSwitchAnswer.h"
#include "comm/dispatch/zanCommWindows.h"
#include "foundation/database/zanDBAccess.h"
#include "foundation/state/zanProgramState.h"
#include "mainwindow/zanDeviceInfoLinks.h"
#include "mainwindow/tools/zanDeviceVersionMenu.h"
#include "comm/dispatch/zanDispatcher.h"
#include "mainwindow/zanFamilyHelpers.h"
#include "comm/requests/zanFamilyRequests.h"
#include "ui/forms/zanForm.h"
#include "ui/grids/zanListView.h"
#include "comm/dispatch/zanReplyRegistry.h"

#include <QAction>
#include <QDir>
#include <QImage>
#include <QTreeWidget>

namespace test_FamilyHelpers {

namespace {

// Tests helper functions of the main window without building that window. The class stands in for
// it under MainFormName with the title "Main" and a lsvDeviceOnLine list, because the helpers are
// not handed a window and message captions are checked against that title. Commands that wait for
// a device are answered from the clock: the frame is scheduled first, then the command is called
// and the frame arrives during its wait.
class TTitledMain final : public TZanFormOf<QWidget> {
public:
    TTitledMain() : TZanFormOf<QWidget>(nullptr, MainFormName), online(new QTreeWidget(this))
    {
        setWindowTitle(QStringLiteral("Main"));
        online->setObjectName(QStringLiteral("lsvDeviceOnLine"));
        online->setColumnCount(7);
    }
    // Adds a further row and makes it current, so the row of the latest call is the one a command
    // finds.
    void SelectRow(const QString& subNet, const QString& device)
    {
        auto* row = new QTreeWidgetItem(online);
        SetSubItem(row, 0, subNet);
        SetSubItem(row, 1, device);
        online->setCurrentItem(row);
    }
    QTreeWidget* online;
};

// The statement has to name its value v, the field read here.
QString Field(const QString& sql)
{
    QString out;
    GetSearchResultFrmDB(sql, QStringLiteral("v"), QString(), out);
    return out;
}

class FamilyHelpersTest : public TCommTest {
protected:
    TTitledMain main;
};

TEST_F(FamilyHelpersTest, DecimalNumberCheck)
{
    struct Case {
        const char* text;
        bool range;
        bool expected;
        QString message;
    };
    const QString notNumber = Text("public", "99904");
    const QString outOfRange = Text("public", "99905") + QStringLiteral("0-2");
    // A range of 0 to 2 is given. 1.5 and 2 lie in it, 2.5 passes only with the range check off,
    // and -1 with the check off is refused as no number rather than as out of range.
    for (const Case& c : {Case{"1.5", true, true, {}}, Case{"2", true, true, {}}, Case{"2.5", true, false, outOfRange},
                          Case{"2.5", false, true, {}}, Case{"-0.5", true, false, outOfRange},
                          Case{"abc", false, false, notNumber}, Case{"-1", false, false, notNumber},
                          Case{"", false, false, notNumber}}) {
        SCOPED_TRACE(c.text);
        TestMessages().Clear();
        EXPECT_EQ(IsFloat(QString::fromLatin1(c.text), c.range, 0, 2, true), c.expected);
        EXPECT_EQ(TestMessages().Messages, c.message.isEmpty() ? QStringList{} : QStringList{c.message});
        if (!c.message.isEmpty()) {
            EXPECT_EQ(TestMessages().Captions, QStringList{QStringLiteral("Main")});
        }
    }
    TestMessages().Clear();
    // With the last argument false a refusal brings no message, for callers that just want the
    // result.
    EXPECT_FALSE(IsFloat(QStringLiteral("x"), false, 0, 0, false));
    EXPECT_TRUE(TestMessages().Messages.isEmpty());
}

TEST_F(FamilyHelpersTest, TextAndCatalogueHelpers)
{
    QString source = QStringLiteral("Hello WORLD world");
    // The whole text is lower-cased and the first match alone is replaced: "WORLD" becomes
    // "there", the second "world" stays. The source variable is changed as well as returned.
    EXPECT_EQ(ReplaceTextOnce(source, QStringLiteral("World"), QStringLiteral("There")),
              QStringLiteral("hello there world"));
    EXPECT_EQ(source, QStringLiteral("hello there world"));
    source = QStringLiteral("ABC");
    // Lower-casing happens even when nothing matches.
    EXPECT_EQ(ReplaceTextOnce(source, QStringLiteral("x"), QStringLiteral("y")), QStringLiteral("abc"));

    EXPECT_EQ(GetDeviceAreaFrmModel(QStringLiteral("4路继电器电流检测型")), 6);
    EXPECT_EQ(GetDeviceAreaFrmModel(QStringLiteral("' or 1=1 --")), 0);
    EXPECT_TRUE(IsHasIPByModel(QStringLiteral("240路灯光控制器")));
    EXPECT_TRUE(IsHasIPByModel(QStringLiteral("Show controller 240ch"))) << "a model listed in English";
    EXPECT_FALSE(IsHasIPByModel(QStringLiteral("4路继电器电流检测型")));
    EXPECT_TRUE(IsHasIPByDeviceType(29));
    EXPECT_TRUE(IsTimerOrCurtainArea(4) && IsTimerOrCurtainArea(5) && !IsTimerOrCurtainArea(6));

    EXPECT_TRUE(TestMessages().Errors.isEmpty());
}

TEST_F(FamilyHelpersTest, EditorIconByDeviceArea)
{
    TTempProgramDir programDir;
    ASSERT_TRUE(QDir(programDir.Path()).mkpath(QStringLiteral("Icon/32By32")));
    QImage image(16, 16, QImage::Format_ARGB32);
    image.fill(Qt::red);
    // The named format decides what is written, whatever the .ico ending says.
    ASSERT_TRUE(image.save(programDir.Path() + QStringLiteral("/Icon/32By32/SceneController.ico"), "PNG"));

    QWidget dimmer;
    SetFormIcon(&dimmer, 1);
    EXPECT_FALSE(dimmer.windowIcon().isNull()) << "area 1 takes the scene controller icon";
    QWidget dali;
    SetFormIcon(&dali, 23);
    EXPECT_TRUE(dali.windowIcon().isNull()) << "area 23 has its own icon, which is missing here";
}

TEST_F(FamilyHelpersTest, VersionCommandShowsTheSelectedDevicesVersion)
{
    QAction item;
    main.SelectRow(QStringLiteral("1"), QStringLiteral("20"));
    clock.At(30, [&item] {
        EXPECT_FALSE(item.isEnabled()) << "disabled while it reads";
        // Blanks fill the text to 22 bytes; the message must end with the version, so they have to
        // be trimmed.
        const QByteArray frame = DeviceFrame(1, 20, 423, 0xEFFE, QByteArray("Tavix Sim  V10.15.002").leftJustified(22, ' '));
        DispatchFrame(frame, int(frame.size()), false);
    });
    // Text of an earlier reply that must not be shown as this device's.
    ReplyText = QStringLiteral("left over");
    ReadDeviceVersionOfSelectedDevice(&item);
    EXPECT_TRUE(item.isEnabled());
    ASSERT_EQ(TestMessages().Captions, QStringList{QStringLiteral("version")});
    EXPECT_TRUE(TestMessages().Messages[0].endsWith(QStringLiteral("V10.15.002")));

    // A read that ends without a text (the program closing) says so.
    TestMessages().Clear();
    clock.At(clock.now + 30, [] { IsAppClosing = true; });
    ReadDeviceVersionOfSelectedDevice(&item);
    EXPECT_EQ(TestMessages().Messages, QStringList{QStringLiteral("Time out!")});

    // An address that is not one is refused before anything is sent.
    IsAppClosing = false;
    TestMessages().Clear();
    // The count before the call shows that no frame went out.
    const std::size_t sent = transport.Frames.size();
    main.SelectRow(QStringLiteral("x"), QStringLiteral("20"));
    ReadDeviceVersionOfSelectedDevice(&item);
    EXPECT_EQ(transport.Frames.size(), sent);
    EXPECT_EQ(TestMessages().Messages.size(), 1);
}

TEST_F(FamilyHelpersTest, BusSwitchAnswerSetsThePCSubNet)
{
    // Without this registration the answers dispatched below would have no handler.
    RegisterBusSwitchAnswer();
    PCSubNetID = 1;
    const auto switchAnswers = [](quint8 portSubNet) {
        // The third byte of the data carries the port's sub-net, which the program takes over.
        const QByteArray frame = DeviceFrame(200, 3, 1300, 0xFF01, QByteArray::fromHex("0104") + char(portSubNet), 0, 0);
        DispatchFrame(frame, int(frame.size()), false);
    };
    switchAnswers(9);   // unasked: not taken
    EXPECT_EQ(PCSubNetID, 1);

    // Arrives while ReadSwitchCurPortInfo waits, so this answer is taken where the earlier one was
    // not.
    clock.At(40, [&] { switchAnswers(7); });
    EXPECT_TRUE(ReadSwitchCurPortInfo());
    EXPECT_EQ(PCSubNetID, 7);
    // The new sub-net is also stored and added to the known ones, once.
    EXPECT_EQ(Field(QStringLiteral("select SubNetID as v from tblSystemSubNetID")), QStringLiteral("7"));
    EXPECT_EQ(Field(QStringLiteral("select count(*) as v from defSubNetID where SubNetID=7")), QStringLiteral("1"));
    // Takes out the entry registered above, so that it does not stay for the next test.
    ClearReplyEntries();
}

} // namespace

} // namespace test_FamilyHelpers
