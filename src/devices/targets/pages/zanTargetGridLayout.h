#pragma once
// The target grid's two layouts: 9 columns (with the valid column) for the sensors whose targets carry a valid
// flag, 8 otherwise; one fixed row, two rows to start with.

#include <QtGlobal>

class TZanStringGrid;

// Source types 33, 120, 122, 123 and 125..133 list a valid flag in column 8.
bool HasValidColumn(quint16 sourceType);
// Source types 86, 87, 149 and 275..281 edit the valid flag of a panel-control value in column 7.
bool HasValidInThirdColumn(quint16 sourceType);

// Column count, titles, two rows and the column widths for the source type.
void LayOutTargetGrid(TZanStringGrid* grid, quint16 sourceType);
// The widths only: shares of the grid's width less the fixed column (after the grid changed its size).
void SizeTargetColumns(TZanStringGrid* grid, quint16 sourceType);
