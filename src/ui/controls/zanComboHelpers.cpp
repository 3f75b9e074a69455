/*
 * Finds and reads combo items by text. Two of the searches share FindItem and differ in letter
 * case, in trimming and in what they do while the program closes; they return -1 when nothing
 * matches, unlike GetComboIndexOfText.
 */
#include "ui/controls/zanComboHelpers.h"

#include "foundation/text/zanConvert.h"
#include "foundation/text/zanLanguage.h"
#include "foundation/text/zanMessage.h"
#include "foundation/state/zanProgramState.h"

#include <QComboBox>

namespace {

bool SameFields(const QString& item, const QString& text, int mode, Qt::CaseSensitivity cs)
{
    // Any mode but 1 or 2 matches nothing, so an inexact search with it ends in -1.
    if (mode != 1 && mode != 2)
        return false;
    const QString dash = QStringLiteral("-");
    // Mode 1 compares the first dash-separated field, mode 2 the first two: "1-5-Relay" and
    // "1-5-Lamp" match in mode 2, "1-5" and "1-6" only in mode 1.
    for (int n = 1; n <= mode; ++n)
        if (GetSubString(item, n, dash, true).compare(GetSubString(text, n, dash, true), cs) != 0)
            return false;
    return true;
}

int FindItem(const QComboBox* combo, const QString& text, bool exact, int mode, Qt::CaseSensitivity cs,
             bool trimExact)
{
    if (!combo)
        return -1;
    for (int i = 0; i < combo->count(); ++i) {
        const QString item = combo->itemText(i);
        // Only the item is trimmed, not the text looked for, so an exact search for a text with
        // outer blanks fails when trimExact is set.
        const bool match = exact ? (trimExact ? item.trimmed() : item).compare(text, cs) == 0
                                 : SameFields(item.trimmed(), text, mode, cs);
        if (match)
            return i;
    }
    return -1;
}

} // namespace

int GetItemIndexIncboCtrl(const QComboBox* combo, const QString& text, bool exact, int mode)
{
    if (IsAppClosing)
        return -1;
    return FindItem(combo, text, exact, mode, Qt::CaseSensitive, true);
}

int GetItemIndexIncbo(const QComboBox* combo, const QString& text, bool exact, int mode)
{
    return FindItem(combo, text, exact, mode, Qt::CaseInsensitive, false);
}

QString GetComboItemText(const QComboBox* combo, quint8 index)
{
    if (!combo || index >= combo->count())
        return QString();
    return combo->itemText(index);
}

int GetComboIndexOfText(const QComboBox* combo, const QString& text)
{
    if (!combo)
        return 0;
    for (int i = 0; i < combo->count(); ++i)
        if (combo->itemText(i).compare(text, Qt::CaseInsensitive) == 0)
            return i;
    // Not found is one past the last item, not -1, so callers must compare with count(). An empty
    // combo and a null one both give 0.
    return combo->count();
}

bool IsComboChosen(const QComboBox* combo, bool showMessage)
{
    // The combo must not be null here. The current text decides, so a chosen blank item counts as
    // no choice.
    if (!combo->currentText().isEmpty())
        return true;
    if (showMessage)
        ShowMessageBox(GetLanguageText("frmPanel", "00296"));
    return false;
}
