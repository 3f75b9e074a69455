#pragma once
// The code lists the converter window shows: the Samsung command attributes (SumSungAttributes), the key modes a
// Samsung command takes (SumSungModes) and the object types (ObjectTypes, which other families fill too).

#include <QString>
#include <QtGlobal>

// Fills SumSungAttributes from defSumSungAttribute, SumSungModes from defKeyMode without ID 6 and ObjectTypes
// from defKeyFunType (by KeyFunType), each in code order. A list whose table gives no row (or cannot be read)
// stays as it was.
void LoadConverterLists();

// The note of the active language of the first entry with that ID: the attribute's, empty when none has it; the
// mode's, the first mode's note when none has it (empty when the list is empty).
QString GetSumSungAttributeText(quint8 id);
QString GetSumSungModeText(quint8 id);
// The ID of the first entry whose note of the active language is the text; 0 when none is.
quint8 GetSumSungAttributeID(const QString& text);
quint8 GetSumSungModeID(const QString& text);
