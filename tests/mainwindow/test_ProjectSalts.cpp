// The shipped secrets of a project get salts of their own the first time each is verified as right; the
// passwords stay what they were, and a secret the installer changed is left alone.

#include "tests/support/TestEnvironment.h"
#include "foundation/database/zanDBAccess.h"
#include "foundation/program/zanPasswordHash.h"
#include "foundation/program/zanProgramDir.h"
#include "foundation/database/zanPublicConnection.h"
#include "mainwindow/tools/unitModifyMAC.h"
#include "mainwindow/accounts/zanProjectSalts.h"
#include "mainwindow/accounts/zanUserAccounts.h"

#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QSqlQuery>

namespace test_ProjectSalts {

namespace {

// Shared by the MAC editor and the restart of the current measurement, so the stored hashes of the
// two can differ only by their salts.
const QString ServicePassword = QStringLiteral("58417760495");

// A snapshot of the three stored hashes. The defaulted comparison covers all of them, so one
// EXPECT_EQ shows whether any has changed.
struct TSecrets {
    QString Account;       // the offered account's stored hash
    QString Service;       // the MAC editor's
    QString CurrentInit;   // the circuit monitors' restart of the current measurement
    bool operator==(const TSecrets&) const = default;
};

// Reads the tables directly, without the verifying functions, since those may themselves write a
// new salt. A query that fails or finds no row leaves its field empty.
TSecrets StoredSecrets()
{
    QSqlQuery query(PublicConnection);
    TSecrets secrets;
    if (query.exec("select PSW from tblRight where UserName='admin'") && query.next())
        secrets.Account = query.value(0).toString();
    if (query.exec("select PSW from tblMACModifyPassword") && query.next())
        secrets.Service = query.value(0).toString();
    if (query.exec("select PSW from tblCurrentInitPassword") && query.next())
        secrets.CurrentInit = query.value(0).toString();
    return secrets;
}

QString SaltOf(const QString& hash)
{
    // The fields are divided by '$' and counted from 0, so for "a$b$c$d" this gives "c".
    return hash.section('$', 2, 2);
}

// Verifies each shipped secret with its password (or with `suffix` added, a wrong one).
void VerifyAll(const QString& suffix, bool expected)
{
    // CheckLogIn needs somewhere to put the rights; only its verdict matters here.
    TUserRights rights;
    EXPECT_EQ(CheckLogIn("admin", "admin" + suffix, rights) == TLogInCheck::Accepted, expected);
    EXPECT_EQ(IsMACEditorPassword(ServicePassword + suffix), expected);
    EXPECT_EQ(VerifyProjectSecret("tblCurrentInitPassword", ServicePassword + suffix), expected);
}

class ProjectSalts : public TZanTest {};

// Runs the same steps on two fresh databases: wrong passwords change nothing, the right ones
// replace the shipped salts, and a second success keeps the new ones. The results are then
// compared across the two projects.
TEST_F(ProjectSalts, EachShippedSecretGetsASaltOfItsOwnWhenFirstVerifiedAsRight)
{
    QList<TSecrets> projects;
    for (int project = 0; project < 2; ++project) {
        if (project > 0) {
            // The old database is closed before the new one is built. A plain assignment would
            // construct the new one first, with both alive at once.
            database.reset();
            database = std::make_unique<TTempDatabase>();
        }
        const TSecrets shipped = StoredSecrets();
        // Checked first, because a secret already without a shipped salt would let the later
        // checks pass with nothing having been replaced.
        for (const QString& hash : {shipped.Account, shipped.Service, shipped.CurrentInit})
            ASSERT_TRUE(HasShippedSalt(hash)) << hash.toStdString();

        VerifyAll("-wrong", false);
        EXPECT_EQ(StoredSecrets(), shipped) << "a wrong password changes nothing";

        VerifyAll("", true);
        const TSecrets own = StoredSecrets();
        // Only the salt is new: each rewritten hash must still accept the password it had before.
        EXPECT_TRUE(VerifyPasswordHash("admin", own.Account));
        EXPECT_TRUE(VerifyPasswordHash(ServicePassword, own.Service));
        EXPECT_TRUE(VerifyPasswordHash(ServicePassword, own.CurrentInit));
        for (const QString& hash : {own.Account, own.Service, own.CurrentInit})
            EXPECT_FALSE(HasShippedSalt(hash)) << hash.toStdString();
        // The password behind both hashes is the same, so one salt used for the two would make the
        // hashes equal.
        EXPECT_NE(SaltOf(own.Service), SaltOf(own.CurrentInit));

        VerifyAll("", true);
        EXPECT_EQ(StoredSecrets(), own) << "a salt of its own is kept";
        projects << own;
    }
    // Both databases started from the same shipped hashes, so salts that differ now were drawn for
    // each project separately.
    EXPECT_NE(SaltOf(projects[0].Account), SaltOf(projects[1].Account));
    EXPECT_NE(SaltOf(projects[0].Service), SaltOf(projects[1].Service));
}

TEST_F(ProjectSalts, ASecretTheInstallerChangedIsLeftAlone)
{
    // HashPassword draws a salt of its own, so these hashes do not carry a shipped one and a
    // successful check has no reason to rewrite them.
    ASSERT_TRUE(ExecSQL("update tblRight set PSW=? where UserName='admin'", {HashPassword("chosen")}));
    ASSERT_TRUE(ExecSQL("update tblMACModifyPassword set PSW=?", {HashPassword("maker's own")}));
    const TSecrets changed = StoredSecrets();
    TUserRights rights;
    EXPECT_EQ(CheckLogIn("admin", "chosen", rights), TLogInCheck::Accepted);
    EXPECT_TRUE(IsMACEditorPassword("maker's own"));
    EXPECT_EQ(StoredSecrets().Account, changed.Account);
    EXPECT_EQ(StoredSecrets().Service, changed.Service);
}

// A secret added to the schema with a salt of its own would never be given one per project.
TEST(ShippedSecrets, EveryHashTheSchemaShipsHasASaltTheProgramKnowsAsShipped)
{
    // Matches up to the next single quote, the end of a text in SQL. IsPasswordHash below then
    // sorts out pieces that merely begin like a hash.
    static const QRegularExpression hash(QStringLiteral("pbkdf2-sha256\\$[^']+"));
    QStringList found;
    QDirIterator it(ShippedFilePath("Database/schema"), {"*.sql"}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QFile file(it.next());
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        for (const QRegularExpressionMatch& match : hash.globalMatch(QString::fromUtf8(file.readAll())))
            if (IsPasswordHash(match.captured(0)))
                found << match.captured(0);
    }
    // Guards against a search that finds nothing, for which the loop below would pass without
    // checking anything. Three is the number of secrets tested above.
    EXPECT_GE(found.size(), 3);
    for (const QString& shipped : found)
        EXPECT_TRUE(HasShippedSalt(shipped)) << shipped.toStdString();
}

} // namespace

} // namespace test_ProjectSalts
