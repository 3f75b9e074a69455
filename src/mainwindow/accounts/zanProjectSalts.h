#pragma once
// Every new project ships two secrets as salted hashes: the password of the account the login dialog offers
// (its password is its name) and the MAC editor's service password (the circuit monitors' restart of the
// current measurement has the same one). Both hashes come from the schema, so until a secret is used every
// project carries the same salts. The first time a shipped secret is verified as right it is hashed again with
// a fresh random salt of the project's own; the password stays the same. No start derives a key before the
// log-in dialog, and a project made before salts were given gets its own on first use too.

#include <QString>

// True when the stored hash carries a salt that the schema ships.
bool HasShippedSalt(const QString& stored);

// Verifies the typed password against the hash in the PSW column of a one-row secret table
// (tblMACModifyPassword, tblCurrentInitPassword). A right password whose hash still has a shipped salt is stored
// again under a salt of its own; when that write fails the shipped hash stays and still verifies.
bool VerifyProjectSecret(const QString& table, const QString& typed);
