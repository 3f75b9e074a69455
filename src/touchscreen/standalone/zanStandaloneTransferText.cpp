/*
 * Turns the outcome of a link transfer into one line of text for the user, choosing a sentence by
 * outcome.
 */
#include "touchscreen/standalone/zanStandaloneTransferText.h"

#include "touchscreen/standalone/link/zanStandaloneScreenLink.h"

QString StandaloneTransferEndText(const TStandaloneResult& result, const QString& doneText)
{
    QString ending;
    switch (result.Outcome) {
    // Success returns at once, so a detail sent along with it is not shown.
    case TStandaloneOutcome::Completed:
        return doneText;
    case TStandaloneOutcome::Cancelled:
        ending = QStringLiteral("Transfer cancelled");
        break;
    case TStandaloneOutcome::TimedOut:
        ending = QStringLiteral("The screen did not answer in time");
        break;
    case TStandaloneOutcome::LocalFileFailed:
        ending = QStringLiteral("A file could not be read or written");
        break;
    case TStandaloneOutcome::BadReply:
        ending = QStringLiteral("The screen's answer was refused, nothing was written");
        break;
    case TStandaloneOutcome::ConnectionLost:
        ending = QStringLiteral("The connection was lost");
        break;
    }
    // The colon is added only when there is a detail to follow it.
    return result.Detail.isEmpty() ? ending : ending + QStringLiteral(": ") + result.Detail;
}
