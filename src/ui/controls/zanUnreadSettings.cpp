#include "ui/controls/zanUnreadSettings.h"

#include "foundation/text/zanLanguage.h"
#include "foundation/text/zanMessage.h"
#include "ui/controls/zanControlKind.h"
#include "ui/forms/zanPageHolding.h"

#include <QAbstractSlider>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QTabWidget>

#include <optional>

namespace {

// The spin box's own lowest value, kept while it shows none one below it.
const char* const ReadMinimum = "UnreadSettingsMinimum";

// Whether the control shows a value by what it shows: a list a selection, a box or spin box text, a check box one
// of its two states; nothing for the kinds that always show one (a slider).
std::optional<bool> ShowsAValue(const QWidget* control)
{
    if (const auto* list = qobject_cast<const QComboBox*>(control))
        return list->currentIndex() >= 0;
    if (const auto* box = qobject_cast<const QLineEdit*>(control))
        return !box->text().trimmed().isEmpty();
    if (const auto* spin = qobject_cast<const QSpinBox*>(control))
        return !spin->text().trimmed().isEmpty();
    if (const auto* check = qobject_cast<const QCheckBox*>(control))
        return check->checkState() != Qt::PartiallyChecked;
    return std::nullopt;
}

// Whether the installer can see the control, once its pages are shown: it and what holds it are not hidden, save a
// page of a page control that a click on its shown tab shows.
bool CanBeSeen(const QWidget* control, const QWidget* dialog)
{
    for (const QWidget* widget = control; widget && widget != dialog; widget = widget->parentWidget()) {
        if (const QTabWidget* pages = PageControlOf(widget)) {
            if (!pages->isTabVisible(pages->indexOf(const_cast<QWidget*>(widget))))
                return false;
        } else if (widget->isHidden()) {
            return false;
        }
    }
    return true;
}

QString PlainCaption(QString text)
{
    text = text.remove(QLatin1Char('&')).trimmed();
    while (text.endsWith(QLatin1Char(':')) || text.endsWith(QChar(0xFF1A)))
        text.chop(1);
    return text.trimmed();
}

QString CaptionText(const QWidget* caption, const QWidget* dialog)
{
    QString text = ControlCaption(caption);
    if (text.isEmpty())
        text = PageCaption(caption);
    text = PlainCaption(text);
    return text.isEmpty() ? dialog->window()->windowTitle() : text;
}

} // namespace

TUnreadSettings::TUnreadSettings(QWidget* dialog) : QObject(dialog), dialog_(dialog) {}

void TUnreadSettings::NotRead(const QWidget* caption, const QList<QWidget*>& controls)
{
    ++lastNumber_;
    for (QWidget* control : controls) {
        if (!settings_.contains(control))
            Watch(control);
        settings_[control] = {caption, lastNumber_, true};
        const QSignalBlocker quiet(control);
        if (auto* list = qobject_cast<QComboBox*>(control)) {
            list->setCurrentIndex(-1);
        } else if (auto* box = qobject_cast<QLineEdit*>(control)) {
            box->clear();
        } else if (auto* spin = qobject_cast<QSpinBox*>(control)) {
            if (!spin->property(ReadMinimum).isValid())
                spin->setProperty(ReadMinimum, spin->minimum());
            const int minimum = spin->property(ReadMinimum).toInt();
            spin->setSpecialValueText(QStringLiteral(" "));
            spin->setMinimum(minimum - 1);
            spin->setValue(minimum - 1);
        } else if (auto* check = qobject_cast<QCheckBox*>(control)) {
            check->setTristate(true);
            check->setCheckState(Qt::PartiallyChecked);
        } else if (auto* radio = qobject_cast<QRadioButton*>(control)) {
            // Exclusive buttons keep one checked: none is, only while they are not exclusive.
            const bool exclusive = radio->autoExclusive();
            radio->setAutoExclusive(false);
            radio->setChecked(false);
            radio->setAutoExclusive(exclusive);
        }
    }
}

void TUnreadSettings::Read(const QList<QWidget*>& controls)
{
    for (QWidget* control : controls) {
        if (auto found = settings_.find(control); found != settings_.end())
            found->Unread = false;
        const QSignalBlocker quiet(control);
        if (auto* spin = qobject_cast<QSpinBox*>(control); spin && spin->property(ReadMinimum).isValid()) {
            spin->setSpecialValueText(QString());
            spin->setMinimum(spin->property(ReadMinimum).toInt());
            spin->setProperty(ReadMinimum, QVariant());
        } else if (auto* check = qobject_cast<QCheckBox*>(control); check && check->isTristate()) {
            if (check->checkState() == Qt::PartiallyChecked)
                check->setCheckState(Qt::Unchecked);
            check->setTristate(false);
        }
    }
}

bool TUnreadSettings::HasValue(const QWidget* control) const
{
    if (const std::optional<bool> shown = ShowsAValue(control))
        return *shown;
    const auto setting = settings_.constFind(control);
    if (setting == settings_.constEnd() || !setting->Unread)
        return true;
    // Radio buttons show one choice of their setting checked, or none.
    if (qobject_cast<const QRadioButton*>(control))
        for (auto other = settings_.constBegin(); other != settings_.constEnd(); ++other)
            if (other->Number == setting->Number && qobject_cast<const QRadioButton*>(other.key())
                && static_cast<const QRadioButton*>(other.key())->isChecked())
                return true;
    return false;
}

bool TUnreadSettings::AskFor(const QList<QWidget*>& controls) const
{
    for (QWidget* control : controls) {
        // What the installer cannot see he cannot set: it never stops a Save.
        if (HasValue(control) || !CanBeSeen(control, dialog_))
            continue;
        const auto found = settings_.constFind(control);
        const QWidget* caption = found != settings_.constEnd() ? found->Caption.data() : nullptr;
        AskToSetFirst(CaptionText(caption, dialog_), dialog_);
        ShowPagesHolding(control);
        if (control->isVisible())
            control->setFocus();
        return true;
    }
    return false;
}

void TUnreadSettings::Watch(QWidget* control)
{
    const auto set = [this, control] { SetByInstaller(control); };
    if (auto* list = qobject_cast<QComboBox*>(control))
        connect(list, &QComboBox::activated, this, set);
    else if (auto* box = qobject_cast<QLineEdit*>(control))
        connect(box, &QLineEdit::textEdited, this, set);
    else if (auto* button = qobject_cast<QAbstractButton*>(control))
        connect(button, &QAbstractButton::clicked, this, set);
    else if (auto* slider = qobject_cast<QAbstractSlider*>(control))
        connect(slider, &QAbstractSlider::actionTriggered, this, set);
    // A spin box shows its value or none: a value typed or stepped to is the installer's.
}

void TUnreadSettings::SetByInstaller(const QWidget* control)
{
    const auto setting = settings_.constFind(control);
    if (setting == settings_.constEnd() || !setting->Unread)
        return;
    const int number = setting->Number;
    QList<QWidget*> members;
    for (auto other = settings_.begin(); other != settings_.end(); ++other)
        if (other->Number == number)
            members << const_cast<QWidget*>(other.key());
    Read(members);
}

void AskToSetFirst(const QString& caption, const QWidget* window)
{
    ShowMessageBox(GetLanguageText("public", "99967").arg(PlainCaption(caption)), window->window()->windowTitle());
}
