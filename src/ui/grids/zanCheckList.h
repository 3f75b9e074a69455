#pragma once
// The checkable lists of the member dialogs (a zone's channels, a group's switches): items are ticked to be moved
// between two lists, and choosing an item ticks it.

#include <Qt>

class QListWidget;
class QWidget;

// A list of checkable items, several chosen at once, sorted, not editable; choosing an item checks it and never
// unchecks one.
QListWidget* NewCheckList(const char* name, QWidget* parent);
// Every item of the list set to this state.
void CheckEveryItem(QListWidget* list, Qt::CheckState state);
bool AnyItemChecked(const QListWidget* list);
