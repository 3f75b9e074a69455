/*
 * An event filter on a line edit sees each key press before the edit does: keys that type nothing
 * pass, typed text made only of digits passes, and other text is swallowed with a beep.
 */
#include "ui/controls/zanDigitKeys.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>

#include <algorithm>

namespace {

class TDigitKeyFilter final : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress)
            return QObject::eventFilter(watched, event);
        const auto* key = static_cast<QKeyEvent*>(event);
        // Keys that type nothing (arrows, Home, Delete, Esc, Tab, Enter) and shortcuts move, edit or close as usual.
        if (!TypesACharacter(key))
            return false;
        // A plain range test, because QChar::isDigit would also accept the digits of other
        // scripts.
        for (QChar ch : key->text())
            if (ch < QLatin1Char('0') || ch > QLatin1Char('9')) {
                QApplication::beep();
                return true;
            }
        return false;
    }
};

} // namespace

bool TypesACharacter(const QKeyEvent* key)
{
    const QString text = key->text();
    // The empty test is needed: all_of is true for an empty text.
    return !text.isEmpty() && !(key->modifiers() & Qt::ControlModifier)
           && std::all_of(text.begin(), text.end(), [](QChar ch) { return ch.isPrint(); });
}

void AcceptDigitKeysOnly(QLineEdit* edit)
{
    // The edit is the filter's parent and deletes it.
    edit->installEventFilter(new TDigitKeyFilter(edit));
}
