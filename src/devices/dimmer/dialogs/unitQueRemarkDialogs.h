#pragma once
// What the family's remark dialogs (zone, channel, scene and sequence remarks) share beyond the dialog frame: rows of
// a project select as texts, the device's project key with the message when it is not stored, and the
// registration of the three dialogs.

#include "foundation/database/zanDBAccess.h"

#include <QList>
#include <QStringList>
#include <optional>

// The rows of a select, every value as text (throws as ReadQueRows).
QList<QStringList> TextRowsOf(const QString& sql, const TSqlParams& params);

// The copy of an editor grid's rows: for each row the cells `columns` (counted from 1 as GridRows counts).
QList<QStringList> ColumnsOf(const QList<QStringList>& rows, std::initializer_list<int> columns);

// The device's tblDevice key; nothing after public/99911 (under the caption) when the project lacks it.
std::optional<QString> StoredDIndexOrSay(quint8 subNetID, quint8 deviceID, const QString& caption);

// Registers frmEditZoneRemark, frmEditChnsRemark, frmEditQueRemark and frmEditSeriesRemark.
void RegisterQueRemarkDialogs();
