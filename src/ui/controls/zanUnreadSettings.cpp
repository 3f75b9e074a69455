#include "ui/controls/zanUnreadSettings.h"

#include "foundation/text/zanLanguage.h"
#include "foundation/text/zanMessage.h"
#include "ui/controls/zanControlKind.h"
#include "ui/controls/zanSettingControls.h"
#include "ui/forms/zanPageHolding.h"

#include <QAbstractSlider>
#include <QCheckBox>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QRadioButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QSlider>
#include <QSpinBox>
#include <QStyleOptionSlider>
#include <QTabWidget>

#include <optional>

namespace {

// The spin box's own lowest value, kept while it shows none one below it.
const char* const ReadMinimum = "UnreadSettingsMinimum";
// A slider marked not read: its own lowest value and the place it kept (it shows none below its range).
const char* const UnreadPlace = "UnreadSettingsPlace";

// Whether the control shows a value by what it shows: a list a selection, a box or spin box text, a check box one
// of its two states, a list of check items none partly checked; nothing for the kinds that always show one (a
// slider).
std::optional<bool> ShowsAValue(const QWidget* control)
{
    if (const auto* list = qobject_cast<const QComboBox*>(control))
        return list->currentIndex() >= 0;
    if (const auto* box = qobject_cast<const QLineEdit*>(control))
        return !box->text().trimmed().isEmpty();
    if (const auto* spin = qobject_cast<const QAbstractSpinBox*>(control))
        return !spin->text().trimmed().isEmpty();
    if (const auto* check = qobject_cast<const QCheckBox*>(control))
        return check->checkState() != Qt::PartiallyChecked;
    if (const auto* items = qobject_cast<const QListWidget*>(control)) {
        for (int item = 0; item < items->count(); ++item)
            if (items->item(item)->checkState() == Qt::PartiallyChecked)
                return false;
        return true;
    }
    return std::nullopt;
}

// Whether the spin box shows its own lowest value.
bool IsAtItsLowest(const QAbstractSpinBox* spin)
{
    if (const auto* whole = qobject_cast<const QSpinBox*>(spin))
        return whole->value() == whole->minimum();
    if (const auto* real = qobject_cast<const QDoubleSpinBox*>(spin))
        return real->value() == real->minimum();
    if (const auto* time = qobject_cast<const QDateTimeEdit*>(spin))
        return time->dateTime() == time->minimumDateTime();
    return false;
}

void SetToItsLowest(QAbstractSpinBox* spin)
{
    if (auto* whole = qobject_cast<QSpinBox*>(spin))
        whole->setValue(whole->minimum());
    else if (auto* real = qobject_cast<QDoubleSpinBox*>(spin))
        real->setValue(real->minimum());
    else if (auto* time = qobject_cast<QDateTimeEdit*>(spin))
        time->setDateTime(time->minimumDateTime());
}

// A spin box (a date or time box too) shows nothing: its lowest value goes one step down and shows a blank.
void ShowNoNumber(QAbstractSpinBox* spin)
{
    const bool kept = spin->property(ReadMinimum).isValid();
    spin->setSpecialValueText(QStringLiteral(" "));
    if (auto* whole = qobject_cast<QSpinBox*>(spin)) {
        if (!kept)
            spin->setProperty(ReadMinimum, whole->minimum());
        whole->setMinimum(spin->property(ReadMinimum).toInt() - 1);
    } else if (auto* real = qobject_cast<QDoubleSpinBox*>(spin)) {
        if (!kept)
            spin->setProperty(ReadMinimum, real->minimum());
        real->setMinimum(spin->property(ReadMinimum).toDouble() - real->singleStep());
    } else if (auto* time = qobject_cast<QDateTimeEdit*>(spin)) {
        if (!kept)
            spin->setProperty(ReadMinimum, time->minimumDateTime());
        // A box of times alone keeps its day, which a time set keeps: its blank is its lowest time itself.
        if (time->displayedSections() & QDateTimeEdit::DateSections_Mask)
            time->setMinimumDateTime(spin->property(ReadMinimum).toDateTime().addSecs(-1));
    }
    SetToItsLowest(spin);
}

// A box of times alone: its blank is its lowest time itself, so only the installer's step or digit tells it set.
bool IsBoxOfTimesAlone(const QObject* control)
{
    const auto* time = qobject_cast<const QDateTimeEdit*>(control);
    return time && !(time->displayedSections() & QDateTimeEdit::DateSections_Mask);
}

// A wheel turn, a step key or a digit typed: not a key that only moves the focus or the cursor (Tab, Enter, arrows
// across the sections).
bool StepsOrTypes(const QEvent* event)
{
    if (event->type() == QEvent::Wheel)
        return true;
    const auto* key = static_cast<const QKeyEvent*>(event);
    switch (key->key()) {
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
        return true;
    default:
        return !key->text().isEmpty() && key->text().at(0).isDigit();
    }
}

// A key that moves a slider's handle.
bool MovesASlider(const QEvent* event)
{
    switch (static_cast<const QKeyEvent*>(event)->key()) {
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
    case Qt::Key_Home:
    case Qt::Key_End:
        return true;
    default:
        return false;
    }
}

// The spin box's own lowest value back: it shows a number again.
void ShowNumberAgain(QAbstractSpinBox* spin)
{
    const QVariant minimum = spin->property(ReadMinimum);
    if (!minimum.isValid())
        return;
    spin->setSpecialValueText(QString());
    if (auto* whole = qobject_cast<QSpinBox*>(spin))
        whole->setMinimum(minimum.toInt());
    else if (auto* real = qobject_cast<QDoubleSpinBox*>(spin))
        real->setMinimum(minimum.toDouble());
    else if (auto* time = qobject_cast<QDateTimeEdit*>(spin))
        time->setMinimumDateTime(minimum.toDateTime());
    spin->setProperty(ReadMinimum, QVariant());
}

// A box shows no text, in a way any text put into it undoes (the empty one too): the undone step it can redo is gone
// once its text is set. What the installer typed before stays his (its modified mark).
void ShowNoText(QLineEdit* box)
{
    const bool typed = box->isModified();
    box->clear();
    box->insert(QStringLiteral(" "));
    box->undo();
    box->setModified(typed);
}

// A slider shows no place: it sits one below its lowest value, which is none of the values a read puts in, and keeps
// its lowest value, its place and the lowest value of its blank here (the installer's first move starts from that
// place; a range the window's code gives it meanwhile is its own).
void ShowNoPlace(QAbstractSlider* slider)
{
    const QVariantList place = slider->property(UnreadPlace).toList();
    if (place.isEmpty() || slider->minimum() != place.value(2).toInt())
        slider->setProperty(UnreadPlace, QVariantList{slider->minimum(), slider->value(), slider->minimum() - 1});
    slider->setMinimum(slider->property(UnreadPlace).toList().value(2).toInt());
    slider->setValue(slider->minimum());
    slider->update();
}

// Its lowest value back (unless the window's code gave it another range since), and where it still shows none, the
// place it kept.
void ShowPlaceAgain(QAbstractSlider* slider)
{
    const QVariantList place = slider->property(UnreadPlace).toList();
    if (place.isEmpty())
        return;
    slider->setProperty(UnreadPlace, QVariant());
    if (slider->minimum() != place.value(2).toInt())
        return;
    const bool blank = slider->value() == slider->minimum();
    slider->setMinimum(place.value(0).toInt());
    if (blank)
        slider->setValue(place.value(1).toInt());
    slider->update();
}

// What the control shows, to be shown again (ShowAgain).
QVariant ShownValue(const QWidget* control)
{
    if (const auto* list = qobject_cast<const QComboBox*>(control))
        return list->currentIndex();
    if (const auto* box = qobject_cast<const QLineEdit*>(control))
        return box->text();
    if (const auto* whole = qobject_cast<const QSpinBox*>(control))
        return whole->value();
    if (const auto* real = qobject_cast<const QDoubleSpinBox*>(control))
        return real->value();
    if (const auto* time = qobject_cast<const QDateTimeEdit*>(control))
        return time->dateTime();
    if (const auto* check = qobject_cast<const QCheckBox*>(control))
        return int(check->checkState());
    if (const auto* radio = qobject_cast<const QRadioButton*>(control))
        return radio->isChecked();
    if (const auto* items = qobject_cast<const QListWidget*>(control)) {
        QVariantList states;
        for (int item = 0; item < items->count(); ++item)
            states << int(items->item(item)->checkState());
        return states;
    }
    return {};
}

void ShowAgain(QWidget* control, const QVariant& shown)
{
    if (auto* list = qobject_cast<QComboBox*>(control))
        list->setCurrentIndex(shown.toInt());
    else if (auto* box = qobject_cast<QLineEdit*>(control))
        box->setText(shown.toString());
    else if (auto* whole = qobject_cast<QSpinBox*>(control))
        whole->setValue(shown.toInt());
    else if (auto* real = qobject_cast<QDoubleSpinBox*>(control))
        real->setValue(shown.toDouble());
    else if (auto* time = qobject_cast<QDateTimeEdit*>(control))
        time->setDateTime(shown.toDateTime());
    else if (auto* check = qobject_cast<QCheckBox*>(control))
        check->setCheckState(Qt::CheckState(shown.toInt()));
    else if (auto* radio = qobject_cast<QRadioButton*>(control)) {
        const bool exclusive = radio->autoExclusive();
        radio->setAutoExclusive(false);
        radio->setChecked(shown.toBool());
        radio->setAutoExclusive(exclusive);
    } else if (auto* items = qobject_cast<QListWidget*>(control)) {
        const QVariantList states = shown.toList();
        for (int item = 0; item < items->count() && item < states.size(); ++item)
            items->item(item)->setCheckState(Qt::CheckState(states[item].toInt()));
    }
}

// A slider without a place: its groove alone, no handle.
void PaintWithoutHandle(QAbstractSlider* slider)
{
    QPainter painter(slider);
    QStyleOptionSlider option;
    option.initFrom(slider);
    option.orientation = slider->orientation();
    option.minimum = slider->minimum();
    option.maximum = slider->maximum();
    // No place: a groove filled up to a value would show the one it keeps.
    option.sliderPosition = slider->minimum();
    option.sliderValue = slider->minimum();
    option.upsideDown = slider->invertedAppearance() != (slider->orientation() == Qt::Vertical);
    if (qobject_cast<QScrollBar*>(slider)) {
        option.subControls = QStyle::SC_ScrollBarAddLine | QStyle::SC_ScrollBarSubLine | QStyle::SC_ScrollBarAddPage
                             | QStyle::SC_ScrollBarSubPage;
        slider->style()->drawComplexControl(QStyle::CC_ScrollBar, &option, &painter, slider);
        return;
    }
    option.subControls = QStyle::SC_SliderGroove;
    if (const auto* bar = qobject_cast<QSlider*>(slider); bar && bar->tickPosition() != QSlider::NoTicks) {
        option.subControls |= QStyle::SC_SliderTickmarks;
        option.tickPosition = bar->tickPosition();
        option.tickInterval = bar->tickInterval();
    }
    slider->style()->drawComplexControl(QStyle::CC_Slider, &option, &painter, slider);
}

// Whether the window keeps the control from the installer: it is hidden, or shut by itself or by what holds it
// within its page. A page or window shut while it reads or sends shuts nothing.
bool IsKeptShut(const QWidget* control)
{
    return control->isHidden() || !control->isEnabledTo(OutermostPageHolding(control));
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
        const auto earlier = settings_.constFind(control);
        // Without a value already, it keeps what it showed before it had none.
        const QVariant before =
            earlier != settings_.constEnd() && earlier->Unread ? earlier->Before : ShownValue(control);
        settings_[control] = {.Caption = caption, .Number = lastNumber_, .Unread = true, .Before = before};
        const QSignalBlocker quiet(control);
        if (auto* list = qobject_cast<QComboBox*>(control)) {
            list->setCurrentIndex(-1);
        } else if (auto* box = qobject_cast<QLineEdit*>(control)) {
            ShowNoText(box);
        } else if (IsKeptShut(control)
                   && (qobject_cast<QAbstractSpinBox*>(control) || qobject_cast<QCheckBox*>(control))) {
            // Held at its lowest, or clear, until it can be set: it shows no value then.
            settings_[control].Held = true;
            if (auto* check = qobject_cast<QCheckBox*>(control))
                check->setCheckState(Qt::Unchecked);
            else
                SetToItsLowest(static_cast<QAbstractSpinBox*>(control));
        } else if (auto* spin = qobject_cast<QAbstractSpinBox*>(control)) {
            ShowNoNumber(spin);
        } else if (auto* check = qobject_cast<QCheckBox*>(control)) {
            check->setTristate(true);
            check->setCheckState(Qt::PartiallyChecked);
        } else if (auto* radio = qobject_cast<QRadioButton*>(control)) {
            // Exclusive buttons keep one checked: none is, only while they are not exclusive.
            const bool exclusive = radio->autoExclusive();
            radio->setAutoExclusive(false);
            radio->setChecked(false);
            radio->setAutoExclusive(exclusive);
        } else if (auto* slider = qobject_cast<QAbstractSlider*>(control)) {
            ShowNoPlace(slider);
        } else if (auto* items = qobject_cast<QListWidget*>(control)) {
            for (int item = 0; item < items->count(); ++item)
                if ((items->item(item)->flags() & Qt::ItemIsUserCheckable)
                    && items->item(item)->data(Qt::CheckStateRole).isValid())
                    items->item(item)->setCheckState(Qt::PartiallyChecked);
        }
    }
}

void TUnreadSettings::Read(const QList<QWidget*>& controls)
{
    for (QWidget* control : controls) {
        if (auto found = settings_.find(control); found != settings_.end())
            found->Unread = false;
        ForgetFilledByRead(control);
        const QSignalBlocker quiet(control);
        if (auto* spin = qobject_cast<QAbstractSpinBox*>(control)) {
            ShowNumberAgain(spin);
        } else if (auto* check = qobject_cast<QCheckBox*>(control); check && check->isTristate()) {
            if (check->checkState() == Qt::PartiallyChecked)
                check->setCheckState(Qt::Unchecked);
            check->setTristate(false);
        } else if (auto* slider = qobject_cast<QAbstractSlider*>(control)) {
            ShowPlaceAgain(slider);
        } else if (auto* items = qobject_cast<QListWidget*>(control)) {
            for (int item = 0; item < items->count(); ++item)
                if (items->item(item)->checkState() == Qt::PartiallyChecked)
                    items->item(item)->setCheckState(Qt::Unchecked);
        }
    }
}

void TUnreadSettings::BlankForRead(const QWidget* caption, const QList<QWidget*>& controls, int read)
{
    // What it showed with a value last: as the read begins, or before a read that failed left it without one.
    QHash<const QWidget*, QVariant> then;
    for (const QWidget* control : controls)
        then.insert(control, IsUnread(control) ? settings_.value(control).Before : ShownValue(control));
    NotRead(caption, controls);
    for (QWidget* control : controls) {
        TSetting& setting = settings_[control];
        setting.BlankedBy = read;
        setting.AtRead = then.value(control);
    }
}

void TUnreadSettings::GiveBack(int read)
{
    for (auto setting = settings_.begin(); setting != settings_.end(); ++setting) {
        if (setting->BlankedBy != read || !setting->Unread || setting->Typed)
            continue;
        auto* control = const_cast<QWidget*>(setting.key());
        setting->Held = false;
        Read({control});
        const QSignalBlocker quiet(control);
        ShowAgain(control, setting->AtRead);
        control->update();
    }
    ForgetRead(read);
}

void TUnreadSettings::ForgetRead(int read)
{
    for (TSetting& setting : settings_)
        if (setting.BlankedBy == read)
            setting.BlankedBy = 0;
}

void TUnreadSettings::KeepFootprintOf(QWidget* control)
{
    auto* box = qobject_cast<QLineEdit*>(control);
    if (!box || !box->text().isEmpty() || !IsUnread(control))
        return;
    const QSignalBlocker quiet(box);
    ShowNoText(box);
}

bool TUnreadSettings::IsFilledSinceBlank(const QWidget* control) const
{
    const auto setting = settings_.constFind(control);
    if (setting == settings_.constEnd() || !setting->Unread)
        return false;
    if (WasFilledByRead(control))
        return true;
    if (const auto* box = qobject_cast<const QLineEdit*>(control))
        return !box->text().isEmpty() || !box->isRedoAvailable();
    if (const auto* slider = qobject_cast<const QAbstractSlider*>(control))
        return !IsWithoutPlace(slider);
    return false;
}

bool TUnreadSettings::HasValue(const QWidget* control) const
{
    const auto setting = settings_.constFind(control);
    if (setting != settings_.constEnd() && setting->Typed)
        return true;
    // What it shows while it cannot be set is held, no value, until a read gives it another.
    if (setting != settings_.constEnd() && setting->Unread && setting->Held) {
        if (const auto* check = qobject_cast<const QCheckBox*>(control))
            return check->checkState() != Qt::Unchecked;
        if (const auto* spin = qobject_cast<const QAbstractSpinBox*>(control))
            return !IsAtItsLowest(spin);
    }
    // A read that went through gave it what the device keeps, no text or no item too (a remark left blank, a value
    // the list does not hold): the read says what it brought, not what it shows.
    if (setting != settings_.constEnd() && !setting->Unread)
        return true;
    if (const std::optional<bool> shown = ShowsAValue(control))
        return *shown;
    if (setting == settings_.constEnd() || !setting->Unread)
        return true;
    // A slider has a place once it was moved or given one.
    if (const auto* slider = qobject_cast<const QAbstractSlider*>(control))
        return !IsWithoutPlace(slider);
    // Radio buttons show one choice of their setting checked, or none.
    if (qobject_cast<const QRadioButton*>(control))
        for (auto other = settings_.constBegin(); other != settings_.constEnd(); ++other)
            if (other->Number == setting->Number && qobject_cast<const QRadioButton*>(other.key())
                && static_cast<const QRadioButton*>(other.key())->isChecked())
                return true;
    return false;
}

bool TUnreadSettings::IsMarkedNotRead(const QWidget* control) const
{
    return settings_.contains(control) && !HasValue(control);
}

bool TUnreadSettings::IsUnread(const QWidget* control) const
{
    const auto setting = settings_.constFind(control);
    return setting != settings_.constEnd() && setting->Unread && !setting->Typed;
}

bool TUnreadSettings::AskFor(const QList<QWidget*>& controls) const
{
    QList<QWidget*> without;
    for (QWidget* control : controls)
        if (!HasValue(control))
            without << control;
    return AskForFirst(without);
}

bool TUnreadSettings::AskForFirst(const QList<QWidget*>& controls) const
{
    for (QWidget* control : controls) {
        // What the installer cannot see he cannot set: it never stops a Save.
        if (!CanBeSeen(control, dialog_))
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
        connect(box, &QLineEdit::textEdited, this, [this, control] {
            if (auto typed = settings_.find(control); typed != settings_.end())
                typed->Typed = true;
            SetByInstaller(control);
        });
    else if (auto* button = qobject_cast<QAbstractButton*>(control))
        connect(button, &QAbstractButton::clicked, this, set);
    else if (auto* slider = qobject_cast<QAbstractSlider*>(control)) {
        connect(slider, &QAbstractSlider::actionTriggered, this, set);
        slider->installEventFilter(this);
    } else if (auto* items = qobject_cast<QListWidget*>(control)) {
        connect(items, &QListWidget::itemChanged, this, set);
    }
    // A spin box shows its value or none: a value typed or stepped to is the installer's. A box of times alone
    // shows none at its lowest time: his step or digit on it makes that a time (the filter below).
    // A check box or spin box without a value that the window hides or shuts holds what it held before: what is sent
    // for a setting the installer cannot set is the window's to decide, never a tick or a number below its range.
    if (qobject_cast<QCheckBox*>(control) || qobject_cast<QAbstractSpinBox*>(control))
        control->installEventFilter(this);
}

bool TUnreadSettings::IsWithoutPlace(const QAbstractSlider* slider)
{
    const QVariantList place = slider->property(UnreadPlace).toList();
    return !place.isEmpty() && slider->minimum() == place.value(2).toInt() && slider->value() == slider->minimum();
}

void TUnreadSettings::HoldWhileNotSettable(QWidget* control)
{
    const auto setting = settings_.find(control);
    if (setting == settings_.end() || !setting->Unread)
        return;
    const QSignalBlocker quiet(control);
    auto* check = qobject_cast<QCheckBox*>(control);
    auto* spin = qobject_cast<QAbstractSpinBox*>(control);
    const bool settable = !IsKeptShut(control);
    if (!settable && !setting->Held && ((check && check->checkState() == Qt::PartiallyChecked)
                                        || (spin && spin->property(ReadMinimum).isValid()))) {
        setting->Held = true;
        if (check)
            check->setCheckState(Qt::Unchecked);
        else
            ShowNumberAgain(spin);
    } else if (settable && setting->Held) {
        setting->Held = false;
        // What it holds still, nobody gave it: it shows no value again.
        if (check && check->checkState() == Qt::Unchecked) {
            check->setTristate(true);
            check->setCheckState(Qt::PartiallyChecked);
        } else if (spin && IsAtItsLowest(spin)) {
            ShowNoNumber(spin);
        }
    }
}

bool TUnreadSettings::eventFilter(QObject* watched, QEvent* event)
{
    // Every event of the control passes here (its paints too): only the few kinds below look at it.
    switch (event->type()) {
    case QEvent::HideToParent:
    case QEvent::ShowToParent:
    case QEvent::EnabledChange:
        HoldWhileNotSettable(static_cast<QWidget*>(watched));
        return false;
    case QEvent::KeyPress:
    case QEvent::Wheel:
        if (IsBoxOfTimesAlone(watched) && StepsOrTypes(event))
            SetByInstaller(static_cast<QWidget*>(watched));
        [[fallthrough]];
    case QEvent::MouseButtonPress:
        // The installer moves a slider without a place from the place it kept, as he would with its handle shown.
        if (auto* slider = qobject_cast<QAbstractSlider*>(watched);
            slider && IsWithoutPlace(slider) && (event->type() != QEvent::KeyPress || MovesASlider(event))) {
            const QSignalBlocker quiet(slider);
            ShowPlaceAgain(slider);
        }
        return false;
    case QEvent::Paint:
        if (auto* slider = qobject_cast<QAbstractSlider*>(watched); slider && IsWithoutPlace(slider)) {
            PaintWithoutHandle(slider);
            return true;
        }
        return false;
    default:
        return false;
    }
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
