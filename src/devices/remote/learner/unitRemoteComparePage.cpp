// TfrmRemote: the comparison page. Two codes, A and B, are learned and listed in memoResult, each after its
// marker line; they are compared pair by pair within the chosen tolerances, saved under a name in Remote.ini or
// shown grouped into their entries. The INI files are the user's, kept in the user's data folder.
#include "devices/remote/learner/unitRemote.h"

#include "devices/remote/learner/zanCodeComparison.h"
#include "foundation/text/zanLanguage.h"
#include "foundation/text/zanMessage.h"
#include "foundation/program/zanProfileIni.h"
#include "foundation/program/zanProgramDir.h"
#include "ui/events/zanDisabledWhile.h"
#include "ui/controls/zanRoundLamp.h"
#include "ui/events/zanWaitCursor.h"

#include <QComboBox>
#include <QDateTime>
#include <QFile>
#include <QGroupBox>
#include <QInputDialog>
#include <QLabel>
#include <QLocale>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <algorithm>

namespace {

// Learning, listing, comparing and saving two codes all go through the text of memoResult.
// ReceiveCmpCode starts the learning of one code, ShowCmpCode writes that code's marker and asks
// the learner for its lines, and the later steps cut the code out of the memo again by its marker.
// CmpTarget tells which of the two codes the learner is working on, and the two length labels hold
// the entry counts that btnStartClick reads back. The marker texts are written out a second time
// in the class's inline save handlers, so both places must stay the same.
const QString MarkerA = QStringLiteral("Code A Start");
const QString MarkerB = QStringLiteral("Code B Start");
constexpr int ToleranceItems = 50;
// This is a list index, not a percentage: item 0 is 1%, so index 4 is 5%.
constexpr int DefaultTolerance = 4;   // "5%"

// One pair's line: the two values, smaller first, and the verdict; a missing value is shown as "-" and fails.
QString PairLine(const QString& lead, std::optional<quint32> x, std::optional<quint32> y, int percent,
                 const QString& pass, const QString& fail, bool& allPassed)
{
    // A missing value fails before WithinTolerance is asked, so that check gets two real values.
    const bool passed = x && y && WithinTolerance(*x, *y, percent);
    // Gathers the verdict over the calls: one failed pair keeps it false for the rest of the
    // comparison, so the caller sets it to true once, before its first pair.
    allPassed = allPassed && passed;
    auto text = [](std::optional<quint32> value) { return value ? QString::number(*value) : QStringLiteral("-"); };
    // The values change places only when both exist. 560 against 540 is shown as 540 then 560,
    // while a missing value keeps its own side, so "-" on the left means that code A has no entry
    // there.
    const bool swap = x && y && *y < *x;
    return lead + text(swap ? y : x) + QStringLiteral("    ") + text(swap ? x : y) + QStringLiteral("    ")
           + (passed ? pass : fail);
}

// Gives no value for an index outside the table, so the comparison can run over the longer code
// without checking each length itself. The size is cast to int to keep the comparison with index
// signed.
std::optional<quint32> EntryAt(const std::vector<quint32>& entries, int index)
{
    if (index < 0 || index >= int(entries.size()))
        return std::nullopt;
    return entries[size_t(index)];
}

// A sum needs both halves: if either is missing the sum is missing too, and PairLine then fails it
// instead of comparing half a pair.
std::optional<quint32> SumOf(std::optional<quint32> high, std::optional<quint32> low)
{
    if (!high || !low)
        return std::nullopt;
    return *high + *low;
}

} // namespace

// Builds the controls in their starting state: both record buttons are off until ReceiveCmpCode
// has started a learning, and both lamps are grey. The handlers are connected through lambdas that
// call the public methods, so a direct call does the same as a click.
void TfrmRemote::BuildComparePage()
{
    memoResult = NewControl<QPlainTextEdit>("memoResult", tabCmp);
    memoResult->setReadOnly(true);
    memoResult->setLineWrapMode(QPlainTextEdit::NoWrap);
    grpCodeA = NewControl<QGroupBox>("grpCodeA", tabCmp);
    bitbtnStarOne = NewControl<QPushButton>("bitbtnStarOne", grpCodeA);
    btnRecA = NewControl<QPushButton>("btnRecA", grpCodeA);
    btnCodeA = NewControl<QPushButton>("btnCodeA", grpCodeA);
    ShapeOne = NewControl<TRoundLamp>("ShapeOne", grpCodeA);
    lblOneDataLen = NewControl<QLabel>("lblOneDataLen", grpCodeA);
    lblOneDataLenValue = NewControl<QLabel>("lblOneDataLenValue", grpCodeA);
    btnGroupShowA = NewControl<QPushButton>("btnGroupShowA", grpCodeA);
    grpCodeB = NewControl<QGroupBox>("grpCodeB", tabCmp);
    bitbtnStartTwo = NewControl<QPushButton>("bitbtnStartTwo", grpCodeB);
    btnRecB = NewControl<QPushButton>("btnRecB", grpCodeB);
    btnSaveB = NewControl<QPushButton>("btnSaveB", grpCodeB);
    shapeTwo = NewControl<TRoundLamp>("shapeTwo", grpCodeB);
    lblTwoDataLen = NewControl<QLabel>("lblTwoDataLen", grpCodeB);
    lblTwoDataLenValue = NewControl<QLabel>("lblTwoDataLenValue", grpCodeB);
    btnGroupShowB = NewControl<QPushButton>("btnGroupShowB", grpCodeB);
    grpTolerance = NewControl<QGroupBox>("grpTolerance", tabCmp);
    lblHighE = NewControl<QLabel>("lblHighE", grpTolerance);
    cboHighE = NewControl<QComboBox>("cboHighE", grpTolerance);
    lblLowE = NewControl<QLabel>("lblLowE", grpTolerance);
    cboLowE = NewControl<QComboBox>("cboLowE", grpTolerance);
    lblSumE = NewControl<QLabel>("lblSumE", grpTolerance);
    cboSumE = NewControl<QComboBox>("cboSumE", grpTolerance);
    lblHighE->setBuddy(cboHighE);
    lblLowE->setBuddy(cboLowE);
    lblSumE->setBuddy(cboSumE);
    radLow = NewControl<QRadioButton>("radLow", grpTolerance);
    radLong = NewControl<QRadioButton>("radLong", grpTolerance);
    // By default the comparison runs over the length of the shorter code; radLong switches it to
    // the longer one.
    radLow->setChecked(true);
    btnStart = NewControl<QPushButton>("btnStart", tabCmp);
    btnOk = NewControl<QPushButton>("btnOk", tabCmp);
    lblResult = NewControl<QLabel>("lblResult", tabCmp);
    lblResultValue = NewControl<QLabel>("lblResultValue", tabCmp);
    btnRecA->setEnabled(false);
    btnRecB->setEnabled(false);
    SetStatusColour(ShapeOne, LampGrey);
    SetStatusColour(shapeTwo, LampGrey);
    // A cancelled dialog returns an empty string, which SaveCmpCode handles like an empty name.
    // The function is looked up at each save, so one assigned later takes effect.
    AskCodeName = [this] {
        return QInputDialog::getText(this, GetLanguageText("frmRemote", "00108"), GetLanguageText("frmRemote", "00109"));
    };

    connect(bitbtnStarOne, &QPushButton::clicked, this, [this] { bitbtnStarOneClick(); });
    connect(bitbtnStartTwo, &QPushButton::clicked, this, [this] { bitbtnStartTwoClick(); });
    connect(btnRecA, &QPushButton::clicked, this, [this] { btnRecAClick(); });
    connect(btnRecB, &QPushButton::clicked, this, [this] { btnRecBClick(); });
    connect(btnOk, &QPushButton::clicked, this, [this] { btnOkClick(); });
    connect(btnStart, &QPushButton::clicked, this, [this] { btnStartClick(); });
    connect(btnCodeA, &QPushButton::clicked, this, [this] { btnCodeAClick(); });
    connect(btnSaveB, &QPushButton::clicked, this, [this] { btnSaveBClick(); });
    connect(btnGroupShowA, &QPushButton::clicked, this, [this] { btnGroupShowAClick(); });
    connect(btnGroupShowB, &QPushButton::clicked, this, [this] { btnGroupShowBClick(); });
}

// Fills the three lists with 1% to 50% and puts each back to the default. Each list is cleared
// first, so a second call adds no duplicates, but it does drop the user's choice. The item order
// matters: btnStartClick takes the percentage as the current index plus 1.
void TfrmRemote::FillToleranceLists()
{
    for (QComboBox* list : {cboHighE, cboLowE, cboSumE}) {
        list->clear();
        for (int percent = 1; percent <= ToleranceItems; ++percent)
            list->addItem(QString::number(percent) + QLatin1Char('%'));
        list->setCurrentIndex(DefaultTolerance);
    }
}

TRoundLamp* TfrmRemote::CmpLamp() const
{
    // Any target other than 2, including the initial 0, gives the lamp of code A.
    return CmpTarget == 2 ? shapeTwo : ShapeOne;
}

// Puts the learner into learning mode for code 1 (A) or 2 (B). The start button pressed goes off
// and its record button goes on; btnOkClick turns the start buttons on again.
void TfrmRemote::ReceiveCmpCode(quint8 target)
{
    // Must be set before CmpLamp is used below, as CmpLamp picks the lamp by it.
    CmpTarget = target;
    (target == 1 ? bitbtnStarOne : bitbtnStartTwo)->setEnabled(false);
    (target == 1 ? btnRecA : btnRecB)->setEnabled(true);
    CurCommand = LearnerCommand::EnterLearning;
    // The whole buffer is zeroed first, so no bytes of an earlier command go out behind the new
    // command byte.
    ClearLearnerBuf();
    LearnerBuf[0] = LearnerCommand::EnterLearning;
    // Sent without waiting for an answer: green shows that the report was written, not that a code
    // has been learned.
    if (WriteLearnerReport(LearnerBuf, false)) {
        SetStatusColour(CmpLamp(), 0);
    } else {
        SetStatusColour(CmpLamp(), LampGrey);
        ShowMessageBox(GetLanguageText("frmRemote", "00035"), windowTitle());
    }
}

// Lists the learned code in the memo under its own marker. Without IsLearnerOK nothing is sent and
// no marker is written; the user gets a message instead.
void TfrmRemote::ShowCmpCode(quint8 target)
{
    CmpTarget = target;
    if (IsLearnerOK) {
        (target == 1 ? btnRecA : btnRecB)->setEnabled(false);
        memoResult->appendPlainText(QString());
        // The marker goes in before the request, because the code's lines arrive while the write
        // below is waiting and have to land under it.
        memoResult->appendPlainText(target == 1 ? MarkerA : MarkerB);
        CurCommand = LearnerCommand::SendLearnedCode;
        ClearLearnerBuf();
        LearnerBuf[0] = LearnerCommand::SendLearnedCode;
        if (!WriteLearnerReport(LearnerBuf, true))
            ShowMessageBox(GetLanguageText("frmRemote", "00037"), windowTitle());
    } else {
        ShowMessageBox(GetLanguageText("frmRemote", "00088"), windowTitle());
    }
    (target == 1 ? lblOneDataLenValue : lblTwoDataLenValue)->setText(QString::number(CodeLength));
}

// Returns the page to the state in which either code can be learned afresh. Clearing the memo also
// removes both markers, so codes not yet saved are lost.
void TfrmRemote::btnOkClick()
{
    bitbtnStarOne->setEnabled(true);
    bitbtnStartTwo->setEnabled(true);
    memoResult->clear();
    SetStatusColour(ShapeOne, LampGrey);
    SetStatusColour(shapeTwo, LampGrey);
    btnRecA->setEnabled(false);
    btnRecB->setEnabled(false);
}

// Cuts the memo after the first header line and keeps the header itself. With the lines "codes,
// header, old results, header" only "codes, header" remain. Group listings written below the first
// header go as well.
void TfrmRemote::ClearCmpOutput()
{
    const QString header = GetLanguageText("frmRemote", "00091");
    QStringList lines = memoResult->toPlainText().split(QLatin1Char('\n'));
    const qsizetype first = lines.indexOf(header);
    if (first >= 0)
        lines = lines.mid(0, first + 1);
    memoResult->setPlainText(lines.join(QLatin1Char('\n')));
}

void TfrmRemote::btnStartClick()
{
    // toInt gives 0 for a label without a number, so a code that was never listed ends the
    // comparison with a message.
    const int lenA = lblOneDataLenValue->text().toInt();
    const int lenB = lblTwoDataLenValue->text().toInt();
    if (lenA == 0) {
        ShowMessageBox(GetLanguageText("frmRemote", "00089"));
        return;
    }
    if (lenB == 0) {
        ShowMessageBox(GetLanguageText("frmRemote", "00090"));
        return;
    }
    // One header and no earlier output: a second comparison replaces the first.
    memoResult->appendPlainText(QString());
    // The header must be in the memo before ClearCmpOutput runs. On a first comparison it is the
    // line kept; on a later one the older header is found first and this one is cut away with the
    // old results.
    memoResult->appendPlainText(GetLanguageText("frmRemote", "00091"));
    ClearCmpOutput();
    const TWaitCursor hourglass;
    // Both this guard and the wait cursor end with the scope, so the early returns below restore
    // the button and the cursor too.
    const TDisabledWhile<QPushButton> pressed(btnStart);
    // Taken after the old output is cut, so earlier result lines cannot be read as part of a code.
    const QStringList memo = memoResult->toPlainText().split(QLatin1Char('\n'));
    const auto codeA = CodeEntries(CodeBlockLines(memo, MarkerA), lenA);
    if (!codeA) {
        ShowErrorBox(GetLanguageText("frmRemote", "00092"), QString());
        return;
    }
    const auto codeB = CodeEntries(CodeBlockLines(memo, MarkerB), lenB);
    if (!codeB) {
        ShowErrorBox(GetLanguageText("frmRemote", "00093"), QString());
        return;
    }
    const int n = radLong->isChecked() ? std::max(lenA, lenB) : std::min(lenA, lenB);
    // Rounds up, so an odd count still gets its last high entry checked. Lengths 67 and 70 give 34
    // pairs over the shorter code and 35 over the longer one.
    const int pairs = (n + 1) / 2;
    const QString pass = QStringLiteral("差值小于标准值,合格");
    const QString fail = QStringLiteral("差值大于标准值,不合格");
    const QString header = GetLanguageText("frmRemote", "00095") + QStringLiteral("   ")
                           + GetLanguageText("frmRemote", "00096") + QStringLiteral("    ")
                           + GetLanguageText("frmRemote", "00097");
    bool allPassed = true;
    // Entries beyond a code's length (the shorter code against the longer, the last low entry of an odd count)
    // are missing, never read past the table: their checks fail.
    bool anyMissing = false;
    QStringList out{QString(), GetLanguageText("frmRemote", "00094"), QString(), QString(6, QLatin1Char(' ')) + header};
    for (int k = 0; k < pairs; ++k) {
        // Entries alternate between high and low: pair k has its high entry at 2k and its low
        // entry at 2k + 1, so the fourth pair (k = 3) uses entries 6 and 7.
        const auto highA = EntryAt(*codeA, 2 * k), highB = EntryAt(*codeB, 2 * k);
        const auto lowA = EntryAt(*codeA, 2 * k + 1), lowB = EntryAt(*codeB, 2 * k + 1);
        anyMissing = anyMissing || !highA || !highB || !lowA || !lowB;
        out << PairLine(GetLanguageText("frmRemote", "00098") + QLatin1Char(' ') + QString::number(k + 1) + QStringLiteral(": "), highA,
                        highB, cboHighE->currentIndex() + 1, pass, fail, allPassed);
        out << PairLine(GetLanguageText("frmRemote", "00099") + QLatin1Char(' ') + QString::number(k + 1) + QStringLiteral(": "), lowA,
                        lowB, cboLowE->currentIndex() + 1, pass, fail, allPassed);
        out << QString();
    }
    out << QString() << GetLanguageText("frmRemote", "00100") << QString() << QString(10, QLatin1Char(' ')) + header;
    // The sums have a tolerance of their own, so a pair whose high and low entries both pass can
    // still fail here when the sum's percentage is set tighter.
    for (int k = 0; k < pairs; ++k) {
        const auto sumA = SumOf(EntryAt(*codeA, 2 * k), EntryAt(*codeA, 2 * k + 1));
        const auto sumB = SumOf(EntryAt(*codeB, 2 * k), EntryAt(*codeB, 2 * k + 1));
        out << PairLine(GetLanguageText("frmRemote", "00101") + QLatin1Char(' ') + QString::number(k + 1) + QStringLiteral(": "), sumA,
                        sumB, cboSumE->currentIndex() + 1, GetLanguageText("frmRemote", "00104"),
                        GetLanguageText("frmRemote", "00103"), allPassed);
    }
    // One verdict covers the high, low and sum checks together.
    const QString result = allPassed ? GetLanguageText("frmRemote", "00106") : GetLanguageText("frmRemote", "00107");
    out << QString() << GetLanguageText("frmRemote", "00105") << QString() << result;
    for (const QString& line : out)
        memoResult->appendPlainText(line);
    lblResultValue->setText(result);
    if (anyMissing)
        ShowMessageBox(GetLanguageText("frmRemote", "00114"), windowTitle());
}

// Stores the code under the given marker as a new section, with keys Remote1, Remote2 and so on,
// one for each memo line. A name that is empty, unfit or already taken ends the save with a
// message.
void TfrmRemote::SaveCmpCode(const QString& marker)
{
    // Saved once, when the code's lines are all written, whichever way the save ends.
    TProfileIni ini(UserFilePath(QStringLiteral("Remote.ini")), TProfileIni::TSaving::OnFlush);
    // Declared after ini, so it flushes while ini still exists. It runs on the early returns too:
    // the time stamp of a new file is kept even if the name is then refused.
    const auto save = qScopeGuard([&ini] { ini.Flush(); });
    if (!QFile::exists(ini.FileName()))
        ini.WriteString(QStringLiteral("Remote"), QStringLiteral("Time"),
                        QLocale::c().toString(QDateTime::currentDateTime(), QStringLiteral("yyyy-MM-dd HH:mm:ss")));
    const QString name = AskCodeName ? AskCodeName().trimmed() : QString();
    if (name.isEmpty()) {
        ShowMessageBox(GetLanguageText("frmRemote", "00110"), windowTitle());
        return;
    }
    // A name becomes a section of the file: it may not hold what would end or break a section.
    if (!IsSafeSectionName(name)) {
        ShowMessageBox(GetLanguageText("frmRemote", "00115"), windowTitle());
        return;
    }
    // A filled Remote1 marks the name as taken, so an existing code is not overwritten.
    if (!ini.ReadString(name, QStringLiteral("Remote1")).isEmpty()) {
        ShowErrorBox(GetLanguageText("frmRemote", "00111"), QString());
        return;
    }
    // Removes leftover keys of a section without a Remote1; otherwise they could follow a shorter
    // new code.
    ini.EraseSection(name);
    const QStringList block = CodeBlockLines(memoResult->toPlainText().split(QLatin1Char('\n')), marker);
    for (int i = 0; i < block.size(); ++i)
        ini.WriteString(name, QStringLiteral("Remote") + QString::number(i + 1),
                        block[i].section(QLatin1Char(' '), 1).trimmed());
}

void TfrmRemote::btnGroupShowAClick()
{
    GroupShow(QStringLiteral("TempA.ini"), QStringLiteral("TempA"), MarkerA, GetLanguageText("frmRemote", "00112"));
}

void TfrmRemote::btnGroupShowBClick()
{
    GroupShow(QStringLiteral("TempB.ini"), QStringLiteral("TempB"), MarkerB, GetLanguageText("frmRemote", "00113"));
}

// Copies the code under the marker into its own INI section, reads the keys back and appends the
// grouped lines to the memo. An empty memo returns before the file is touched.
void TfrmRemote::GroupShow(const QString& fileName, const QString& section, const QString& marker,
                           const QString& title)
{
    if (memoResult->toPlainText().isEmpty())
        return;
    TProfileIni ini(UserFilePath(fileName), TProfileIni::TSaving::OnFlush);
    // Without this, a shorter code would leave the last keys of the previous one behind, and they
    // would be listed as part of it.
    ini.EraseSection(section);
    const QStringList block = CodeBlockLines(memoResult->toPlainText().split(QLatin1Char('\n')), marker);
    for (int i = 0; i < block.size(); ++i)
        ini.WriteString(section, QStringLiteral("Remote") + QString::number(i + 1),
                        block[i].section(QLatin1Char(' '), 1).trimmed());
    // The group's lines are saved once, together.
    ini.Flush();
    memoResult->appendPlainText(QString());
    memoResult->appendPlainText(title);
    // The running number starts at 1 and grows by 4 with each stored line, so the second line
    // starts at 5 and the third at 9. Only the first key is passed on as the first line.
    int number = 1;
    const QStringList keys = ini.ReadSection(section);
    for (int i = 0; i < keys.size(); ++i) {
        for (const QString& line : GroupedEntryLines(ini.ReadString(section, keys[i]), i == 0, number))
            memoResult->appendPlainText(line);
        number += 4;
        memoResult->appendPlainText(QString());
    }
}
