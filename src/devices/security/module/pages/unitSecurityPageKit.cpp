/*
 * Turns what a page's controls hold into checked values: a device item's text into a module
 * address, an area list into a number 1..8, a number edit into a value within its range. Each of
 * these conversions gives no value when the input does not fit, so a page can stop before it sends
 * a request. The area lists, the enabled marks of list rows and the control names are made here
 * too. No state is kept outside the controls themselves.
 */
#include "devices/security/module/pages/unitSecurityPageKit.h"

#include "devices/security/pages/unitSecurityListedDevice.h"
#include "foundation/text/zanCheck.h"
#include "foundation/text/zanConvert.h"
#include "ui/forms/zanForm.h"
#include "ui/controls/zanChoiceKind.h"

#include <QComboBox>
#include <QLineEdit>
#include <QRegularExpressionValidator>
#include <QSignalBlocker>
#include <QStyle>
#include <QTreeWidget>

std::optional<TSecurityModuleAddress> SecurityModuleOfText(const QString& deviceText)
{
    const std::optional<TDeviceAddress> module = ListedDeviceAddress(deviceText, 3);
    if (!module)
        return std::nullopt;
    return TSecurityModuleAddress{module->SubNetID, module->DeviceID};
}

std::optional<TSecurityModuleAddress> SecurityModuleOf(const QComboBox* devices)
{
    return SecurityModuleOfText(devices->currentText());
}

QComboBox* NewSecurityAreaCombo(const char* name, QWidget* parent, bool editable)
{
    auto* areas = NewControl<QComboBox>(name, parent);
    MarkChoosesNoSetting(areas);   // the area whose settings the page shows
    areas->setEditable(editable);
    // The items go in as 1 to 8 in order, so item index + 1 is the area; ChosenSecurityArea relies
    // on that.
    for (int area = 1; area <= SecurityAreaCount; ++area)
        areas->addItem(QString::number(area));
    // Qt makes the first item added to an empty list current, so the fixed list has to be set back
    // to -1 to start without an area.
    areas->setCurrentIndex(editable ? 0 : -1);
    return areas;
}

std::optional<quint8> ChosenSecurityArea(const QComboBox* areas)
{
    // In an editable list the typed text can differ from the current item. With item "3" current
    // and "7" typed the result is none, while " 3 " still counts as area 3.
    const int index = areas->currentIndex();
    if (index < 0 || index >= SecurityAreaCount || areas->currentText().trimmed() != areas->itemText(index))
        return std::nullopt;
    return quint8(index + 1);
}

void ChooseSecurityAreaText(QComboBox* areas, const QString& text)
{
    // The signals are blocked because the caller starts the read itself, as the vacation page's
    // Enter does.
    const QSignalBlocker quiet(areas);
    areas->setCurrentIndex(areas->findText(text.trimmed()));
}

void ChooseFirstSecurityAreaIfNone(QComboBox* areas)
{
    if (ChosenSecurityArea(areas))
        return;
    const QSignalBlocker quiet(areas);
    areas->setCurrentIndex(0);
}

namespace {

constexpr int RowEnabledRole = Qt::UserRole;

std::optional<int> CheckedNumber(QLineEdit* edit, int minimum, int maximum, const QString& reset, bool show)
{
    // The return is empty even though the edit then holds the valid `reset`: the caller stops, and
    // only its next attempt works with the value put back.
    if (IsNumericInRange(edit->text().trimmed(), true, minimum, maximum, show))
        return TextToInt(edit->text().trimmed());
    edit->setText(reset);
    if (show)
        edit->setFocus();
    // Selected for the next keystroke to replace when the message sends the user back or the user is typing there;
    // a value shown from a read leaves the text unselected.
    if (show || edit->hasFocus())
        edit->selectAll();
    return std::nullopt;
}

} // namespace

std::optional<int> CheckedSecurityNumber(QLineEdit* edit, int minimum, int maximum, const QString& reset)
{
    return CheckedNumber(edit, minimum, maximum, reset, true);
}

std::optional<int> QuietlyCheckedSecurityNumber(QLineEdit* edit, int minimum, int maximum, const QString& reset)
{
    return CheckedNumber(edit, minimum, maximum, reset, false);
}

void AcceptDigitsOnly(QLineEdit* edit)
{
    // The pattern also accepts an empty text and sets no upper limit, so the range check is still
    // needed. The edit is the validator's parent and deletes it.
    edit->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), edit));
}

void ShowSecurityRowEnabled(QTreeWidgetItem* row, bool enabled)
{
    // The style comes from the row's tree, so the row must already belong to one.
    const QStyle* style = row->treeWidget()->style();
    // The state is stored as data beside the icon, since IsSecurityRowEnabled cannot read it back
    // from an icon.
    row->setData(SecurityStatusColumn, RowEnabledRole, enabled);
    row->setIcon(SecurityStatusColumn, style->standardIcon(enabled ? QStyle::SP_DialogApplyButton
                                                                   : QStyle::SP_DialogCancelButton));
}

bool IsSecurityRowEnabled(const QTreeWidgetItem* row)
{
    return row->data(SecurityStatusColumn, RowEnabledRole).toBool();
}

QByteArray SecurityControlName(const char* stem, int row, const char* tail, int item)
{
    // Stem "rbtnMode", row 1, tail "Item" and item 2 give "rbtnMode2Item3"; an item of -1 adds no
    // number.
    QByteArray name = QByteArray(stem) + QByteArray::number(row + 1) + tail;
    if (item >= 0)
        name += QByteArray::number(item + 1);
    return name;
}
