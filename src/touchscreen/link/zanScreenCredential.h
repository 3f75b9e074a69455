#pragma once
// The credential field that the screen expects in "Reset", "ChangeSystemTimer" and "Reboot": one setting of the
// designer (the one row of tblTouchScreenCredential), the screen's factory value by default. It is sent as
// text, so it is kept as text; it is never logged or shown: every log line that carries it shows Mask instead.

#include <QString>
#include <optional>

namespace ScreenCredential {

// What a log line shows in place of the credential.
inline const QString Mask = QStringLiteral("**");

// The stored credential; nothing when the project cannot be read.
std::optional<QString> Value();
// Stores a new credential (bound); false when it is empty, holds ',' (the field separator) or the write fails.
bool SetValue(const QString& credential);

} // namespace ScreenCredential
