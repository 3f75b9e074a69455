#pragma once
// The block editor's (frmSetLogicPart) lookups in the definition tables, by their note column in the active
// language. While the project database is closed they find nothing and fill nothing.

#include <QString>
#include <QtGlobal>

class QComboBox;

// The ID of the row whose note is the trimmed text; 0 when none is.
quint8 LogicPartIdOf(const char* table, const QString& text);
// The note of row `id`; empty when none is.
QString LogicPartNoteOf(const char* table, int id);
// The list cleared and filled with the table's notes; `condition` (" where ...", " order by ...") ends the select.
void FillLogicPartList(QComboBox* combo, const QString& table, const QString& condition);
