#pragma once
// Passwords are kept only as salted PBKDF2-HMAC-SHA256 hashes. A stored hash is one text:
//
//     pbkdf2-sha256$<iterations>$<salt, base64>$<key, base64>
//
// so the cost of a stored hash travels with it and can be raised for new hashes without breaking old ones.
// Nothing here logs or shows a password.

#include <QByteArray>
#include <QString>

// A new hash of the password with a fresh random salt.
QString HashPassword(const QString& password);
// The hash of the password with the given salt and cost (tests and shipped data use fixed salts).
QString HashPasswordWithSalt(const QString& password, const QByteArray& salt, int iterations);

// True when the stored text is a hash of the form above (anything else is a password kept in the clear by an
// older program).
bool IsPasswordHash(const QString& stored);
// True when the stored hash is the hash of the password; false for anything that is not a well-formed hash.
bool VerifyPasswordHash(const QString& password, const QString& stored);
