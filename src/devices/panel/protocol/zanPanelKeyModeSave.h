#pragma once
// Key modes chosen in a panel dialog, kept in the tables: the working rows after the panel took them (tmpKey and,
// on panels without 99 key targets, the key's function rows in tmpKeyFun) and the project rows (tblKey,
// tblKeyFun). Keys are numbered as the panel numbers them (page offset included); wireless receivers keep their
// rows per remote index (0 on other panels). Each save runs in one transaction: nothing is kept after a failure.

#include <QString>
#include <QtGlobal>
#include <optional>
#include <vector>

struct TKeyModeChange {
    int Key = 0;            // the panel's key number
    quint8 OldMode = 0;     // the mode its rows were built for
    quint8 NewMode = 0;
};

// KeyModeID, the mode's note and IsHadUpdatedMode of each key (rows inserted when missing). With
// `rebuildFunctions` a key moving into or out of modes 4 and 5 gets its tmpKeyFun rows anew: eight (functions
// 1-8) for modes 4 and 5, one otherwise, each of function type 0.
bool SaveKeyModesToWorkingRows(const QString& dIndex, quint8 remoteIndex, const std::vector<TKeyModeChange>& changes,
                               bool rebuildFunctions);

// The stored tblKey modes of the device by key; nothing when the select failed.
std::optional<std::vector<std::pair<int, quint8>>> StoredKeyModes(const QString& dIndex);

// tblKey.KeyMode of each key; a key that moves between mode 0, the one-function modes and modes 4 and 5 gets its
// tblKeyFun rows anew: eight (functions 1-8) for modes 4 and 5, one otherwise.
// False when a key has no tblKey row (`missingKey` names it) or a statement failed.
bool SaveKeyModesToProject(const QString& dIndex, const std::vector<std::pair<int, quint8>>& keyModes,
                           int* missingKey = nullptr);
