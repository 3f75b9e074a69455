// The editors' Saves against a device that refuses what they write, as an installer meets them in the demo's editors.
// The walk finds every Save itself: every button captioned as one (SaveCaptions.h) on every page a click reaches in
// every editor of the demo. A Save is lit as the installer lights it: one kept on (KeptOnSaves.h) is pressed as it
// stands; one that an edit lights, or that sends nothing as it stands, gets one value of its page changed (the
// controls nearest to it first, PageEdits.h) until it is lit and its press sends the device something. That press goes
// through once with the device accepting; then, in the editor opened afresh and edited alike, the device holding again
// what it held then, the Save is pressed once more for each request the press sent whose reply carries a status
// (tests/support/StatusReplies.h), the device refusing that request (0xF5; where the reply's status's place is open,
// once in each layout). Every such press says what the accepted press did not (the refusal), does not end on what that
// press said ("Saved successfully!") and says nothing of a time-out. An open reply confirmed in either layout goes
// through as the accepted press did. A Save the walk cannot light this way fails it unless it is listed below with its
// reason.

#include "tests/endtoend/editors/DemoEditorsTest.h"
#include "tests/endtoend/editors/KeptOnSaves.h"
#include "tests/endtoend/editors/PageEdits.h"
#include "tests/endtoend/editors/SaveCaptions.h"
#include "tests/support/StatusReplies.h"
#include "comm/requests/zanRequestFailureWatch.h"

#include <QPushButton>
#include <QRegularExpression>
#include <QSet>
#include <QStackedWidget>
#include <functional>
#include <map>
#include <optional>

namespace test_RefusedSavesBus {

namespace {

using namespace status_replies;

// The Saves no edit of one value of their page, nor of the values that light it one after another, makes send
// anything the demo's device takes, each with what the walk meets.
const TKeptSave NotLitByAnEdit[] = {
    // Need two values that go together: the DALI line's old address (one on the line) and new one; the security
    // module's vacation start and end (the same times are refused).
    {"frmQueControl", "bitbtnModifyDL"}, {"frmsecurityModule", "bibtnSaveTimeVacation"},
    // Write only the rows edited in their grids: the voice panel's radio stations, the ultrasonic sensor's code
    // remarks, the newer EIB converter's lighting rows, the logic controller's controlled groups.
    {"frmPanel", "bibtnRadio"}, {"frmUltrasonic", "BitBtn13"}, {"frmEIBNew", "btnLightSave"},
    {"frmLogicDevice", "BitBtn1"},
    // Need a row chosen first: the show controller's channel change opens its dialog for the zone chosen.
    {"frmQueControl", "btnEditChnsChange"},
    // Keep a setting of the project, not of the device, so they send nothing: the HVAC page's poll interval, the EIB
    // converter's check addend (the project's share of the check byte it puts in its writes), the energy meter's
    // poll delay.
    {"frmAirCondition", "bitbtnSaveInterval"}, {"frmEIB", "bitbtnSaveCheckAddend"}, {"frmAmmeter", "bitbtnSaveDelay"},
    // Not shown lit in the editor opened afresh on the demo's device: the DMX module's MAC (its box is not editable
    // there), the RS232/485 converter's switch, the timer's network settings (its port box refuses the value next
    // to the one shown).
    {"frmDMX", "bitbtnModifyMAC"}, {"frmRS232To485", "btnSaveInSwitch"}, {"frmTimer", "bitbtnModifyNetInfo"},
};

bool Listed(const TKeptSave& save, const QString& form, const QString& name)
{
    return form == QLatin1String(save.Form) && name == QLatin1String(save.Save);
}

template <std::size_t N>
bool ListedIn(const TKeptSave (&saves)[N], const QString& form, const QString& name)
{
    return std::any_of(std::begin(saves), std::end(saves),
                       [&](const TKeptSave& save) { return Listed(save, form, name); });
}

// A Save as the walk found it: its editor's form and its name.
struct TFoundSave {
    QString Form;
    QString Name;
};

// How a Save was made to send: the values changed before its press (none for a Save pressed as it stands).
using TEdits = std::vector<TControlName>;

// What a press did: the requests the device was sent (each code once, in the order sent) and what was said.
struct TPressed {
    std::vector<quint16> Ops;
    QStringList Said;
    std::map<QByteArray, QByteArray> HeldBefore;   // what the device held when the Save was pressed
    bool OpenedAWindow = false;
    bool Failed = false;   // a request of it was refused or went unanswered

    bool Accepted() const { return !Ops.empty() && !Failed; }
};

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

    // Every Save of every page a click reaches in every editor of the demo, in the order met, each once.
    std::vector<TFoundSave> EverySave()
    {
        std::vector<TFoundSave> found;
        QSet<QString> met;
        const auto note = [&](QWidget* area, const QString& form) {
            for (QPushButton* button : area->findChildren<QPushButton*>())
                if (button->isVisible() && HasSaveCaption(button) && !met.contains(form + '.' + button->objectName())) {
                    met << form + '.' + button->objectName();
                    found.push_back({form, button->objectName()});
                }
        };
        const std::function<void(QTabWidget&, const QString&)> walkPages = [&](QTabWidget& pages, const QString& form) {
            for (const int page : ReachablePages(pages)) {
                ClickPage(pages, page);
                note(pages.widget(page), form);
                for (QTabWidget* inner : pages.widget(page)->findChildren<QTabWidget*>())
                    if (inner->isVisible() && AreaOf(inner) == pages.widget(page))
                        walkPages(*inner, form);
            }
        };
        for (const TSimDevice& device : bus.Devices()) {
            QWidget* window = OpenEditorOf(device);
            if (!window)
                continue;   // a bus switch: its replies are routed, it has no editor
            note(window, window->objectName());
            if (QTabWidget* pages = PagesOf(window))
                walkPages(*pages, window->objectName());
            CloseEditor(window);
        }
        return found;
    }

    // The requests sent to the device since `from` (to its address, or to every device), each code once, in the
    // order sent.
    std::vector<quint16> SentSince(std::size_t from, quint8 subNetID, quint8 deviceID) const
    {
        std::vector<quint16> ops;
        for (std::size_t k = from; k < bus.Requests.size(); ++k) {
            const TFrameView view(bus.Requests[k]);
            const bool toDevice = view.TargetSubNetID() == subNetID && view.TargetDeviceID() == deviceID;
            const bool toEvery = view.TargetSubNetID() == 0xFF && view.TargetDeviceID() == 0xFF;
            if ((toDevice || toEvery) && std::find(ops.begin(), ops.end(), view.OperationCode()) == ops.end())
                ops.push_back(view.OperationCode());
        }
        return ops;
    }

    // The Save in the device's editor opened afresh (a clock's Save is lit again only so), shown as a click on the
    // tabs around it shows it; nothing when the editor does not show it.
    QPushButton* OpenSave(const TSimDevice& device, const QString& name)
    {
        closeLast_();
        QWidget* window = OpenEditorOf(device);
        if (!window)
            return nullptr;
        closeLast_ = [this, window] {
            CloseEditor(window);
            closeLast_ = [] {};
        };
        auto* button = window->findChild<QPushButton*>(name);
        return button && ShowPagesAround(button) ? button : nullptr;
    }

    // The Save pressed as the installer presses it, the device failing as `faults` say meanwhile; a question is
    // answered yes, and a window the press opens is closed again. A device the press gave a new address gets its
    // demo address back, and the on-line list lists it there again.
    TPressed Press(QPushButton* save, TSimDevice& device, const std::vector<TSimFault>& faults = {})
    {
        const quint8 subNetID = device.SubNetID;
        const quint8 deviceID = device.DeviceID;
        const std::size_t before = bus.Requests.size();
        TestMessages().Clear();
        TestMessages().DefaultAnswer = true;
        device.Faults = faults;
        TPressed pressed;
        pressed.HeldBefore = device.Memory;
        const TRequestFailureWatch failures([&pressed](quint16, TWaitOutcome) { pressed.Failed = true; });
        QTimer modalWatch;   // a modal window keeps the click from returning until it is closed
        modalWatch.setInterval(10);
        QObject::connect(&modalWatch, &QTimer::timeout, [&pressed] {
            if (QWidget* modal = QApplication::activeModalWidget()) {
                pressed.OpenedAWindow = true;
                modal->close();
            }
        });
        const QList<QPointer<QWidget>> shownBefore = ShownWindows();
        modalWatch.start();
        QTest::mouseClick(save, Qt::LeftButton);
        modalWatch.stop();
        for (const QPointer<QWidget>& window : ShownWindows())
            if (window && !shownBefore.contains(window)) {
                pressed.OpenedAWindow = true;
                window->close();
            }
        EXPECT_TRUE(WaitUntilBusQuiet());
        device.Faults.clear();
        TestMessages().DefaultAnswer = false;
        pressed.Ops = SentSince(before, subNetID, deviceID);
        pressed.Said = TestMessages().Messages + TestMessages().Errors;
        if (device.SubNetID != subNetID || device.DeviceID != deviceID) {
            device.SubNetID = subNetID;
            device.DeviceID = deviceID;
            closeLast_();
            ShowMainWindow(1, DemoDevices());
        }
        return pressed;
    }

    static QList<QPointer<QWidget>> ShownWindows()
    {
        QList<QPointer<QWidget>> shown;
        for (QWidget* window : QApplication::topLevelWidgets())
            if (window->isVisible() && !window->inherits("QTipLabel"))
                shown << window;
        return shown;
    }

    // The edits that make the Save send something the device takes whole, the press made once so: none when it
    // does as it stands; else one value of its page changed, the controls nearest to it first, each in the editor
    // as it opened; else the values that light it changed one after another. An edit that does not light the Save
    // is undone. Nothing when no edit makes it send or it opens a window; `opens` tells which.
    std::optional<std::pair<TEdits, TPressed>> FindWayToSend(TSimDevice& device, const QString& name, bool& opens)
    {
        QPushButton* save = OpenSave(device, name);
        if (!save)
            return std::nullopt;
        const bool litAsItStands = save->isEnabled();
        if (litAsItStands) {
            TPressed pressed = Press(save, device);
            opens = pressed.OpenedAWindow;
            if (opens)
                return std::nullopt;
            if (pressed.Accepted())
                return std::pair{TEdits{}, pressed};
            save = OpenSave(device, name);
        }
        std::vector<TControlName> near;
        for (const QPointer<QWidget>& control : ControlsNear(save))
            near.push_back(NameOf(save->window(), control));
        for (const bool together : {false, true}) {
            TEdits edits;
            save = OpenSave(device, name);
            for (const TControlName& named : near) {
                QWidget* control = save ? ControlNamed(save->window(), named) : nullptr;
                if (!control || !IsEditable(control))
                    continue;
                TPageEdit edit;
                edit.Make(control);
                if (!save->isEnabled())
                    edit.Leave();
                if (!save->isEnabled()) {
                    edit.Undo();
                    continue;
                }
                edits.push_back(named);
                const TPressed pressed = Press(save, device);
                opens = pressed.OpenedAWindow;
                if (opens)
                    return std::nullopt;
                if (pressed.Accepted())
                    return std::pair{edits, pressed};
                if (together)
                    continue;
                edits.clear();
                save = OpenSave(device, name);   // the next value changed in the editor as it opened
            }
        }
        return std::nullopt;
    }

    // The Save in the device's editor opened afresh, with the values of its page changed as `edits` name them; nothing
    // when it is not lit then.
    QPushButton* OpenAndEdit(TSimDevice& device, const QString& name, const TEdits& edits)
    {
        QPushButton* save = OpenSave(device, name);
        if (!save)
            return nullptr;
        for (const TControlName& named : edits)
            if (QWidget* control = ControlNamed(save->window(), named); control && IsEditable(control)) {
                TPageEdit edit;
                edit.Make(control);
                if (!save->isEnabled())
                    edit.Leave();
            }
        return save->isEnabled() ? save : nullptr;
    }

    // Presses the Save made to send as `edits` say, once for each request of the accepted press with a status, the
    // device refusing that one (a reply whose status's place is open, once in each layout): each refused press says
    // what the accepted press did not (the refusal), does not end on what that press said ("Saved."), and says
    // nothing of a time-out. An open reply is also confirmed in each layout: that press goes through as the accepted
    // one did.
    void RefuseEachRequestOf(TSimDevice& device, const QString& name, const TEdits& edits, const TPressed& accepted)
    {
        for (const quint16 op : accepted.Ops) {
            const TSimRule* rule = device.RuleFor(op);
            if (!rule || HoldsNoStatus(rule->Reply))
                continue;
            const std::string named = QStringLiteral("request %1, reply %2")
                                          .arg(op, 4, 16, QLatin1Char('0'))
                                          .arg(rule->Reply, 4, 16, QLatin1Char('0'))
                                          .toStdString();
            const std::optional<TReplyLayouts> status = StatusLayoutsOf(rule->Reply, device.DeviceType);
            if (!status) {
                ADD_FAILURE() << named << ": the table of replies says nothing of it";
                continue;
            }
            SCOPED_TRACE(named);
            for (const TStatusLayout& layout : status->Layouts) {
                SCOPED_TRACE(::testing::Message() << "item bytes before the status " << layout.Before << ", after it "
                                                  << layout.After);
                const TSimFault refusal{
                    .Request = op, .Refuse = true, .EchoBytes = layout.Before, .EchoAfterStatus = layout.After};
                if (const std::optional<TPressed> refused = PressAgain(device, name, edits, accepted, refusal))
                    ExpectRefusalSaid(refused->Said, accepted);
                if (!status->Open)
                    continue;
                const TSimFault confirmation{
                    .Request = op, .EchoBytes = layout.Before, .EchoAfterStatus = layout.After, .Confirm = true};
                if (const std::optional<TPressed> confirmed = PressAgain(device, name, edits, accepted, confirmation)) {
                    EXPECT_TRUE(confirmed->Accepted()) << "a confirmation taken for a failure: "
                                                       << confirmed->Said.join(" | ").toStdString();
                    EXPECT_EQ(confirmed->Said, accepted.Said);
                }
            }
        }
    }

    // The Save pressed again from what the device held at the accepted press (a Save that writes only what differs
    // from the device sends the same again), in the editor opened afresh and edited alike, the device failing as
    // `fault` says.
    std::optional<TPressed> PressAgain(TSimDevice& device, const QString& name, const TEdits& edits,
                                       const TPressed& accepted, const TSimFault& fault)
    {
        device.Memory = accepted.HeldBefore;
        QPushButton* save = OpenAndEdit(device, name, edits);
        if (!save) {
            ADD_FAILURE() << "the Save is not lit again by the same edits";
            return std::nullopt;
        }
        return Press(save, device, {fault});
    }

    static void ExpectRefusalSaid(const QStringList& shown, const TPressed& accepted)
    {
        const bool saidMore = std::any_of(shown.begin(), shown.end(),
                                          [&](const QString& text) { return !accepted.Said.contains(text); });
        const bool endsAsAccepted = !shown.isEmpty() && accepted.Said.contains(shown.constLast());
        static const QRegularExpression timeOut(QStringLiteral("time(d)? ?out"),
                                                QRegularExpression::CaseInsensitiveOption);
        const bool timedOut =
            std::any_of(shown.begin(), shown.end(), [](const QString& text) { return text.contains(timeOut); });
        EXPECT_TRUE(saidMore) << "the refusal is said when it comes: " << shown.join(" | ").toStdString();
        EXPECT_FALSE(endsAsAccepted) << "ends as when the device took it: " << shown.join(" | ").toStdString();
        EXPECT_FALSE(timedOut) << "a time-out: " << shown.join(" | ").toStdString();
    }

    std::function<void()> closeLast_ = [] {};
};

// Every Save of every page of every editor of the demo, in the first demo editor the walk makes it send in.
TEST_F(RefusedSavesBus, EverySaveOfEveryPageSaysTheDeviceRefusedIt)
{
    ShowMainWindow(1, DemoDevices());
    ASSERT_FALSE(HasFatalFailure());
    QStringList unlit;
    QStringList listedButLit;
    for (const TFoundSave& found : EverySave()) {
        SCOPED_TRACE((found.Form + '.' + found.Name).toStdString());
        bool sent = false;
        bool opens = false;
        for (const TSimDevice& listed : bus.Devices()) {
            if (sent || opens || EditorFormOf(listed.DeviceType) != found.Form)
                continue;
            TSimDevice& device = *bus.FindDevice(listed.SubNetID, listed.DeviceID);
            SCOPED_TRACE(QStringLiteral("%1/%2").arg(device.SubNetID).arg(device.DeviceID).toStdString());
            const auto way = FindWayToSend(device, found.Name, opens);
            if (!way)
                continue;
            sent = true;
            RefuseEachRequestOf(device, found.Name, way->first, way->second);
        }
        closeLast_();
        if (opens)
            continue;   // it opens a window: the Saves are that window's
        const bool listed = ListedIn(NotLitByAnEdit, found.Form, found.Name);
        if (!sent && !listed)
            unlit << found.Form + '.' + found.Name;
        if (sent && listed)
            listedButLit << found.Form + '.' + found.Name;
    }
    EXPECT_TRUE(unlit.isEmpty()) << "no edit makes these send: " << unlit.join(", ").toStdString();
    EXPECT_TRUE(listedButLit.isEmpty()) << "listed, but sent: " << listedButLit.join(", ").toStdString();
}

} // namespace

} // namespace test_RefusedSavesBus
