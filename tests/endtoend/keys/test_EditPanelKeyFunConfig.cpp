// The key-function dialog against the simulated panels and a simulated dimmer (the key's target), reached from the
// panel editor's key page as the installer reaches it: the target chosen from the dimmer's zones and scene
// remarks, written to the panel and read back after the key page's refresh, in both languages, in this process
// on the fake clock and over the real UDP way on loopback; the keys of a paged panel and of a wireless
// receiver's remote address; the database way on prepared tblKeyFun rows; the checks, the save question and
// closing while a read waits. App level: the panel and the dimmer family both take part.

#include "tests/devices/panel/editor/PanelEditorTestSupport.h"
#include "tests/devices/panel/endtoend/PanelsOverUdp.h"

#include "comm/transport/zanCommunicateWay.h"
#include "comm/transport/zanUDPDatagram.h"
#include "devices/dimmer/zanDimmerFamily.h"
#include "devices/panel/dialogs/unitEditPanelKeyFunConfig.h"
#include "foundation/program/zanLocalAddress.h"
#include "foundation/state/zanProgramState.h"
#include "tools/busim/sim/zanSimDimmer.h"
#include "tools/busim/sim/zanSimDimmerZones.h"
#include "ui/controls/zanDropDownCombo.h"
#include "ui/grids/zanStringGrid.h"

#include <QTimer>
#include <QToolButton>
#include <functional>

namespace test_EditPanelKeyFunConfig {

namespace {

constexpr quint8 Dimmer = 20;        // 12-channel dimmer, type 7: zones 1..3
constexpr quint8 SilentDimmer = 22;  // a second dimmer whose zone remarks never come
constexpr quint8 ShowController = 21;

QByteArray Bytes(std::initializer_list<int> values)
{
    QByteArray bytes;
    for (int value : values)
        bytes.append(char(value));
    return bytes;
}

QByteArray Remark(const QByteArray& text)
{
    return text.leftJustified(20, ' ');
}

void Choose(QComboBox* combo, int index)
{
    combo->setCurrentIndex(index);
    emit combo->activated(index);
}

int ItemStartingWith(const QComboBox* combo, const QString& start)
{
    for (int i = 0; i < combo->count(); ++i)
        if (combo->itemText(i).startsWith(start))
            return i;
    return -1;
}

class TEditKeyFunTest : public TPanelEditorTest {
protected:
    void SetUp() override
    {
        TPanelEditorTest::SetUp();
        RegisterDimmerFamily();
        RegisterSimDimmerKinds();
        for (const quint8 id : {Dimmer, SilentDimmer}) {
            TSimDevice& dimmer = bus.AddDevice(1, id, 7, QByteArrayLiteral("dimmer"));
            SaveSearchedDevice(1, id, 7, 0, 0, false, QString(), true);
            PresetSimZones(dimmer, {1, 1, 1, 1, 2, 2, 2, 2, 3, 3, 3, 3});
        }
        TSimDevice& dimmer = *bus.FindDevice(1, Dimmer);
        dimmer.Memory[QByteArray("zoneremark") + char(2)] = Remark("Hall");
        dimmer.Memory[QByteArray("sceneremark") + char(2) + char(3)] = Remark("Bright");
        bus.FindDevice(1, SilentDimmer)->FailFrom(0xF00A, 1);
        SaveSearchedDevice(1, ShowController, 20, 0, 0, false, QString(), true);
        TestMessages().Clear();
        TestMessages().DefaultAnswer = true;
    }
    void TearDown() override
    {
        TestMessages().DefaultAnswer = false;
        TPanelEditorTest::TearDown();
    }

    // The recorded messages forgotten; questions answered Yes.
    static void ClearMessages()
    {
        TestMessages().Clear();
        TestMessages().DefaultAnswer = true;
    }
    static QString Note(quint8 type) { return GetKeyFunTypeNoteFrmKeyFunType(type).trimmed(); }
    static QString DIndexOf(quint8 deviceID)
    {
        return Rows("select DIndex from tmpDevice where SubNetID=1 and DeviceID=?", {deviceID}).value(0);
    }
    // The editor on the panel, its key page loaded (keys in the given modes, remarks "Key n").
    TPanelKeyPage* KeyPageOf(quint8 panelID, const QByteArray& modes, int page = 1)
    {
        TSimDevice& panel = *bus.FindDevice(1, panelID);
        for (quint8 key = 1; key <= 8; ++key)
            SetSimPanelKeyRemark(panel, key, "Key " + QByteArray::number(key));
        SetSimPanelKeyModes(panel, modes);
        TPanelKeyPage* keys = Open(panelID)->tabsheetKeyFun;
        keys->spbtnPage->setText(QString::number(page));
        keys->cboDeviceInKey->setCurrentIndex(keys->cboDeviceInKey->findText(DeviceText(panelID)));
        keys->cboDeviceInKeyClick();
        return keys;
    }
    // The dialog as the key page's edit button opens it; `edit` runs while it is shown, then it is closed.
    static bool ThroughDialog(TPanelKeyPage* keys, const std::function<void(TfrmEditPanelKeyFunConfig&)>& edit)
    {
        bool shown = false;
        QTimer::singleShot(0, [&] {
            auto* dialog = FindFormAs<TfrmEditPanelKeyFunConfig>(KeyFunConfigDialogName);
            if (!dialog)
                return;
            shown = dialog->isVisible();
            edit(*dialog);
            dialog->bitbtnClose->click();
        });
        keys->btnEditKeyFunClick();
        return shown && !FindForm(KeyFunConfigDialogName);
    }
    // The dialog built and filled directly (no modal loop).
    static std::unique_ptr<TfrmEditPanelKeyFunConfig> Dialog(quint8 way, quint8 panelID, const QString& key,
                                                             const QString& fun, const QString& dIndex = QString())
    {
        auto dialog = std::make_unique<TfrmEditPanelKeyFunConfig>(nullptr);
        dialog->ReceiveValueFrmSrcForm(way, ModelOf(panelID), 1, panelID, key, fun, dIndex);
        return dialog;
    }
    // A scene of the dimmer: device, zone list dropped down and its zone chosen, scene number and remark.
    void ChooseScene(TfrmEditPanelKeyFunConfig& d, int zone, const QString& scene)
    {
        Choose(d.cboKeyFunType, d.cboKeyFunType->findText(Note(85)));
        Choose(d.cboObjDevice, ItemStartingWith(d.cboObjDevice, QStringLiteral("1-%1-").arg(Dimmer)));
        d.cboObjZoneDropDown();
        Choose(d.cboObjZone, ItemStartingWith(d.cboObjZone, QString::number(zone)));
        d.editObjQue->setText(scene);
        d.btnShowObjQueRemark->click();
    }
    std::vector<QByteArray> Payloads(quint16 op, std::size_t from = 0) const
    {
        std::vector<QByteArray> payloads;
        for (std::size_t i = from; i < bus.Requests.size(); ++i) {
            const QByteArray& frame = bus.Requests[i];
            if (quint16(quint8(frame[5]) << 8 | quint8(frame[6])) == op)
                payloads.push_back(frame.mid(9, quint8(frame[0]) - 11));
        }
        return payloads;
    }
    // The dialog's rows of the panel's tmpKeyFun: key, function, remote, note, device, first, second, type.
    static QStringList KeyFunRows(quint8 panelID)
    {
        return Rows("select KeyIndex || '|' || KeyFunIndex || '|' || RemodeAddrIndex || '|' || "
                    "ifnull(KeyFunTypeNote, '') || '|' || ifnull(ObjDeviceInfo, '') || '|' || "
                    "ifnull(ObjFirstLevelInfo, '') || '|' || ifnull(ObjSecondLevelInfo, '') || '|' || KeyFunType || "
                    "'|' || SubNetID || '-' || DeviceID || '|' || FirstParameter || '|' || SecondParameter "
                    "from tmpKeyFun where DIndex=? order by KeyIndex, KeyFunIndex",
                    {DIndexOf(panelID).toInt()});
    }
};

// Both languages, on the fake clock in this process (false) or through the program's UDP way to the simulator on
// loopback (true).
class TEditKeyFunEndToEndTest : public TEditKeyFunTest, public ::testing::WithParamInterface<std::tuple<int, bool>> {
protected:
    void SetUp() override
    {
        TEditKeyFunTest::SetUp();
        OpenLanguageFile(quint8(std::get<0>(GetParam())));
        // The devices found in this run carry the model names of the language the program runs in.
        ASSERT_TRUE(ExecSQL(QStringLiteral("update tmpDevice set Model=(select %1 from defDeviceType where "
                                           "defDeviceType.DeviceType=tmpDevice.DeviceType)")
                                .arg(std::get<0>(GetParam()) == 0 ? "Model" : "ModelEng")));
        if (!std::get<1>(GetParam()))
            return;
        ASSERT_TRUE(link.Start(bus));
    }
    void TearDown() override
    {
        link.Stop();
        TEditKeyFunTest::TearDown();
    }
    TPanelsOverUdp link;
};

TEST_P(TEditKeyFunEndToEndTest, SceneOfTheDimmerIsWrittenAndReadBackOnAPanelAndARemoteOfAReceiver)
{
    TPanelKeyPage* keys = KeyPageOf(LedPanel, Bytes({1, 1, 1, 1, 1, 1, 1, 1}));
    ASSERT_EQ(keys->lblKeyValueInKey->text(), QStringLiteral("1"));
    const QString dimmerItem = QStringLiteral("1-%1-%2").arg(Dimmer).arg(ModelOf(Dimmer));
    std::size_t before = bus.Requests.size();
    ASSERT_TRUE(ThroughDialog(keys, [&](TfrmEditPanelKeyFunConfig& d) {
        EXPECT_EQ(d.cboKey->currentText(), QStringLiteral("1-Key 1"));
        EXPECT_EQ(d.cboKeyFun->count(), 1);
        EXPECT_EQ(d.lblWayOfDataValue->text(), GetWayOfGetData(0));
        ChooseScene(d, 2, QStringLiteral("3"));
        EXPECT_EQ(d.cboObjZone->currentText(), QStringLiteral("2-Hall"));
        EXPECT_EQ(d.lblObjQueRemarkValue->text(), QStringLiteral("Bright"));
        EXPECT_TRUE(d.btnShowObjQueRemark->isVisible());
        EXPECT_FALSE(d.cboTimeSeries->isVisible());
        d.bitbtnModifyDevice->click();
        EXPECT_FALSE(d.bitbtnModifyDevice->isEnabled()) << "saved: the button stays off";
    }));
    EXPECT_EQ(Payloads(0x0004, before).size(), 1u) << "the dimmer's zones read once";
    EXPECT_EQ(Payloads(0xF00A, before).size(), 3u) << "a remark a zone";
    EXPECT_EQ(Payloads(0xE002, before), std::vector<QByteArray>{Bytes({1, 1, 0x55, 1, Dimmer, 2, 3, 0, 0, 0})});
    EXPECT_EQ(KeyFunRows(LedPanel).value(0), QStringLiteral("1|1|0|%1|%2|2-Hall|3-Bright|85|1-%3|2|3")
                                                 .arg(Note(85), dimmerItem)
                                                 .arg(Dimmer));
    EXPECT_TRUE(TestMessages().Messages.isEmpty()) << TestMessages().Messages.join("; ").toStdString();
    // The key page shows the new target, and after its refresh it reads it back from the panel.
    EXPECT_EQ(keys->strgrdKeyFunInKey->Cells(2, 1), Note(85));
    keys->pomnuitemRefleshPanelConfigClick();
    EXPECT_EQ(keys->strgrdKeyFunInKey->Cells(2, 1), Note(85));
    EXPECT_TRUE(keys->strgrdKeyFunInKey->Cells(3, 1).startsWith(QStringLiteral("1-%1").arg(Dimmer)));

    // Key 2 of remote address 2 of the wireless receiver (its key list as the page shows it).
    delete Editor();
    TfrmPanel* editor = Open(Receiver);
    ASSERT_TRUE(editor->State().IsWirelessPanel);
    editor->State().PanelRemoteIndex = 2;
    TZanStringGrid* grid = editor->tabsheetKeyFun->strgrdKeyInKey;
    grid->SetRowCount(3);
    for (int row = 1; row <= 2; ++row) {
        grid->SetCells(1, row, QString::number(row));
        grid->SetCells(3, row, GetKeyModeNoteFrmID(1));
    }
    before = bus.Requests.size();
    {
        auto d = Dialog(0, Receiver, QStringLiteral("2-"), QStringLiteral("1"));
        EXPECT_EQ(Payloads(0xE000, before), std::vector<QByteArray>{Bytes({2, 1, 2})});
        ChooseScene(*d, 2, QStringLiteral("3"));
        d->bitbtnModifyDevice->click();
        EXPECT_EQ(Payloads(0xE002, before), std::vector<QByteArray>{Bytes({2, 1, 0x55, 1, Dimmer, 2, 3, 0, 0, 2})});
    }
    EXPECT_EQ(KeyFunRows(Receiver).value(0).section('|', 0, 2), QStringLiteral("2|1|2"));
    // The receiver keeps the target under remote address 2: a fresh read finds it there.
    ASSERT_TRUE(ExecSQL("delete from tmpKeyFun"));
    auto d = Dialog(0, Receiver, QStringLiteral("2-"), QStringLiteral("1"));
    EXPECT_EQ(d->cboKeyFunType->currentText(), Note(85));
    EXPECT_EQ(d->cboObjZone->currentText(), QStringLiteral("2-Hall"));
    EXPECT_EQ(d->editObjQue->text(), QStringLiteral("3"));
}

INSTANTIATE_TEST_SUITE_P(BothLanguagesBothWays, TEditKeyFunEndToEndTest,
                         ::testing::Combine(::testing::Values(0, 1), ::testing::Bool()));

TEST_F(TEditKeyFunTest, ReadFunctionIsShownStoredOnceAndNotReadAgain)
{
    TSimDevice& panel = *bus.FindDevice(1, LedPanel);
    SetSimPanelKeyTarget(panel, {.Key = 2, .FunIndex = 1, .Type = 85, .SubNetID = 1, .DeviceID = Dimmer,
                                 .FirstParameter = 2, .SecondParameter = 3});
    TPanelKeyPage* keys = KeyPageOf(LedPanel, Bytes({1, 1, 1, 1, 1, 1, 1, 1}));
    ASSERT_TRUE(ExecSQL("delete from tmpKeyFun"));
    const std::size_t before = bus.Requests.size();
    {
        auto d = Dialog(0, LedPanel, QStringLiteral("2-Key 2"), QStringLiteral("1"));
        EXPECT_EQ(Payloads(0xE000, before), std::vector<QByteArray>{Bytes({2, 1})});
        EXPECT_EQ(d->cboKeyFunType->currentText(), Note(85));
        EXPECT_EQ(d->cboObjZone->currentText(), QStringLiteral("2-Hall")) << "the zone's remark from the dimmer";
        EXPECT_EQ(d->editObjQue->text(), QStringLiteral("3"));
        EXPECT_EQ(Payloads(0xF00A, before), std::vector<QByteArray>{Bytes({2})});
        EXPECT_EQ(KeyFunRows(LedPanel).value(0).section('|', 0, 7),
                  QStringLiteral("2|1|0|%1|1-%2-%3|2-Hall|3-|85").arg(Note(85)).arg(Dimmer).arg(ModelOf(Dimmer)));
    }
    const std::size_t again = bus.Requests.size();
    auto d = Dialog(0, LedPanel, QStringLiteral("2-Key 2"), QStringLiteral("1"));
    EXPECT_EQ(bus.Requests.size(), again) << "the stored function sends nothing";
    EXPECT_EQ(d->cboObjZone->currentText(), QStringLiteral("2-Hall"));
    EXPECT_EQ(d->cboObjDevice->currentText().section('-', 0, 1), QStringLiteral("1-%1").arg(Dimmer));
    (void)keys;
}

TEST_F(TEditKeyFunTest, PagedPanelIsAskedForTheKeyAsItNumbersIt)
{
    // Page 2 of the paged panel (4 keys a page): its first key is the panel's key 5.
    TPanelKeyPage* keys = KeyPageOf(PagedPanel, QByteArray(16, 1) + QByteArray(16, 0), 2);
    std::size_t before = bus.Requests.size();
    {
        auto d = Dialog(0, PagedPanel, QStringLiteral("1-Key 5"), QStringLiteral("1"));
        ASSERT_EQ(d->cboKey->currentText(), QStringLiteral("1-Key 5")) << "the page's own numbers";
        EXPECT_TRUE(Payloads(0xE000, before).empty()) << "the key page read key 5 already";
        Choose(d->cboKeyFunType, d->cboKeyFunType->findText(Note(88)));
        d->editObjSubNetID->setText(QStringLiteral("1"));
        d->editObjDeviceID->setText(QStringLiteral("30"));
        Choose(d->cboObjSwitchID, d->cboObjSwitchID->findText(QStringLiteral("7")));
        d->bitbtnModifyDevice->click();
        EXPECT_EQ(Payloads(0xE002, before), std::vector<QByteArray>{Bytes({5, 1, 0x58, 1, 30, 7, 0, 0, 0, 0})});
    }
    EXPECT_EQ(keys->strgrdKeyFunInKey->Cells(2, 1), Note(88)) << "the page shows key 5 again";
}

TEST_F(TEditKeyFunTest, KeyModesDecideTheFunctionsAndTheSceneNumber)
{
    // Keys 1..4 in modes 0, 4, 3 and 5.
    KeyPageOf(LedPanel, Bytes({0, 4, 3, 5, 1, 1, 1, 1}));
    auto d = Dialog(0, LedPanel, QStringLiteral("1-Key 1"), QStringLiteral("1"));
    EXPECT_EQ(TestMessages().Messages, QStringList{Text("frmEditPanelKeyFunConfig", "00464")});
    EXPECT_EQ(d->cboKeyFun->count(), 0);

    Choose(d->cboKey, 1);
    EXPECT_EQ(d->cboKeyFun->count(), 8) << "a combined key on the device: functions 1 to 8";
    for (const int key : {2, 3}) {
        Choose(d->cboKey, key);
        Choose(d->cboKeyFunType, d->cboKeyFunType->findText(Note(85)));
        EXPECT_EQ(d->editObjQue->text(), QStringLiteral("0"));
        EXPECT_FALSE(d->editObjQue->isEnabled()) << "key " << key + 1;
    }

    // The database way: a combined key offers the model's MaxValue functions.
    ASSERT_TRUE(ExecSQL("insert into tblDevice (DIndex, SubNetID, DeviceID, DeviceType, Model) values (7, 1, ?, 172, ?)",
                        {LedPanel, ModelOf(LedPanel)}));
    ASSERT_TRUE(ExecSQL("insert into tblKey (DIndex, KeyIndex, Remark, KeyMode) values (7, 1, 'Door', 4)"));
    const std::size_t before = bus.Requests.size();
    auto db = Dialog(1, LedPanel, QStringLiteral("1-Door"), QStringLiteral("1"), QStringLiteral("7"));
    EXPECT_EQ(db->cboKeyFun->count(), int(GetMaxValueFrmModel(ModelOf(LedPanel))));
    EXPECT_EQ(bus.Requests.size(), before);
}

TEST_F(TEditKeyFunTest, DatabaseWaySavesIntoThePreparedRowsAndSendsNothing)
{
    for (const auto& [dIndex, id, type] : {std::tuple<int, quint8, int>{7, LedPanel, 172}, {8, Dimmer, 7}})
        ASSERT_TRUE(ExecSQL("insert into tblDevice (DIndex, SubNetID, DeviceID, DeviceType, Model, Remark) "
                            "values (?, 1, ?, ?, ?, 'stored')",
                            {dIndex, id, type, ModelOf(id)}));
    ASSERT_TRUE(ExecSQL("insert into tblZone (ZoneIndex, DIndex, Remark) values (1, 8, 'Hall'), (2, 8, 'Stairs')"));
    ASSERT_TRUE(ExecSQL("insert into tblKey (DIndex, KeyIndex, Remark, KeyMode) values (7, 1, 'Door', 1), "
                        "(7, 2, 'Hall', 1), (7, 3, 'Bed', 1)"));
    ASSERT_TRUE(ExecSQL("insert into tblKeyFun (DIndex, KeyIndex, KeyFunIndex, KeyFunType) values (7, 1, 1, 0), "
                        "(7, 2, 1, 0)"));
    const std::size_t before = bus.Requests.size();
    auto d = Dialog(1, LedPanel, QStringLiteral("1-Door"), QStringLiteral("1"), QStringLiteral("7"));
    EXPECT_EQ(d->cboKey->count(), 3);
    EXPECT_FALSE(d->bitbtnModifyDevice->isEnabled());
    Choose(d->cboKeyFunType, d->cboKeyFunType->findText(Note(149)));
    ASSERT_EQ(d->cboObjDevice->count(), 1);
    EXPECT_TRUE(d->cboObjDevice->itemText(0).endsWith(QStringLiteral("Remark:stored")));
    Choose(d->cboObjDevice, 0);
    d->cboObjZoneDropDown();
    ASSERT_EQ(d->cboObjZone->count(), 2);
    Choose(d->cboObjZone, 1);
    d->editSeries->setText(QStringLiteral("4"));
    d->bitbtnModifyDBClick();
    EXPECT_EQ(Rows("select KeyFunType || '|' || ObjDeviceInfo || '|' || ObjFirstLevelInfo || '|' || ObjSecondLevelInfo "
                   "from tblKeyFun where DIndex=7 and KeyIndex=1"),
              QStringList{QStringLiteral("149|1-%1-%2|2-Stairs|4").arg(Dimmer).arg(ModelOf(Dimmer))});

    // Key 2: a universal switch is kept as its typed address and number.
    Choose(d->cboKey, 1);
    Choose(d->cboKeyFunType, d->cboKeyFunType->findText(Note(88)));
    d->editObjSubNetID->setText(QStringLiteral("1"));
    d->editObjDeviceID->setText(QStringLiteral("30"));
    Choose(d->cboObjSwitchID, d->cboObjSwitchID->findText(QStringLiteral("7")));
    d->bitbtnModifyDBClick();
    EXPECT_EQ(Rows("select KeyFunType || '|' || ObjDeviceInfo || '|' || ObjFirstLevelInfo || '|' || "
                   "ifnull(ObjSecondLevelInfo, '') from tblKeyFun where DIndex=7 and KeyIndex=2"),
              QStringList{QStringLiteral("88|1-30|7|")});
    // Key 3 has no row yet (the key mode dialog makes them): the save says so and changes nothing.
    Choose(d->cboKey, 2);
    Choose(d->cboKeyFunType, d->cboKeyFunType->findText(Note(88)));
    d->editObjSubNetID->setText(QStringLiteral("1"));
    d->editObjDeviceID->setText(QStringLiteral("30"));
    Choose(d->cboObjSwitchID, 0);
    ClearMessages();
    d->bitbtnModifyDBClick();
    EXPECT_EQ(TestMessages().Messages, QStringList{Text("frmEditPanelKeyFunConfig", "00465")});
    EXPECT_TRUE(d->bitbtnModifyDB->isEnabled());
    EXPECT_EQ(bus.Requests.size(), before) << "the database way sends nothing";
    // Reopened, the stored sequence is shown.
    auto again = Dialog(1, LedPanel, QStringLiteral("1-Door"), QStringLiteral("1"), QStringLiteral("7"));
    EXPECT_EQ(again->cboKeyFunType->currentText(), Note(149));
    EXPECT_EQ(again->cboObjZone->currentText(), QStringLiteral("2-Stairs"));
    EXPECT_EQ(again->editSeries->text(), QStringLiteral("4"));
}

TEST_F(TEditKeyFunTest, ChecksRefuseAnIncompleteFunctionBeforeAnythingIsSent)
{
    KeyPageOf(LedPanel, Bytes({1, 1, 1, 1, 1, 1, 1, 1}));
    struct TCase {
        const char* What;
        std::function<void(TfrmEditPanelKeyFunConfig&)> Edit;
        QString Message;
    };
    const auto scene = [](quint8 device, const QString& number) {
        return [device, number](TfrmEditPanelKeyFunConfig& d) {
            Choose(d.cboKeyFunType, d.cboKeyFunType->findText(Note(85)));
            Choose(d.cboObjDevice, ItemStartingWith(d.cboObjDevice, QStringLiteral("1-%1-").arg(device)));
            d.SetObjZone(1);
            d.editObjQue->setText(number);
        };
    };
    const std::vector<TCase> cases = {
        {"scene 256 of a show controller", scene(ShowController, "256"),
         Text("frmEditPanelKeyFunConfig", "00454") + "(0-255)"},
        {"scene 100 of a dimmer", scene(Dimmer, "100"), Text("frmEditPanelKeyFunConfig", "00454") + "(0-99)"},
        {"sequence 0",
         [](TfrmEditPanelKeyFunConfig& d) {
             Choose(d.cboKeyFunType, d.cboKeyFunType->findText(Note(86)));
             Choose(d.cboObjDevice, 0);
             d.SetObjZone(1);
             d.editSeries->setText("0");
         },
         Text("frmEditPanelKeyFunConfig", "10106")},
        {"a type without target controls",
         [](TfrmEditPanelKeyFunConfig& d) { Choose(d.cboKeyFunType, d.cboKeyFunType->findText(Note(89))); },
         Text("frmEditPanelKeyFunConfig", "00459")},
        {"time sequence not chosen",
         [](TfrmEditPanelKeyFunConfig& d) {
             Choose(d.cboKeyFunType, d.cboKeyFunType->findText(Note(87)));
             Choose(d.cboObjDevice, 0);
         },
         Text("frmEditPanelKeyFunConfig", "10107")},
    };
    const std::size_t before = bus.Requests.size();
    for (const TCase& c : cases) {
        auto d = Dialog(0, LedPanel, QStringLiteral("1-Key 1"), QStringLiteral("1"));
        ClearMessages();
        c.Edit(*d);
        d->bitbtnModifyDevice->click();
        EXPECT_EQ(TestMessages().Messages.value(0), c.Message) << c.What;
        EXPECT_TRUE(d->bitbtnModifyDevice->isEnabled()) << c.What;
        TestMessages().DefaultAnswer = false;
        d->close();
        TestMessages().DefaultAnswer = true;
    }
    // Zone 5 of a three-zone list asks first; No stops the save.
    auto d = Dialog(0, LedPanel, QStringLiteral("1-Key 1"), QStringLiteral("1"));
    scene(Dimmer, "3")(*d);
    d->cboObjZoneDropDown();
    d->cboObjZone->setEditable(true);
    d->cboObjZone->setEditText(QStringLiteral("5"));
    ClearMessages();
    TestMessages().Answers = {false};
    d->bitbtnModifyDevice->click();
    EXPECT_EQ(TestMessages().Questions, QStringList{Text("frmEditPanelKeyFunConfig", "10104")});
    EXPECT_TRUE(Payloads(0xE002, before).empty());
}

TEST_F(TEditKeyFunTest, ZoneListIsReadOnlyWhenTheWorkingTableLacksItAndASilentModuleSaysSoOnce)
{
    KeyPageOf(LedPanel, Bytes({1, 1, 1, 1, 1, 1, 1, 1}));
    auto d = Dialog(0, LedPanel, QStringLiteral("1-Key 1"), QStringLiteral("1"));
    Choose(d->cboKeyFunType, d->cboKeyFunType->findText(Note(85)));
    Choose(d->cboObjDevice, ItemStartingWith(d->cboObjDevice, QStringLiteral("1-%1-").arg(SilentDimmer)));
    std::size_t before = bus.Requests.size();
    ClearMessages();
    d->cboObjZoneDropDown();
    QStringList items;
    for (int i = 0; i < d->cboObjZone->count(); ++i)
        items << d->cboObjZone->itemText(i);
    EXPECT_EQ(items, (QStringList{"1", "2", "3"})) << "a silent zone stays a plain number";
    EXPECT_EQ(TestMessages().Messages.size(), 1) << TestMessages().Messages.join("; ").toStdString();
    // tmpZone now holds the three zones and the list lists them: dropping down again sends nothing.
    ASSERT_EQ(Rows("select count(*) from tmpZone where DIndex=?", {DIndexOf(SilentDimmer).toInt()}).value(0), "3");
    before = bus.Requests.size();
    d->cboObjZoneDropDown();
    EXPECT_EQ(bus.Requests.size(), before);
}

TEST_F(TEditKeyFunTest, ChangedFunctionIsOfferedForSavingBeforeAnotherIsPicked)
{
    TfrmPanel* editor = Open(LedPanel);
    // A page of nine keys in mode 1 (the question saves only keys 1 to 8).
    TZanStringGrid* grid = editor->tabsheetKeyFun->strgrdKeyInKey;
    grid->SetRowCount(10);
    for (int row = 1; row <= 9; ++row) {
        grid->SetCells(1, row, QString::number(row));
        grid->SetCells(3, row, GetKeyModeNoteFrmID(1));
    }
    auto d = Dialog(0, LedPanel, QStringLiteral("1-"), QStringLiteral("1"));
    std::size_t before = bus.Requests.size();
    ChooseScene(*d, 2, QStringLiteral("4"));
    d->lblObjQueRemarkValue->setText(QStringLiteral("Tom's"));
    ClearMessages();
    Choose(d->cboKey, 1);
    EXPECT_EQ(TestMessages().Questions,
              QStringList{Text("frmEditPanelKeyFunConfig", "00461") + "(" + Text("frmEditPanelKeyFunConfig", "00421") +
                          " 1," + Text("frmEditPanelKeyFunConfig", "00405") + " 1)"});
    EXPECT_EQ(Payloads(0xE002, before), std::vector<QByteArray>{Bytes({1, 1, 0x55, 1, Dimmer, 2, 4, 0, 0, 0})})
        << TestMessages().Messages.join("; ").toStdString();
    EXPECT_EQ(KeyFunRows(LedPanel).filter(QStringLiteral("|4-Tom's|")).size(), 1) << "a quote is stored as typed";

    // Key 9 cannot be saved from the question.
    Choose(d->cboKey, 8);
    Choose(d->cboKeyFunType, d->cboKeyFunType->findText(Note(88)));
    d->editObjSubNetID->setText(QStringLiteral("1"));
    d->editObjDeviceID->setText(QStringLiteral("30"));
    Choose(d->cboObjSwitchID, 0);
    before = bus.Requests.size();
    ClearMessages();
    Choose(d->cboKey, 0);
    EXPECT_EQ(TestMessages().Messages.value(0), Text("frmEditPanelKeyFunConfig", "00462"));
    EXPECT_TRUE(Payloads(0xE002, before).empty());
}

TEST_F(TEditKeyFunTest, ClosingWhileTheFunctionIsReadStopsTheReadAndKeepsNothing)
{
    KeyPageOf(LedPanel, Bytes({1, 1, 1, 1, 1, 1, 1, 1}));
    ASSERT_TRUE(ExecSQL("delete from tmpKeyFun"));
    bus.FindDevice(1, LedPanel)->FailFrom(0xE000, 1);
    const std::size_t before = bus.Requests.size();
    auto d = std::make_unique<TfrmEditPanelKeyFunConfig>(nullptr);
    d->show();
    clock.At(clock.now + 500, [&d] { d->bitbtnClose->click(); });
    d->ReceiveValueFrmSrcForm(0, ModelOf(LedPanel), 1, LedPanel, QStringLiteral("3-Key 3"), QStringLiteral("1"),
                              QString());
    EXPECT_EQ(Payloads(0xE000, before), std::vector<QByteArray>{Bytes({3, 1})}) << "no second try";
    EXPECT_TRUE(KeyFunRows(LedPanel).isEmpty());
    EXPECT_TRUE(IsCancelRead);
}

} // namespace

} // namespace test_EditPanelKeyFunConfig
