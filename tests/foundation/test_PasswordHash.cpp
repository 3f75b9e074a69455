// Stored passwords: salted PBKDF2-HMAC-SHA256 hashes that carry their own cost.

#include "foundation/program/zanPasswordHash.h"

#include <QPasswordDigestor>
#include <QRandomGenerator>

#include <gtest/gtest.h>

namespace test_PasswordHash {

namespace {

// Pins the stored form, four fields parted by '$': scheme, cost, salt and key, the last two in
// Base64. Base64 never uses '$', so the fields split cleanly. Since the expected text was computed
// elsewhere, a change in encoding, cost handling or field order shows up here.
TEST(PasswordHash, MatchesAnIndependentPbkdf2AndVerifiesOnlyItsPassword)
{
    // PBKDF2-HMAC-SHA256 of the UTF-8 text, computed outside the program.
    const QByteArray salt = QByteArray::fromBase64("AAECAwQFBgcICQoLDA0ODw==");
    const QString stored = HashPasswordWithSalt(QString::fromUtf8("密码 pass"), salt, 1000);
    EXPECT_EQ(stored, "pbkdf2-sha256$1000$AAECAwQFBgcICQoLDA0ODw==$psCd1x9GwTnk2kAbjZzZFn1JOu7AVgOQFspCAyI80jE=");
    EXPECT_TRUE(VerifyPasswordHash(QString::fromUtf8("密码 pass"), stored));
    // One letter in another case is enough to fail, and so is a null password.
    EXPECT_FALSE(VerifyPasswordHash(QString::fromUtf8("密码 Pass"), stored));
    EXPECT_FALSE(VerifyPasswordHash(QString(), stored));
}

TEST(PasswordHash, AHashStoredByTheEarlierDerivationStillVerifies)
{
    // Projects keep hashes that Qt's own PBKDF2 made, at the cost new hashes have.
    QByteArray salt(16, Qt::Uninitialized);
    // The count is in quint32 units, not bytes: 4 values of 4 bytes fill the 16-byte salt exactly,
    // and a larger count would write past it.
    QRandomGenerator::global()->fillRange(reinterpret_cast<quint32*>(salt.data()), 4);
    const QByteArray key = QPasswordDigestor::deriveKeyPbkdf2(QCryptographicHash::Sha256,
                                                              QString::fromUtf8("管理 admin").toUtf8(), salt, 100000, 32);
    const QString stored = "pbkdf2-sha256$100000$" + QString::fromLatin1(salt.toBase64()) + '$'
                           + QString::fromLatin1(key.toBase64());
    EXPECT_TRUE(VerifyPasswordHash(QString::fromUtf8("管理 admin"), stored));
    EXPECT_FALSE(VerifyPasswordHash(QStringLiteral("admin"), stored));
    // Salt and cost fix the result, so hashing again must give the very same text; this checks the
    // other direction from verifying.
    EXPECT_EQ(HashPasswordWithSalt(QString::fromUtf8("管理 admin"), salt, 100000), stored);
}

TEST(PasswordHash, NewHashesHaveTheirOwnSalt)
{
    const QString first = HashPassword("admin");
    const QString second = HashPassword("admin");
    // With a fresh salt each time, two hashes of one password differ. Stored texts therefore can't
    // be compared to see whether passwords match; VerifyPasswordHash has to be asked.
    EXPECT_NE(first, second);
    EXPECT_TRUE(IsPasswordHash(first));
    EXPECT_TRUE(VerifyPasswordHash("admin", first));
    EXPECT_TRUE(VerifyPasswordHash("admin", second));
    EXPECT_FALSE(first.contains("admin"));
}

TEST(PasswordHash, TextsThatAreNoHashOfThisFormVerifyNothing)
{
    // Key and salt are those of the first test, where they verify at cost 1000, so most texts
    // below fail for the one field that is changed or missing. The last has a key of 65 bytes
    // instead of 32.
    const QString key = "psCd1x9GwTnk2kAbjZzZFn1JOu7AVgOQFspCAyI80jE=";
    const QString salt = "AAECAwQFBgcICQoLDA0ODw==";
    for (const QString& text : {QString(), QString("admin"), QString("pbkdf2-sha256$1000$%1").arg(salt),
                                QString("pbkdf2-sha1$1000$%1$%2").arg(salt, key),
                                QString("pbkdf2-sha256$abc$%1$%2").arg(salt, key),
                                QString("pbkdf2-sha256$10$%1$%2").arg(salt, key),           // too cheap
                                QString("pbkdf2-sha256$999999999$%1$%2").arg(salt, key),    // would stall
                                QString("pbkdf2-sha256$1000$%1$%2").arg("not base64!", key),
                                QString("pbkdf2-sha256$1000$%1$").arg(salt),
                                QString("pbkdf2-sha256$1000$%1$%2").arg(salt, QString(QByteArray(65, 'k').toBase64()))}) {
        EXPECT_FALSE(IsPasswordHash(text)) << text.toStdString();
        // The text is given as its own password, so a plain comparison of the two would succeed:
        // "admin" stored as "admin" must still be refused.
        EXPECT_FALSE(VerifyPasswordHash(text, text)) << text.toStdString();
    }
}

} // namespace

} // namespace test_PasswordHash
