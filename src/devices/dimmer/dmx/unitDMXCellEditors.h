#pragma once
// Small pieces the DMX lamp library's dialogs share: the grid editors and buttons of every grid dialog
// (ui/grids/zanCellEditors.h) and the first "%" of a message replaced.

#include "ui/grids/zanCellEditors.h"

#include <QString>

// The text with its first "%" replaced by the value.
QString WithFirstPercent(QString text, const QString& value);
