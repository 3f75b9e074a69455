#pragma once
// One value of an editor's page changed as an installer changes it, and undone again: a box retyped with a value
// next to the one it shows, a spin box stepped, a list moved to its neighbouring entry, a check box or an option
// clicked. The controls near a button come first (those beside it, then those of the group around it, up to its
// page), so that a walk can look for the edit that lights a Save; an edit is named by the control and where it lies
// among the window's controls of that name, so that it can be made again in the window opened afresh.

#include "tests/support/TypeAsUser.h"
#include "ui/forms/zanPageHolding.h"

#include <QAbstractScrollArea>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPointer>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QSpinBox>
#include <QTest>

#include <optional>
#include <vector>

// A control of the window by its name and its place among the window's controls of that name.
struct TControlName {
    QString Name;
    int Nth = 0;
};

inline TControlName NameOf(QWidget* window, QWidget* control)
{
    int nth = 0;
    for (QWidget* same : window->findChildren<QWidget*>(control->objectName())) {
        if (same == control)
            break;
        ++nth;
    }
    return {control->objectName(), nth};
}

inline QWidget* ControlNamed(QWidget* window, const TControlName& name)
{
    const QList<QWidget*> same = window->findChildren<QWidget*>(name.Name);
    return name.Nth < same.size() ? same.at(name.Nth) : nullptr;
}

// A value an installer types in place of the one shown: its last number one up (one down at 255 and above), else
// its last letter changed, else "1" in an empty box.
inline QString NeighbouringText(const QString& shown)
{
    static const QRegularExpression lastNumber(QStringLiteral("(\\d+)(?!.*\\d)"));
    const QRegularExpressionMatch number = lastNumber.match(shown);
    if (number.hasMatch()) {
        const qlonglong value = number.captured(1).toLongLong();
        const qlonglong next = value >= 255 ? value - 1 : value + 1;
        return QString(shown).replace(number.capturedStart(1), number.capturedLength(1), QString::number(next));
    }
    if (shown.isEmpty())
        return QStringLiteral("1");
    return shown.left(shown.size() - 1) + (shown.back() == QLatin1Char('x') ? QLatin1Char('y') : QLatin1Char('x'));
}

// A control an installer changes a value with: shown and enabled, a box that takes typing (not the one inside a
// spin box or a list), a spin box, a slider, a list with a neighbouring entry (not one of devices), a check box, an
// option not chosen.
inline bool IsEditable(QWidget* control)
{
    if (!control->isVisible() || !control->isEnabled())
        return false;
    if (auto* box = qobject_cast<QLineEdit*>(control))
        return !box->isReadOnly() && !qobject_cast<QAbstractSpinBox*>(box->parentWidget())
               && !qobject_cast<QComboBox*>(box->parentWidget());
    if (auto* spin = qobject_cast<QAbstractSpinBox*>(control))
        return !spin->isReadOnly();
    if (qobject_cast<QAbstractSlider*>(control)) {
        for (QWidget* above = control->parentWidget(); above; above = above->parentWidget())
            if (auto* view = qobject_cast<QAbstractScrollArea*>(above);
                view && (view->horizontalScrollBar() == control || view->verticalScrollBar() == control))
                return false;   // a view's scroll bar moves what is shown, no value
        return true;
    }
    if (auto* list = qobject_cast<QComboBox*>(control)) {
        // A page's own list of devices ("1-40-...") chooses the device the window edits, no value of it.
        static const QRegularExpression device(QStringLiteral("^\\d+-\\d+-"));
        return list->count() > 1 && !device.match(list->currentText()).hasMatch();
    }
    if (auto* option = qobject_cast<QRadioButton*>(control))
        return !option->isChecked();
    return qobject_cast<QCheckBox*>(control) != nullptr;
}

// The page or window the button lies on: the nearest page of a page control around it in its window, else its
// window.
inline QWidget* AreaOf(QWidget* button)
{
    QWidget* page = PageHolding(button);
    return page && page->window() == button->window() ? page : button->window();
}

// The controls to change near the button, nearest first: those of its parent, then of each widget around it up to
// its page.
inline std::vector<QPointer<QWidget>> ControlsNear(QWidget* button)
{
    std::vector<QPointer<QWidget>> near;
    QWidget* const area = AreaOf(button);
    for (QWidget* around = button->parentWidget(); around; around = around->parentWidget()) {
        for (QWidget* control : around->findChildren<QWidget*>())
            if (IsEditable(control) && std::find(near.begin(), near.end(), control) == near.end())
                near.emplace_back(control);
        if (around == area)
            break;
    }
    return near;
}

// One change of a control's value, made as the installer makes it, and its undoing.
class TPageEdit {
public:
    // Changes the control's value; false when it is not one to change.
    bool Make(QWidget* control)
    {
        control_ = control;
        if (auto* box = qobject_cast<QLineEdit*>(control)) {
            shown_ = box->text();
            TypeOver(box, NeighbouringText(shown_));
            return true;
        }
        if (auto* slider = qobject_cast<QAbstractSlider*>(control)) {
            key_ = slider->value() == slider->maximum() ? Qt::Key_Down : Qt::Key_Up;
            GiveFocus(slider);
            QTest::keyClick(slider, key_);
            return true;
        }
        if (auto* spin = qobject_cast<QAbstractSpinBox*>(control)) {
            const auto* whole = qobject_cast<QSpinBox*>(control);
            key_ = whole && whole->value() == whole->maximum() ? Qt::Key_Down : Qt::Key_Up;
            GiveFocus(spin);
            QTest::keyClick(spin, key_);
            return true;
        }
        if (auto* list = qobject_cast<QComboBox*>(control)) {
            key_ = list->currentIndex() + 1 < list->count() ? Qt::Key_Down : Qt::Key_Up;
            GiveFocus(list);
            QTest::keyClick(list, key_);
            return true;
        }
        if (auto* option = qobject_cast<QRadioButton*>(control)) {
            for (QRadioButton* other : option->parentWidget()->findChildren<QRadioButton*>(Qt::FindDirectChildrenOnly))
                if (other->isChecked())
                    chosenBefore_ = other;
        }
        if (auto* button = qobject_cast<QAbstractButton*>(control)) {
            QTest::mouseClick(button, Qt::LeftButton);
            return true;
        }
        return false;
    }

    // The box left with Tab, which is when some boxes take what was typed.
    void Leave() const
    {
        if (qobject_cast<QLineEdit*>(control_.data()))
            QTest::keyClick(control_, Qt::Key_Tab);
    }

    // The value shown before put back as the installer puts it back.
    void Undo()
    {
        if (!control_ || !control_->isVisible() || !control_->isEnabled())
            return;
        if (auto* box = qobject_cast<QLineEdit*>(control_.data()))
            TypeOver(box, shown_);
        else if (qobject_cast<QAbstractSpinBox*>(control_.data()) || qobject_cast<QComboBox*>(control_.data())
                 || qobject_cast<QAbstractSlider*>(control_.data()))
            QTest::keyClick(control_, key_ == Qt::Key_Up ? Qt::Key_Down : Qt::Key_Up);
        else if (qobject_cast<QCheckBox*>(control_.data()))
            QTest::mouseClick(control_, Qt::LeftButton);
        else if (chosenBefore_)
            QTest::mouseClick(chosenBefore_, Qt::LeftButton);
    }

private:
    // The box's text selected and typed over, so that it is never empty on the way.
    static void TypeOver(QLineEdit* box, const QString& text)
    {
        GiveFocus(box);
        QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
        if (text.isEmpty())
            QTest::keyClick(box, Qt::Key_Delete);
        else
            TypeText(box, text);
    }

    QPointer<QWidget> control_;
    QString shown_;
    Qt::Key key_ = Qt::Key_Up;
    QPointer<QRadioButton> chosenBefore_;
};
