/*
 * Checks the converter window's number fields against a range, both while the user types and when
 * a read or save takes their values, and turns a device list's "sub-net-device-model" text into
 * numbers or finds its item again.
 */
#include "devices/converter/pages/unitEIBNewFields.h"

#include "foundation/text/zanCheck.h"
#include "foundation/text/zanConvert.h"
#include "ui/controls/zanComboHelpers.h"

#include <QComboBox>
#include <QLineEdit>

void KeepEIBNewField(QLineEdit* edit, TEIBNewRange range)
{
    const QString text = edit->text().trimmed();
    if (text.isEmpty() || IsNumeric(text, true, range.Minimum, range.Maximum, false))
        return;
    // setText does not emit textEdited, so the correction does not run this step again, and the
    // selection lets the next digit replace the 1. With the zone range 1 to 28, typing 29 leaves a
    // selected 1.
    edit->setText(QStringLiteral("1"));
    edit->setFocus();
    edit->selectAll();
}

void WatchEIBNewField(QLineEdit* edit, TEIBNewRange range)
{
    QObject::connect(edit, &QLineEdit::textEdited, edit, [edit, range] { KeepEIBNewField(edit, range); });
}

std::optional<int> EIBNewFieldValue(const QLineEdit* edit, TEIBNewRange range)
{
    const QString text = edit->text().trimmed();
    if (!IsNumeric(text, true, range.Minimum, range.Maximum, false))
        return std::nullopt;
    return text.toInt();
}

std::optional<TEIBNewDevice> EIBNewListedDevice(const QComboBox* list)
{
    const QString text = list->currentText().trimmed();
    // -1 stands for a part that cannot be read as a number, so the range check below turns it
    // away; 0 and 255 both pass.
    const int subNetID = StrToIntDef(GetSubString(text, 1, QStringLiteral("-")), -1);
    const int deviceID = StrToIntDef(GetSubString(text, 2, QStringLiteral("-")), -1);
    if (text.isEmpty() || subNetID < 0 || subNetID > 255 || deviceID < 0 || deviceID > 255)
        return std::nullopt;
    return TEIBNewDevice{quint8(subNetID), quint8(deviceID), GetSubString(text, 3, QStringLiteral("-"), true)};
}

bool SelectEIBNewDevice(QComboBox* list, const QString& deviceText)
{
    if (deviceText.isEmpty())
        return false;
    // The same address under another model text still names this converter.
    int index = GetItemIndexIncbo(list, deviceText, true, 0);
    if (index < 0)
        index = GetItemIndexIncbo(list, deviceText, false, 2);
    if (index < 0)
        return false;
    list->setCurrentIndex(index);
    return true;
}
