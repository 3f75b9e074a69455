#pragma once
// The number edits of the newer security module editor's pages: each kind of edit has its range and the text put
// back (and selected) when the typed one is not a number within it. Most are checked on every change; the
// delays (siren, entry, exit and dial delay) only on leaving the edit, so a value can be typed digit by digit.

#include <QString>

class QLineEdit;
class QWidget;

enum class TNewSecuEdit {
    Address,          // sub-net and device edits, GPRS module address, message numbers: 1-254
    ResetMinutes,     // reset after alarm: 1-30
    DialRange,        // From and To of the dial targets: 1-8
    TargetRange,      // From and To of the other target lists: 1-32
    Delay,            // siren, entry, exit and dial delay (seconds), on leaving: 10-180
    DefenceMinutes,   // ninth and tenth line of defence: 0-30
    PanicSeconds,     // their panic time: 0-180
};

// The text the edit keeps: `text` itself when it is a number within the edit's range, else the text put back
// (the number check has shown why).
QString NewSecuEditText(TNewSecuEdit edit, const QString& text);

// The byte a save sends for an edit: its number as shown, since typed values were checked as they were typed and a
// value the module gave (0 in an unused message slot) goes back unchanged; text that is no byte gives the text
// put back, without a message.
quint8 NewSecuEditByte(TNewSecuEdit edit, const QString& text);

// Checks `edit` by its kind: on every change, or on leaving for the delays.
void AttachNewSecuEditRule(QLineEdit* edit, TNewSecuEdit kind);
// A new edit of that kind under `name`: showing `text` from the start (none: empty) and checked by its rule.
QLineEdit* NewSecuRuledEdit(const char* name, QWidget* parent, TNewSecuEdit kind, const QString& text = QString());
