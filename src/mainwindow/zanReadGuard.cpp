#include "mainwindow/zanReadGuard.h"

#include "comm/requests/zanUserJob.h"
#include "foundation/state/zanOpenWindows.h"
#include "foundation/text/zanMessage.h"
#include "mainwindow/zanDeviceEditors.h"
#include "ui/controls/zanSettingControls.h"
#include "ui/controls/zanUnreadSettings.h"
#include "ui/forms/zanPageHolding.h"
#include "ui/forms/zanReadingFor.h"

#include <QApplication>
#include <QEvent>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>

#include <utility>

namespace {

TReadGuard* installedGuard = nullptr;

// A push button whose presses the guard hears of once its window has handled them.
const char* const PressWatched = "zanReadGuardPressWatched";
// A window whose entry read its device (a dialog opened anywhere).
const char* const ReadForMark = "zanReadGuardReadFor";

// The windows the guard looks at: the device editors, the dialogs they open (and those these open), and every
// window whose entry reads its device.
bool IsGuarded(const QWidget* window)
{
    for (const QWidget* owner = window; owner; owner = owner->parentWidget() ? owner->parentWidget()->window() : nullptr)
        if (IsDeviceEditorForm(owner->objectName()) || owner->property(ReadForMark).toBool())
            return true;
    return false;
}

// The page shown of the window's own page control, else the window.
QWidget* PageShownOf(QWidget* window)
{
    for (QTabWidget* pages : window->findChildren<QTabWidget*>())
        if (PageHolding(pages) == nullptr && pages->window() == window && pages->currentWidget())
            return pages->currentWidget();
    return window;
}

// What a read reads: the page an editor's entry shows, a dialog whole; the page a tab entered; the part of the
// window holding the control that began it.
QWidget* PartRead(QWidget* window, QWidget* began)
{
    if (auto* tabs = qobject_cast<QTabBar*>(began); tabs && qobject_cast<QTabWidget*>(tabs->parentWidget()))
        return static_cast<QTabWidget*>(tabs->parentWidget())->currentWidget();
    if (!began || began->window()->windowType() == Qt::Popup || began->window() != window)
        return IsDeviceEditorForm(window->objectName()) ? PageShownOf(window) : window;
    return PartOfWindow(began);
}

} // namespace

TReadGuard::TReadGuard(QObject* owner) : QObject(owner)
{
    installedGuard = this;
    WatchReadingFor(&TReadGuard::NoteReadingFor);
    QApplication::instance()->installEventFilter(this);
}

TReadGuard::~TReadGuard()
{
    QApplication::instance()->removeEventFilter(this);
    if (installedGuard == this) {
        WatchReadingFor(nullptr);
        installedGuard = nullptr;
    }
}

void TReadGuard::NoteReadingFor(QWidget* window, bool begins)
{
    if (!installedGuard || !window)
        return;
    TReadGuard& guard = *installedGuard;
    if (!begins) {
        // The window's read is over, and shows what it brought (an editor's opening read as it opens): the requests
        // that follow are the job's again.
        if (!guard.reads_.empty() && guard.reads_.back().Window() == window) {
            guard.reads_.back().Finish(IsUserJobStopped());
            guard.reads_.pop_back();
        }
        return;
    }
    window->setProperty(ReadForMark, true);
    guard.shownAtReadingFor_.insert(window, ShownIn(window));
    if (guard.jobRuns_)
        guard.BeginRead(window, nullptr, PartRead(window, nullptr), TWindowRead::TKind::Read);
}

bool TReadGuard::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    auto* widget = qobject_cast<QWidget*>(watched);
    if (type == QEvent::Show && widget && widget->isWindow()) {
        ++windowsShown_;
        if (IsGuarded(widget))
            for (QPushButton* button : widget->findChildren<QPushButton*>())
                WatchButton(button);
    }
    if (type != QEvent::MouseButtonPress && type != QEvent::MouseButtonDblClick && type != QEvent::KeyPress
        && type != QEvent::Wheel && type != QEvent::Shortcut)
        return false;
    if (!widget || IsMessageBoxOpen() || IsRequestOrPauseRunning())
        return false;
    QWidget* window = widget->window();
    if (window->windowType() == Qt::Popup) {
        // A list's pop-up chooses for its list; a menu's item acts on the window in use.
        if (QWidget* control = SettingControlOf(widget))
            window = control->window();
        else if (QWidget* active = QApplication::activeWindow())
            window = active;
    }
    if (!IsGuarded(window))
        return false;
    NoteInput(window, widget);
    if (QWidget* control = SettingControlOf(widget))
        NoteInstallerWorks(control);
    if (auto* button = qobject_cast<QPushButton*>(widget))
        WatchButton(button);
    return false;
}

void TReadGuard::NoteInput(QWidget* window, QWidget* widget)
{
    if (jobRuns_ || IsRequestOrPauseRunning())
        return;
    inputWindow_ = window;
    inputWidget_ = widget;
    inputShown_ = ShownIn(window);
    shownAtReadingFor_.clear();
    windowsAtInput_.clear();
    for (QObject* open : OpenWindows())
        windowsAtInput_ << open;
}

void TReadGuard::WatchButton(QPushButton* button)
{
    if (button->property(PressWatched).toBool())
        return;
    button->setProperty(PressWatched, true);
    // A press from the code (a menu's item, a double click that presses the button) is a press too.
    connect(button, &QAbstractButton::pressed, this, [this, button] {
        if (jobRuns_ || IsRequestOrPauseRunning() || IsMessageBoxOpen())
            return;
        NoteInput(button->window(), button);   // takes down what the window shows
        press_ = {button, requests_, MessageBoxesShown(), windowsShown_, inputShown_, UnsetOf(button)};
    });
    // Connected after the window's own handler (its window has been shown, or the installer pressed it): what the
    // press did is known when this runs.
    connect(button, &QAbstractButton::clicked, this, [this, button] { Pressed(button); });
}

void TReadGuard::Pressed(QWidget* button)
{
    const TPress press = std::exchange(press_, {});
    if (press.Button != button || requests_ != press.Requests || MessageBoxesShown() != press.Boxes
        || windowsShown_ != press.WindowsShown || ShownIn(button->window()) != press.Shown)
        return;
    // Nothing went out: a setting the window keeps shut is named too (set once what opens it is set).
    QList<QWidget*> unset;
    for (const QPointer<QWidget>& control : UnsetOf(button, true))
        if (control)
            unset << control;
    UnreadSettingsOf(button->window()).AskFor(unset);
}

TReadGuard::TUnset TReadGuard::UnsetOf(QWidget* button, bool shutToo)
{
    // Open to the installer as he presses (the window's handler may shut its page while it waits): one the window
    // keeps shut holds what it held, and what goes out for it is the window's to decide.
    const TUnreadSettings& unread = UnreadSettingsOf(button->window());
    TUnset unset;
    for (QWidget* control : SettingControlsIn(PartOfWindow(button)))
        if ((shutToo || control->isEnabled()) && unread.IsMarkedNotRead(control))
            unset << control;
    return unset;
}

bool TReadGuard::AskForFirstOf(QWidget* button, const TUnset& unset, const TWindowRead& job)
{
    const TUnreadSettings& unread = UnreadSettingsOf(button->window());
    QList<QWidget*> still;
    for (const QPointer<QWidget>& control : unset)
        if (control && unread.IsUnread(control) && !job.HasBrought(control))
            still << control;
    return unread.AskForFirst(still);
}

void TReadGuard::JobStarts()
{
    jobRuns_ = true;
    reads_.clear();
    gate_.reset();
    QWidget* input = inputWindow_;
    QWidget* began = inputWidget_;
    // A window built since the installer's input reads for itself: a dialog's entry, an editor's opening read.
    QWidget* entered = WindowReadFor();
    if (!entered)
        for (QObject* open : OpenWindows())
            if (auto* window = qobject_cast<QWidget*>(open);
                window && window != input && !windowsAtInput_.contains(open) && IsGuarded(window))
                entered = window;
    if (entered && entered != input) {
        BeginRead(entered, nullptr, PartRead(entered, nullptr), TWindowRead::TKind::Read);
        return;
    }
    if (!input || !IsGuarded(input))
        return;
    auto* button = qobject_cast<QPushButton*>(began);
    if (!button) {
        BeginRead(input, began, PartRead(input, began), TWindowRead::TKind::Read);
        return;
    }
    // A button's work may read and write: what its reads bring is brought; what its part showed without a value as
    // it was pressed is asked for before each write.
    BeginRead(input, began, input, TWindowRead::TKind::ButtonWork);
    gate_ = TGate{button, press_.Button == button ? press_.Unset : UnsetOf(button)};
}

bool TReadGuard::RequestMaySend(quint8 subNetID, quint8 deviceID, bool writes)
{
    ++requests_;
    if (!reads_.empty())
        reads_.back().RequestBegins(subNetID, deviceID, writes, IsUserJobStopped());
    if (!writes || !gate_ || !gate_->Button || reads_.empty())
        return true;
    reads_.front().CatchUp();
    return !AskForFirstOf(gate_->Button, gate_->Unset, reads_.front());
}

void TReadGuard::BeginRead(QWidget* window, QWidget* began, QWidget* part, TWindowRead::TKind kind)
{
    const auto before = shownAtReadingFor_.constFind(window);
    const TShownValues shownBefore = before != shownAtReadingFor_.constEnd() ? *before
                                     : window == inputWindow_                 ? inputShown_
                                                                              : ShownIn(window);
    reads_.emplace_back(window, began ? SettingControlOf(began) : nullptr, part, kind, shownBefore);
}

void TReadGuard::RequestEnded(bool answered)
{
    if (!reads_.empty())
        reads_.back().RequestEnded(answered);
}

void TReadGuard::JobEnded(bool stopped)
{
    jobRuns_ = false;
    gate_.reset();
    while (!reads_.empty()) {
        reads_.back().Finish(stopped);
        reads_.pop_back();
    }
}
