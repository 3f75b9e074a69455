/*
 * Keeps a stack of names for the waits under way and words time-out messages with the innermost
 * one. Each TNamedRead adds its name when built and removes it when destroyed.
 * TimeoutTextNamingTheRead swaps a text for one with the name only when that text carries no
 * detail of its own; GenericTimeoutText goes through it when the innermost name is not empty.
 */
#include "foundation/text/zanReadName.h"

#include "foundation/text/zanLanguage.h"

#include <algorithm>
#include <vector>

namespace {

struct TWaitName {
    quint64 ID = 0;
    QString Name;
    TWaitKind Kind = TWaitKind::Read;
};

// The names under way (GUI thread only), outermost first. A name goes by its own ID, so one that outlives a name
// made after it takes only itself away.
std::vector<TWaitName>& Names()
{
    static std::vector<TWaitName> names;
    return names;
}
quint64 nextNameID = 0;

// Compares whole trimmed texts of the active language, so a message with one extra word counts as
// detail and is kept.
bool SaysOnlyThatNothingAnswered(const QString& text)
{
    const QString trimmed = text.trimmed();
    return trimmed.isEmpty() || trimmed == BareTimeOutWords().trimmed()
           || trimmed == GetLanguageText(QStringLiteral("public"), QStringLiteral("99915")).trimmed()
           || trimmed == GetLanguageText(QStringLiteral("public"), QStringLiteral("99903")).trimmed()
           || trimmed == GetLanguageText(QStringLiteral("frmMainZanVelmora"), QStringLiteral("00959")).trimmed()
           || trimmed == GetLanguageText(QStringLiteral("frmRemoteSender"), QStringLiteral("03849")).trimmed()
           || trimmed == GetLanguageText(QStringLiteral("frmRemoteSender"), QStringLiteral("03850")).trimmed();
}

} // namespace

TNamedRead::TNamedRead(const QString& name, TWaitKind kind) : id_(++nextNameID)
{
    // A blank name is stored as empty; while innermost, it switches naming off even if an outer
    // name is set.
    Names().push_back({id_, name.trimmed(), kind});
}

TNamedRead::~TNamedRead()
{
    std::erase_if(Names(), [this](const TWaitName& named) { return named.ID == id_; });
}

QString NamedRead()
{
    return Names().empty() ? QString() : Names().back().Name;
}

QString BareTimeOutWords()
{
    return GetLanguageText(QStringLiteral("public"), QStringLiteral("06352")).arg(QString());
}

QString GenericTimeoutText(const QString& text)
{
    // The empty argument passes the no-detail test, so the named text is certain here and `text`
    // is dropped.
    if (!Names().empty() && !Names().back().Name.isEmpty())
        return TimeoutTextNamingTheRead(QString());
    return GetLanguageText(QStringLiteral("public"), QStringLiteral("06352")).arg(text);
}

QString TimeoutTextNamingTheRead(const QString& text)
{
    if (Names().empty() || Names().back().Name.isEmpty() || !SaysOnlyThatNothingAnswered(text))
        return text;
    const TWaitName& named = Names().back();
    switch (named.Kind) {
    case TWaitKind::Read:
        // A bare '%' is replaced here, which arg() would leave alone; the dialog text below is
        // filled by arg().
        return GetLanguageText(QStringLiteral("frmMainZanVelmora"), QStringLiteral("01113"))
            .replace(QLatin1Char('%'), named.Name);
    case TWaitKind::ButtonWork:
        return GetLanguageText(QStringLiteral("frmMainZanVelmora"), QStringLiteral("01115"))
            .replace(QLatin1Char('%'), named.Name);
    case TWaitKind::DialogRead:
        break;
    }
    return GetLanguageText(QStringLiteral("public"), QStringLiteral("99966")).arg(named.Name);
}
