#include "ui/controls/zanDigitKeys.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>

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
        const QString text = key->text();
        // Keys without text (arrows, Home, Delete) and shortcuts move or edit as usual.
        if (text.isEmpty() || key->key() == Qt::Key_Backspace || (key->modifiers() & Qt::ControlModifier))
            return false;
        for (QChar ch : text)
            if (ch < QLatin1Char('0') || ch > QLatin1Char('9')) {
                QApplication::beep();
                return true;
            }
        return false;
    }
};

} // namespace

void AcceptDigitKeysOnly(QLineEdit* edit)
{
    edit->installEventFilter(new TDigitKeyFilter(edit));
}
