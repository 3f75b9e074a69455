#pragma once
// Layout problems the checks know of and that a window's own work still has to remove. Keep this list short:
// a problem leaves it together with its cause.

#include <QString>
#include <QStringList>

// The dimmer editor's channel grid is laid out anew with its page; until then its columns are narrower than
// their English captions on the design's screen.
inline bool IsKnownLayoutProblem(const QString& problem)
{
    return problem.startsWith(QLatin1String("frmQueControl.strgrdChnsInChns ("))
           && problem.contains(QLatin1String("): column caption "));
}

inline QStringList WithoutKnownLayoutProblems(const QStringList& problems)
{
    QStringList left;
    for (const QString& problem : problems)
        if (!IsKnownLayoutProblem(problem))
            left << problem;
    return left;
}
