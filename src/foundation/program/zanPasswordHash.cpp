#include "foundation/program/zanPasswordHash.h"

#include "foundation/text/zanError.h"

#include <QRandomGenerator>
#include <QStringList>

#include <nettle/pbkdf2.h>

namespace {

const QString scheme = QStringLiteral("pbkdf2-sha256");
constexpr int newHashIterations = 100000;
constexpr int saltBytes = 16;
constexpr int keyBytes = 32;
// Stored costs outside this range are not hashes this program wrote (and would stall the login).
constexpr int minIterations = 1000;
constexpr int maxIterations = 10000000;
constexpr int maxKeyBytes = 64;

struct THashParts {
    int Iterations = 0;
    QByteArray Salt;
    QByteArray Key;
};

bool DecodeBase64(const QString& text, QByteArray& out)
{
    const QByteArray::FromBase64Result result =
        QByteArray::fromBase64Encoding(text.toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    if (!result || result.decoded.isEmpty())
        return false;
    out = result.decoded;
    return true;
}

bool ParseHash(const QString& stored, THashParts& parts)
{
    const QStringList fields = stored.split('$');
    if (fields.size() != 4 || fields[0] != scheme)
        return false;
    bool isNumber = false;
    parts.Iterations = fields[1].toInt(&isNumber);
    return isNumber && parts.Iterations >= minIterations && parts.Iterations <= maxIterations
           && DecodeBase64(fields[2], parts.Salt) && DecodeBase64(fields[3], parts.Key) && parts.Key.size() <= maxKeyBytes;
}

// PBKDF2-HMAC-SHA256 as defined for the stored form, by Nettle: a small library that loads in a fraction of the
// time of a general one at every start, and whose derivation is several times faster than a loop over a generic
// HMAC, which the login feels.
QByteArray DeriveKey(const QString& password, const QByteArray& salt, int iterations, int length)
{
    const QByteArray secret = password.toUtf8();
    QByteArray key(length, Qt::Uninitialized);
    if (iterations <= 0 || length <= 0)
        throw EZanError(QStringLiteral("The password could not be derived"));
    pbkdf2_hmac_sha256(std::size_t(secret.size()), reinterpret_cast<const uint8_t*>(secret.constData()),
                       unsigned(iterations), std::size_t(salt.size()), reinterpret_cast<const uint8_t*>(salt.constData()),
                       std::size_t(length), reinterpret_cast<uint8_t*>(key.data()));
    return key;
}

// Compares every byte whatever the first difference, so the time taken says nothing about the stored key.
bool SameBytes(const QByteArray& a, const QByteArray& b)
{
    if (a.size() != b.size())
        return false;
    unsigned char difference = 0;
    for (qsizetype i = 0; i < a.size(); ++i)
        difference |= static_cast<unsigned char>(a[i] ^ b[i]);
    return difference == 0;
}

} // namespace

QString HashPasswordWithSalt(const QString& password, const QByteArray& salt, int iterations)
{
    const QByteArray key = DeriveKey(password, salt, iterations, keyBytes);
    return scheme + '$' + QString::number(iterations) + '$' + QString::fromLatin1(salt.toBase64()) + '$'
           + QString::fromLatin1(key.toBase64());
}

QString HashPassword(const QString& password)
{
    QByteArray salt(saltBytes, Qt::Uninitialized);
    QRandomGenerator::system()->fillRange(reinterpret_cast<quint32*>(salt.data()), saltBytes / 4);
    return HashPasswordWithSalt(password, salt, newHashIterations);
}

bool IsPasswordHash(const QString& stored)
{
    THashParts parts;
    return ParseHash(stored, parts);
}

bool VerifyPasswordHash(const QString& password, const QString& stored)
{
    THashParts parts;
    if (!ParseHash(stored, parts))
        return false;
    try {
        return SameBytes(DeriveKey(password, parts.Salt, parts.Iterations, int(parts.Key.size())), parts.Key);
    } catch (const EZanError&) {
        return false;
    }
}
