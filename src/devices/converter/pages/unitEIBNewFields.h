#pragma once
// What the pages of the newer EIB converter window share: the ranges of their number fields, the change step that
// keeps a field inside its range, and the converter a page's device list names.

#include <QString>
#include <optional>

class QComboBox;
class QLineEdit;

struct TEIBNewRange {
    int Minimum;
    int Maximum;
};

inline constexpr TEIBNewRange EIBNewZoneRange{1, 28};
inline constexpr TEIBNewRange EIBNewEntryRange{1, 99};
inline constexpr TEIBNewRange EIBNewSceneRange{1, 12};
inline constexpr TEIBNewRange EIBNewLightRange{1, 255};
inline constexpr TEIBNewRange EIBNewAddressRange{1, 254};   // sub-net, device and parameter
inline constexpr quint8 EIBNewUnusedLight = 255;

// The change step of a number field: a text that is no number in the range (an empty one is left while typing)
// becomes "1", selected, without a message.
void KeepEIBNewField(QLineEdit* edit, TEIBNewRange range);
// Connects that step to the field's typing.
void WatchEIBNewField(QLineEdit* edit, TEIBNewRange range);
// The field's number when it is one in the range; nothing otherwise (an empty field included).
std::optional<int> EIBNewFieldValue(const QLineEdit* edit, TEIBNewRange range);

struct TEIBNewDevice {
    quint8 SubNetID = 0;
    quint8 DeviceID = 0;
    QString Model;
};
// The converter the list's text names ("sub-net-device-model"); nothing for an empty or unreadable text.
std::optional<TEIBNewDevice> EIBNewListedDevice(const QComboBox* list);
// The list's item of the window's device chosen (exact text, else the same address); false when none.
bool SelectEIBNewDevice(QComboBox* list, const QString& deviceText);
