// TfrmRemote: what each report of the learner does to the window (the learner's statuses).
#include "devices/remote/learner/unitRemote.h"

#include "devices/remote/learner/zanLearnerReports.h"
#include "foundation/text/zanLanguage.h"
#include "ui/controls/zanRoundLamp.h"

#include <QLabel>
#include <QPlainTextEdit>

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
    if (report[0] == LearnerStatus::EmptyReport)
        return;
    // The counter starts again at 0 before it would overflow.
    if (ReportCounter == 0xFFFFFFFFu)
        ReportCounter = 0;
    // The line text is made with the counter before it is raised, the prefix with the one after:
    // at 4, LearnerLineText receives 4 and the prefix reads "(5):".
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
        // The statuses listed here end the method. Others, such as Busy or IsShort, fall through
        // to the second switch and act as they do outside a comparison.
        switch (report[0]) {
        case LearnerStatus::Learned:
            IsLearnerOK = true;
            SetStatusColour(CmpLamp(), LampGrey);
            return;
        case LearnerStatus::LearnFailed:
            IsLearnerFail = true;
            SetStatusColour(CmpLamp(), LampGrey);
            return;
        case LearnerStatus::CodeLine:
            // Only the last line reports success; the lines before it are just listed.
            if (report[1] == LastLineNo)
                IsLearnerOK = true;
            memoResult->appendPlainText(lineText);
            return;
        case LearnerStatus::Stopped:
            SetStatusColour(CmpLamp(), LampGrey);
            return;
        default:
            break;
        }
    }
    switch (report[0]) {
    case LearnerStatus::Learned:
        IsLearnerOK = true;
        lblCurStatus->setText(idle);
        // Clearing comes before the notice is written, so it cannot take the notice away. The
        // prefix was made earlier and keeps this report's number.
        bitbtnClearClick();
        SetStatusColour(shaCurStatus, LampGrey);
        AddMemoLine(numberPrefix + GetLanguageText("frmRemote", "00051"));
        break;
    case LearnerStatus::LearnFailed:
        IsLearnerFail = true;
        SetLearnStatus(idle, LampGrey);
        AddMemoLine(numberPrefix + GetLanguageText("frmRemote", "00052"));
        break;
    case LearnerStatus::CodeLine:
        if (report[1] == LastLineNo)
            IsLearnerOK = true;
        AddMemoLine(lineText);
        break;
    case LearnerStatus::Stopped:
        SetLearnStatus(idle, LampGrey);
        AddMemoLine(numberPrefix + GetLanguageText("frmRemote", "00053"));
        break;
    // Both answers raise the same flag, so only the memo line tells them apart.
    case LearnerStatus::LineTaken:
    case LearnerStatus::DownloadReady:
        IsLearnerOK = true;
        AddMemoLine(lineText);
        break;
    case LearnerStatus::LineRefused:
        IsLearnerFail = true;
        AddMemoLine(lineText);
        break;
    case LearnerStatus::DownloadFailed:
        IsLearnerFail = true;
        lblCurStatus->setText(idle);
        AddMemoLine(numberPrefix + GetLanguageText("frmRemote", "00056"));
        break;
    // Only the text changes: the lamp and the result flags keep their state while the learner is
    // busy.
    case LearnerStatus::Busy:
        lblCurStatus->setText(GetLanguageText("frmRemote", "00054"));
        break;
    case LearnerStatus::NoCode:
        lblCurStatus->setText(idle);
        AddMemoLine(GetLanguageText("frmRemote", "00055"));
        break;
    case LearnerStatus::IsShort:
        IsShortCode = true;
        break;
    case LearnerStatus::IsLong:
        IsShortCode = false;
        break;
    default:
        break;
    }
}
