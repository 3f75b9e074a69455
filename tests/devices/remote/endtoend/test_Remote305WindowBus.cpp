// The remote sensor's logic-function window against the simulated 305 over UDP on loopback: a function's
// inputs, relation, delay, brightness range and external switches written with the bytes the sensor expects
// and read back, unavailable inputs kept off, and the close question.
#include "tests/endtoend/ModalDialogShows.h"
#include "tests/endtoend/EditorBusTest.h"
#include "devices/remote/pages/unitRemote305.h"
#include "devices/remote/pages/unitRemoteLogicPage.h"
#include "devices/remote/pages/unitRemoteSender.h"
#include "tests/endtoend/EditorBusTest.h"
#include "foundation/database/zanDBAccess.h"
#include "foundation/text/zanLanguage.h"
#include "foundation/catalogue/zanLookup.h"
#include "tools/busim/sim/zanSimDevice.h"
#include "tools/busim/sim/zanSimRemote.h"
#include "tools/busim/sim/zanSimTargetWrites.h"
#include "familylinks/zanTargetEditorLinks.h"
#include "ui/forms/zanForm.h"
#include "ui/forms/zanFormRegistry.h"
#include "ui/grids/zanStringGrid.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTimer>
#include <QtTest/QTest>

namespace test_Remote305WindowBus {

namespace {

// Creates the logic-function window through the form registry, fills in its fields and compares
// the payloads it sends with exact bytes. Open depends on SetUp: the window is given a device text
// whose model comes from tmpDevice, and the simulated 305 must be on the bus to answer its reads.
// Edit enters the one set of values that the write test then expects as bytes and in a second
// window. The target test registers its own dialog under the target editor's form name and reads
// from static members what that dialog was handed. Functions and targets count from 1 on screen
// and from 0 in payloads, so function 3 is sent as 2.
constexpr quint8 Sub = 4;
constexpr quint8 Sensor = 21;

// The control-target editor as the window meets it: it keeps the entry and the rows its caller shows.
class TRemote305TargetEditorStandIn final : public TZanFormOf<QDialog>, public ITargetEditorLink {
public:
    explicit TRemote305TargetEditorStandIn(QWidget* owner) : TZanFormOf<QDialog>(owner, TargetEditorFormName) {}
    // Takes the caller's rows during the call, while the window that opened the dialog is still
    // there to be found by name.
    void ReceiveValueFrmSrcForm(const TTargetEditorEntry& entry) override
    {
        Entries.push_back(entry);
        // The editor finds its caller by the name it gives a remote sensor's logic targets.
        if (auto* caller = FindFormAs<ITargetCallerLink>(QStringLiteral("frmRemote305")))
            Rows = caller->TargetGridRows(TTargetCallerGrid::Objects);
        // The reject is left to the event loop: made at once, it would be lost if the caller
        // starts the modal loop after this call, and the dialog would then stay open. With this as
        // context the timer is dropped if the dialog is destroyed first.
        QTimer::singleShot(0, this, [this] { reject(); });
    }
    void SetDivisionTargetContext(const TDivisionTargetContext&) override {}
    // Static because the factory creates the dialog and the test looks at the results after it has
    // closed. They also outlive a test, so Entries is cleared before use.
    static inline std::vector<TTargetEditorEntry> Entries;
    static inline TTargetGridRows Rows;
};

class Remote305WindowBus : public TEditorBusTest {
protected:
    void SetUp() override
    {
        TEditorBusTest::SetUp();
        RegisterSimRemoteKinds();
        sensor = &bus.AddDevice(Sub, Sensor, 305, "Lobby remote sensor");
        ShowMainWindow(1, {{Sub, Sensor, 305}});
        CurUserIsCanModify = true;
    }
    static QString DeviceText()
    {
        QString model;
        GetSearchResultFrmDB(QStringLiteral("select Model from tmpDevice where SubNetID=? and DeviceID=?"),
                             QStringLiteral("Model"), QString(), model, {Sub, Sensor});
        // Gives "4-21-" and the model. The model is filled in last, so a percent sign in it cannot
        // be taken for a placeholder.
        return QStringLiteral("%1-%2-%3").arg(Sub).arg(Sensor).arg(model);
    }
    // The caller owns the returned window. If the registry yields another type, the first
    // unique_ptr deletes it and the result is empty, so tests assert on it. A failed
    // OpenLogicFunction is reported but still returns the window.
    std::unique_ptr<Tfrmremote305> Open(int logicNo)
    {
        std::unique_ptr<QWidget> window(CreateRegisteredForm(QStringLiteral("frmremote305"), mainWindow.get()));
        auto* remote = dynamic_cast<Tfrmremote305*>(window.get());
        EXPECT_NE(remote, nullptr);
        if (!remote)
            return {};
        window.release();
        // The unique_ptr deletes the window. Deleting on close as well would free it twice, and a
        // test could not look at it after closing.
        remote->setAttribute(Qt::WA_DeleteOnClose, false);
        EXPECT_TRUE(remote->OpenLogicFunction(logicNo, DeviceText()));
        return std::unique_ptr<Tfrmremote305>(remote);
    }
    // Function 3: switch one closed, switch two open, OR, 1 h 2 min 5 s, 300..1000 lux, external switch 7.
    static void Edit(Tfrmremote305& w)
    {
        // click() toggles, so Edit needs a function whose boxes start unticked; a second run on
        // the same window would switch the inputs off again.
        w.chbSwitchOne->click();
        w.cboSwitchOne->setCurrentIndex(1);
        w.chbSwitchtwo->click();
        w.cboSwitchTwo->setCurrentIndex(0);
        w.RadioButton2->click();
        for (auto [edit, text] : {std::pair{w.SpinEdithour, "1"}, {w.spineditMinute, "2"}, {w.spineditSecond, "5"}}) {
            // Clearing and typing sends the value through the field's own input checks, which
            // setText would bypass.
            edit->clear();
            QTest::keyClicks(edit, text);
        }
        w.chbilluminationSensor->click();
        for (auto [edit, text] : {std::pair{w.edtLowLimit, "300"}, {w.edtHighLimit, "1000"}}) {
            edit->clear();
            QTest::keyClicks(edit, text);
        }
        w.chbOutCondition1->click();
        w.edtswitchNo1->clear();
        QTest::keyClicks(w.edtswitchNo1, "7");
        // The remark is typed without clearing the field, so it has to start empty.
        QTest::keyClicks(w.edtRemark1, "Door");
    }

    TSimDevice* sensor = nullptr;
};

TEST_F(Remote305WindowBus, Remote305WindowWritesTheFunctionAsTheSensorExpectsAndReadsItBack)
{
    auto window = Open(3);
    ASSERT_TRUE(window);
    Edit(*window);
    EXPECT_TRUE(window->IsChanged());
    const std::size_t conditions = bus.PayloadsOf(0xD984).size();
    TestMessages().Clear();
    ASSERT_TRUE(window->btnModifyDetailSetClick());
    EXPECT_TRUE(TestMessages().Messages.isEmpty()) << TestMessages().Messages.join('|').toStdString();
    const std::vector<QByteArray> writes = bus.PayloadsOf(0xD984);
    // One save sends two condition payloads; their first byte, 0 or 1, tells them apart.
    ASSERT_EQ(writes.size(), conditions + 2);
    // The last two bytes are the delay in seconds, high byte first: 3600 + 120 + 5 = 3725 =
    // 0x0E8D.
    EXPECT_EQ(writes[conditions], BytesOf({0, 2, 0x37, 0x00, 0x81, 0x00, 0x0E, 0x8D}));
    EXPECT_EQ(writes[conditions + 1].left(3), BytesOf({1, 2, 7}));
    ASSERT_FALSE(bus.PayloadsOf(0xD98E).empty());
    // The function index comes first, then the upper limit before the lower one: 0x03E8 is 1000
    // and 0x012C is 300.
    EXPECT_EQ(bus.PayloadsOf(0xD98E).back(), BytesOf({2, 0x03, 0xE8, 0x01, 0x2C}));
    ASSERT_FALSE(bus.PayloadsOf(0xDB36).empty());
    // External switch 7 goes out as 6. The literal is split because a hex escape takes in the hex
    // digits that follow it: in "\x06Door" the D would become part of the number.
    EXPECT_EQ(bus.PayloadsOf(0xDB36).front().left(5), QByteArray("\x06") + "Door");
    EXPECT_FALSE(window->IsChanged());

    // A new window has none of the typed values, so what it shows comes from what it reads on
    // opening.
    auto again = Open(3);
    ASSERT_TRUE(again);
    EXPECT_TRUE(again->chbSwitchOne->isChecked());
    EXPECT_EQ(again->cboSwitchOne->currentIndex(), 1);
    EXPECT_TRUE(again->chbSwitchtwo->isChecked());
    EXPECT_EQ(again->cboSwitchTwo->currentIndex(), 0);
    EXPECT_TRUE(again->RadioButton2->isChecked());
    EXPECT_EQ(std::tuple(again->SpinEdithour->text(), again->spineditMinute->text(), again->spineditSecond->text()),
              std::tuple(QString("1"), QString("2"), QString("5")));
    EXPECT_EQ(std::pair(again->edtLowLimit->text(), again->edtHighLimit->text()),
              std::pair(QString("300"), QString("1000")));
    EXPECT_EQ(again->edtswitchNo1->text(), "7");
    EXPECT_EQ(again->edtRemark1->text(), "Door");
    EXPECT_TRUE(again->cboSwitchOne->isEnabled());
    EXPECT_FALSE(again->cboMovingSensor->isEnabled()) << "the motion sensor takes no part";
}

TEST_F(Remote305WindowBus, Remote305WindowRefusesBadFieldsBeforeSending)
{
    auto window = Open(1);
    ASSERT_TRUE(window);
    // Counts requests of every command. It is not taken again below, so going back to function 1
    // and editing the limits must send nothing either.
    const std::size_t before = bus.Requests.size();
    TestMessages().Clear();
    window->edtZoneIndex->clear();
    QTest::keyClicks(window->edtZoneIndex, "33");
    // The message comes from the typing itself, before a save is tried.
    EXPECT_TRUE(TestMessages().Messages.contains(GetLanguageText("frmremote305", "00047")));
    EXPECT_FALSE(window->btnModifyDetailSetClick());
    EXPECT_EQ(bus.Requests.size(), before) << "nothing is sent for function 33";

    window->edtZoneIndex->setText("1");
    window->chbilluminationSensor->click();
    // setText puts 6000 into the field without the checks that typing would meet, so the save has
    // to catch it.
    window->edtHighLimit->setText("6000");
    QTest::keyClicks(window->edtLowLimit, "1");
    // Clears what the typing may have raised, so the message found below comes from the save.
    TestMessages().Clear();
    EXPECT_FALSE(window->btnModifyDetailSetClick());
    EXPECT_TRUE(TestMessages().Messages.contains(GetLanguageText("public", "99931")));
    EXPECT_EQ(bus.Requests.size(), before) << "a brightness above 5000 sends nothing";
}

TEST_F(Remote305WindowBus, Remote305WindowKeepsAnUnavailableInputOff)
{
    sensor->Memory[QByteArray("irswitch") + char(251)] = BytesOf({0});   // switch one unavailable
    auto window = Open(2);
    ASSERT_TRUE(window);
    EXPECT_FALSE(window->chbSwitchOne->isEnabled());
    EXPECT_FALSE(window->cboSwitchOne->isEnabled());
    EXPECT_TRUE(window->chbSwitchtwo->isEnabled());
    // Without this entry the sensor answers as in the other tests, where switch one can be used,
    // so the box stays off because of the first read alone.
    sensor->Memory.erase(QByteArray("irswitch") + char(251));
    ASSERT_TRUE(window->btnReadAllInfoClick());
    EXPECT_FALSE(window->chbSwitchOne->isEnabled()) << "a second read does not enable it again";
}

TEST_F(Remote305WindowBus, Remote305WindowAsksBeforeClosingWithChanges)
{
    // The order matters: "no" leaves the function on the sensor as it was. After a "yes" the saved
    // relation would be read back already chosen, and clicking RadioButton2 would change nothing.
    for (const bool answer : {false, true}) {
        SCOPED_TRACE(answer);
        auto window = Open(4);
        ASSERT_TRUE(window);
        // The window has to be shown, or the later check that it is no longer visible would pass
        // without a close.
        window->show();
        window->RadioButton2->click();
        const std::size_t before = bus.PayloadsOf(0xD984).size();
        TestMessages().Clear();
        TestMessages().Answers = {answer};
        QTest::keyClick(window.get(), Qt::Key_Escape);
        EXPECT_EQ(TestMessages().Questions, QStringList{GetLanguageText("public", "99910")});
        EXPECT_FALSE(window->isVisible());
        // A "yes" saves with the usual two condition payloads and a "no" sends none; the window
        // closes in both cases.
        EXPECT_EQ(bus.PayloadsOf(0xD984).size(), before + (answer ? 2 : 0));
    }
}

// The function's ten targets are read (0xD98A [logic, target]) into the grid the target editor takes, and the
// editor is opened on the function's targets, not a receiver key's.
TEST_F(Remote305WindowBus, Remote305WindowReadsTheFunctionsTargetsForTheTargetEditor)
{
    // Target 1 of function 2: device 1-50, kind 1, parameters 3 and 100.
    sensor->Memory[SimTargetWriteSlot + QByteArray::fromHex("D98C0100")] = BytesOf({1, 0, 1, 50, 3, 100, 0, 5, 1});
    auto window = Open(2);
    ASSERT_TRUE(window);
    EXPECT_FALSE(window->Label15->text().isEmpty()) << "the current state is shown";
    RegisterFormFactory(TargetEditorFormName, [](QWidget* owner) { return new TRemote305TargetEditorStandIn(owner); });
    // Entries is static and may hold what an earlier opening left, which would upset the count of
    // one below.
    TRemote305TargetEditorStandIn::Entries.clear();
    const std::size_t reads = bus.PayloadsOf(0xD98A).size();
    window->btnControlTargetClick();
    const std::vector<QByteArray> all = bus.PayloadsOf(0xD98A);
    ASSERT_EQ(all.size(), reads + 10);
    // Function 2 goes out as 1, and its targets 1 to 10 as 0 to 9.
    EXPECT_EQ(all[reads], BytesOf({1, 0}));
    EXPECT_EQ(all.back(), BytesOf({1, 9}));
    ASSERT_EQ(TRemote305TargetEditorStandIn::Entries.size(), 1u);
    const TTargetEditorEntry& entry = TRemote305TargetEditorStandIn::Entries.back();
    EXPECT_EQ(std::tuple(entry.DeviceType, entry.IsAssembledKey, entry.BlockNo), std::tuple(305, 1, 1));
    EXPECT_EQ(std::pair(entry.SubNetID, entry.DeviceID), std::pair(Sub, Sensor));
    ASSERT_GE(TRemote305TargetEditorStandIn::Rows.size(), 2);
    // Leaves out column 0 and compares the next three with target 1 as seeded: kind 1 and device
    // 1-50.
    EXPECT_EQ(TRemote305TargetEditorStandIn::Rows[1].mid(1, 3), (QStringList{"1", "1", "50"}));
}

// The logic page's details button opens the window modally on the chosen valid function, read, in both languages.
TEST_F(Remote305WindowBus, Remote305WindowOpensFromTheLogicPagesDetails)
{
    // Marks function 1, index 0 on the bus, as valid; the details button is then used on its row.
    sensor->Memory[QByteArray("irlogicstatus") + char(0)] = BytesOf({1});
    for (const quint8 language : {0, 1}) {
        SCOPED_TRACE(int(language));
        auto* editor =
            OpenFromOnlineList<TfrmRemoteSender>(language, Sub, Sensor, 305, QStringLiteral("frmRemoteSender"));
        ASSERT_NE(editor, nullptr);
        editor->pageRemote->setCurrentWidget(editor->tabLogicInfo);
        TRemoteLogicPage* page = editor->tabLogicInfo;
        page->StrGridEnviron->SetRow(1);
        // The click does not return until the modal window has closed, so the checks on that
        // window run inside the second lambda while it is open.
        ASSERT_TRUE(ThroughModalDialog<Tfrmremote305>([page] { page->btnEnterDetails->click(); },
                                                      [](Tfrmremote305& window) {
                                                          EXPECT_EQ(window.edtZoneIndex->text(), "1");
                                                          EXPECT_TRUE(window.Edit1->text().startsWith("4-21-"));
                                                          // The title is compared with the device type's
                                                          // description as looked up in the language of the
                                                          // pass.
                                                          EXPECT_EQ(window.windowTitle(),
                                                                    GetDescribeFrmDeviceType(305));
                                                          EXPECT_FALSE(window.Label12->text().isEmpty());
                                                      }));
        EXPECT_TRUE(TestMessages().Errors.isEmpty());
        editor->close();
        // What is still open goes too, so the second language starts without windows from the
        // first.
        mainWindow.reset();
        for (QWidget* window : OpenForms())
            delete window;
    }
}

} // namespace

} // namespace test_Remote305WindowBus
