#pragma once
// The serial port choice of the communication-way dialog: the ports this machine has, the stored port kept
// selectable when the machine does not list it (an adapter unplugged for now), and a typed device path, mapped
// onto the settings' COM number and port name so that saving what was shown stores the setting unchanged.

#include <QString>
#include <QStringList>
#include <optional>

struct TSerialPortChoices {
    QStringList Items;   // the machine's ports, then the stored one when they do not include it
    int Selected = -1;   // the item of the stored setting
};

// A stored port name is shown as it is; a stored COM n (0 counts as 1) as "COMn", which names the n-th port of
// the machine's list when the way opens.
TSerialPortChoices SerialPortChoices(const QStringList& machinePorts, int storedComPort, const QString& storedName);

struct TSerialPortSetting {
    int ComPort = 0;
    QString Name;   // empty: the port is COM n
};

// What to store for the text chosen or typed: "COMn" as that number without a name; a device name ("ttyUSB0")
// or a path under /dev/ (a pty's /dev/pts/3) by its name, the COM number kept as it was. Nothing for an empty
// text or one that names no device (another folder, "..").
std::optional<TSerialPortSetting> SerialPortSettingOf(const QString& text, int storedComPort);
