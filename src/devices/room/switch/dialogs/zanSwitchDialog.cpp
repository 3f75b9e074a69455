/*
 * Gives the switch dialogs a common save and close: RunSave counts an exception in Save as failure
 * and updates the flags only on success. On closing, done commits open edits, offers to save what
 * is unsaved, and has the parent window show the switch again if any save succeeded.
 */
#include "devices/room/switch/dialogs/zanSwitchDialog.h"

#include "foundation/text/zanConvert.h"
#include "foundation/text/zanLanguage.h"
#include "foundation/text/zanMessage.h"
#include "ui/deviceviews/zanDevicePic.h"
#include "ui/events/zanQuietly.h"
#include "ui/events/zanWaitCursor.h"

TSwitchDialog::TSwitchDialog(QWidget* owner, const QString& formName) : TZanFormOf<QDialog>(owner, formName)
{
    LoadFormIconIfExists(this, QStringLiteral("BUS.ico"));
}

bool TSwitchDialog::RunSave()
{
    const TWaitCursor hourglass;
    bool ok = false;
    try {
        ok = Save();
    } catch (...) {
        ok = false;
    }
    if (ok) {
        saved_ = true;
        changed_ = false;
    }
    return ok;
}

void TSwitchDialog::done(int result)
{
    // Keeps a nested call from asking twice; the dialog closes even if the save fails.
    if (!closing_) {
        closing_ = true;
        Quietly([this] { CommitEdits(); });
        Quietly([this] {
            if (HasUnsavedChange() && AskYesNo(this, GetLanguageText("public", "99910"), windowTitle()))
                RunSave();
            if (saved_)
                if (auto* window = dynamic_cast<IBusSwitchWindowLink*>(parentWidget()))
                    window->ShowSwitchInTreeView();
        });
    }
    TZanFormOf<QDialog>::done(result);
}

// Accepts 0..254: " 7 " gives 7, "255" gives none.
std::optional<quint8> SwitchIDOf(const QString& text)
{
    const std::optional<int> id = TextToInt(text.trimmed());
    if (!id || *id < 0 || *id > 254)
        return std::nullopt;
    return quint8(*id);
}
