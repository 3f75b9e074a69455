#pragma once
// One named table of the DMX lamp library (lamp types, channel properties, materials, the details of one
// material): its rows by code, names that must be unique, new codes, renames, and deletion with what hangs on
// a row. The list dialogs work through it; it knows nothing of windows. Every name reaches SQL bound.

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

struct TDMXNamedRow {
    int Code = 0;
    QString Name;
};

struct TDMXNameTableDef {
    const char* Table;        // e.g. "defDMXLampType"
    const char* CodeColumn;   // e.g. "DMXLampType"
    // The column that narrows every statement to one scope (the material of a detail), or nullptr. Codes are
    // then counted within the scope.
    const char* ScopeColumn = nullptr;
    // A select that finds a row when the code is in use (bound: the code, then the scope); nullptr for none.
    const char* InUseSql = nullptr;
    // Deletes run before the row's own, in the same transaction (bound: the code, then the scope).
    QStringList CascadeSql;
};

class TDMXNameTable {
public:
    explicit TDMXNameTable(const TDMXNameTableDef& def) : def_(def) {}

    // The scope value (the material's code) for a scoped table; unused otherwise.
    void SetScope(int scope) { scope_ = scope; }

    // The rows ordered by code; nullopt when the select failed.
    std::optional<QList<TDMXNamedRow>> Rows() const;
    // A row other than exceptCode (none when nullopt) has this name.
    bool IsNameTaken(const QString& name, std::optional<int> exceptCode = std::nullopt) const;
    // Inserts the name under the next code (highest + 1, or 1); the new code, or nullopt when it failed.
    std::optional<int> Add(const QString& name) const;
    // Renames the rows in one transaction; false (nothing written) when any statement failed.
    bool Rename(const QList<TDMXNamedRow>& rows) const;
    bool IsInUse(int code) const;
    // Deletes what hangs on the row and then the row, in one transaction.
    bool Delete(int code) const;

private:
    QString Narrowed(const QString& sql) const;
    QVariantList Params(QVariantList values) const;

    TDMXNameTableDef def_;
    int scope_ = 0;
};
