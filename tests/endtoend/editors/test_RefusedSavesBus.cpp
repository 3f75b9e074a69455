// The editors' Saves against a device that refuses what they write, as an installer meets them in the demo's editors:
// every Save that writes its page as it stands (KeptOnSaves.h) is pressed once as it stands, and then, in its editor
// opened afresh, once more for each request the press sent whose reply carries a status
// (tests/support/StatusReplies.h), the device refusing that request (0xF5). Every such press says what the accepted press did not (the refusal), does
// not end on what that press said ("Saved successfully!") and says nothing of a time-out. (The channel-remark Saves,
// which a typed remark lights, have their refused rows in their families' tests.)

#include "tests/endtoend/editors/DemoEditorsTest.h"
#include "tests/endtoend/editors/KeptOnSaves.h"
#include "tests/support/StatusReplies.h"

#include <QPushButton>
#include <QStackedWidget>
#include <functional>
#include <optional>

namespace test_RefusedSavesBus {

namespace {

using namespace status_replies;

// The Saves that send nothing as they stand in the demo's editors: only the rows edited go out (the radio stations,
// the newer EIB converter's lighting rows, the energy meter's delay, the security module's vacation and exit delay
// and the defence lines; the bypass flag only once it changed), the DALI line's change needs its two addresses
// typed, the HVAC connection its object chosen, the ultrasonic sensor's settings a code and a page chosen.
const TKeptSave SendNothingAsTheyStand[] = {
    {"frmQueControl", "bitbtnModifyDL"}, {"frmPanel", "btnConnSaveInfo"},  {"frmPanel", "bibtnRadio"},
    {"frmUltrasonic", "BitBtn13"},       {"frmUltrasonic", "btnSaveIndetail"}, {"frmTuvradio", "bibtnRadio"},
    {"frmsecurityModule", "Button5"},    {"frmsecurityModule", "btnSaveExitDelay"},
    {"frmsecurityModule", "bibtnSaveTimeVacation"}, {"frmsecurityModule", "btnAdd"},
    {"frmAmmeter", "bitbtnSaveDelay"},   {"frmEIBNew", "btnLightSave"},
};

bool SendsNothingAsItStands(const TKeptSave& save)
{
    return std::any_of(std::begin(SendNothingAsTheyStand), std::end(SendNothingAsTheyStand), [&](const TKeptSave& s) {
        return QLatin1String(s.Form) == QLatin1String(save.Form) && QLatin1String(s.Save) == QLatin1String(save.Save);
    });
}

class RefusedSavesBus : public TDemoEditorsTest {
protected:
    // The page of every page control around the button shown, outermost first, as clicks on their tabs show them;
    // false when one of them is not reachable.
    static bool ShowPagesAround(QWidget* button)
    {
        QList<std::pair<QTabWidget*, QWidget*>> around;
        for (QWidget* page = button; page; page = page->parentWidget()) {
            auto* stack = qobject_cast<QStackedWidget*>(page->parentWidget());
            auto* pages = stack ? qobject_cast<QTabWidget*>(stack->parentWidget()) : nullptr;
            if (pages)
                around.prepend({pages, page});
        }
        for (const auto& [pages, page] : around) {
            const int index = pages->indexOf(page);
            if (!IsReachablePage(*pages, index))
                return false;
            ClickPage(*pages, index);
        }
        return button->isVisible();
    }

    // The requests of the press sent to the device since `from`, each code once, in the order sent.
    std::vector<quint16> SentSince(std::size_t from, const TSimDevice& device) const
    {
        std::vector<quint16> ops;
        for (std::size_t k = from; k < bus.Requests.size(); ++k) {
            const TFrameView view(bus.Requests[k]);
            if (view.TargetSubNetID() == device.SubNetID && view.TargetDeviceID() == device.DeviceID
                && std::find(ops.begin(), ops.end(), view.OperationCode()) == ops.end())
                ops.push_back(view.OperationCode());
        }
        return ops;
    }

    // The Save in the device's editor opened afresh (a clock's Save is lit again only so), shown as a click on the
    // tabs around it shows it; nothing when the editor does not show it lit.
    QPushButton* OpenSave(const TSimDevice& device, const char* name)
    {
        closeLast_();
        QWidget* window = OpenEditorOf(device);
        if (!window)
            return nullptr;
        closeLast_ = [this, window] {
            CloseEditor(window);
            closeLast_ = [] {};
        };
        auto* button = window->findChild<QPushButton*>(QLatin1String(name));
        return button && ShowPagesAround(button) && button->isEnabled() ? button : nullptr;
    }

    // Presses the Save as it stands, then, in the editor opened afresh, once more for each request of it with a
    // status, the device refusing that one: each refused press says what the accepted press did not (the refusal),
    // does not end on what that press said ("Saved."), and says nothing of a time-out. False when the editor does
    // not show the Save lit or the press sends the device nothing.
    bool RefuseEachRequestOf(TSimDevice& device, const char* save)
    {
        // The press, the device failing as `faults` say from then on: whether the Save was lit, and what the bus had
        // seen before it.
        const auto press = [this, &device, save](const std::vector<TSimFault>& faults) -> std::optional<std::size_t> {
            QPushButton* button = OpenSave(device, save);
            if (!button)
                return std::nullopt;
            const std::size_t before = bus.Requests.size();
            TestMessages().Clear();
            device.Faults = faults;
            QTest::mouseClick(button, Qt::LeftButton);
            EXPECT_TRUE(WaitUntilBusQuiet());
            device.Faults.clear();
            return before;
        };
        const std::optional<std::size_t> before = press({});
        if (!before)
            return false;
        const QStringList accepted = TestMessages().Messages;
        const std::vector<quint16> ops = SentSince(*before, device);
        for (const quint16 op : ops) {
            const TSimRule* rule = device.RuleFor(op);
            if (!rule || HoldsNoStatus(rule->Reply))
                continue;
            const std::string named = QStringLiteral("request %1, reply %2")
                                          .arg(op, 4, 16, QLatin1Char('0'))
                                          .arg(rule->Reply, 4, 16, QLatin1Char('0'))
                                          .toStdString();
            const std::optional<TStatusPlace> status = StatusPlaceOf(rule->Reply, device.DeviceType);
            if (!status) {
                ADD_FAILURE() << named << ": the table of replies says nothing of it";
                continue;
            }
            SCOPED_TRACE(named);
            EXPECT_TRUE(press({{.Request = op, .Refuse = true, .EchoBytes = status->Before,
                                .EchoAfterStatus = status->After}})
                            .has_value())
                << "the Save is lit again";
            const QStringList shown = TestMessages().Messages;
            const bool saidMore =
                std::any_of(shown.begin(), shown.end(), [&](const QString& text) { return !accepted.contains(text); });
            EXPECT_TRUE(saidMore) << "the refusal is said when it comes: " << shown.join(" | ").toStdString();
            EXPECT_FALSE(!shown.isEmpty() && accepted.contains(shown.constLast()))
                << "ends as when the device took it: " << shown.join(" | ").toStdString();
            for (const QString& text : shown)
                EXPECT_FALSE(text.contains(QStringLiteral("Time out"), Qt::CaseInsensitive)) << text.toStdString();
        }
        closeLast_();
        return !ops.empty();
    }

    std::function<void()> closeLast_ = [] {};
};

// Every Save that writes its page as it stands, in the first demo editor that shows it lit.
TEST_F(RefusedSavesBus, EverySaveOfAPageAsItStandsSaysTheDeviceRefusedIt)
{
    ShowMainWindow(1, DemoDevices());
    ASSERT_FALSE(HasFatalFailure());
    const TDialogsClosedOnTheWay dialogs;
    for (const TKeptSave& save : KeptOnByDesign) {
        if (SendsNothingAsItStands(save))
            continue;
        SCOPED_TRACE(std::string(save.Form) + "." + save.Save);
        bool met = false;
        for (const TSimDevice& listed : bus.Devices()) {
            if (met || EditorFormOf(listed.DeviceType) != QLatin1String(save.Form))
                continue;
            SCOPED_TRACE(QStringLiteral("%1/%2").arg(listed.SubNetID).arg(listed.DeviceID).toStdString());
            met = RefuseEachRequestOf(*bus.FindDevice(listed.SubNetID, listed.DeviceID), save.Save);
        }
        EXPECT_TRUE(met) << "no demo editor shows it lit, or its press sends nothing";
    }
    EXPECT_TRUE(dialogs.Names.isEmpty()) << dialogs.Names.join(", ").toStdString();
}

} // namespace

} // namespace test_RefusedSavesBus
