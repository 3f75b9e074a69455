#include "ui/controls/zanSettingControls.h"

#include "ui/controls/zanChoiceKind.h"

#include <QAbstractItemView>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QGroupBox>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QVariant>

namespace {

const char* const LeftAloneMark = "zanReadsLeaveAlone";
const char* const FilledMark = "zanFilledByRead";

// A view's own parts (a grid's cell editors) and a scroll area's scroll bars move or edit what they show: no control
// of the window's.
bool LiesInAView(const QWidget* widget)
{
    if (const QWidget* parent = widget->parentWidget();
        parent && qobject_cast<const QAbstractSlider*>(widget)
        && parent->objectName().startsWith(QLatin1String("qt_scrollarea")))
        return true;
    for (const QWidget* above = widget->parentWidget(); above; above = above->parentWidget())
        if (qobject_cast<const QAbstractItemView*>(above))
            return true;
    return false;
}

// A list of check items: one shows a check box (a list's items may be checked by default, but show none until given a
// state).
bool IsCheckList(const QWidget* widget)
{
    const auto* list = qobject_cast<const QListWidget*>(widget);
    if (!list)
        return false;
    for (int item = 0; item < list->count(); ++item)
        if ((list->item(item)->flags() & Qt::ItemIsUserCheckable)
            && list->item(item)->data(Qt::CheckStateRole).isValid())
            return true;
    return false;
}

// The label names the control: it stands on its left on the same row, or above it over the same columns.
int DistanceOfNamingLabel(const QLabel* label, const QWidget* control)
{
    const QRect at = label->geometry();
    const QRect of = control->geometry();
    const bool sameRow = at.bottom() >= of.top() && at.top() <= of.bottom();
    if (sameRow && at.right() <= of.left() + 2)
        return of.left() - at.right();
    const bool sameColumns = at.right() >= of.left() && at.left() <= of.right();
    if (sameColumns && at.bottom() <= of.top() + 2)
        return 1000 + of.top() - at.bottom();   // a label on the left names it before one above it
    return -1;
}

} // namespace

bool IsSettingControl(const QWidget* widget)
{
    if (!widget || widget->objectName().startsWith(QLatin1String("qt_")) || LiesInAView(widget))
        return false;
    if (const auto* box = qobject_cast<const QLineEdit*>(widget))
        return !box->isReadOnly() && !qobject_cast<const QComboBox*>(box->parentWidget())
               && !qobject_cast<const QAbstractSpinBox*>(box->parentWidget());
    if (const auto* spin = qobject_cast<const QAbstractSpinBox*>(widget))
        return !spin->isReadOnly();
    return qobject_cast<const QComboBox*>(widget) || qobject_cast<const QCheckBox*>(widget)
           || qobject_cast<const QRadioButton*>(widget) || qobject_cast<const QAbstractSlider*>(widget)
           || IsCheckList(widget);
}

QWidget* SettingControlOf(QWidget* widget)
{
    for (QWidget* control = widget; control; control = control->parentWidget()) {
        if (auto* box = qobject_cast<QLineEdit*>(control)) {
            if (QWidget* holder = box->parentWidget();
                holder && (qobject_cast<QComboBox*>(holder) || qobject_cast<QAbstractSpinBox*>(holder)))
                return holder;
        }
        if (IsSettingControl(control))
            return control;
        if (control->isWindow() && !(control->windowType() == Qt::Popup))
            return nullptr;
    }
    return nullptr;
}

QList<QWidget*> SettingControlsIn(const QWidget* area)
{
    QList<QWidget*> controls;
    for (QWidget* widget : area->findChildren<QWidget*>())
        if (widget->window() == area->window() && IsSettingControl(widget))
            controls << widget;
    return controls;
}

size_t ShownValueKey(const QWidget* control)
{
    QString shown;
    if (const auto* box = qobject_cast<const QLineEdit*>(control))
        shown = box->text();
    else if (const auto* spin = qobject_cast<const QAbstractSpinBox*>(control))
        shown = spin->text();
    else if (const auto* list = qobject_cast<const QComboBox*>(control))
        shown = QString::number(list->currentIndex()) + QLatin1Char('|') + list->currentText();
    else if (const auto* check = qobject_cast<const QCheckBox*>(control))
        shown = QString::number(int(check->checkState()));
    else if (const auto* radio = qobject_cast<const QRadioButton*>(control))
        shown = QString::number(int(radio->isChecked()));
    else if (const auto* slider = qobject_cast<const QAbstractSlider*>(control))
        shown = QStringLiteral("%1|%2|%3").arg(slider->value()).arg(slider->minimum()).arg(slider->maximum());
    else if (const auto* items = qobject_cast<const QListWidget*>(control))
        for (int item = 0; item < items->count(); ++item)
            shown += QString::number(int(items->item(item)->checkState()));
    return qHash(shown);
}

const QWidget* CaptionWidgetOf(const QWidget* control)
{
    if (qobject_cast<const QCheckBox*>(control) || qobject_cast<const QRadioButton*>(control)) {
        if (!static_cast<const QAbstractButton*>(control)->text().trimmed().isEmpty())
            return control;
    }
    const QWidget* parent = control->parentWidget();
    if (!parent)
        return nullptr;
    const QLabel* nearest = nullptr;
    int nearestDistance = 0;
    for (const QLabel* label : parent->findChildren<QLabel*>(Qt::FindDirectChildrenOnly)) {
        if (label->text().trimmed().isEmpty() || label->isHidden())
            continue;
        if (label->buddy() == control)
            return label;
        const int distance = DistanceOfNamingLabel(label, control);
        if (distance >= 0 && (!nearest || distance < nearestDistance)) {
            nearest = label;
            nearestDistance = distance;
        }
    }
    if (nearest)
        return nearest;
    for (const QWidget* above = parent; above; above = above->parentWidget())
        if (qobject_cast<const QGroupBox*>(above))
            return above;
    return nullptr;
}

void ReadsLeaveAlone(QWidget* control)
{
    control->setProperty(LeftAloneMark, true);
}

void ReadsLeaveAlone(std::initializer_list<QWidget*> controls)
{
    for (QWidget* control : controls)
        ReadsLeaveAlone(control);
}

bool IsLeftAloneByReads(const QWidget* control)
{
    return control->property(LeftAloneMark).toBool() || ChoosesNoSetting(control);
}

void NoteFilledByRead(QWidget* control)
{
    control->setProperty(FilledMark, true);
}

void ShowReadTime(QDateTimeEdit* box, const QTime& time)
{
    box->setTime(time);
    NoteFilledByRead(box);
}

bool WasFilledByRead(const QWidget* control)
{
    return control->property(FilledMark).toBool();
}

void ForgetFilledByRead(QWidget* control)
{
    if (WasFilledByRead(control))
        control->setProperty(FilledMark, QVariant());
}
