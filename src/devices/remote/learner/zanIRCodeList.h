#pragma once
// The IR windows' lists of the code library's codes of one appliance: an item "ID-remark" per code, carrying the
// code's ID and, under IRCodeRemarkRole, its remark.

#include <Qt>

class QComboBox;

inline constexpr int IRCodeRemarkRole = Qt::UserRole + 1;

// Adds the appliance's codes to the list.
void AddIRCodeItems(QComboBox* list, int applianceID);
