/*
 * Keeps the one record of a lost line; each new loss allows the message box once more.
 */
#include "comm/transport/zanLineLoss.h"

#include "foundation/text/zanLanguage.h"
#include "foundation/text/zanMessage.h"

namespace {

struct TLineLoss {
    bool Lost = false;
    bool Reported = false;
    QString Port;
} loss;

} // namespace

void MarkLineLost(const QString& port)
{
    loss = {true, false, port};
}

void ClearLineLost()
{
    loss = {};
}

bool IsLineLost()
{
    return loss.Lost;
}

QString LostLinePort()
{
    return loss.Port;
}

void ReportLineLostOnce()
{
    if (!loss.Lost || loss.Reported)
        return;
    // Set before the box, so that a request started while it is open does not show a second one.
    loss.Reported = true;
    ShowMessageBox(GetLanguageText(QStringLiteral("other"), QStringLiteral("00078")).replace('%', loss.Port));
}
