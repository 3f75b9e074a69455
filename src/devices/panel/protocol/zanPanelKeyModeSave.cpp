/*
 * Stores key modes chosen in a dialog, either in the working rows or in the project rows, and
 * keeps each key's function rows in step with its mode. Both saves go key by key inside one
 * transaction, write the mode, and compare the old mode's class with the new one to decide whether
 * the function rows are deleted and inserted anew. The working save is told the old mode by its
 * caller, while the project save reads it from tblKey. A false from a helper ends the loop and
 * undoes the keys already done.
 */
#include "devices/panel/protocol/zanPanelKeyModeSave.h"

#include "devices/panel/protocol/zanPanelKeyModeRules.h"
#include "foundation/database/zanDBAccess.h"
#include "foundation/catalogue/zanLookup.h"
#include "foundation/database/zanPublicConnection.h"

#include <QSqlQuery>

namespace {

constexpr quint8 NoFunctionType = 0;

// The project rows' function classes: mode 0, a one-function mode, modes 4 and 5.
int ProjectClassOf(quint8 mode)
{
    // Mode 0 is a class of its own although it has one function row like modes 1 to 3. A change
    // from 0 to 1 therefore rebuilds the row, while 4 to 5 does not.
    if (mode == 0)
        return 0;
    return IsMultiFunctionKeyMode(mode) ? 2 : 1;
}

// Must run inside the caller's transaction: the delete comes first, so a failed insert would
// otherwise leave the key without its functions. Mode 4 inserts functions 1 to 8, mode 1 only
// function 1.
bool RebuildWorkingFunctions(int dIndex, quint8 remoteIndex, int key, quint8 mode)
{
    if (!ExecSQL(QStringLiteral("delete from tmpKeyFun where DIndex=? and KeyIndex=? and RemodeAddrIndex=?"),
                 {dIndex, key, remoteIndex}))
        return false;
    const QString note = GetKeyFunTypeNoteFrmKeyFunType(NoFunctionType);
    for (int fun = 1; fun <= KeyFunRowsOfMode(mode); ++fun)
        if (!ExecSQL(QStringLiteral("insert into tmpKeyFun (DIndex, KeyIndex, KeyFunIndex, RemodeAddrIndex, "
                                    "KeyFunType, KeyFunTypeNote) values (?, ?, ?, ?, ?, ?)"),
                     {dIndex, key, fun, remoteIndex, NoFunctionType, note}))
            return false;
    return true;
}

// Project rows have no remote index, so the delete takes all functions of the key. The new rows
// fill only the identifying columns; the rest is left to the table.
bool RebuildProjectFunctions(int dIndex, int key, quint8 mode)
{
    if (!ExecSQL(QStringLiteral("delete from tblKeyFun where DIndex=? and KeyIndex=?"), {dIndex, key}))
        return false;
    for (int fun = 1; fun <= KeyFunRowsOfMode(mode); ++fun)
        if (!ExecSQL(QStringLiteral("insert into tblKeyFun (KeyFunIndex, KeyIndex, DIndex) values (?, ?, ?)"),
                     {fun, key, dIndex}))
            return false;
    return true;
}

} // namespace

bool SaveKeyModesToWorkingRows(const QString& dIndex, quint8 remoteIndex, const std::vector<TKeyModeChange>& changes,
                               bool rebuildFunctions)
{
    const int device = dIndex.toInt();
    return RunInTransaction([&] {
        for (const TKeyModeChange& change : changes) {
            if (!ExecSQL(QStringLiteral("insert into tmpKey (DIndex, KeyIndex, RemodeAddrIndex, KeyMode, KeyModeID, "
                                        "IsHadUpdatedMode) values (?, ?, ?, ?, ?, 1) on conflict (DIndex, KeyIndex, "
                                        "RemodeAddrIndex) do update set KeyMode=excluded.KeyMode, "
                                        "KeyModeID=excluded.KeyModeID, IsHadUpdatedMode=1"),
                         {device, change.Key, remoteIndex, GetKeyModeNoteFrmID(change.NewMode), change.NewMode}))
                return false;
            // Only a move across the border of modes 4 and 5 replaces the rows: 1 to 4 does, while
            // 4 to 5 or 1 to 2 keeps the functions already set. OldMode must be the mode the
            // present rows were built for, or a needed rebuild is missed.
            if (rebuildFunctions
                && IsMultiFunctionKeyMode(change.OldMode) != IsMultiFunctionKeyMode(change.NewMode)
                && !RebuildWorkingFunctions(device, remoteIndex, change.Key, change.NewMode))
                return false;
        }
        return true;
    });
}

// A failed select gives no value, while a device without rows gives an empty list; callers can
// tell the two apart.
std::optional<std::vector<std::pair<int, quint8>>> StoredKeyModes(const QString& dIndex)
{
    TCachedQuery query;
    if (!RunStatement(query, QStringLiteral("select KeyIndex, KeyMode from tblKey where DIndex=? order by KeyIndex"),
                      {dIndex.toInt()}))
        return std::nullopt;
    std::vector<std::pair<int, quint8>> modes;
    while (query.next())
        modes.emplace_back(query.value(0).toInt(), quint8(query.value(1).toUInt()));
    return modes;
}

bool SaveKeyModesToProject(const QString& dIndex, const std::vector<std::pair<int, quint8>>& keyModes,
                           int* missingKey)
{
    const int device = dIndex.toInt();
    return RunInTransaction([&] {
        for (const auto& [key, mode] : keyModes) {
            TCachedQuery query;
            if (!RunStatement(query, QStringLiteral("select KeyMode from tblKey where DIndex=? and KeyIndex=?"),
                              {device, key}))
                return false;
            // A key without a row fails the whole save, so keys updated earlier in the loop are
            // undone too. missingKey is written only here; a caller that presets it can tell this
            // case from a failed statement.
            if (!query.next()) {
                if (missingKey)
                    *missingKey = key;
                return false;
            }
            // Read before the update below overwrites it, since the old class decides whether the
            // functions are rebuilt.
            const quint8 old = quint8(query.value(0).toUInt());
            if (!ExecSQL(QStringLiteral("update tblKey set KeyMode=? where DIndex=? and KeyIndex=?"),
                         {mode, device, key}))
                return false;
            if (ProjectClassOf(old) != ProjectClassOf(mode) && !RebuildProjectFunctions(device, key, mode))
                return false;
        }
        return true;
    });
}
