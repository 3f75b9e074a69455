/*
 * Words how far a restore got before it failed and which failures it went on past. While a report
 * lives, its watch callback stores failures under the current step, provided at least one
 * TGoOnPastFailure is alive; that count is shared by all reports. The texts are built on demand
 * from the frame count, the step and the stored failures. A step must therefore be entered before
 * its writes are sent, or their failures carry the previous step's name.
 */
#include "backup/zanRestoreFailure.h"

#include "foundation/text/zanLanguage.h"

#include <QHash>
#include <algorithm>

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
    // The table holds functions, so the text is looked up at each call and not frozen at first
    // use. An unknown key yields a null pointer, which must be tested before the call.
    const auto name = names.value(statusKey);
    return name ? name() : QString();
}

namespace {

// A count and not a flag, so that guards can nest: when an inner one ends, the count drops from 2
// to 1 and failures are still noted.
int goingOnPastFailures = 0;   // TGoOnPastFailure living

} // namespace

TGoOnPastFailure::TGoOnPastFailure()
{
    ++goingOnPastFailures;
}

TGoOnPastFailure::~TGoOnPastFailure()
{
    --goingOnPastFailures;
}

// The callback captures `this` and uses step_ and passedOver_. watch_ is declared last so that it
// is built after them and destroyed before them; keep that order.
TRestoreFailureReport::TRestoreFailureReport(quint8 subNetID, quint8 deviceID, const QString& firstStep)
    : frames_(subNetID, deviceID),
      step_(firstStep),
      watch_([this](quint16, TWaitOutcome outcome) {
          // Outcomes other than Refused are later counted as unanswered.
          if (goingOnPastFailures > 0)
              passedOver_.push_back({step_, outcome == TWaitOutcome::Refused});
      })
{
}

QString TRestoreFailureReport::FailureText(bool cancelled) const
{
    if (frames_.Count() == 0)
        return {};
    const QString failed =
        (cancelled ? GetLanguageText("frmDataRestore", "00058") : GetLanguageText("frmDataRestore", "00056"))
            .replace(QLatin1Char('%'), step_)
            .replace(QLatin1Char('&'), QString::number(frames_.Count()));
    // False, because a restore that needs a failure text did not reach its end.
    const QString passedOver = PassedOverText(false);
    return passedOver.isEmpty() ? failed : failed + QLatin1Char(' ') + passedOver;
}

namespace {

// "2 requests refused while writing the zones": the count of one kind of failure in one step.
QString FailedRequests(int count, bool refused, const QString& step)
{
    const QString text = refused ? (count == 1 ? GetLanguageText("frmDataRestore", "06001")
                                               : GetLanguageText("frmDataRestore", "06002"))
                                 : (count == 1 ? GetLanguageText("frmDataRestore", "06003")
                                               : GetLanguageText("frmDataRestore", "06004"));
    // The count goes in first and the step name last, so a placeholder character inside the name
    // is not replaced.
    return QString(text).replace(QLatin1Char('&'), QString::number(count)).replace(QLatin1Char('%'), step);
}

} // namespace

QString TRestoreFailureReport::PassedOverText(bool ended) const
{
    // Step by step, in the order the restore met them.
    struct TCount {
        QString Step;
        bool Refused;
        int Count;
    };
    std::vector<TCount> counts;
    for (const TFailedRequest& failed : passedOver_) {
        // Step and kind of failure together form the key, so one step can have two entries. Zones
        // refused, remarks unanswered, zones refused gives zones 2 and remarks 1: a step met again
        // joins its earlier entry.
        const auto same = std::find_if(counts.begin(), counts.end(), [&failed](const TCount& c) {
            return c.Step == failed.Step && c.Refused == failed.Refused;
        });
        if (same != counts.end())
            ++same->Count;
        else
            counts.push_back({failed.Step, failed.Refused, 1});
    }
    QString list;
    for (const TCount& c : counts) {
        const QString item = FailedRequests(c.Count, c.Refused, c.Step);
        // The list grows from the left: A, then A joined with B, then that result joined with C.
        // The joining words come from the language text, which takes the list so far at '%' and
        // the new item at '&'.
        list = list.isEmpty() ? item
                              : GetLanguageText("frmDataRestore", "06005")
                                    .replace(QLatin1Char('&'), item)
                                    .replace(QLatin1Char('%'), list);
    }
    if (list.isEmpty())
        return {};
    return (ended ? GetLanguageText("frmDataRestore", "06000") : GetLanguageText("frmDataRestore", "06006"))
        .replace(QLatin1Char('%'), list);
}
