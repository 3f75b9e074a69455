#pragma once
// Layout problems the checks know of and that a window's own work still has to remove. Keep this list short:
// a problem leaves it together with its cause.

#include <QString>
#include <QStringList>

// None is known at present.
inline bool IsKnownLayoutProblem(const QString& /*problem*/)
{
    return false;
}

inline QStringList WithoutKnownLayoutProblems(const QStringList& problems)
{
    QStringList left;
    for (const QString& problem : problems)
        if (!IsKnownLayoutProblem(problem))
            left << problem;
    return left;
}
