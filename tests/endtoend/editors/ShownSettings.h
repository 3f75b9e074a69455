#pragma once
// What the settings of an editor's page show, taken down control by control, and given to the same controls of
// another window of that editor as an installer gives them: a box retyped, a list's item chosen with the arrow keys,
// a check box or radio button clicked, a spin box typed into, a slider dragged, the items of a check list clicked.
// Each control is given its value even when it shows it already (changed and changed back), as the installer's edit
// lights a Save.

#include "tests/endtoend/editors/PageEdits.h"
#include "tests/mainwindow/StoppedReadSupport.h"
#include "tests/support/ClickAsUser.h"
#include "tests/support/TypeAsUser.h"

#include <QAbstractItemView>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QTest>

#include <functional>
#include <vector>

// A setting of the page as the installer sees it: shown, open to edits, a control of its own (not a view's scroll
// bar, a grid's cell editor, a list's or spin box's own box).
inline bool IsShownSetting(const QWidget* widget)
{
    if (!widget->isVisible() || !widget->isEnabled() || widget->objectName().startsWith(QLatin1String("qt_")))
        return false;
    for (const QWidget* above = widget->parentWidget(); above; above = above->parentWidget())
        if (qobject_cast<const QAbstractItemView*>(above) || qobject_cast<const QComboBox*>(above)
            || qobject_cast<const QAbstractSpinBox*>(above))
            return false;
    if (auto* slider = qobject_cast<const QAbstractSlider*>(widget))
        return !slider->parentWidget()->objectName().startsWith(QLatin1String("qt_scrollarea"));
    if (auto* box = qobject_cast<const QLineEdit*>(widget))
        return !box->isReadOnly();
    if (auto* spin = qobject_cast<const QAbstractSpinBox*>(widget))
        return !spin->isReadOnly();
    if (auto* list = qobject_cast<const QListWidget*>(widget))
        return list->count() > 0 && (list->item(0)->flags() & Qt::ItemIsUserCheckable)
               && list->item(0)->data(Qt::CheckStateRole).isValid();
    return qobject_cast<const QComboBox*>(widget) || qobject_cast<const QCheckBox*>(widget)
           || qobject_cast<const QRadioButton*>(widget);
}

// One setting as it shows: its text (a box, a spin box), its item (a list; a list that shows none is left as it
// is), its state (a check box, a radio button), its place (a slider), the states of its items (a check list).
struct TShownSetting {
    TControlName Control;
    QString Text;
    int Number = 0;
    std::vector<int> Items;
};

inline std::vector<TShownSetting> ShownSettingsIn(QWidget* area)
{
    std::vector<TShownSetting> shown;
    for (QWidget* widget : area->findChildren<QWidget*>()) {
        if (!IsShownSetting(widget))
            continue;
        TShownSetting setting{NameOf(area->window(), widget), {}, 0, {}};
        if (auto* box = qobject_cast<QLineEdit*>(widget))
            setting.Text = box->text();
        else if (auto* spin = qobject_cast<QAbstractSpinBox*>(widget))
            setting.Text = spin->text();
        else if (auto* list = qobject_cast<QComboBox*>(widget))
            setting.Number = list->currentIndex();
        else if (auto* check = qobject_cast<QCheckBox*>(widget))
            setting.Number = int(check->checkState());
        else if (auto* radio = qobject_cast<QRadioButton*>(widget))
            setting.Number = radio->isChecked() ? 1 : 0;
        else if (auto* slider = qobject_cast<QAbstractSlider*>(widget))
            setting.Number = slider->value();
        else if (auto* items = qobject_cast<QListWidget*>(widget))
            for (int item = 0; item < items->count(); ++item)
                setting.Items.push_back(int(items->item(item)->checkState()));
        shown.push_back(setting);
    }
    return shown;
}

// The list's item chosen with the arrow keys from the one it shows; an item it shows already is left and chosen
// again.
inline void ChooseByKeys(QComboBox* list, int item)
{
    GiveFocus(list);
    if (list->currentIndex() == item && item >= 0) {
        QTest::keyClick(list, item + 1 < list->count() ? Qt::Key_Down : Qt::Key_Up);
        if (!list->isVisible() || !list->isEnabled())
            return;
    }
    for (int step = 0; step < 2 * list->count() && list->currentIndex() != item; ++step)
        QTest::keyClick(list, list->currentIndex() < item ? Qt::Key_Down : Qt::Key_Up);
}

// The control, found in `window` by its name, given the value as the installer gives it. The order that counts is
// the caller's: lists and radio buttons first, which may change what else the page shows. False when it could not
// be given that value.
inline bool GiveShownSetting(QWidget* window, const TShownSetting& setting)
{
    QWidget* widget = ControlNamed(window, setting.Control);
    if (!widget || !IsShownSetting(widget))
        return true;
    if (auto* box = qobject_cast<QLineEdit*>(widget)) {
        GiveFocus(box);
        if (box->text() == setting.Text && !box->text().isEmpty()) {
            // Shown already: its last character taken off and the taking undone, as its text may hold what the box
            // does not take from the keyboard (a device's text beyond its digits).
            QTest::keyClick(box, Qt::Key_End);
            QTest::keyClick(box, Qt::Key_Backspace);
            QTest::keyClick(box, Qt::Key_Z, Qt::ControlModifier);
            return box->text() == setting.Text;
        }
        QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(box, Qt::Key_Delete);
        if (setting.Text.isEmpty()) {
            QTest::keyClicks(box, QStringLiteral("1"));   // a digit, which a box of numbers takes too
            QTest::keyClick(box, Qt::Key_Backspace);
        } else {
            TypeText(box, setting.Text);
        }
        if (box->text() != setting.Text) {
            // A text the box does not take from the keyboard: the installer types one it takes.
            QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClicks(box, QStringLiteral("1"));
            return false;
        }
    } else if (auto* date = qobject_cast<QDateTimeEdit*>(widget)) {
        // Stepped with the arrows as the installer begins, then put on the date and time shown (typing walks the
        // sections one by one).
        GiveFocus(date);
        QTest::keyClick(date, Qt::Key_Up);
        QTest::keyClick(date, Qt::Key_Down);
        const QDateTime shown = QDateTime::fromString(setting.Text, date->displayFormat());
        if (date->displayedSections() & QDateTimeEdit::DateSections_Mask)
            date->setDateTime(shown);
        else
            date->setTime(shown.time());
    } else if (auto* spin = qobject_cast<QAbstractSpinBox*>(widget)) {
        GiveFocus(spin);
        QTest::keyClick(spin, Qt::Key_Up);
        QTest::keyClick(spin, Qt::Key_A, Qt::ControlModifier);
        TypeText(spin, setting.Text);
        QTest::keyClick(spin, Qt::Key_Tab);
    } else if (auto* list = qobject_cast<QComboBox*>(widget)) {
        if (setting.Number >= 0)
            ChooseByKeys(list, setting.Number);
    } else if (auto* check = qobject_cast<QCheckBox*>(widget)) {
        if (int(check->checkState()) == setting.Number)
            ClickIndicator(check);   // away, and back below
        for (int click = 0; click < 3 && int(check->checkState()) != setting.Number; ++click)
            ClickIndicator(check);
    } else if (auto* radio = qobject_cast<QRadioButton*>(widget)) {
        if (setting.Number == 1)
            ClickIndicator(radio);
    } else if (auto* slider = qobject_cast<QAbstractSlider*>(widget)) {
        // Dragged away and back to its place: the installer's move, as a drag makes it.
        const int away = setting.Number < slider->maximum() ? setting.Number + 1 : setting.Number - 1;
        slider->setSliderDown(true);
        slider->setSliderPosition(away);
        slider->setSliderPosition(setting.Number);
        slider->setSliderDown(false);
    } else if (auto* items = qobject_cast<QListWidget*>(widget)) {
        for (int item = 0; item < items->count() && item < int(setting.Items.size()); ++item) {
            QListWidgetItem* row = items->item(item);
            for (int click = 0; click < 3 && int(row->checkState()) != setting.Items[std::size_t(item)]; ++click) {
                const QRect place = items->visualItemRect(row);
                QTest::mouseClick(items->viewport(), Qt::LeftButton, {},
                                  QPoint(place.left() + place.height() / 2, place.center().y()));
            }
        }
    }
    return true;
}

// Every setting given as shown: lists first, then radio buttons, then the rest. False when one could not be given
// as it showed (a text the box does not take from the keyboard: another is typed).
inline bool GiveShownSettings(QWidget* window, const std::vector<TShownSetting>& settings)
{
    bool asShown = true;
    const std::function<bool(const QWidget*)> passes[] = {
        [](const QWidget* widget) { return qobject_cast<const QComboBox*>(widget) != nullptr; },
        [](const QWidget* widget) { return qobject_cast<const QRadioButton*>(widget) != nullptr; },
        [](const QWidget* widget) {
            return !qobject_cast<const QComboBox*>(widget) && !qobject_cast<const QRadioButton*>(widget);
        }};
    for (const auto& pass : passes)
        for (const TShownSetting& setting : settings)
            if (QWidget* widget = ControlNamed(window, setting.Control); widget && pass(widget)) {
                asShown = GiveShownSetting(window, setting) && asShown;
                LetTheProgramWaitForTheUser();
            }
    return asShown;
}
