#pragma once
// The exception the program's operations throw and catch; its message is what the error box shows before the
// operation's tag.

#include <QString>
#include <stdexcept>

class EZanError : public std::runtime_error {
public:
    explicit EZanError(const QString& message)
        : std::runtime_error(message.toStdString()), message_(message)
    {
    }
    const QString& Message() const { return message_; }

private:
    QString message_;
};

// The message of any exception caught by an operation, for its error box.
inline QString ExceptionMessage(const std::exception& e)
{
    if (auto* zan = dynamic_cast<const EZanError*>(&e))
        return zan->Message();
    return QString::fromLocal8Bit(e.what());
}

// For an operation that reports why it failed through an optional text: hands the reason over when the caller
// asked for it and returns false.
inline bool FailWithReason(QString* error, const QString& reason)
{
    if (error)
        *error = reason;
    return false;
}

// What failed, followed on a line of its own by why, when that is known (a file that could not be written, say).
inline QString WithReason(const QString& what, const QString& why)
{
    return why.isEmpty() ? what : what + QLatin1Char('\n') + why;
}
