#pragma once
// Combo boxes filled from a select of the project database, one item per row.

#include "foundation/database/zanDBAccess.h"

#include <QSqlQuery>
#include <QString>

class QComboBox;

// PublicQuery4. Adds one item per row: field1, then "-" field2 and "-" field3 when named (not trimmed), after
// an empty item when addBlank is set. Does not clear the combo. Failure: error box "(TfrmMain.cboAddItem)".
void cboAddItem(QComboBox* combo, const QString& sql, const QString& field1, const QString& field2,
                const QString& field3, bool addBlank, const TSqlParams& params = {});
// The given query; clears the combo first. Closing: does nothing. Failure: error box "(cboAddItem)".
void cboAddItemOnQuery(QSqlQuery& query, QComboBox* combo, const QString& sql, const QString& field1,
                       const QString& field2, const QString& field3, bool addBlank,
                       const TSqlParams& params = {});
