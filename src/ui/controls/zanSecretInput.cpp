#include "ui/controls/zanSecretInput.h"

#include <QInputDialog>
#include <QLineEdit>

namespace {

TSecretAsker& InstalledAsker()
{
    static TSecretAsker asker;
    return asker;
}

} // namespace

void SetSecretAsker(TSecretAsker asker)
{
    InstalledAsker() = std::move(asker);
}

std::optional<QString> AskSecret(QWidget* owner, const QString& caption, const QString& prompt)
{
    if (InstalledAsker())
        return InstalledAsker()(owner, caption, prompt);
    bool accepted = false;
    const QString answer = QInputDialog::getText(owner, caption, prompt, QLineEdit::Password, QString(), &accepted);
    return accepted ? std::optional<QString>(answer) : std::nullopt;
}
