#include "mainwindow/zanPageReadNotice.h"

#include "foundation/database/zanDBAccess.h"
#include "foundation/database/zanTmpDeviceRow.h"
#include "foundation/text/zanReadName.h"
#include "mainwindow/zanEditorReadNotice.h"
#include "mainwindow/zanPageReadAgain.h"
#include "mainwindow/zanPageRefresh.h"
#include "mainwindow/zanReadGuard.h"
#include "foundation/text/zanMessage.h"

#include <QAbstractButton>
#include <QApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QTabWidget>
#include <QWidget>

#include <utility>

namespace {

// The model the found devices list at the address (the row the open window works on first); empty when unknown.
QString ListedModel(quint8 subNetID, quint8 deviceID)
{
    const QString row = TmpDeviceRowAt(subNetID, deviceID);
    if (row.isEmpty())
        return {};
    TCachedQuery query;
    if (!RunStatement(query, QStringLiteral("select Model from tmpDevice where DIndex=?"), {row.toInt()})
        || !query.next())
        return {};
    return query.value(0).toString();
}

bool LiesOnAPageControl(const QWidget* widget, const QWidget* window)
{
    for (const QWidget* above = widget->parentWidget(); above && above != window; above = above->parentWidget())
        if (qobject_cast<const QTabWidget*>(above))
            return true;
    return false;
}

// The window the user works in: a modal dialog open, else the active window, else the one holding the focus.
QWidget* WindowInUse()
{
    if (QWidget* modal = QApplication::activeModalWidget())
        return modal;
    if (QWidget* active = QApplication::activeWindow())
        return active;
    QWidget* focus = QApplication::focusWidget();
    return focus ? focus->window() : nullptr;
}

// The button a click or key presses: the one under the click, or the focused one that Space or Enter presses.
const QAbstractButton* PressedButton(const QObject* watched, const QEvent* event)
{
    const auto* button = qobject_cast<const QAbstractButton*>(watched);
    if (!button || event->type() != QEvent::KeyPress)
        return button;
    const int key = static_cast<const QKeyEvent*>(event)->key();
    return key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter ? button : nullptr;
}

bool IsPlainEsc(const QEvent* event)
{
    if (event->type() != QEvent::KeyPress)
        return false;
    const auto* key = static_cast<const QKeyEvent*>(event);
    return key->key() == Qt::Key_Escape && key->modifiers() == Qt::NoModifier;
}

// A button's caption as a notice names it: without its accelerator mark and the dots of "Save...".
QString ButtonCaption(const QAbstractButton& button)
{
    QString caption = button.text().remove(QLatin1Char('&')).trimmed();
    while (caption.endsWith(QLatin1Char('.')) || caption.endsWith(QChar(0x2026)))
        caption.chop(1);
    return caption;
}

// What a read of the window is for: the caption of the page shown (of the outermost page control), else the
// window's caption.
QString ReadPartOf(const QWidget* window)
{
    for (const QTabWidget* pages : window->findChildren<QTabWidget*>())
        if (pages->isVisible() && pages->currentIndex() >= 0 && !LiesOnAPageControl(pages, window))
            return pages->tabText(pages->currentIndex()).remove(QLatin1Char('&'));
    return window->windowTitle();
}

} // namespace

TPageReadWatch::TPageReadWatch(QObject* owner, TReadGuard* guard) : QObject(owner), guard_(guard)
{
    SetUserJobWatch(this);
    SetMessageHold(&IsReadEndedEarly);
    QApplication::instance()->installEventFilter(this);
}

TPageReadWatch::~TPageReadWatch()
{
    QApplication::instance()->removeEventFilter(this);
    RemoveUserJobWatch(this);
}

bool TPageReadWatch::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    if (type != QEvent::MouseButtonPress && type != QEvent::MouseButtonDblClick && type != QEvent::KeyPress)
        return false;
    // What the user does in a message box only closes it: the job that showed it goes on, in its window.
    if (IsMessageBoxOpen())
        return false;
    if (const auto* widget = qobject_cast<const QWidget*>(watched)) {
        // A press on a notice answers the job it shows (its Cancel): it begins nothing, and ending the job there
        // would free the notice while the press is delivered to it.
        for (const QWidget* inside = widget; inside; inside = inside->parentWidget())
            if (qobject_cast<const TEditorReadNotice*>(inside))
                return false;
        QWidget* window = widget->window();
        // Esc in the window of a read that waits for its device stops it, before the notice shows too (the notice's
        // own watch takes it once shown). The window's own Esc (a close, refused while it waits) is not asked.
        if (IsPlainEsc(event) && window == window_ && IsUserReadWaiting()) {
            stoppedEarly_ = true;
            return true;
        }
        inputSinceJob_ = true;
        inputWindow_ = window->windowType() == Qt::Popup ? WindowInUse() : window;
        inputButton_.reset();
        if (const QAbstractButton* button = PressedButton(watched, event))
            inputButton_ = ButtonCaption(*button);
        NoteUserInput();
    }
    return false;
}

void TPageReadWatch::Started()
{
    window_ = inputWindow_ ? inputWindow_.data() : WindowInUse();
    button_ = inputWindow_ ? inputButton_ : std::nullopt;
    stoppedEarly_ = false;
    asked_ = false;
    pages_.clear();
    if (window_)
        for (QTabWidget* tabs : window_->findChildren<QTabWidget*>())
            if (tabs->isVisible() && tabs->currentWidget())
                pages_ << tabs->currentWidget();
    if (guard_)
        guard_->JobStarts();
    // A read the user began (not a page's refresh by itself) lets the window's pages refresh again.
    if (std::exchange(inputSinceJob_, false))
        ReleaseRefresh(window_);
}

void TPageReadWatch::Waiting(quint8 subNetID, quint8 deviceID)
{
    if (window_.isNull() || !window_->isVisible())
        return;
    const QString model = ListedModel(subNetID, deviceID);
    // A dialog that reads the device as it opens names its read itself (after its caption): the notice says it,
    // and its time-outs keep the dialog's name.
    if (const QString dialogRead = NamedRead(); !dialogRead.isEmpty()) {
        read_ = std::make_unique<TReadOnWindow>(window_, ReadName(subNetID, deviceID, model, dialogRead),
                                                TReadCloses::WindowDecides, std::nullopt);
        return;
    }
    QString part = ReadPartOf(window_);
    if (button_ && !button_->isEmpty())
        part = part.isEmpty() ? *button_ : part + QStringLiteral(", ") + *button_;
    read_ = std::make_unique<TReadOnWindow>(window_, ReadName(subNetID, deviceID, model, part),
                                            TReadCloses::WindowDecides,
                                            button_ ? TWaitKind::ButtonWork : TWaitKind::Read);
}

bool TPageReadWatch::IsStopped() const
{
    return asked_ || stoppedEarly_ || (read_ && read_->IsStopped());
}

void TPageReadWatch::Ended(bool failed)
{
    const bool stopped = stoppedEarly_ || (read_ && read_->IsStopped());
    if (stopped)
        HoldRefresh(window_);
    if (guard_)
        guard_->JobEnded(stopped);
    // A read that did not end whole, begun by entering a page or a choice: its pages read again when entered again.
    // A button's failed work (a Save) leaves the page as it is, with what the installer typed.
    if (failed && !button_)
        for (const QPointer<QWidget>& page : std::as_const(pages_))
            if (page)
                NoteReadEndedEarly(page);
    pages_.clear();
    read_.reset();
    window_ = nullptr;
    button_.reset();
    stoppedEarly_ = false;
    asked_ = false;
}

void TPageReadWatch::RequestBegins(quint8 subNetID, quint8 deviceID, bool writes)
{
    if (guard_ && !asked_ && !guard_->RequestMaySend(subNetID, deviceID, writes))
        asked_ = true;
}

void TPageReadWatch::RequestEnded(bool answered)
{
    if (guard_)
        guard_->RequestEnded(answered);
}
