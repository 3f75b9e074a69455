#pragma once
// Column widths of lists and grids that always show their captions whole.

#include <initializer_list>

class QHeaderView;
class QTableView;
class QTreeView;

// The width the header's style needs for the caption of the section.
int HeaderCaptionWidth(const QHeaderView* header, int section);

// Widens each shown column of the table that is narrower than its caption: the table scrolls sideways rather
// than cut one.
void WidenColumnsToCaptions(QTableView* table);

// Gives the list's columns their parts of its width, each at least as wide as its caption and its contents; a
// column whose part is 0 is hidden. When that makes the columns wider than the list can show beside a vertical
// scroll bar, the columns with the most width to spare beyond their captions give it back; room left over goes
// to the last column shown. The parts are kept for RefitListColumns.
void FitListColumns(QTreeView* list, std::initializer_list<double> parts);
// The same for a table's columns, once (for a table of fixed size, after its captions or rows changed).
void FitTableColumns(QTableView* table, std::initializer_list<double> parts);
// The same again after the list's rows changed, with the parts last given.
void RefitListColumns(QTreeView* list);
// RefitListColumns for a list whose rows come one at a time (a device answering a search or announcing itself),
// only when a row that came is wider than its column: at once when the list was not brought up to date within
// the last RefitIntervalMs, else once when that interval ends, and the list is not painted meanwhile. A refit
// measures every row and a paint lays out every row shown: a stream of rows costs a few of each a second,
// however long the list grows.
constexpr int RefitIntervalMs = 250;
void RefitListColumnsSoon(QTreeView* list);
// FitListColumns, done again whenever the list's size changes: for lists whose final size the window's layout
// gives them only after they were built.
void KeepListColumnsFitted(QTreeView* list, std::initializer_list<double> parts);
