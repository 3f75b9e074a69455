// The DMX input module editor against the simulated module 2214 in this process (fake clock, no sockets):
// opened as the on-line list opens it, its device page and start address, the channel page's channels, the ON
// and OFF target lists, the page change, the refresh and the busy close.

#include "tests/devices/panel/editor/PanelEditorTestSupport.h"

#include "devices/panel/dmx/unitDMX.h"
#include "devices/panel/dmx/unitDMXChannelPage.h"
#include "devices/panel/dmx/unitDMXDevicePage.h"
#include "devices/panel/dmx/zanDMXKeyFunRow.h"
#include "tools/busim/sim/zanSimDMXInput.h"
#include "ui/grids/zanStringGrid.h"

namespace test_DMXEditor {

namespace {

constexpr quint8 Module = 42;

QByteArray Bytes(std::initializer_list<int> values)
{
    QByteArray bytes;
    for (int value : values)
        bytes.append(char(value));
    return bytes;
}

class TDMXEditorTest : public TPanelEditorTest {
protected:
    void SetUp() override
    {
        TPanelEditorTest::SetUp();
        PresetSimDMXInput(AddPanel(Module, SimDMXInputType));
    }

    TfrmDMX* OpenModule(bool fromDevice = true)
    {
        TDeviceToOpen device;
        device.SubNetID = 1;
        device.DeviceID = Module;
        device.DeviceType = SimDMXInputType;
        device.DeviceArea = 14;
        device.Model = ModelOf(Module);
        device.FromDevice = fromDevice;
        EXPECT_EQ(OpenDeviceEditor(device), TOpenEditorResult::Opened);
        return FindFormAs<TfrmDMX>(QStringLiteral("frmDMX"));
    }
    // The channel page with `channel` chosen and the range typed.
    TDMXChannelPage* ChannelPage(TfrmDMX* window, int channel, int from, int to)
    {
        TDMXChannelPage* page = window->tabsheetKeyFun;
        page->editFrmObject->setText(QString::number(from));
        page->editToObject->setText(QString::number(to));
        window->pagePanel->setCurrentWidget(page);
        page->strgrdKeyInKeySelectCell(channel);
        return page;
    }
    QString DIndex() const { return Rows("select DIndex from tmpDevice where DeviceID=?", {Module}).value(0); }
};

TEST_F(TDMXEditorTest, DevicePageReadsWhatTheWorkingRowLacksAndTheStartAddressEveryTime)
{
    TfrmDMX* window = OpenModule();
    ASSERT_NE(window, nullptr);
    TDMXDevicePage* page = window->tabsheetPanel;
    EXPECT_EQ(page->lblDeviceIDValue->text(), QStringLiteral("42"));
    EXPECT_EQ(page->editStartAddr->text(), QString::number(SimDMXInputStartAddr));
    EXPECT_FALSE(page->maskeditMAC->text().isEmpty());
    EXPECT_FALSE(page->bitbtnModifyChannelStartAddr->isEnabled()) << "save buttons start disabled";
    EXPECT_FALSE(page->bitbtnModifyDeviceRemark->isEnabled());

    // Remark and MAC are known now: a second choice sends only the start-address read.
    const std::size_t before = bus.Requests.size();
    page->cboDeviceInDeviceClick();
    EXPECT_EQ(OpsSent(before), std::vector<quint16>{0xEFF4});
    // The refresh reads remark and MAC again.
    const std::size_t refreshed = bus.Requests.size();
    page->pomnuitemRefleshDeviceClick();
    EXPECT_EQ(OpsSent(refreshed), (std::vector<quint16>{0x000E, 0xF003, 0xEFF4}));
    EXPECT_FALSE(window->IsBusy());
}

TEST_F(TDMXEditorTest, StartAddressIsCheckedAndWrittenWithTheEightThresholds)
{
    TfrmDMX* window = OpenModule();
    TDMXDevicePage* page = window->tabsheetPanel;
    page->editStartAddr->setText(QStringLiteral("505"));
    page->editStartAddrChange();
    EXPECT_EQ(page->editStartAddr->text(), QStringLiteral("1"));
    EXPECT_FALSE(TestMessages().Messages.isEmpty()) << "the range is named";

    // The working rows lack the thresholds until the module is read: they are read before the write, never
    // written as zeros.
    ASSERT_TRUE(ExecSQL("delete from tmpKey"));
    page->editStartAddr->setText(QStringLiteral("300"));
    page->bitbtnModifyChannelStartAddrClick();
    ASSERT_EQ(bus.PayloadsOf(0xEFF6).size(), 1u);
    EXPECT_EQ(bus.PayloadsOf(0xEFF6).back(), Bytes({1, 44, 10, 20, 30, 40, 50, 60, 70, 80}));
    EXPECT_EQ(Rows("select DMXChannelStartAddr from tmpDevice where DeviceID=?", {Module}).value(0),
              QStringLiteral("300"));
    EXPECT_FALSE(page->bitbtnModifyChannelStartAddr->isEnabled());
    // Read back from the module.
    page->cboDeviceInDeviceClick();
    EXPECT_EQ(page->editStartAddr->text(), QStringLiteral("300"));
}

TEST_F(TDMXEditorTest, ChannelPageShowsChannelsAndReadsOnlyTheTargetsNotYetRead)
{
    TfrmDMX* window = OpenModule();
    TDMXChannelPage* page = ChannelPage(window, 1, 1, 3);
    TZanStringGrid* channels = page->strgrdKeyInKey;
    ASSERT_EQ(channels->RowCount(), 9);
    EXPECT_EQ(channels->Cells(2, 3), QStringLiteral("Input 3"));
    EXPECT_EQ(channels->Cells(3, 8), QStringLiteral("80"));
    // The OFF list is shown first; channel 1's first OFF target is a scene 0.
    EXPECT_EQ(page->ShownSide(), TDMXChannelPage::OffSide);
    TZanStringGrid* off = page->strgrdObjectOFF;
    EXPECT_EQ(off->RowCount(), 4);
    EXPECT_EQ(off->Cells(3, 1), QStringLiteral("50"));
    EXPECT_TRUE(off->Cells(6, 1).startsWith(QStringLiteral("0(")));
    EXPECT_EQ(bus.PayloadsOf(0xE000).back(), Bytes({1, 3, 0}));

    // The ON page is loaded when it is shown empty; shown again with rows, nothing is sent.
    page->pageOnOffStatus->setCurrentWidget(page->tabsheetONStatus);
    EXPECT_TRUE(page->strgrdObjectON->Cells(6, 1).startsWith(QStringLiteral("2(")));
    EXPECT_EQ(bus.PayloadsOf(0xE000).back(), Bytes({1, 3, 1}));
    const std::size_t sent = bus.PayloadsOf(0xE000).size();
    page->pageOnOffStatus->setCurrentWidget(page->tabsheetOFFStatus);
    page->pageOnOffStatus->setCurrentWidget(page->tabsheetONStatus);
    EXPECT_EQ(bus.PayloadsOf(0xE000).size(), sent);

    // A wider range asks only for the targets the working rows lack.
    page->editToObject->setText(QStringLiteral("5"));
    page->bitbtnEnterClick();
    EXPECT_EQ(bus.PayloadsOf(0xE000).size(), sent + 2);
    EXPECT_EQ(bus.PayloadsOf(0xE000).back(), Bytes({1, 5, 1}));
}

TEST_F(TDMXEditorTest, RangeRowsFollowTheRangeTheLoadTook)
{
    TfrmDMX* window = OpenModule();
    TDMXChannelPage* page = ChannelPage(window, 2, 5, 7);
    EXPECT_EQ(page->strgrdObjectOFF->RowCount(), 4);
    for (int row = 1; row <= 3; ++row)
        EXPECT_EQ(page->strgrdObjectOFF->Cells(1, row), QString::number(row + 4));

    // Range 2..2 on the ON side: the switch target in row 1; a reply drawn later still lands by the
    // range the load took, not by what is typed meanwhile.
    page->pageOnOffStatus->setCurrentWidget(page->tabsheetONStatus);
    page->editFrmObject->setText(QStringLiteral("2"));
    page->editToObject->setText(QStringLiteral("2"));
    page->bitbtnEnterClick();
    EXPECT_EQ(page->strgrdObjectON->Cells(1, 1), QStringLiteral("2"));
    EXPECT_EQ(page->strgrdObjectON->Cells(3, 1), QStringLiteral("10"));
    EXPECT_EQ(page->strgrdObjectON->Cells(6, 1),
              GetUniversalSwitchStatusNoteFrmID(255) + "(" + Text("public", "99844") + ")");
    page->editFrmObject->setText(QStringLiteral("9"));
    EXPECT_EQ(window->FirstObjectText(), QStringLiteral("2"));

    // A first number above the last is refused with its message and nothing is read.
    const std::size_t sent = bus.PayloadsOf(0xE000).size();
    page->editFrmObject->setText(QStringLiteral("7"));
    page->editToObject->setText(QStringLiteral("5"));
    TestMessages().Clear();
    page->bitbtnEnterClick();
    EXPECT_EQ(bus.PayloadsOf(0xE000).size(), sent);
    EXPECT_EQ(TestMessages().Messages, QStringList{Text("frmPanel", "03318")});
}

TEST_F(TDMXEditorTest, TargetRowsShowTheWholeZoneKindsAndTheSwitchNotes)
{
    struct TCase {
        quint8 Kind, First, Second, Minutes, Seconds;
        int ShownKind;
        QString Fifth;          // column 5 as shown, or its start before "("
        QString Seventh;        // column 7 as shown, or its start before "("
    };
    const TCase cases[] = {
        {85, 255, 3, 0, 0, 100, Text("public", "99919"), QStringLiteral("N/A")},
        {89, 255, 70, 1, 30, 101, Text("public", "99920"), QStringLiteral("1:30(")},
        {85, 2, 3, 0, 0, 85, QStringLiteral("2("), QStringLiteral("N/A")},
        {92, 4, 1, 0, 0, 92, QStringLiteral("4"), QStringLiteral("N/A")},
    };
    for (const TCase& c : cases) {
        const TStoredKeyFun target{.KeyFunIndex = 1, .KeyFunType = c.Kind, .SubNetID = 1, .DeviceID = 9,
                                   .FirstParameter = c.First, .SecondParameter = c.Second,
                                   .RunTimeMinute = c.Minutes, .RunTimeSecond = c.Seconds};
        const auto cells = DMXKeyFunRowTexts(target);
        EXPECT_EQ(cells[3], GetKeyFunTypeNoteFrmKeyFunType(quint8(c.ShownKind))) << int(c.Kind);
        EXPECT_TRUE(cells[4].startsWith(c.Fifth)) << cells[4].toStdString();
        EXPECT_TRUE(cells[6].startsWith(c.Seventh)) << cells[6].toStdString();
    }
    // The universal switch shows the ON and OFF notes of its status.
    for (const quint8 status : {255, 0}) {
        const auto cells = DMXKeyFunRowTexts({.KeyFunIndex = 1, .KeyFunType = 87, .FirstParameter = 3,
                                              .SecondParameter = status});
        EXPECT_EQ(cells[4], "3(" + Text("public", "99921") + ")");
        EXPECT_EQ(cells[5], GetUniversalSwitchStatusNoteFrmID(status) + "(" + Text("public", "99922") + ")");
    }
    EXPECT_NE(GetUniversalSwitchStatusNoteFrmID(255), GetUniversalSwitchStatusNoteFrmID(0));
}

TEST_F(TDMXEditorTest, PageChangeCarriesTheModuleAndTheRefreshReadsEverythingAgain)
{
    TfrmDMX* window = OpenModule();
    window->pagePanel->setCurrentWidget(window->tabsheetKeyFun);
    EXPECT_EQ(window->tabsheetKeyFun->cboDeviceInKey->currentText(), DeviceText(Module));
    EXPECT_EQ(window->tabsheetKeyFun->strgrdKeyInKey->Cells(2, 1), QStringLiteral("Input 1"));

    // Loading the module again sends nothing: the working rows hold its channels.
    const std::size_t before = bus.Requests.size();
    window->tabsheetKeyFun->cboDeviceInKeyClick();
    EXPECT_EQ(OpsSent(before), std::vector<quint16>{});
    window->tabsheetKeyFun->pomnuitemRefleshPanelConfigClick();
    EXPECT_EQ(bus.PayloadsOf(0xE004).size(), 16u) << "every remark read twice";
    EXPECT_EQ(Rows("select count(*) from tmpKey where DIndex=? and IsHadUpdatedRemark=1", {DIndex()}).value(0),
              QStringLiteral("8"));

    // Back on the device page the module is still the one chosen.
    window->pagePanel->setCurrentWidget(window->tabsheetPanel);
    EXPECT_EQ(window->tabsheetPanel->cboDeviceInDevice->currentText(), DeviceText(Module));
}

TEST_F(TDMXEditorTest, AModelWithADashStaysWholeAndTheDatabaseWaySendsNothing)
{
    ASSERT_TRUE(ExecSQL("update defDeviceType set Model='DMX-IN-8', ModelEng='DMX-IN-8' where DeviceType=?",
                        {SimDMXInputType}));
    ASSERT_TRUE(ExecSQL("update tmpDevice set Model='DMX-IN-8' where DeviceID=?", {Module}));
    ASSERT_TRUE(ExecSQL("insert into tblDevice (SubNetID, DeviceID, DeviceType, Remark, MAC) values "
                        "(1, ?, ?, 'Stored', '1.2.3.4.5.6.7.8')",
                        {Module, SimDMXInputType}));
    TfrmDMX* window = OpenModule();
    EXPECT_EQ(window->tabsheetPanel->ModelValue->text(), QStringLiteral("DMX-IN-8"));

    const std::size_t before = bus.Requests.size();
    window = OpenModule(false);
    EXPECT_EQ(window->tabsheetPanel->editDeviceRemark->text(), QStringLiteral("Stored"));
    window->pagePanel->setCurrentWidget(window->tabsheetKeyFun);
    EXPECT_FALSE(window->tabsheetKeyFun->grdKeyInKey->isHidden());
    EXPECT_EQ(OpsSent(before), std::vector<quint16>{});
}

TEST_F(TDMXEditorTest, ClosingWhileALoadWaitsIsRefused)
{
    TfrmDMX* window = OpenModule();
    bus.FindDevice(1, Module)->Silent = true;
    bool closed = true;
    clock.At(clock.now + 500, [&] { closed = window->close(); });
    window->tabsheetPanel->cboDeviceInDeviceClick();
    EXPECT_FALSE(closed);
    ASSERT_EQ(FindFormAs<TfrmDMX>(QStringLiteral("frmDMX")), window);
    EXPECT_TRUE(TestMessages().Messages.contains(Text("public", "99908")));
    EXPECT_FALSE(window->IsBusy());
    EXPECT_TRUE(window->close());
}

} // namespace

} // namespace test_DMXEditor
