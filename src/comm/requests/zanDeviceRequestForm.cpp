/*
 * Runs a prepared bus request and reduces its outcome to a bool, with a message where the report
 * asks for one. The small builders beside it take a TBusRequest by value and return it changed, so
 * they can be nested, as in RefusableWrite(DeviceRequest(...)). Building and waiting share one try
 * block, so a std::exception from either ends in the error box instead of reaching the caller.
 */
#include "comm/requests/zanDeviceRequestForm.h"

#include "comm/dispatch/zanCommWindows.h"
#include "foundation/text/zanConvert.h"
#include "foundation/text/zanError.h"
#include "foundation/text/zanLanguage.h"
#include "foundation/text/zanMessage.h"
#include "foundation/text/zanReadName.h"

#include <array>

bool RunDeviceRequest(const std::function<TBusRequest()>& build, const TDeviceRequestReport& report)
{
    try {
        const QString caption = report.MainCaption ? MainWindowCaption() : report.Caption;
        // Called for a reply, a time-out, a refusal and a failed store. The other outcomes leave
        // the reply state alone; after Busy it belongs to the request that is still waiting.
        const auto resetAfter = [&report] {
            if (report.ResetAfter)
                ResetReplyState();
        };
        switch (RunBusRequest(build())) {
        case TWaitOutcome::Replied:
            resetAfter();
            return true;
        case TWaitOutcome::Closing:
            return report.ClosingIsSuccess;
        // A cancelled read gives the same true as an answered one, so the result alone does not
        // tell the caller that data arrived.
        case TWaitOutcome::Cancelled:
            return true;
        case TWaitOutcome::TimedOut:
            if (!report.TimeoutText.isEmpty())
                ShowMessageBox(TimeoutTextNamingTheRead(report.TimeoutText), caption);
            resetAfter();
            return report.TimeoutIsSuccess;
        case TWaitOutcome::Refused:
            if (report.ShowRefusal)
                ShowMessageBox(report.RefusalText.isEmpty()
                                   ? GetLanguageText(QStringLiteral("public"), QStringLiteral("99917"))
                                   : report.RefusalText,
                               caption);
            resetAfter();
            return false;
        case TWaitOutcome::StoreFailed:   // told by the wait
            resetAfter();
            return false;
        // These end without a message or a reset here; the caller sees just false.
        case TWaitOutcome::Busy:
        case TWaitOutcome::LineLost:
        case TWaitOutcome::Abandoned:
            return false;
        }
        return false;
    } catch (const std::exception& e) {
        // ErrorTag wins over Name: the name ModifyChnsRemark alone gives
        // "(TfrmMain.ModifyChnsRemark)", and with both empty the tag is empty.
        const QString tag = !report.ErrorTag.isEmpty() ? report.ErrorTag
                            : report.Name.isEmpty()    ? QString()
                                                       : QStringLiteral("(TfrmMain.%1)").arg(report.Name);
        ShowErrorBox(ExceptionMessage(e), tag);
        return report.ExceptionIsSuccess;
    }
}

TBusRequest DeviceRequest(quint8 subNetID, quint8 deviceID, quint16 op, const QByteArray& payload)
{
    TBusRequest request;
    request.SubNetID = subNetID;
    request.DeviceID = deviceID;
    request.Op = op;
    request.Payload = payload;
    return request;
}

TBusRequest DeviceRequestWithContext(quint8 subNetID, quint8 deviceID, quint16 op, quint16 contextCode,
                                     const QByteArray& payload)
{
    TBusRequest request = DeviceRequest(subNetID, deviceID, op, payload);
    request.SetContext = true;
    request.ContextCode = contextCode;
    return request;
}

TBusRequest RefusableWrite(TBusRequest request, const QByteArray& echo, TStatusPlace place)
{
    request.RefusalEcho = echo;
    request.StatusPlace = place;
    request.Writes = true;
    return request;
}

TBusRequest StopOnRefusal(TBusRequest request)
{
    request.StopOnReplyFail = true;
    return request;
}

QByteArray RemarkField(const QString& remark)
{
    constexpr int remarkBytes = 20;
    std::array<quint8, remarkBytes> field{};
    DecomposeRemark(remark, field, 0, remarkBytes);
    // The byte array copies the 20 bytes, so it stays valid after the local field is gone.
    return QByteArray(reinterpret_cast<const char*>(field.data()), remarkBytes);
}
