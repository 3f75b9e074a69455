/*
 * Holds number edits to the range of their kind. RangeOf supplies the limits and the replacement
 * text, CheckEdit applies them while the user edits, and NewSecuEditByte turns the final text into
 * the byte to send.
 */
#include "devices/security/newer/pages/unitNewSecuEditRules.h"

#include "foundation/text/zanCheck.h"
#include "ui/forms/zanForm.h"
#include "ui/controls/zanSettingControls.h"

#include <QLineEdit>

namespace {

struct TEditRange {
    int Minimum;
    int Maximum;
    const char* PutBack;
};

TEditRange RangeOf(TNewSecuEdit edit)
{
    switch (edit) {
    case TNewSecuEdit::Address: return {1, 254, "1"};
    case TNewSecuEdit::ResetMinutes: return {1, 30, "1"};
    case TNewSecuEdit::DialRange: return {1, 8, "1"};
    case TNewSecuEdit::TargetRange: return {1, 32, "1"};
    case TNewSecuEdit::Delay: return {10, 180, "10"};
    case TNewSecuEdit::DefenceMinutes: return {0, 30, "0"};
    case TNewSecuEdit::PanicSeconds: return {0, 180, "0"};
    }
    // Reached only for a value outside the enum; a new kind needs its own case above.
    return {0, 0, "0"};
}

void CheckEdit(QLineEdit* edit, TNewSecuEdit kind)
{
    const QString kept = NewSecuEditText(kind, edit->text());
    if (kept == edit->text())
        return;
    // setText does not emit textEdited, so the check does not call itself. The selection lets the
    // next key replace the text put back.
    edit->setText(kept);
    edit->selectAll();
}

} // namespace

QString NewSecuEditText(TNewSecuEdit edit, const QString& text)
{
    const TEditRange range = RangeOf(edit);
    // Only the check ignores outer spaces; accepted text is returned untrimmed.
    if (IsNumericOrNA(text.trimmed(), true, range.Minimum, range.Maximum, true))
        return text;
    return QString::fromLatin1(range.PutBack);
}

quint8 NewSecuEditByte(TNewSecuEdit edit, const QString& text)
{
    bool isNumber = false;
    const int value = text.trimmed().toInt(&isNumber);
    // Tests for a byte, not for the kind's range: for an address "0" stays 0, while "300" gives 1.
    if (isNumber && value >= 0 && value <= 0xFF)
        return quint8(value);
    return quint8(QString::fromLatin1(RangeOf(edit).PutBack).toInt());
}

void AttachNewSecuEditRule(QLineEdit* edit, TNewSecuEdit kind)
{
    if (kind == TNewSecuEdit::DialRange || kind == TNewSecuEdit::TargetRange)
        ReadsLeaveAlone(edit);   // the range a page reads
    // The delays are checked when the edit is left: checking on entering would judge the old value.
    if (kind == TNewSecuEdit::Delay)
        QObject::connect(edit, &QLineEdit::editingFinished, edit, [edit, kind] { CheckEdit(edit, kind); });
    else
        QObject::connect(edit, &QLineEdit::textEdited, edit, [edit, kind] { CheckEdit(edit, kind); });
}

QLineEdit* NewSecuRuledEdit(const char* name, QWidget* parent, TNewSecuEdit kind, const QString& text)
{
    auto* edit = NewControl<QLineEdit>(name, parent);
    if (!text.isNull())
        edit->setText(text);
    AttachNewSecuEditRule(edit, kind);
    return edit;
}
