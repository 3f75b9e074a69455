/*
 * Converts a stored serial port setting, a COM number with an optional name, to list items and
 * back. Both directions treat a stored number below 1 as COM1, so without a stored name an
 * untouched choice gives back the stored number.
 */
#include "mainwindow/settings/zanSerialPortChoice.h"

#include "comm/transport/zanSerialTransport.h"

#include <QRegularExpression>
#include <algorithm>

namespace {

QString ComText(int comPort)
{
    return QStringLiteral("COM%1").arg(comPort < 1 ? 1 : comPort);
}

} // namespace

TSerialPortChoices SerialPortChoices(const QStringList& machinePorts, int storedComPort, const QString& storedName)
{
    TSerialPortChoices choices;
    choices.Items = machinePorts;
    const QString stored = storedName.trimmed().isEmpty() ? ComText(storedComPort) : storedName.trimmed();
    choices.Selected = int(choices.Items.indexOf(stored));
    // With the machine ports ttyS0 and ttyUSB0 and a stored COM 3, indexOf gives -1, the items
    // become ttyS0, ttyUSB0, COM3 and Selected is 2.
    if (choices.Selected < 0) {
        choices.Items << stored;
        choices.Selected = int(choices.Items.size()) - 1;
    }
    return choices;
}

std::optional<TSerialPortSetting> SerialPortSettingOf(const QString& text, int storedComPort)
{
    const QString chosen = text.trimmed();
    static const QRegularExpression comNumber(QStringLiteral("^COM([1-9][0-9]{0,2})$"),
                                              QRegularExpression::CaseInsensitiveOption);
    if (const QRegularExpressionMatch number = comNumber.match(chosen); number.hasMatch()) {
        const int port = number.captured(1).toInt();
        // A stored 0 is shown as COM1 and stays 0 when that is saved.
        if (port == std::max(storedComPort, 1))
            return TSerialPortSetting{storedComPort, QString()};
        // The pattern lets 256 to 999 through; such a number, unless it is the stored one, goes on
        // to the device name rule below.
        if (port <= 255)
            return TSerialPortSetting{port, QString()};
    }
    // The transport's own rule of what a stored name may be: the same text opens the same port.
    if (chosen.isEmpty() || chosen.contains(QStringLiteral("..")) || ResolveSerialPortName(0, chosen, {}).isEmpty())
        return std::nullopt;
    return TSerialPortSetting{storedComPort, chosen};
}
