#include "devices/sensor/switch/zanReadyModeTargetRow.h"

#include "foundation/zanLanguage.h"
#include "foundation/zanLookup.h"

namespace {

constexpr quint8 LastKnownKind = 17;
constexpr quint8 InvalidKind = 3;

// "n(unit)", the way the target grids show a value with its unit.
QString WithUnit(const QString& value, const QString& unit)
{
    return value + QLatin1Char('(') + unit + QLatin1Char(')');
}

QString Number(quint8 value)
{
    return QString::number(value);
}

QString RunTime(quint16 seconds)
{
    return QStringLiteral("%1:%2").arg(seconds / 60).arg(seconds % 60);
}

} // namespace

QStringList ReadyModeTargetCells(const TSensorTargetRecord& t)
{
    const quint8 kind = t.Kind > LastKnownKind ? InvalidKind : t.Kind;
    QString kindNote;
    GetNoteFrmIDInTable(QStringLiteral("defGroupMemberType"), kind, kindNote);
    QStringList cells{QString::number(t.ObjectID + 1), Number(t.SubNetID), Number(t.DeviceID), kindNote.trimmed()};
    const QString first = Number(t.FirstParameter);
    const QString second = Number(t.SecondParameter);
    const QString runTime = RunTime(t.RunTimeSeconds);
    switch (kind) {
    case 0:   // scene: zone and scene
        cells << WithUnit(first, GetLanguageText(QStringLiteral("public"), QStringLiteral("99840")))
              << WithUnit(second, GetLanguageText(QStringLiteral("public"), QStringLiteral("99841"))) << runTime;
        break;
    case 1:   // sequence: zone and sequence
        cells << WithUnit(first, GetLanguageText(QStringLiteral("public"), QStringLiteral("99840")))
              << WithUnit(second, GetLanguageText(QStringLiteral("public"), QStringLiteral("99842"))) << runTime;
        break;
    case 2:   // universal switch: number and state
        cells << WithUnit(first, GetLanguageText(QStringLiteral("public"), QStringLiteral("99843")))
              << WithUnit(second, GetLanguageText(QStringLiteral("public"), QStringLiteral("99844"))) << runTime;
        break;
    case 4:   // single channel: channel, level and run time
        cells << WithUnit(first, GetLanguageText(QStringLiteral("frmQueControl"), QStringLiteral("00637")))
              << WithUnit(second, GetLanguageText(QStringLiteral("frmQueControl"), QStringLiteral("00647")))
              << WithUnit(runTime, GetLanguageText(QStringLiteral("frmQueControl"), QStringLiteral("00646")));
        break;
    case 5:   // broadcast scene: every zone
        cells << WithUnit(QString(), GetLanguageText(QStringLiteral("public"), QStringLiteral("99919")))
              << WithUnit(second, GetLanguageText(QStringLiteral("public"), QStringLiteral("99841")))
              << WithUnit(runTime, GetLanguageText(QStringLiteral("frmQueControl"), QStringLiteral("00646")));
        break;
    case 6:   // broadcast channel: every channel
        cells << WithUnit(QString(), GetLanguageText(QStringLiteral("public"), QStringLiteral("99920")))
              << WithUnit(second, GetLanguageText(QStringLiteral("frmQueControl"), QStringLiteral("00647")))
              << runTime;
        break;
    default:
        cells << first << second << QStringLiteral("--");
        break;
    }
    return cells;
}
