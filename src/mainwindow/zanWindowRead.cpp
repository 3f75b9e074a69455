#include "mainwindow/zanWindowRead.h"

#include "mainwindow/zanPageReadAgain.h"

#include "foundation/text/zanMessage.h"
#include "ui/controls/zanChoiceKind.h"
#include "ui/controls/zanSettingControls.h"
#include "ui/controls/zanUnreadSettings.h"
#include "ui/forms/zanPageHolding.h"

#include <QComboBox>
#include <QGroupBox>
#include <QRadioButton>
#include <QVariant>

#include <algorithm>

namespace {

// What a control showed as the installer first worked it since a read last brought its value.
const char* const ShownBeforeInstaller = "zanWindowReadBeforeInstaller";

// What changed between two views of a window: controls whose value differs, and those shown only in the later one.
QList<const QWidget*> ChangedBetween(const TShownValues& before, const TShownValues& after)
{
    QList<const QWidget*> changed;
    for (auto now = after.constBegin(); now != after.constEnd(); ++now)
        if (const auto then = before.constFind(now.key()); then == before.constEnd() || *then != *now)
            changed << now.key();
    return changed;
}

// A list whose item names a device read ("1-80-Relay 6ch"): it chooses the device.
bool NamesADevice(const QWidget* control, const QList<std::pair<quint8, quint8>>& devices)
{
    const auto* list = qobject_cast<const QComboBox*>(control);
    if (!list)
        return false;
    const QString shown = list->currentText().trimmed();
    return std::any_of(devices.begin(), devices.end(), [&](const std::pair<quint8, quint8>& device) {
        return shown.startsWith(QStringLiteral("%1-%2-").arg(device.first).arg(device.second));
    });
}

// A radio button's setting: the buttons of its group (the radio buttons beside it).
QList<QWidget*> RadioGroupOf(QWidget* radio)
{
    QList<QWidget*> group;
    for (QRadioButton* button : radio->parentWidget()->findChildren<QRadioButton*>(Qt::FindDirectChildrenOnly))
        group << button;
    return group;
}

// What names a radio buttons' setting: their group box, else the label beside the first, else its own caption.
const QWidget* RadioCaption(QWidget* radio)
{
    if (qobject_cast<QGroupBox*>(radio->parentWidget()))
        return radio->parentWidget();
    return CaptionWidgetOf(radio);
}

} // namespace

TShownValues ShownIn(const QWidget* window)
{
    TShownValues shown;
    if (window)
        for (const QWidget* control : SettingControlsIn(window))
            shown.insert(control, ShownValueKey(control));
    return shown;
}

QWidget* PartOfWindow(QWidget* control)
{
    for (QWidget* above = control->parentWidget(); above; above = above->parentWidget()) {
        if (!qobject_cast<QGroupBox*>(above) && !PageControlOf(above) && !above->isWindow())
            continue;
        // A group holding only what chooses what the page shows (the area of a Save's record) is no part of its
        // own: the Save's settings lie around it.
        QList<QWidget*> settings = SettingControlsIn(above);
        settings.removeIf([control](const QWidget* setting) { return setting != control && ChoosesNoSetting(setting); });
        if (above->isWindow() || settings.size() > (settings.contains(control) ? 1 : 0))
            return above;
    }
    return control->window();
}

TUnreadSettings& UnreadSettingsOf(QWidget* window)
{
    static const QString name = QStringLiteral("zanWindowReadSettings");
    auto* unread = window->findChild<TUnreadSettings*>(name, Qt::FindDirectChildrenOnly);
    if (!unread) {
        unread = new TUnreadSettings(window);
        unread->setObjectName(name);
    }
    return *unread;
}

void NoteInstallerWorks(QWidget* control)
{
    if (!control->property(ShownBeforeInstaller).isValid())
        control->setProperty(ShownBeforeInstaller, QVariant::fromValue(quint64(ShownValueKey(control))));
}

TWindowRead::TWindowRead(QWidget* window, QWidget* began, QWidget* part, TKind kind, const TShownValues& shownBefore)
    : window_(window), began_(began), part_(part), page_(OutermostPageHolding(part)), kind_(kind),
      stretchStart_(ShownIn(window))
{
    static int reads = 0;
    number_ = ++reads;
    // What the handler changed before asking the device (a reset, the range to read): no answer brought it.
    for (const QWidget* control : ChangedBetween(shownBefore, stretchStart_))
        changed_ << control;
}

void TWindowRead::RequestBegins(quint8 subNetID, quint8 deviceID, bool writes, bool stopped)
{
    if (!devices_.contains(std::pair{subNetID, deviceID}))
        devices_ << std::pair{subNetID, deviceID};
    // What the last request's answer brought (its reply units' and its handler's filling, up to this request), or
    // what changed though it went unanswered (the handler went on past a quiet probe, or a step it told).
    if (std::exchange(requests_, requests_ + 1) > 0) {
        EndStretch();
        NoteFailureTold();
    }
    lastAnswered_ = false;
    if (kind_ == TKind::Read && !blanked_ && !writes && !stopped)
        BlankPart();
}

void TWindowRead::BlankPart()
{
    blanked_ = true;
    if (!window_ || !part_)
        return;
    EndStretch();
    TUnreadSettings& settings = UnreadSettingsOf(window_);
    ForEachSettingNotKept(SettingControlsIn(part_), [&](const QWidget* caption, const QList<QWidget*>& setting) {
        settings.BlankForRead(caption, setting, number_);
    });
    stretchStart_ = ShownIn(window_);
}

void TWindowRead::RequestEnded(bool answered)
{
    lastAnswered_ = answered;
    if (!answered)
        failedAtBox_ = MessageBoxesShown();
}

void TWindowRead::EndStretch()
{
    if (!window_)
        return;
    const TShownValues now = ShownIn(window_);
    TUnreadSettings& settings = UnreadSettingsOf(window_);
    // Before the first request nothing was answered: what changed then is the handler's.
    const bool answered = requests_ > 0 && lastAnswered_;
    for (auto shown = now.constBegin(); shown != now.constEnd(); ++shown) {
        auto* control = const_cast<QWidget*>(shown.key());
        const auto then = stretchStart_.constFind(control);
        const bool changed = then == stretchStart_.constEnd() || *then != *shown;
        const bool marked = WasFilledByRead(control);
        if (!changed && !marked && !settings.IsFilledSinceBlank(control))
            continue;
        ForgetFilledByRead(control);
        // A control its filler marked holds what a read brought (an earlier one's, kept in the project, too).
        if (answered || marked) {
            brought_ << control;
            changed_.remove(control);
        } else if (!brought_.contains(control)) {
            changed_ << control;
            settings.KeepFootprintOf(control);   // what a later answer puts in shows again
        }
    }
    stretchStart_ = now;
}

void TWindowRead::NoteFailureTold()
{
    if (failedAtBox_ && MessageBoxesShown() > *failedAtBox_)
        told_ = true;
    failedAtBox_.reset();
}

void TWindowRead::Finish(bool stopped)
{
    if (!window_)
        return;   // gone with its window
    EndStretch();
    NoteFailureTold();
    // Options are one setting: one of them brought brings them all.
    for (const QWidget* control : QList<const QWidget*>(brought_.begin(), brought_.end()))
        if (qobject_cast<const QRadioButton*>(control))
            for (const QWidget* option : RadioGroupOf(const_cast<QWidget*>(control)))
                brought_ << option;
    QList<QWidget*> brought;
    for (const QWidget* control : std::as_const(brought_)) {
        auto* shown = const_cast<QWidget*>(control);
        shown->setProperty(ShownBeforeInstaller, QVariant());
        brought << shown;
    }
    TUnreadSettings& settings = UnreadSettingsOf(window_);
    settings.Read(brought);
    for (QWidget* control : SettingControlsIn(window_))
        ForgetFilledByRead(control);
    // A read that ended on a request left unanswered failed, told or not (one the handler went on from, a quiet
    // probe, did not).
    if (stopped || told_ || (requests_ > 0 && !lastAnswered_)) {
        QList<QWidget*> unread = blanked_ && part_ ? SettingControlsIn(part_) : QList<QWidget*>{};
        for (const QWidget* control : std::as_const(changed_))
            if (!unread.contains(control) && page_ && page_->isAncestorOf(control))
                unread << const_cast<QWidget*>(control);
        ShowNothingUnread(unread);
        // Entered again, the page reads again (an editor's opening page too).
        if (kind_ == TKind::Read && blanked_ && part_)
            if (QWidget* page = PageControlOf(part_) ? part_.data() : PageHolding(part_))
                NoteReadEndedEarly(page);
    } else if (blanked_) {
        settings.GiveBack(number_);
    }
    settings.ForgetRead(number_);
}

bool TWindowRead::IsKeptAsShown(const QWidget* control) const
{
    if (brought_.contains(control) || control == began_ || IsLeftAloneByReads(control)
        || NamesADevice(control, devices_))
        return true;
    const QVariant before = control->property(ShownBeforeInstaller);
    return before.isValid() && before.value<quint64>() != quint64(ShownValueKey(control));
}

void TWindowRead::ShowNothingUnread(const QList<QWidget*>& controls)
{
    TUnreadSettings& settings = UnreadSettingsOf(window_);
    ForEachSettingNotKept(controls, [&](const QWidget* caption, const QList<QWidget*>& setting) {
        settings.NotRead(caption, setting);
    });
}

void TWindowRead::ForEachSettingNotKept(const QList<QWidget*>& controls, const TSettingTake& take) const
{
    QSet<const QWidget*> done;
    for (QWidget* control : controls) {
        if (done.contains(control))
            continue;
        const bool option = qobject_cast<QRadioButton*>(control) != nullptr;
        const QList<QWidget*> setting = option ? RadioGroupOf(control) : QList<QWidget*>{control};
        for (const QWidget* member : setting)
            done << member;
        if (std::none_of(setting.begin(), setting.end(), [this](const QWidget* one) { return IsKeptAsShown(one); }))
            take(option ? RadioCaption(control) : CaptionWidgetOf(control), setting);
    }
}
