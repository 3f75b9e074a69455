#include "backup/zanRestoreFailure.h"

#include "foundation/text/zanLanguage.h"

#include <QHash>

QString RestoreStepName(TRestoreStep step)
{
    switch (step) {
    case TRestoreStep::Remark:
        return GetLanguageText("frmDataRestore", "00060");
    case TRestoreStep::IniFile:
        return GetLanguageText("frmDataRestore", "00067");
    case TRestoreStep::Memory:
        return GetLanguageText("frmDataRestore", "00068");
    }
    return {};
}

QString RestoreStepName(const QString& statusKey)
{
    // Literal keys only reach the language file; the kinds name their steps by the keys of their status texts.
    static const QHash<QString, QString (*)()> names = {
        {QStringLiteral("00038"), [] { return GetLanguageText("frmDataRestore", "00061"); }},
        {QStringLiteral("00039"), [] { return GetLanguageText("frmDataRestore", "00062"); }},
        {QStringLiteral("00040"), [] { return GetLanguageText("frmDataRestore", "00063"); }},
        {QStringLiteral("00041"), [] { return GetLanguageText("frmDataRestore", "00064"); }},
        {QStringLiteral("00042"), [] { return GetLanguageText("frmDataRestore", "00065"); }},
        {QStringLiteral("00049"), [] { return GetLanguageText("frmDataRestore", "00066"); }},
    };
    const auto name = names.value(statusKey);
    return name ? name() : QString();
}

TRestoreFailureReport::TRestoreFailureReport(quint8 subNetID, quint8 deviceID, const QString& firstStep)
    : frames_(subNetID, deviceID), step_(firstStep)
{
}

QString TRestoreFailureReport::FailureText(bool cancelled) const
{
    if (frames_.Count() == 0)
        return {};
    return (cancelled ? GetLanguageText("frmDataRestore", "00058") : GetLanguageText("frmDataRestore", "00056"))
        .replace(QLatin1Char('%'), step_)
        .replace(QLatin1Char('&'), QString::number(frames_.Count()));
}
