// The main window's helpers for the device families, its version command and the bus switch's answer.
#include "tests/support/CommTestSupport.h"
#include "mainwindow/zanBusSwitchAnswer.h"
#include "comm/zanCommWindows.h"
#include "foundation/zanDBAccess.h"
#include "foundation/zanProgramState.h"
#include "mainwindow/zanDeviceInfoLinks.h"
#include "mainwindow/tools/zanDeviceVersionMenu.h"
#include "comm/zanDispatcher.h"
#include "mainwindow/zanFamilyHelpers.h"
#include "mainwindow/zanFamilyTmpData.h"
#include "comm/zanFamilyRequests.h"
#include "mainwindow/zanMenuWindowLinks.h"
#include "ui/zanForm.h"
#include "ui/zanListView.h"
#include "comm/zanReplyRegistry.h"

#include <QAction>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QProgressBar>
#include <QTreeWidget>

namespace {

class TTitledMain final : public TZanFormOf<QWidget> {
public:
    TTitledMain() : TZanFormOf<QWidget>(nullptr, MainFormName), online(new QTreeWidget(this))
    {
        setWindowTitle(QStringLiteral("Main"));
        online->setObjectName(QStringLiteral("lsvDeviceOnLine"));
        online->setColumnCount(7);
    }
    void SelectRow(const QString& subNet, const QString& device)
    {
        auto* row = new QTreeWidgetItem(online);
        SetSubItem(row, 0, subNet);
        SetSubItem(row, 1, device);
        online->setCurrentItem(row);
    }
    QTreeWidget* online;
};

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
    EXPECT_FALSE(IsFloat(QStringLiteral("x"), false, 0, 0, false));
    EXPECT_TRUE(TestMessages().Messages.isEmpty());
}

TEST_F(FamilyHelpersTest, TextAndCatalogueHelpers)
{
    QString source = QStringLiteral("Hello WORLD world");
    EXPECT_EQ(ReplaceTextOnce(source, QStringLiteral("World"), QStringLiteral("There")),
              QStringLiteral("hello there world"));
    EXPECT_EQ(source, QStringLiteral("hello there world"));
    source = QStringLiteral("ABC");
    EXPECT_EQ(ReplaceTextOnce(source, QStringLiteral("x"), QStringLiteral("y")), QStringLiteral("abc"));

    EXPECT_EQ(GetDeviceAreaFrmModel(QStringLiteral("4路继电器电流检测型")), 6);
    EXPECT_EQ(GetDeviceAreaFrmModel(QStringLiteral("' or 1=1 --")), 0);
    EXPECT_TRUE(IsHasIPByModel(QStringLiteral("240路灯光控制器")));
    EXPECT_TRUE(IsHasIPByModel(QStringLiteral("Show controller 240ch"))) << "a model listed in English";
    EXPECT_FALSE(IsHasIPByModel(QStringLiteral("4路继电器电流检测型")));
    EXPECT_TRUE(IsHasIPByDeviceType(29));
    EXPECT_TRUE(IsTimerOrCurtainArea(4) && IsTimerOrCurtainArea(5) && !IsTimerOrCurtainArea(6));

    ASSERT_TRUE(ExecSQL(QStringLiteral("insert into defDMXLampSubType (DMXLampType, DMXLampSubType, QtyChns, Remark)"
                                       " values (3, 7, 4, 'RGBW spot')")));
    EXPECT_EQ(GetLampSubTypeNoteFrmLampSubType(3, 7), QStringLiteral("RGBW spot"));
    EXPECT_EQ(GetLampSubTypeNoteFrmLampSubType(7, 3), QString());
    LanguageType = 1;
    EXPECT_EQ(GetPowerOffSceneText(), QStringLiteral("Scene before power off"));
    LanguageType = 0;
    EXPECT_EQ(GetPowerOffSceneText(), QStringLiteral("掉电前场景"));
    EXPECT_TRUE(TestMessages().Errors.isEmpty());
}

TEST_F(FamilyHelpersTest, EditorIconByDeviceArea)
{
    TTempProgramDir programDir;
    ASSERT_TRUE(QDir(programDir.Path()).mkpath(QStringLiteral("Icon/32By32")));
    QImage image(16, 16, QImage::Format_ARGB32);
    image.fill(Qt::red);
    ASSERT_TRUE(image.save(programDir.Path() + QStringLiteral("/Icon/32By32/SceneController.ico"), "PNG"));

    QWidget dimmer;
    SetFormIcon(&dimmer, 1);
    EXPECT_FALSE(dimmer.windowIcon().isNull()) << "area 1 takes the scene controller icon";
    QWidget dali;
    SetFormIcon(&dali, 23);
    EXPECT_TRUE(dali.windowIcon().isNull()) << "area 23 has its own icon, which is missing here";
}

TEST_F(FamilyHelpersTest, ZoneDialogProgressStartsAgainWhenFull)
{
    TZanFormOf<QWidget> zone(nullptr, QStringLiteral("frmEditZone"));
    auto* bar = new QProgressBar(&zone);
    bar->setObjectName(QStringLiteral("probarLoadData"));
    auto* label = new QLabel(&zone);
    label->setObjectName(QStringLiteral("lblShowProcess"));
    QStringList shown;
    for (int i = 0; i < 5; ++i) {
        ShowProcess(1, 40);
        shown << label->text();
    }
    EXPECT_EQ(shown, (QStringList{"40%", "80%", "100%", "40%", "80%"}));
    const qint64 passes = clock.passes;
    ShowProcess(0, 40);
    EXPECT_EQ(clock.passes, passes + 1) << "every kind lets messages run";
    EXPECT_EQ(label->text(), QStringLiteral("80%"));
}

TEST_F(FamilyHelpersTest, UniversalSwitchStateFromItsShapes)
{
    EXPECT_FALSE(IsUniversalSwitchOn(1)) << "window closed";
    class TSwitchWindow final : public TZanFormOf<QWidget>, public IUniversalSwitchLink {
    public:
        TSwitchWindow() : TZanFormOf<QWidget>(nullptr, QStringLiteral("frmUniversalSwitch")) {}
        QColor SwitchShapeColor(int n) const override { return n == 2 ? QColor(0x80, 0x80, 0x80) : QColor(Qt::green); }
        void ShowUniversalSwitchStatus(quint8, quint8) override {}
    } window;
    EXPECT_TRUE(IsUniversalSwitchOn(1));
    EXPECT_FALSE(IsUniversalSwitchOn(2));
    EXPECT_TRUE(IsUniversalSwitchOn(24));
    EXPECT_FALSE(IsUniversalSwitchOn(25));
    EXPECT_FALSE(IsUniversalSwitchOn(0));
}

TEST_F(FamilyHelpersTest, TimerWorkingTablesOfOneDeviceOrAll)
{
    for (const char* table : {"tmpGroup", "tmpDayMode", "tmpFeast", "tmpOverDayTable", "tmpTimerInfo"})
        ASSERT_TRUE(ExecSQL(QStringLiteral("insert into %1 (DIndex) values (1), (2)").arg(QLatin1String(table))));
    ASSERT_TRUE(ExecSQL(QStringLiteral("insert into tmpChannel (DIndex, ChannelIndex, IsHadUpdatedEnable, "
                                       "IshadUpdatedRemark) values (1, 0, 1, 1), (2, 0, 1, 1)")));
    ASSERT_TRUE(ExecSQL(QStringLiteral("insert into tmpDevice (DIndex, IsHadUpdatedCountGroup) values (1, 1), (2, 1)")));
    const auto rows = [](const char* table) {
        return Field(QStringLiteral("select group_concat(DIndex) as v from %1").arg(QLatin1String(table)));
    };

    ClearTimerTmpData(true, true, QStringLiteral("1"));
    for (const char* table : {"tmpGroup", "tmpDayMode", "tmpFeast", "tmpOverDayTable", "tmpTimerInfo"})
        EXPECT_EQ(rows(table), QStringLiteral("2")) << table;
    EXPECT_EQ(Field(QStringLiteral("select group_concat(IsHadUpdatedEnable || IshadUpdatedRemark) as v from tmpChannel")),
              QStringLiteral("00,11"));
    EXPECT_EQ(Field(QStringLiteral("select group_concat(IsHadUpdatedCountGroup) as v from tmpDevice")),
              QStringLiteral("0,1"));

    ClearTimerTmpData(false, false, QString());
    for (const char* table : {"tmpGroup", "tmpOverDayTable", "tmpChannel", "tmpDevice"})
        EXPECT_EQ(rows(table), QString()) << table;
}

TEST_F(FamilyHelpersTest, ConverterWorkingTablesAreClearedTogetherOrNotAtAll)
{
    for (const char* table : {"tmp485To232SwitchOfGroupInfo", "tmp485To232GroupInfo", "tmp485To232BoundRate"})
        ASSERT_TRUE(ExecSQL(QStringLiteral("insert into %1 (DIndex) values (1), (2)").arg(QLatin1String(table))));
    Clear485To232TmpData(false, true, QStringLiteral("2"));
    EXPECT_EQ(Field(QStringLiteral("select group_concat(DIndex) as v from tmp485To232GroupInfo")), QStringLiteral("1"));

    // A table that cannot be cleared (here: gone) undoes the whole clearing.
    ASSERT_TRUE(ExecSQL(QStringLiteral("drop table tmp485To232SwitchBaseInfo")));
    ASSERT_TRUE(ExecSQL(QStringLiteral("create view tmp485To232SwitchBaseInfo as select 1 as DIndex")));
    Clear485To232TmpData(false, false, QString());
    EXPECT_EQ(Field(QStringLiteral("select group_concat(DIndex) as v from tmp485To232GroupInfo")), QStringLiteral("1"));
    EXPECT_TRUE(TestMessages().Errors.isEmpty()) << "silently";
}

TEST_F(FamilyHelpersTest, VersionCommandShowsTheSelectedDevicesVersion)
{
    QAction item;
    main.SelectRow(QStringLiteral("1"), QStringLiteral("20"));
    clock.At(30, [&item] {
        EXPECT_FALSE(item.isEnabled()) << "disabled while it reads";
        const QByteArray frame = DeviceFrame(1, 20, 423, 0xEFFE, QByteArray("Tavix Sim  V10.15.002").leftJustified(22, ' '));
        DispatchFrame(frame, int(frame.size()), false);
    });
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
    const std::size_t sent = transport.Frames.size();
    main.SelectRow(QStringLiteral("x"), QStringLiteral("20"));
    ReadDeviceVersionOfSelectedDevice(&item);
    EXPECT_EQ(transport.Frames.size(), sent);
    EXPECT_EQ(TestMessages().Messages.size(), 1);
}

TEST_F(FamilyHelpersTest, BusSwitchAnswerSetsThePCSubNet)
{
    RegisterBusSwitchAnswer();
    PCSubNetID = 1;
    const auto switchAnswers = [](quint8 portSubNet) {
        const QByteArray frame = DeviceFrame(200, 3, 1300, 0xFF01, QByteArray::fromHex("0104") + char(portSubNet), 0, 0);
        DispatchFrame(frame, int(frame.size()), false);
    };
    switchAnswers(9);   // unasked: not taken
    EXPECT_EQ(PCSubNetID, 1);

    clock.At(40, [&] { switchAnswers(7); });
    EXPECT_TRUE(ReadSwitchCurPortInfo());
    EXPECT_EQ(PCSubNetID, 7);
    EXPECT_EQ(Field(QStringLiteral("select SubNetID as v from tblSystemSubNetID")), QStringLiteral("7"));
    EXPECT_EQ(Field(QStringLiteral("select count(*) as v from defSubNetID where SubNetID=7")), QStringLiteral("1"));
    ClearReplyEntries();
}

} // namespace
