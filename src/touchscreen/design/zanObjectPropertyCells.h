#pragma once
// The object property grid's cells (columns 1 to 12 of frmEditAllLamp's strgrd) made from an object's settings,
// and the settings read back from them for a save. "N/A" stands in the cells a kind does not use.

#include "touchscreen/design/zanObjectProperties.h"

#include <QStringList>
#include <optional>

namespace ObjectPropertyCol {
inline constexpr int ID = 1;
inline constexpr int Kind = 2;
inline constexpr int Remark = 3;
inline constexpr int SubNet = 4;
inline constexpr int Device = 5;
inline constexpr int Channel = 6;
inline constexpr int Bright = 7;
inline constexpr int OnTime = 8;
inline constexpr int OffTime = 9;
inline constexpr int Switch = 10;   // curtain and IR appliance: switch number; air conditioner: control type
inline constexpr int Status = 11;   // curtain: its state; air conditioner: the value of its control type
inline constexpr int ShowRemark = 12;
inline constexpr int Count = 13;    // with the fixed column 0
} // namespace ObjectPropertyCol

// The control types an object's air conditioner offers (tmpAirControlTypeForPanelControl 0 to 12).
inline constexpr int LastObjectControlType = 12;

// The texts of columns 1 to 12 (element 0 is column 1).
QStringList ObjectPropertyCells(const TObjectProperties& object);

// The settings of columns 1 to 12 for a save; the remark is taken as it stands. Nothing when a cell the kind
// uses does not read back (a kind, number, state or control type not in its list, "N/A" where a value is needed).
std::optional<TObjectProperties> ObjectPropertiesFromCells(const QStringList& cells);

// The kind whose text (defTouchScreenIconType, current language) the cell holds; nothing for another text.
std::optional<TObjectKind> ObjectKindOfText(const QString& kindText);
