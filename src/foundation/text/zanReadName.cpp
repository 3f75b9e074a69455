#include "foundation/text/zanReadName.h"

#include "foundation/text/zanLanguage.h"

namespace {

// The read under way (GUI thread only); empty outside any.
QString& NamedReadUnderWay()
{
    static QString name;
    return name;
}

// Whether the message says no more than that the device did not answer.
bool NamesNoRead(const QString& message)
{
    const QString text = message.trimmed();
    return text.isEmpty() || text == QLatin1String("Time out!")
           || text == GetLanguageText(QStringLiteral("public"), QStringLiteral("99915")).trimmed();
}

} // namespace

TNamedRead::TNamedRead(const QString& name) : outer_(NamedReadUnderWay())
{
    NamedReadUnderWay() = name.trimmed();
}

TNamedRead::~TNamedRead()
{
    NamedReadUnderWay() = outer_;
}

QString TimeoutMessage(const QString& message)
{
    const QString& read = NamedReadUnderWay();
    if (read.isEmpty() || !NamesNoRead(message))
        return message;
    return GetLanguageText(QStringLiteral("public"), QStringLiteral("99966")).arg(read);
}
