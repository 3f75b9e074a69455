// Login against tblRight, the offered account, passwords kept as hashes, the account and password dialogs.

#include "tests/mainwindow/MainWindowTestSupport.h"
#include "mainwindow/accounts/unitAddNewUser.h"
#include "mainwindow/accounts/unitLogIn.h"
#include "mainwindow/accounts/unitModifyUserPassword.h"
#include "foundation/database/zanDBAccess.h"
#include "foundation/program/zanPasswordHash.h"
#include "foundation/database/zanPublicConnection.h"
#include "mainwindow/accounts/zanUserAccounts.h"
#include "mainwindow/accounts/zanUserRights.h"

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlQuery>
#include <QTest>

namespace test_Accounts {

namespace {

// Reads PSW straight from tblRight instead of asking the account functions under test, so a test
// sees what is really in the row. A missing row gives the text "<no account>", which cannot be
// mistaken for an empty stored password.
QString StoredPassword(const QString& userName)
{
    QSqlQuery query(PublicConnection);
    query.prepare("select PSW from tblRight where UserName=?");
    query.addBindValue(userName);
    query.exec();
    return query.next() ? query.value(0).toString() : QString("<no account>");
}

// Writes the row directly, so a test can set up states the dialogs would not produce, such as a
// password in the clear. The text goes into PSW as given: pass HashPassword("pw") for a hashed
// account. The row has IsAdmin 0 and IsCanEdit 1. The ASSERT leaves just this helper, so after a
// failed insert the calling test is marked failed but runs on.
void InsertAccount(const QString& userName, const QString& storedPassword, int isCurrent = 1, int canRead = 1)
{
    // The bound values follow the column order, which puts canRead before isCurrent, the reverse
    // of the parameters.
    ASSERT_TRUE(ExecSQL("insert into tblRight (UserName, PSW, IsAdmin, IsCanRead, IsCanEdit, IsCurrent) "
                        "values (?, ?, 0, ?, 1, ?)",
                        {userName, storedPassword, canRead, isCurrent}));
}

class LogIn : public TMainWindowTest {
protected:
    // Logs in through the dialog as the user would; the texts of the boxes it showed.
    QStringList TryLogIn(const QString& userName, const QString& password)
    {
        // Without this the returned list would also hold boxes from an earlier attempt. With it,
        // an empty list means this attempt showed nothing, which the tests take as an accepted
        // login.
        TestMessages().Clear();
        TfrmLogIn dialog;
        dialog.editUserName->setText(userName);
        dialog.editPassword->setText(password);
        dialog.bitbtnOK->click();
        return TestMessages().Messages + TestMessages().Errors;
    }
};

TEST_F(LogIn, TheNewProjectsOfferedAccountLogsInAsAdministrator)
{
    // Must be set before the dialog is built, because the constructor fills the boxes by it: with
    // 3 they offer admin/admin, with 0 (next test) they stay empty.
    UserLevel = 3;
    TfrmLogIn dialog;
    EXPECT_EQ(dialog.editUserName->text(), "admin");
    EXPECT_EQ(dialog.editPassword->text(), "admin");
    EXPECT_EQ(dialog.editPassword->echoMode(), QLineEdit::Password);
    EXPECT_TRUE(IsPasswordHash(StoredPassword("admin"))) << "shipped hashed";

    // Nothing is typed first, so the offered texts alone have to be enough.
    dialog.bitbtnOK->click();
    EXPECT_TRUE(TestMessages().Messages.isEmpty());
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_TRUE(IsLogIn);
    EXPECT_EQ(CurUserName, "admin");
    EXPECT_TRUE(CurUserIsAdmin);
    EXPECT_TRUE(CanModify());
    EXPECT_TRUE(main->MenuItem("mnuitemAddNewAccount")->isEnabled()) << "rights applied to the main window";
    EXPECT_TRUE(main->MenuItem("mnuitemTestCommand")->isVisible());
}

TEST_F(LogIn, TheOfferWorksOnlyWhileTheAccountKeepsThatPassword)
{
    UserLevel = 3;
    ASSERT_EQ(ChangeAccountPassword("admin", "admin", "Secret-42"), TPasswordChange::Changed);
    EXPECT_EQ(TryLogIn("admin", "admin"), QStringList{"Wrong user name or password!"});
    EXPECT_TRUE(TryLogIn("admin", "Secret-42").isEmpty());

    // The successful login just above left this flag set; unless it is reset, the EXPECT_FALSE
    // below would say nothing about the new attempt.
    IsLogIn = false;
    ASSERT_TRUE(DeleteAccount("admin"));
    TfrmLogIn dialog;
    // Clicked directly and not through TryLogIn, which would type over the offered texts. The
    // messages are not cleared here either, hence the look at the last one.
    dialog.bitbtnOK->click();
    EXPECT_EQ(TestMessages().Messages.last(), "Wrong user name or password!");
    EXPECT_FALSE(IsLogIn);

    UserLevel = 0;
    TfrmLogIn plain;
    EXPECT_TRUE(plain.editUserName->text().isEmpty() && plain.editPassword->text().isEmpty());
}

TEST_F(LogIn, RefusalsAndTheirMessages)
{
    // Each of these two accounts has the right password and fails on one flag: "retired" has
    // IsCurrent 0, "blind" has IsCanRead 0. The message therefore shows which flag refused it.
    InsertAccount("retired", HashPassword("pw"), 0, 1);
    InsertAccount("blind", HashPassword("pw"), 1, 0);
    // A wrong password and an unknown name must give the same text, so the message does not reveal
    // which names exist. The rows with quotes would change the meaning of a statement if the typed
    // text were pasted into it; they have to be treated as plain, unknown values.
    const struct {
        QString UserName;
        QString Password;
        QString Message;
    } cases[] = {
        {"admin", "Admin", "Wrong user name or password!"},
        {"Admin", "admin", "Wrong user name or password!"},   // names compare exactly
        {"nobody", "admin", "Wrong user name or password!"},
        {"' or '1'='1", "' or '1'='1", "Wrong user name or password!"},
        {"admin' --", "anything", "Wrong user name or password!"},
        {"admin", "' or '1'='1", "Wrong user name or password!"},
        {"retired", "pw", "This account is not valid!"},
        {"blind", "pw", "This account may not read!"},
    };
    for (const auto& c : cases) {
        IsLogIn = false;
        EXPECT_EQ(TryLogIn(c.UserName, c.Password), QStringList{c.Message}) << c.UserName.toStdString();
        EXPECT_FALSE(IsLogIn) << c.UserName.toStdString();
    }
    // The account is barred and the password is wrong at once. The check of the password has to
    // come first, otherwise the message would confirm the account to someone who does not know it.
    EXPECT_FALSE(TryLogIn("retired", "wrong").contains("This account is not valid!"))
        << "a refusal by rights tells nothing before the password matched";
}

TEST_F(LogIn, APasswordKeptInTheClearIsAcceptedOnceAndStoredHashed)
{
    // No HashPassword here: the row holds the readable text "secret", the state this test
    // converts.
    InsertAccount("old", "secret");
    EXPECT_EQ(TryLogIn("old", "Secret"), QStringList{"Wrong user name or password!"});
    // A failed attempt must leave the row alone. Hashing the typed text before it matched would
    // replace the password with "Secret".
    EXPECT_EQ(StoredPassword("old"), "secret");

    EXPECT_TRUE(TryLogIn("old", " secret ").isEmpty()) << "typed texts are trimmed";
    EXPECT_TRUE(IsLogIn);
    EXPECT_EQ(CurUserName, "old");
    EXPECT_TRUE(CurUserIsCanModify);
    const QString stored = StoredPassword("old");
    // Checked by verifying "secret" against the stored text, which also proves that the trimmed
    // password was hashed and not " secret " with its blanks.
    EXPECT_TRUE(VerifyPasswordHash("secret", stored));
    // This second login runs against the new hash, so the conversion must not have locked the user
    // out.
    EXPECT_TRUE(TryLogIn("old", "secret").isEmpty());
    EXPECT_FALSE(TryLogIn("old", stored).isEmpty()) << "the hash itself is no password";
}

TEST_F(LogIn, EnterMovesToThePasswordThenLogsIn)
{
    TfrmLogIn dialog;
    dialog.editUserName->setText("admin");
    // Return in the name box may not start a login. An attempt would either log in or show a
    // refusal, and the two checks that follow rule out both.
    QTest::keyClick(dialog.editUserName, Qt::Key_Return);
    EXPECT_FALSE(IsLogIn);
    EXPECT_TRUE(TestMessages().Messages.isEmpty());
    dialog.editPassword->setText("admin");
    QTest::keyClick(dialog.editPassword, Qt::Key_Return);
    EXPECT_TRUE(IsLogIn);
}

class Accounts : public TMainWindowTest {
protected:
    // The login comes before the dialog is built, so the dialog opens for an administrator who may
    // modify. Tests that need fewer rights lower them afterwards.
    void SetUp() override
    {
        TMainWindowTest::SetUp();
        LogInAs(true, true);
        dialog = std::make_unique<TfrmAddNewUser>();
    }
    void TearDown() override
    {
        // The dialog has to go before the base class takes down what it was built on. Left to the
        // destructor of the fixture, it would be destroyed after the base TearDown.
        dialog.reset();
        TMainWindowTest::TearDown();
    }
    // Fills the three boxes, clicks and returns the messages of this click alone. An empty result
    // means the account was taken without a word; two messages would show as "first|second".
    QString Add(const QString& userName, const QString& password, const QString& confirmation)
    {
        TestMessages().Clear();
        dialog->editUser->setText(userName);
        dialog->editPassword->setText(password);
        dialog->editEnterPassword->setText(confirmation);
        dialog->bitbtnAddNewUser->click();
        return TestMessages().Messages.join('|');
    }
    // Sets the selection of each row by its name, so a name that is not listed leaves nothing
    // selected. After InsertAccount call ShowUsers first, as the list does not know the new row
    // yet.
    void Choose(const QString& userName)
    {
        for (int i = 0; i < dialog->lsvUser->topLevelItemCount(); ++i)
            dialog->lsvUser->topLevelItem(i)->setSelected(SubItem(dialog->lsvUser->topLevelItem(i), 0) == userName);
    }
    std::unique_ptr<TfrmAddNewUser> dialog;
};

TEST_F(Accounts, NewAccountsAreCheckedThenStoredHashedAndListed)
{
    // Both texts have exactly the permitted length. They are accepted below, while the same texts
    // with one "x" more, 31 and 16 characters, are refused.
    const QString name30(30, 'n');
    const QString password15(15, 'p');
    EXPECT_EQ(Add("", "a", "a"), "Please enter a user name!");
    EXPECT_EQ(Add(name30 + "x", "a", "a"), "The user name may have at most 30 characters!");
    EXPECT_EQ(Add("anna", "a", "b"), "The two passwords differ!");
    EXPECT_EQ(Add("anna", password15 + "x", password15 + "x"), "The password may have at most 15 characters!");
    EXPECT_EQ(Add("admin", "a", "a"), "This user name exists already!");
    // None of the five refusals above may have left a row behind.
    EXPECT_EQ(AccountNames(), QStringList{"admin"});

    EXPECT_EQ(Add(name30, password15, password15), "");
    // The quote in the name must reach the table as data, and the empty password must not be taken
    // for a missing entry.
    EXPECT_EQ(Add("o'brien", "", ""), "") << "an empty password is accepted";
    EXPECT_TRUE(dialog->editUser->text().isEmpty());
    ASSERT_EQ(dialog->lsvUser->topLevelItemCount(), 3);
    // Column 0 is a running number, and SubItem counts from the column after it. The rows here are
    // admin, the name of 30 letters and o'brien.
    EXPECT_EQ(dialog->lsvUser->topLevelItem(2)->text(0), "3");
    EXPECT_EQ(SubItem(dialog->lsvUser->topLevelItem(2), 0), "o'brien");
    EXPECT_TRUE(VerifyPasswordHash(password15, StoredPassword(name30)));

    // A new account may log in and read, nothing more, until its rights are changed.
    TUserRights rights;
    EXPECT_EQ(CheckLogIn("o'brien", "", rights), TLogInCheck::Accepted);
    EXPECT_FALSE(rights.IsAdmin || rights.IsCanEdit);
}

TEST_F(Accounts, RightsOfTheChosenAccountAreShownAndSaved)
{
    InsertAccount("tester", HashPassword("pw"));
    // Makes the chosen account the logged-in one, so that saving its rights must also change the
    // rights in force. The administrator flag is set separately, since the row itself has IsAdmin
    // 0.
    CurUserName = "tester";
    CurUserIsAdmin = true;
    dialog->ShowUsers();
    Choose("tester");
    EXPECT_EQ(dialog->lblCurUserValue->text(), "tester");
    EXPECT_FALSE(dialog->chkIsAdmin->isChecked());
    // InsertAccount stores IsCanEdit 1 and IsAdmin 0, and the two boxes must show just that.
    EXPECT_TRUE(dialog->chkIsCanModify->isChecked());
    EXPECT_TRUE(dialog->bitbtnModifyRight->isEnabled());

    dialog->chkIsAdmin->setChecked(false);
    dialog->chkIsCanModify->setChecked(false);
    dialog->bitbtnModifyRight->click();
    EXPECT_EQ(ReadAccountRights("tester")->IsCanEdit, false);
    EXPECT_FALSE(CanModify()) << "the logged-in account's rights change at once";
    EXPECT_FALSE(dialog->bitbtnModifyRight->isEnabled());
    Select({});
    // The main window has to refuse without a new login, which shows that it reads the same rights
    // the dialog has just changed.
    main->tobtnDeleteDeviceClick();
    EXPECT_EQ(TestMessages().Messages.last(), "You have no right to modify devices.");
}

TEST_F(Accounts, OnlyAnAdministratorChangesAccounts)
{
    InsertAccount("tester", HashPassword("pw"));
    dialog->ShowUsers();
    // The rights drop while the dialog is already open, so the refusals below must come from a
    // check at the time of each action, not from one made on opening.
    LogInAs(false, true);
    EXPECT_EQ(Add("eve", "x", "x"), "Only an administrator may manage accounts.");
    Choose("tester");
    dialog->chkIsAdmin->setChecked(true);
    dialog->bitbtnModifyRight->click();
    // Any question would now be answered with yes. If the rights were not checked before asking,
    // the account would be deleted, and the empty list of questions shows that it never got that
    // far.
    TestMessages().DefaultAnswer = true;
    dialog->bitbtnDeleteUser->click();
    EXPECT_EQ(AccountNames(), QStringList({"admin", "tester"}));
    EXPECT_FALSE(ReadAccountRights("tester")->IsAdmin);
    EXPECT_TRUE(TestMessages().Questions.isEmpty());
}

TEST_F(Accounts, DeletingAsksFirstAndEscapeOnlyCloses)
{
    InsertAccount("tester", HashPassword("pw"));
    dialog->ShowUsers();
    dialog->bitbtnDeleteUser->click();
    EXPECT_EQ(TestMessages().Messages, QStringList{"Please choose an account first!"});

    Choose("tester");
    // Shown first, otherwise isVisible would be false whatever Escape does.
    dialog->show();
    QTest::keyClick(dialog.get(), Qt::Key_Escape);
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_TRUE(TestMessages().Questions.isEmpty());
    EXPECT_EQ(AccountNames(), QStringList({"admin", "tester"}));

    // One answer is used per question: the first click is told no and keeps the account, the
    // second is told yes and deletes it.
    TestMessages().Answers = {false, true};
    dialog->bitbtnDeleteUser->click();
    EXPECT_EQ(AccountNames(), QStringList({"admin", "tester"}));
    dialog->bitbtnDeleteUser->click();
    EXPECT_EQ(TestMessages().Questions, QStringList({"Delete this account?", "Delete this account?"}));
    EXPECT_EQ(AccountNames(), QStringList{"admin"});
    // The deleted account must not stay behind as the chosen one.
    EXPECT_TRUE(dialog->lblCurUserValue->text().isEmpty());
}

TEST_F(Accounts, PasswordChangeNeedsTheOldPassword)
{
    TfrmModifyUserPassword change;
    // The caller names the account and the box for it is locked, so the dialog changes the
    // password of that account and no other.
    change.ReceiveValueFrmSrcForm("admin");
    EXPECT_FALSE(change.editUserName->isEnabled());
    const auto attempt = [&](const QString& oldPassword, const QString& newPassword, const QString& confirmation) {
        TestMessages().Clear();
        change.editOldPSW->setText(oldPassword);
        change.editNewPSW->setText(newPassword);
        change.editCPSW->setText(confirmation);
        change.bitbtnOK->click();
        return TestMessages().Messages.join('|');
    };
    // Each attempt has a single thing wrong: here the old password is right and the confirmation
    // differs, in the next one the new pair agrees and the old password is wrong.
    EXPECT_EQ(attempt("admin", "new", "other"), "The new password and its confirmation differ!");
    EXPECT_EQ(attempt("wrong", "new", "new"), "The old password is wrong!");
    EXPECT_EQ(attempt("admin", "new", "new"), "The password was changed.");
    EXPECT_EQ(change.result(), QDialog::Accepted);
    TUserRights rights;
    // A wrong password gives NoSuchAccount just as an unknown name would, in line with the one
    // message both get at login.
    EXPECT_EQ(CheckLogIn("admin", "admin", rights), TLogInCheck::NoSuchAccount);
    EXPECT_EQ(CheckLogIn("admin", "new", rights), TLogInCheck::Accepted);
    EXPECT_TRUE(IsPasswordHash(StoredPassword("admin")));

    // The same dialog is pointed at a name without a row. The new pair agrees, so the missing
    // account is the reason for the refusal.
    change.ReceiveValueFrmSrcForm("gone");
    EXPECT_EQ(attempt("x", "y", "y"), "This account does not exist!");
}

} // namespace

} // namespace test_Accounts
