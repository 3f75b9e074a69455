#pragma once
// The designer's lists of code-table texts (defCurtainStatus, tmpAirControlMode1, ...) in the current language,
// and a text's code back, for the lists whose position is a value.

#include <QString>
#include <QStringList>
#include <optional>

// The table's texts in ID order; `where` (" where ...", code-written) narrows the rows.
QStringList CodeTableTexts(const QString& table, const QString& where = QString());
// The ID of the row whose text in the current language is `text`; nothing when there is none.
std::optional<int> CodeOfText(const QString& table, const QString& text);
