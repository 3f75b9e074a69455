#pragma once
// What the walks of the universal switch frames share: the layouts the protocol gives the frames about switches, the
// order in which a device's frames may be handled, the log of the frames handled, the boxes and the windows of their
// own loop the installer keeps open as a user would, and the watch of the installer's jobs.

#include "tests/endtoend/RegisteredReplies.h"
#include "tests/endtoend/replies/ReplyPeer.h"
#include "tests/endtoend/replies/WalkBoxSink.h"
#include "tests/support/FramePayload.h"
#include "tests/support/WhenTheProgramWaits.h"
#include "comm/requests/zanUserJob.h"
#include "mainwindow/zanMenuWindowOpen.h"
#include "ui/controls/zanSecretInput.h"
#include "ui/forms/zanFamilyDialog.h"
#include "ui/forms/zanFileDialog.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QDialog>
#include <QEventLoop>
#include <QMenu>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

constexpr int UniversalSwitches = 24;

using TStates = std::map<int, int>;   // switch -> 0 off, 1 on

// What a frame about universal switches says, as the protocol lays it out.
struct TSwitchLayout {
    quint16 Op;
    bool Question = false;   // 0xE018 [n]: answered 0xE019 [n, state] for its target, confirmed 0xE01A [0xF8]
    bool PassedOn = false;   // a report passed on to every device as 0xE01D [n, state]
    // A report: the payload that reports these states (the other switches off where the frame carries them all), and
    // the states a payload reports.
    QByteArray (*Report)(const TStates& states) = nullptr;
    TStates (*States)(const QByteArray& payload) = nullptr;
};

// A switch change 0xE01C [n, value] (on when the value is above 1, so 1 is off), a timer's status of one switch
// 0xF117 [n, state] and of all 24 0xF12F [state 1, ..., state 24], a question 0xE018 [n].
inline const std::vector<TSwitchLayout>& TSwitchLayouts()
{
    static const std::vector<TSwitchLayout> layouts = {
        {0xE01C, false, true,
         [](const TStates& states) {
             const auto& [switchNo, state] = *states.begin();
             return BytesOf({quint8(switchNo), quint8(state != 0 ? 2 : 1)});
         },
         [](const QByteArray& payload) { return TStates{{quint8(payload[0]), quint8(payload[1]) > 1 ? 1 : 0}}; }},
        {0xF117, false, false,
         [](const TStates& states) {
             const auto& [switchNo, state] = *states.begin();
             return BytesOf({quint8(switchNo), quint8(state)});
         },
         [](const QByteArray& payload) { return TStates{{quint8(payload[0]), quint8(payload[1])}}; }},
        {0xF12F, false, false,
         [](const TStates& states) {
             QByteArray payload(UniversalSwitches, '\0');
             for (const auto& [switchNo, state] : states)
                 payload[switchNo - 1] = char(state);
             return payload;
         },
         [](const QByteArray& payload) {
             TStates states;
             for (int i = 0; i < UniversalSwitches; ++i)
                 states[i + 1] = quint8(payload[i]);
             return states;
         }},
        {0xE018, true, false, nullptr, nullptr},
    };
    return layouts;
}

inline const TSwitchLayout* LayoutOf(quint16 op)
{
    for (const TSwitchLayout& layout : TSwitchLayouts())
        if (layout.Op == op)
            return &layout;
    return nullptr;
}

// A frame as the log of the handled frames keeps it: its code and first payload byte.
using THandledFrame = std::pair<quint16, quint8>;

// The switches a frame reports on or asks about, read by its layout: the one its first byte names, or all of them.
inline std::vector<int> SwitchesOf(const THandledFrame& frame)
{
    const TSwitchLayout* layout = LayoutOf(frame.first);
    if (!layout)
        return {};
    if (layout->Question || layout->Report(TStates{{1, 0}}).size() < UniversalSwitches)
        return {frame.second};
    std::vector<int> all(UniversalSwitches);
    for (int i = 0; i < UniversalSwitches; ++i)
        all[i] = i + 1;
    return all;
}

// Whether a device's frame may be handled before an earlier one of the same device: a report keeps its switch's order
// rather than its device's, so it goes before a frame that reports on and asks about none of its switches; a
// confirmation, the answer a request waits for, goes before its device's frames held meanwhile.
inline bool MayGoBefore(const THandledFrame& later, const THandledFrame& earlier)
{
    if (later.first == 0xE01A)
        return true;
    const TSwitchLayout* layout = LayoutOf(later.first);
    if (!layout || !layout->States)
        return false;
    const std::vector<int> its = SwitchesOf(later);
    const std::vector<int> theirs = SwitchesOf(earlier);
    return std::none_of(its.begin(), its.end(), [&theirs](int switchNo) {
        return std::find(theirs.begin(), theirs.end(), switchNo) != theirs.end();
    });
}

// What is wrong with the order in which a device's frames were handled (empty: nothing): each of those it sent once,
// each after its earlier frames but those it may go before.
inline std::string HandledOrderFault(const std::vector<THandledFrame>& sent, const std::vector<THandledFrame>& handled)
{
    const auto name = [](const THandledFrame& frame) {
        return HexCode(frame.first).toStdString() + " [" + std::to_string(frame.second) + "]";
    };
    std::vector<THandledFrame> waiting = sent;
    for (const THandledFrame& frame : handled) {
        const auto found = std::find(waiting.begin(), waiting.end(), frame);
        if (found == waiting.end())
            return name(frame) + " handled more often than it came";
        for (auto earlier = waiting.begin(); earlier != found; ++earlier)
            if (!MayGoBefore(frame, *earlier))
                return name(frame) + " handled before " + name(*earlier) + ", which came first";
        waiting.erase(found);
    }
    return waiting.empty() ? std::string() : name(waiting.front()) + " never handled";
}

// Boxes as the installer sees them: each stays open, running its own event loop, until `MayClose` says so for its text
// (checked each time the loop is about to sleep), as the installer reads it and closes it.
class TWalkBoxes final : public TWalkBoxSink {
public:
    std::function<int()> InHand;   // the frames being handled
    // Whether the box may close now, given the frames that were being handled as it opened.
    std::function<bool(const QString& text, int inHandAtOpen)> MayClose;
    std::function<void(const QString& text)> Opened;   // inside the box's loop, once it runs
    std::function<void(const QString& text)> Closed;
    QStringList Shown;

private:
    void Show(const QString& text) override
    {
        Shown << text;
        const int inHandAtOpen = InHand();
        bool opened = false;
        QEventLoop box;
        QTimer limit;
        limit.setSingleShot(true);
        QObject::connect(&limit, &QTimer::timeout, &box, &QEventLoop::quit);
        limit.start(60000);
        QObject::connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock, &box, [&] {
            if (opened && MayClose(text, inHandAtOpen))
                box.quit();
        });
        QTimer::singleShot(0, &box, [&] {
            opened = true;
            if (Opened)
                Opened(text);
        });
        box.exec();
        if (Closed)
            Closed(text);
    }
};

// The watch the main window installs on the installer's jobs, with no window to show them in.
class TJobWatch final : public IUserJobWatch {
public:
    void Started() override {}
    void Waiting(quint8, quint8) override {}
    bool IsStopped() const override { return false; }
    void Ended(bool) override {}
};

// The command test window's log: each device's frames of the sub-net in the order their handling began.
class THandledLog final : public TFrameLogWindow {
public:
    explicit THandledLog(quint8 subNetID) : subNetID_(subNetID) {}
    void Logged(const TLoggedFrame& frame, const QString&) override
    {
        // The program's own frames, which the open test window lets back in over the network, are not the devices'.
        if (frame.SubNetID != subNetID_ || frame.DeviceID == PCDeviceID)
            return;
        Handled[frame.DeviceID].push_back({frame.Op, frame.FirstPayloadByte});
        ++Count;
        if (OnHandled)
            OnHandled(frame);
    }
    std::map<int, std::vector<THandledFrame>> Handled;
    std::size_t Count = 0;   // the devices' frames handled
    std::function<void(const TLoggedFrame& frame)> OnHandled;   // as its handling begins

private:
    quint8 subNetID_;
};

inline QString ShownEvent(int switchNo, int state)
{
    return QStringLiteral("shows %1 %2").arg(switchNo).arg(state);
}

// ---- The installer's windows that run a loop of their own, no helper announcing it ---------------------------------

// A dialog as the menus open it modally (ShowWindowModal), a family's dialog (RunFamilyDialog), the file dialog
// (ChooseOpenFileName), the masked input box (AskSecret) and a menu run until a choice is made (its exec).
enum class TInstallersWindow { Dialog, FamilyDialog, FileDialog, InputBox, Menu };
constexpr TInstallersWindow InstallersWindows[] = {TInstallersWindow::Dialog, TInstallersWindow::FamilyDialog,
                                                   TInstallersWindow::FileDialog, TInstallersWindow::InputBox,
                                                   TInstallersWindow::Menu};

inline QString InstallersWindowName(TInstallersWindow window)
{
    switch (window) {
    case TInstallersWindow::Dialog:
        return QStringLiteral("a dialog shown modally");
    case TInstallersWindow::FamilyDialog:
        return QStringLiteral("a family's dialog");
    case TInstallersWindow::FileDialog:
        return QStringLiteral("the file dialog");
    case TInstallersWindow::InputBox:
        return QStringLiteral("the masked input box");
    case TInstallersWindow::Menu:
        return QStringLiteral("a menu run to its choice");
    }
    return {};
}

// The entry of the family's dialog the walk opens: it takes what it is given and shows.
class IWalkDialogEntry {
public:
    virtual ~IWalkDialogEntry() = default;
};
class TWalkFamilyDialog final : public QDialog, public IWalkDialogEntry {
public:
    using QDialog::QDialog;
};
inline const char* const WalkFamilyDialogName = "frmWalkFamilyDialog";

// Opens the window as the program does and keeps it open, its loop running, until `mayClose` says so (asked each time
// that loop is about to sleep, as the installer would look); `opened` runs once in its loop.
inline void RunInstallersWindow(TInstallersWindow window, const std::function<void()>& opened,
                                const std::function<bool()>& mayClose)
{
    const int below = QThread::currentThread()->loopLevel();
    bool open = false;
    bool closing = false;
    TWhenTheProgramWaits* watch = nullptr;
    TWhenTheProgramWaits looks([&] {
        if (QThread::currentThread()->loopLevel() != below + 1)
            return;   // not the window's own loop (a box opened in it, or not yet open)
        if (!std::exchange(open, true)) {
            watch->Post(opened);
        } else if (!closing && mayClose()) {
            closing = true;
            watch->Post([] {
                if (QWidget* popup = QApplication::activePopupWidget())
                    popup->close();
                else if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget()))
                    dialog->reject();
            });
        }
    });
    watch = &looks;
    switch (window) {
    case TInstallersWindow::Dialog: {
        QDialog dialog;
        ShowWindowModal(&dialog);
        return;
    }
    case TInstallersWindow::FamilyDialog:
        RegisterFormFactory(QString::fromLatin1(WalkFamilyDialogName), [](QWidget* owner) -> QWidget* {
            auto* dialog = new TWalkFamilyDialog(owner);
            dialog->setObjectName(QString::fromLatin1(WalkFamilyDialogName));
            return dialog;
        });
        RunFamilyDialog<IWalkDialogEntry>(WalkFamilyDialogName, nullptr, [](IWalkDialogEntry&) { return true; });
        UnregisterFormFactory(QString::fromLatin1(WalkFamilyDialogName));
        return;
    case TInstallersWindow::FileDialog:
        ChooseOpenFileName(nullptr, QStringLiteral("the installer's picture"), TFileKind::Picture,
                           QStringLiteral("*.png"));
        return;
    case TInstallersWindow::InputBox:
        SetSecretAsker({});
        AskSecret(nullptr, QStringLiteral("the installer's password"), QStringLiteral("Password:"));
        return;
    case TInstallersWindow::Menu: {
        QMenu menu;
        menu.addAction(QStringLiteral("the installer's choice"));
        menu.exec(QPoint(10, 10));
        return;
    }
    }
}
