/*
 * Lets a user replace a password: ReceiveValueFrmSrcForm puts the account name into a disabled
 * field, and bitbtnOKClick checks the input and leaves the comparison with the old password and
 * the storing to ChangeAccountPassword. Only a successful change closes the dialog through accept;
 * after each other outcome it stays open with a message.
 */
#include "mainwindow/accounts/unitModifyUserPassword.h"

#include "ui/forms/zanFormLayout.h"
#include "foundation/text/zanLanguage.h"
#include "foundation/text/zanMessage.h"
#include "mainwindow/accounts/zanUserAccounts.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

TfrmModifyUserPassword::TfrmModifyUserPassword(QWidget* owner)
    : TZanFormOf<QDialog>(owner, QStringLiteral("frmModifyUserPassword"))
{
    lblUserName = NewControl<QLabel>("lblUserName", this);
    editUserName = NewControl<QLineEdit>("editUserName", this);
    editUserName->setEnabled(false);
    lblOldPSW = NewControl<QLabel>("lblOldPSW", this);
    editOldPSW = NewControl<QLineEdit>("editOldPSW", this);
    lblNewPSW = NewControl<QLabel>("lblNewPSW", this);
    editNewPSW = NewControl<QLineEdit>("editNewPSW", this);
    lblCPSW = NewControl<QLabel>("lblCPSW", this);
    editCPSW = NewControl<QLineEdit>("editCPSW", this);
    for (QLineEdit* edit : {editOldPSW, editNewPSW, editCPSW})
        edit->setEchoMode(QLineEdit::Password);
    bitbtnOK = NewControl<QPushButton>("bitbtnOK", this);
    bitbtnCancel = NewControl<QPushButton>("bitbtnCancel", this);
    LoadFormIcon(this, QStringLiteral("Key3.ico"));
    CreateForm();
    connect(bitbtnOK, &QPushButton::clicked, this, [this] { bitbtnOKClick(); });
    connect(bitbtnCancel, &QPushButton::clicked, this, &QWidget::close);
}

void TfrmModifyUserPassword::SetFormCaptions()
{
    setWindowTitle(GetLanguageText("frmModifyUserPassword", "03050"));
}

void TfrmModifyUserPassword::ReceiveValueFrmSrcForm(const QString& userName)
{
    editUserName->setText(userName);
}

void TfrmModifyUserPassword::bitbtnOKClick()
{
    const QString userName = editUserName->text().trimmed();
    const QString newPassword = editNewPSW->text().trimmed();
    // The lambda returns void, so "return say(...)" shows the message and leaves the handler in
    // one statement.
    const auto say = [this](const QString& text) { ShowMessageBox(text, windowTitle()); };
    if (userName.isEmpty())
        return say(GetLanguageText("frmModifyUserPassword", "03055"));
    // Both entries are compared after trimming, so " abc" and "abc" agree and "abc" is what gets
    // stored. The test comes before any database access.
    if (newPassword != editCPSW->text().trimmed())
        return say(GetLanguageText("frmModifyUserPassword", "03056"));
    try {
        switch (ChangeAccountPassword(userName, editOldPSW->text().trimmed(), newPassword)) {
        case TPasswordChange::NoSuchAccount:
            return say(GetLanguageText("frmModifyUserPassword", "03058"));
        case TPasswordChange::WrongOldPassword:
            return say(GetLanguageText("frmModifyUserPassword", "03057"));
        case TPasswordChange::Failed:
            return say(GetLanguageText("frmModifyUserPassword", "03060"));
        case TPasswordChange::Changed:
            say(GetLanguageText("frmModifyUserPassword", "03059"));
            accept();
            return;
        }
    } catch (const std::exception&) {
        // A failed read of the account arrives here as an exception, a failed write as
        // TPasswordChange::Failed; the user sees the same text for both.
        say(GetLanguageText("frmModifyUserPassword", "03060"));
    }
}
