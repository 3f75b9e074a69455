#pragma once
// A one-line question whose answer is a secret (a device's password): typed into a masked edit, never logged.
// It goes through a replaceable asker, as messages go through the message sink, so tests answer it instead of
// blocking on a modal box.

#include <QString>
#include <functional>
#include <optional>

class QWidget;

// The answer, or none when the user cancelled.
using TSecretAsker =
    std::function<std::optional<QString>(QWidget* owner, const QString& caption, const QString& prompt)>;

// Installs an asker; an empty one goes back to the masked input box.
void SetSecretAsker(TSecretAsker asker);
std::optional<QString> AskSecret(QWidget* owner, const QString& caption, const QString& prompt);
