#pragma once
// The sensor dialogs' lists of the notes of a definition table, in the program's language.

class QComboBox;

// Clears the list and fills it with the table's notes, the rows chosen and ordered by `tail` ("order by ID",
// or a condition and an order). Nothing while the project database is closed.
void FillNoteList(QComboBox* list, const char* table, const char* tail);
