// The shipped secrets of a new project get salts of their own; the passwords stay what they were.

#include "tests/support/TestEnvironment.h"
#include "foundation/zanDBAccess.h"
#include "foundation/zanPasswordHash.h"
#include "foundation/zanPublicConnection.h"
#include "mainwindow/tools/unitModifyMAC.h"
#include "mainwindow/accounts/zanProjectSalts.h"
#include "mainwindow/accounts/zanUserAccounts.h"

#include <QSqlQuery>

namespace test_ProjectSalts {

namespace {

const QString ServicePassword = QStringLiteral("58417760495");

struct TSecrets {
    QString Account;   // the offered account's stored hash
    QString Service;   // the MAC editor's
    QString CurrentInit;   // the circuit monitors' restart of the current measurement
};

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
    return hash.section('$', 2, 2);
}

class ProjectSalts : public TZanTest {};

TEST_F(ProjectSalts, TwoNewProjectsHaveDifferentSaltsAndTheSamePasswords)
{
    const TSecrets shipped = StoredSecrets();
    ASSERT_FALSE(SaltOf(shipped.Account).isEmpty());
    ASSERT_FALSE(SaltOf(shipped.Service).isEmpty());

    QList<TSecrets> projects;
    for (int project = 0; project < 2; ++project) {
        if (project > 0) {
            database.reset();
            database = std::make_unique<TTempDatabase>();
        }
        ASSERT_TRUE(GiveShippedSecretsOwnSalts());
        const TSecrets own = StoredSecrets();
        TUserRights rights;
        EXPECT_EQ(CheckLogIn("admin", "admin", rights), TLogInCheck::Accepted);
        EXPECT_TRUE(rights.IsAdmin);
        EXPECT_TRUE(IsMACEditorPassword(ServicePassword));
        EXPECT_FALSE(IsMACEditorPassword(ServicePassword + "1"));
        EXPECT_NE(SaltOf(own.Account), SaltOf(shipped.Account));
        EXPECT_NE(SaltOf(own.Service), SaltOf(shipped.Service));
        EXPECT_NE(SaltOf(own.Account), SaltOf(own.Service));
        EXPECT_TRUE(VerifyPasswordHash(ServicePassword, own.CurrentInit));
        EXPECT_NE(SaltOf(own.CurrentInit), SaltOf(shipped.CurrentInit));
        EXPECT_NE(SaltOf(own.CurrentInit), SaltOf(own.Service));
        projects << own;
    }
    EXPECT_NE(SaltOf(projects[0].Account), SaltOf(projects[1].Account));
    EXPECT_NE(SaltOf(projects[0].Service), SaltOf(projects[1].Service));
}

TEST_F(ProjectSalts, ASecretTheInstallerChangedIsLeftAlone)
{
    ASSERT_TRUE(ExecSQL("update tblRight set PSW=? where UserName='admin'", {HashPassword("chosen")}));
    ASSERT_TRUE(ExecSQL("update tblMACModifyPassword set PSW=?", {HashPassword("maker's own")}));
    const TSecrets changed = StoredSecrets();
    ASSERT_TRUE(GiveShippedSecretsOwnSalts());
    EXPECT_EQ(StoredSecrets().Account, changed.Account);
    EXPECT_EQ(StoredSecrets().Service, changed.Service);
}

} // namespace

} // namespace test_ProjectSalts
