// The EIB, HAI and CM converter windows' grids against simulated converters on the fake clock when the converter
// stops answering: a read that times out leaves the rows shown, on every page that reads rows from the converter;
// rows of another converter are never left under the one chosen.
#include "tests/support/CommTestSupport.h"
#include "tests/support/SimLoopTransport.h"
#include "comm/dispatch/zanReplyRegistry.h"
#include "devices/converter/pages/unitCM2Zan.h"
#include "devices/converter/pages/unitCM2ZanMapPage.h"
#include "devices/converter/pages/unitEIB.h"
#include "devices/converter/pages/unitEIBNew.h"
#include "devices/converter/pages/unitEIBNewEntryGrid.h"
#include "devices/converter/pages/unitEIBNewEntryPage.h"
#include "devices/converter/pages/unitEIBNewScenePage.h"
#include "devices/converter/pages/unitEIBTablePage.h"
#include "devices/converter/pages/unitHaiToBus.h"
#include "devices/converter/pages/unitHaiToBusButtonPage.h"
#include "devices/converter/pages/unitHaiToBusCommandPage.h"
#include "devices/converter/zanConverterFamily.h"
#include "foundation/database/zanDBAccess.h"
#include "foundation/text/zanLanguage.h"
#include "foundation/state/zanUserState.h"
#include "tools/busim/sim/zanSimConverter.h"
#include "tools/busim/sim/zanSimConverterEib.h"
#include "tools/busim/sim/zanSimConverterEibNew.h"
#include "ui/grids/zanGridHelpers.h"
#include "ui/grids/zanStringGrid.h"

#include <QAction>
#include <QComboBox>
#include <QPushButton>
#include <QTabWidget>

#include <functional>
#include <memory>

namespace test_ConverterSilentReads {

namespace {

// All five converters share one subnet and differ by device ID, so a test can silence one while
// the others still answer.
constexpr quint8 Sub = 1;
constexpr quint8 Eib60 = 134;    // 1000
constexpr quint8 Eib254 = 135;   // 1001
constexpr quint8 Hai = 136;      // 1030
constexpr quint8 CM = 137;       // 1035
constexpr quint8 EibNew = 138;   // 1040

// Fixture with five converters on one simulated bus, each listed in tmpDevice as well. A window is
// made the first time a test asks for it and kept until TearDown, so cases on the same converter
// work on the same window and find it as the case before left it.
class ConverterSilentReads : public TCommTest {
protected:
    void SetUp() override
    {
        TCommTest::SetUp();
        // The simulated kinds are registered before the devices of those kinds are added.
        RegisterSimConverterKinds();
        RegisterConverterFamily();
        const struct {
            quint8 DeviceID;
            quint16 Type;
        } converters[] = {{Eib60, 1000}, {Eib254, 1001}, {Hai, 1030}, {CM, 1035}, {EibNew, 1040}};
        int dIndex = 0;
        for (const auto& c : converters) {
            TSimDevice& device = bus.AddDevice(Sub, c.DeviceID, c.Type, "Converter");
            // The 1040 has a preset of its own; the other four, HAI and CM included, share the one
            // for the EIB converters.
            if (c.Type == 1040)
                PresetSimEibNewConverter(device);
            else
                PresetSimEibConverter(device);
            // The model is copied from the device type table. The increment comes before the use,
            // so the indexes run from 1 for the 1000 to 5 for the 1040.
            ASSERT_TRUE(ExecSQL(QStringLiteral("insert into tmpDevice (DIndex, SubNetID, DeviceID, DeviceType, Model) "
                                               "select ?, ?, ?, DeviceType, Model from defDeviceType where DeviceType=?"),
                                {++dIndex, Sub, c.DeviceID, c.Type}));
        }
        SetBusTransport(&loop);
        CurUserIsCanModify = true;
        LanguageType = 1;
    }
    void TearDown() override
    {
        // The windows go before the transport they send through is taken away.
        hai.reset();
        cm.reset();
        eib.reset();
        eibNew.reset();
        // The transport set in SetUp is a member of this fixture, so the global pointer to it must
        // not outlive the test.
        SetBusTransport(nullptr);
        ClearReplyEntries();
        TCommTest::TearDown();
    }
    static QString Model(quint16 type)
    {
        QString model;
        GetSearchResultFrmDB(QStringLiteral("select Model from defDeviceType where DeviceType=?"), QStringLiteral("Model"),
                             QString(), model, {type});
        return model;
    }
    TfrmHaiToBus& HaiWindow()
    {
        // Only the first call hands the converter to the window; later calls return it with its
        // page and rows as they are.
        if (!hai) {
            hai = std::make_unique<TfrmHaiToBus>();
            hai->ReceiveValueFrmSrcForm(Sub, Hai, 1030, Model(1030));
        }
        return *hai;
    }
    TfrmCM2Zan& CMWindow()
    {
        if (!cm) {
            cm = std::make_unique<TfrmCM2Zan>();
            cm->ReceiveValueFrmSrcForm(Sub, CM, 1035, Model(1035));
        }
        return *cm;
    }
    TfrmEIB& EIBWindow(quint8 deviceID)
    {
        // One pointer serves both EIB converters, so the device ID counts only in the first call
        // of a test. A later call with the other ID returns the window as it is and does not
        // switch converters.
        if (!eib) {
            eib = std::make_unique<TfrmEIB>();
            eib->ReceiveValueFrmSrcForm(Sub, deviceID, deviceID == Eib60 ? 1000 : 1001,
                                        Model(deviceID == Eib60 ? 1000 : 1001));
        }
        return *eib;
    }
    TfrmEibNew& EIBNewWindow()
    {
        if (!eibNew) {
            eibNew = std::make_unique<TfrmEibNew>();
            eibNew->ReceiveValueFrmSrcForm(Sub, EibNew, Model(1040));
        }
        return *eibNew;
    }

    TSimBus bus;
    // Declared after the bus because it is built on it: members are made in the order of their
    // declaration and destroyed in reverse.
    TSimLoopTransport loop{bus, clock};
    std::unique_ptr<TfrmHaiToBus> hai;
    std::unique_ptr<TfrmCM2Zan> cm;
    std::unique_ptr<TfrmEIB> eib;
    std::unique_ptr<TfrmEibNew> eibNew;
};

TEST_F(ConverterSilentReads, AReadTheConverterDoesNotAnswerLeavesTheRowsShown)
{
    struct Case {
        const char* page;
        quint8 deviceID;
        // Shows the page, which reads its rows from the converter; the grid they are in.
        std::function<TZanStringGrid*()> show;
        // Reads them again as an installer does: the page's read button or its refresh.
        std::function<void()> readAgain;
    };
    // The lambdas capture by reference and run later, in the loop below. The window pointers are
    // still null here, so show has to run before readAgain, which uses the window show made.
    const Case cases[] = {
        {"HAI units", Hai,
         [&] {
             // HaiWindow() makes the window that hai points to. Since C++17 the part before the
             // call is evaluated before the argument, so hai is already set when its page is read.
             HaiWindow().pagel->setCurrentWidget(hai->tabsheetKeyFun);
             return hai->tabsheetKeyFun->strgrdCommands;
         },
         [&] { hai->tabsheetKeyFun->bitbtnRead->click(); }},
        {"HAI scenes", Hai,
         [&] {
             HaiWindow().pagel->setCurrentWidget(hai->tabRs232To485);
             return hai->tabRs232To485->strgrdCommands;
         },
         [&] { hai->tabRs232To485->pomnuitemRefresh->trigger(); }},
        {"HAI buttons", Hai,
         [&] {
             HaiWindow().pagel->setCurrentWidget(hai->TabSheet1);
             return hai->TabSheet1->asdBtnInfos;
         },
         [&] { hai->TabSheet1->bibtnReadbtn->click(); }},
        {"CM air conditioners", CM,
         [&] {
             CMWindow().pagel->setCurrentWidget(cm->tabsheetKeyFun);
             return cm->tabsheetKeyFun->strgrdCMD;
         },
         [&] { cm->tabsheetKeyFun->bitbtnEnter->click(); }},
        {"EIB table", Eib254,
         [&] {
             EIBWindow(Eib254).pagel->setCurrentWidget(eib->tabsheetConfig);
             return eib->tabsheetConfig->strgrdEIB;
         },
         [&] { eib->tabsheetConfig->pomnuitemRefreshInConfig->trigger(); }},
        {"newer EIB lighting", EibNew,
         [&] {
             // The lighting page shows its rows in strData, a grid that belongs to the window and
             // not to the page.
             EIBNewWindow().PageEIB->setCurrentWidget(eibNew->tabsheetLighting);
             return static_cast<TZanStringGrid*>(eibNew->strData);
         },
         [&] { eibNew->tabsheetLighting->btnRead->click(); }},
        {"newer EIB scene", EibNew,
         [&] {
             EIBNewWindow().PageEIB->setCurrentWidget(eibNew->tabsheetScene);
             return eibNew->tabsheetScene->strVacation;
         },
         [&] { eibNew->tabsheetScene->btnSceneRead->click(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.page);
        // The case before may have silenced this same converter, as with the three HAI pages, and
        // the first read needs its answer.
        bus.FindDevice(Sub, c.deviceID)->Silent = false;
        TZanStringGrid* grid = c.show();
        const QList<QStringList> shown = GridRowTexts(grid);
        // The heading counts as a row, so more than one means there is at least one row of data.
        // Without this and the next check two empty grids would compare equal and the test would
        // prove nothing.
        ASSERT_GT(shown.size(), 1);
        ASSERT_FALSE(shown[1].join(QString()).isEmpty()) << "the page read its rows";

        bus.FindDevice(Sub, c.deviceID)->Silent = true;
        TestMessages().Clear();
        // Frames of the first read are dropped, so those found below come from the second one.
        loop.Frames.clear();
        c.readAgain();
        EXPECT_FALSE(loop.Frames.empty()) << "the converter was asked";
        EXPECT_FALSE(TestMessages().Messages.isEmpty()) << "the read timed out";
        // Heading and all rows are compared as text, so neither an emptied cell nor a missing row
        // goes unnoticed.
        EXPECT_EQ(GridRowTexts(grid), shown);
    }
}

TEST_F(ConverterSilentReads, RowsOfAnotherConverterAreEmptiedWhenItIsChosen)
{
    TEIBTablePage* page = EIBWindow(Eib254).tabsheetConfig;
    eib->pagel->setCurrentWidget(page);
    // The 1001's rows must be there first, or finding them gone later would say nothing.
    ASSERT_FALSE(page->strgrdEIB->Cells(1, 1).isEmpty());

    // The 1000 does not answer: none of the 1001's entries stays under it.
    bus.FindDevice(Sub, Eib60)->Silent = true;
    // The list text starts with subnet and device ID, here "1-134-". The closing dash ends the ID,
    // and the name after it does not matter.
    const int index = page->cboDeviceInConfig->findText(QStringLiteral("%1-%2-").arg(Sub).arg(Eib60), Qt::MatchStartsWith);
    ASSERT_GE(index, 0);
    page->cboDeviceInConfig->setCurrentIndex(index);
    // Qt emits activated only when a user chooses an item, not for setCurrentIndex, so the test
    // emits it to make the page react.
    emit page->cboDeviceInConfig->activated(index);
    EXPECT_FALSE(TestMessages().Messages.isEmpty()) << "the read timed out";
    // Row 0 is the heading. Unlike a repeated read of the same converter, a failed read after a
    // change of converter may not keep the old rows.
    for (int row = 1; row < page->strgrdEIB->RowCount(); ++row)
        EXPECT_TRUE(page->strgrdEIB->Cells(1, row).isEmpty()) << row;
}

} // namespace

} // namespace test_ConverterSilentReads
