// TfrmRemote: what each report of the learner does to the window (the learner's statuses).
#include "devices/remote/learner/unitRemote.h"

#include "devices/remote/learner/zanLearnerReports.h"
#include "foundation/zanLanguage.h"
#include "ui/zanRoundLamp.h"

#include <QLabel>
#include <QPlainTextEdit>

namespace {

constexpr quint8 EmptyReport = 0xFF;

enum TLearnerStatus : quint8 {
    Learned = 128,
    LearnFailed = 129,
    CodeLine = 132,
    Stopped = 133,
    LineTaken = 138,
    LineRefused = 139,
    DownloadReady = 140,
    DownloadFailed = 141,
    Busy = 142,
    NoCode = 143,
    IsShort = 146,
    IsLong = 147,
};

} // namespace

void TfrmRemote::AddMemoLine(const QString& line)
{
    menoReceiveCode->appendPlainText(line);
}

void TfrmRemote::SetLearnStatus(const QString& text, int colourIndex)
{
    lblCurStatus->setText(text);
    SetStatusColour(shaCurStatus, colourIndex);
}

void TfrmRemote::ProcessLearnerReport(const TLearnerReport& report)
{
    if (report[0] == EmptyReport)
        return;
    if (ReportCounter == 0xFFFFFFFFu)
        ReportCounter = 0;
    const QString lineText = LearnerLineText(ReportCounter, report);
    ++ReportCounter;
    const QString numberPrefix = QLatin1Char('(') + QString::number(ReportCounter) + QStringLiteral("):");
    // Line 0 of a code carries its length, from which the number of its last line follows.
    if (report[1] == 0) {
        CodeLength = quint16((report[2] << 8) | report[3]);
        LastLineNo = LastLineNoOf(CodeLength);
    }
    const QString idle = GetLanguageText("frmRemote", "00050");
    // While a code for the comparison is received, its statuses change that code's lamp and its lines go to the
    // comparison memo.
    if (CmpTarget != 0) {
        switch (report[0]) {
        case Learned:
            IsLearnerOK = true;
            SetStatusColour(CmpLamp(), LampGrey);
            return;
        case LearnFailed:
            IsLearnerFail = true;
            SetStatusColour(CmpLamp(), LampGrey);
            return;
        case CodeLine:
            if (report[1] == LastLineNo)
                IsLearnerOK = true;
            memoResult->appendPlainText(lineText);
            return;
        case Stopped:
            SetStatusColour(CmpLamp(), LampGrey);
            return;
        default:
            break;
        }
    }
    switch (report[0]) {
    case Learned:
        IsLearnerOK = true;
        lblCurStatus->setText(idle);
        bitbtnClearClick();
        SetStatusColour(shaCurStatus, LampGrey);
        AddMemoLine(numberPrefix + GetLanguageText("frmRemote", "00051"));
        break;
    case LearnFailed:
        IsLearnerFail = true;
        SetLearnStatus(idle, LampGrey);
        AddMemoLine(numberPrefix + GetLanguageText("frmRemote", "00052"));
        break;
    case CodeLine:
        if (report[1] == LastLineNo)
            IsLearnerOK = true;
        AddMemoLine(lineText);
        break;
    case Stopped:
        SetLearnStatus(idle, LampGrey);
        AddMemoLine(numberPrefix + GetLanguageText("frmRemote", "00053"));
        break;
    case LineTaken:
    case DownloadReady:
        IsLearnerOK = true;
        AddMemoLine(lineText);
        break;
    case LineRefused:
        IsLearnerFail = true;
        AddMemoLine(lineText);
        break;
    case DownloadFailed:
        IsLearnerFail = true;
        lblCurStatus->setText(idle);
        AddMemoLine(numberPrefix + GetLanguageText("frmRemote", "00056"));
        break;
    case Busy:
        lblCurStatus->setText(GetLanguageText("frmRemote", "00054"));
        break;
    case NoCode:
        lblCurStatus->setText(idle);
        AddMemoLine(GetLanguageText("frmRemote", "00055"));
        break;
    case IsShort:
        IsShortCode = true;
        break;
    case IsLong:
        IsShortCode = false;
        break;
    default:
        break;
    }
}
