/*
 * Lets the user edit the enable state and the low and high limits of the analog channels in a
 * grid, with editors laid over the chosen row. On entry the rows are copied from the analog page
 * of the open editor, unless the dialog works on the database. Leaving an editor checks its value,
 * writes it to the cell and marks the row. Saving sends the marked rows to the device one by one,
 * records each in the working table and clears its mark. RefreshEditor then carries the cells back
 * to the analog page. Limits are compared as whole tenths.
 */
#include "devices/sensor/area30/dialogs/UnitEnableHighLow.h"

#include "comm/requests/zanReplyWait.h"
#include "devices/sensor/protocol/unitUDPSentconstDeviceAreaMutlCHNSSensor.h"
#include "devices/sensor/twelve/zan12ChannelSensorState.h"
#include "devices/sensor/protocol/zanSensorNoteLists.h"
#include "foundation/text/zanCheck.h"
#include "foundation/text/zanConvert.h"
#include "foundation/database/zanDBAccess.h"
#include "foundation/database/zanDeviceInfoStore.h"
#include "foundation/text/zanLanguage.h"
#include "foundation/catalogue/zanLookup.h"
#include "foundation/text/zanMessage.h"
#include "foundation/database/zanPublicConnection.h"
#include "mainwindow/tools/zanBusToolHelpers.h"
#include "ui/grids/zanCellEditors.h"
#include "ui/controls/zanComboHelpers.h"
#include "ui/forms/zanForm.h"
#include "ui/controls/zanRunTimeSpinBox.h"
#include "ui/grids/zanStringGrid.h"

#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSqlQuery>

namespace {

// Columns of the analog test page's grid: analog input, channel, enable, low and high limit.
const QList<int> PageCols{1, 2, 4, 5, 6};
// First of the three neighbouring page columns for enable, low and high limit; it has to agree
// with PageCols, since RefreshEditor counts on from it.
constexpr int PageEnableCol = 4;
constexpr int RowPauseMs = 200;
constexpr int LargestWhole = 20;
constexpr int LargestDigit = 9;

TRunTimeSpinBox* NewLimitSpin(int stepMaximum, const char* name, QWidget* parent)
{
    auto* spin = new TRunTimeSpinBox(stepMaximum, parent);
    spin->setObjectName(QLatin1String(name));
    return spin;
}

// Whole tenths keep the comparisons exact: 12 and 5 give 125.
int Tenths(const TRunTimeSpinBox* whole, const TRunTimeSpinBox* digit)
{
    return whole->value() * 10 + digit->value();
}

// Lays the whole part, the point and the digit side by side over the panel.
void LayOutPair(QFrame* panel, TRunTimeSpinBox* whole, QLabel* dot, TRunTimeSpinBox* digit)
{
    const int dotWidth = dot->fontMetrics().horizontalAdvance(QLatin1Char('.')) + 6;
    // Rounding falls to the point, which gets what the two halves leave. With a panel 100 wide and
    // a dotWidth of 11, each half is 44 and the point takes the 12 between them.
    const int half = (panel->width() - dotWidth) / 2;
    const int height = panel->height();
    whole->setGeometry(0, 0, half, height);
    dot->setText(QStringLiteral("."));
    dot->setAlignment(Qt::AlignCenter);
    dot->setGeometry(half, 0, panel->width() - 2 * half, height);
    digit->setGeometry(panel->width() - half, 0, half, height);
}

// The defValid row of an enable text, in either language.
int ValidIdOf(const QString& text)
{
    TCachedQuery query;
    if (RunStatement(query, QStringLiteral("select ID from defValid where NoteInChn=? or NoteInEng=?"),
                     {text.trimmed(), text.trimmed()})
        && query.next())
        return query.value(0).toInt();
    // Zero stands for a text that is not in the table as well as for a failed query; SaveToDevice
    // sends both as AnalogChannelInvalid.
    return 0;
}

// The defValid texts of an ID in Chinese and English.
void ValidNotesOf(int id, QString& chn, QString& eng)
{
    TCachedQuery query;
    // When no row is found the two texts stay as the caller set them.
    if (RunStatement(query, QStringLiteral("select NoteInChn,NoteInEng from defValid where ID=?"), {id})
        && query.next()) {
        chn = query.value(0).toString();
        eng = query.value(1).toString();
    }
}

} // namespace

// The editors are children of the grid's viewport, so they share its coordinates and can lie over
// its cells. Members are initialised in the order the class declares them, so each panel must be
// declared before the spin boxes and the label built on it.
TfrmEnableHighLow::TfrmEnableHighLow(QWidget* owner)
    : T12SensorInputDialog(owner, EnableHighLowFormName,
                           {.ColumnParts = {0.15, 0.15, 0.2, 0.22, 0.22},
                            .EditorName = nullptr,
                            .HasSyncBox = false,
                            .ShowsDeviceRemark = true,
                            .GridName = "strgrdRemark"}),
      strgrdRemark(ValueGrid), Cboenable(NewControl<QComboBox>("Cboenable", ValueGrid->viewport())),
      panRunTime(NewControl<QFrame>("panRunTime", ValueGrid->viewport())),
      spinLow(NewLimitSpin(LargestWhole, "spinLow", panRunTime)),
      lblLowDot(NewControl<QLabel>("lblLowDot", panRunTime)),
      spinlower(NewLimitSpin(LargestDigit, "spinlower", panRunTime)),
      Panel1(NewControl<QFrame>("Panel1", ValueGrid->viewport())),
      SpinHigh(NewLimitSpin(LargestWhole, "SpinHigh", Panel1)), lblHighDot(NewControl<QLabel>("lblHighDot", Panel1)),
      SpinHigher(NewLimitSpin(LargestDigit, "SpinHigher", Panel1))
{
    for (QFrame* panel : {panRunTime, Panel1})
        panel->setAutoFillBackground(true);
    FillNoteList(Cboenable, "defValid", "order by ID");
    HideEditors();
    CreateFrame();
    // The signal comes only from a choice by the user, not from the index set in OwnEditorChosen.
    // The exit filter may run the same handler again; it then finds the cell already equal and
    // does nothing.
    connect(Cboenable, &QComboBox::activated, this, [this] { CboenableExit(); });
    new TEditorExitFilter(Cboenable, [this] { CboenableExit(); });
    for (TRunTimeSpinBox* spin : {spinLow, spinlower}) {
        // A change only checks the range and the save button; the cell is written when the editor
        // is left.
        connect(spin, &QSpinBox::valueChanged, this, [this] { spinlowChange(); });
        new TEditorExitFilter(spin, [this] { spinlowerExit(); });
    }
    for (TRunTimeSpinBox* spin : {SpinHigh, SpinHigher}) {
        connect(spin, &QSpinBox::valueChanged, this, [this] { SpinHigherChange(); });
        new TEditorExitFilter(spin, [this] { SpinHigherExit(); });
    }
}

void TfrmEnableHighLow::SetFormCaptions()
{
    setWindowTitle(GetLanguageText("frmEdit12SensorOnOffRemark", "00000"));
    grpDeviceInfo->setTitle(GetLanguageText("public", "99800"));
    lblDeviceType->setText(GetLanguageText("public", "99802"));
    lblDeviceRemark->setText(GetLanguageText("public", "99815"));
    lblCurSubNetID->setText(GetLanguageText("public", "99804"));
    lblCurDeviceID->setText(GetLanguageText("public", "99805"));
    bitbtnModifyDevice->setText(GetLanguageText("public", "99822"));
    bitbtnClose->setText(GetLanguageText("public", "99808"));
    strgrdRemark->SetCells(AnalogInputCol, 0, GetLanguageText("frm12ChannelSensor", "00037"));
    strgrdRemark->SetCells(ChannelCol, 0, GetLanguageText("frm12ChannelSensor", "00038"));
    strgrdRemark->SetCells(EnableCol, 0, GetLanguageText("frm12ChannelSensor", "00029"));
    strgrdRemark->SetCells(LowLimitCol, 0, GetLanguageText("frm12ChannelSensor", "00030"));
    strgrdRemark->SetCells(HighLimitCol, 0, GetLanguageText("frm12ChannelSensor", "00032"));
}

bool TfrmEnableHighLow::ReceiveValueFrmSrcForm(quint8 wayOfData, const QString& model, quint8 deviceID,
                                               quint8 subNetID)
{
    try {
        Cur12SensorWayOfData = wayOfData;
        ShowDevice(wayOfData, model, subNetID, deviceID);
        TCachedQuery query;
        DeviceType = GetDeviceTypeFrmModelOnQuery(query, subNetID, deviceID, model, true);
        // The rows of the device named in the header, whichever device the editor's device page shows.
        DIndex = HeaderWorkingDIndex();
        QList<QStringList> rows;
        // Stays null when the dialog works on the database, and the grid is then shown without
        // rows.
        I12SensorAnalogLink* page = IsDatabaseWay() ? nullptr : AnalogLink();
        const QList<QStringList> pageRows = page ? page->AnalogGridRows() : QList<QStringList>();
        // Row 0 of the page's grid is its heading. The value() calls inside give an empty text
        // where a page row is shorter than expected.
        for (int row = 1; row < pageRows.size() && row <= AnalogChannelRows; ++row) {
            QStringList cells;
            for (const int col : PageCols)
                cells << pageRows.at(row).value(col);
            rows << cells;
        }
        ShowRows(rows);
        FinishEntry(0);
        HideEditors();
    } catch (...) {
        // The dialog opens with what it could fill.
    }
    // Also true after an exception, so the result does not tell whether the rows were filled.
    return true;
}

T12SensorAnalogKind TfrmEnableHighLow::KindOfRow(int row) const
{
    return AnalogKindOfInput(DeviceType, AnalogInputOfRow(row));
}

bool TfrmEnableHighLow::PlacesEditorOn(int row) const
{
    // The heading and rows without an analog input get no editors.
    return row >= 1 && row <= LastDataRow() && row <= AnalogChannelRows
           && !strgrdRemark->Cells(AnalogInputCol, row).trimmed().isEmpty();
}

void TfrmEnableHighLow::HideEditors()
{
    Cboenable->hide();
    panRunTime->hide();
    Panel1->hide();
}

void TfrmEnableHighLow::OwnEditorChosen(int row)
{
    if (EditorRow() < 1 || EditorRow() != row) {
        HideEditors();
        return;
    }
    // The four spin boxes are set one after another. Without this flag PairChanged would judge a
    // mix of the old and the new row and could reset it to zero with a message.
    loadingPanel_ = true;
    {
        const QSignalBlocker quiet(Cboenable);
        const int index = GetComboIndexOfText(Cboenable, strgrdRemark->Cells(EnableCol, row).trimmed());
        // An index at or past the end counts as not found, and the box then shows no choice rather
        // than a wrong one.
        Cboenable->setCurrentIndex(index < Cboenable->count() ? index : -1);
    }
    int whole = 0;
    int digit = 0;
    SplitAnalogLimit(strgrdRemark->Cells(LowLimitCol, row), whole, digit);
    spinLow->setValue(whole);
    spinlower->setValue(digit);
    SplitAnalogLimit(strgrdRemark->Cells(HighLimitCol, row), whole, digit);
    SpinHigh->setValue(whole);
    SpinHigher->setValue(digit);
    loadingPanel_ = false;
    PlaceOverCell(Cboenable, strgrdRemark, EnableCol, row, 0, 2);
    PlaceOverCell(panRunTime, strgrdRemark, LowLimitCol, row, 0, 2);
    PlaceOverCell(Panel1, strgrdRemark, HighLimitCol, row, 0, 2);
    // Only after the panels have been placed, because the layout is worked out from their present
    // width and height.
    LayOutPair(panRunTime, spinLow, lblLowDot, spinlower);
    LayOutPair(Panel1, SpinHigh, lblHighDot, SpinHigher);
    Cboenable->show();
    panRunTime->show();
    Panel1->show();
    if (!IsLoading)
        Cboenable->setFocus();
}

void TfrmEnableHighLow::CboenableExit()
{
    const int row = EditorRow();
    // A hidden editor may still hold the values of an earlier row, so nothing is taken from it.
    if (!Cboenable->isVisibleTo(this) || row < 1 || row > LastDataRow())
        return;
    const QString text = Cboenable->currentText().trimmed();
    if (text.isEmpty() || text == strgrdRemark->Cells(EnableCol, row).trimmed())
        return;
    strgrdRemark->SetCells(EnableCol, row, text);
    MarkRow(row);
    ApplySaveButtonRule();
}

void TfrmEnableHighLow::PairChanged(TRunTimeSpinBox* whole, TRunTimeSpinBox* digit, int col)
{
    const int row = EditorRow();
    // An empty part means the user is still typing; it is dealt with when the editor is left.
    if (loadingPanel_ || IsLoading || row < 1 || whole->cleanText().isEmpty() || digit->cleanText().isEmpty())
        return;
    try {
        // The limit is tested on the joined value, as it depends on the kind of input in this row
        // and not on either part alone.
        if (Tenths(whole, digit) > AnalogLimitRange(KindOfRow(row)).LargestTenths) {
            ShowMessageBox(GetLanguageText("frm12ChannelSensor", "00035"), QString());
            // Both boxes are silenced, or the two resets would come back into this method.
            const QSignalBlocker quietWhole(whole);
            const QSignalBlocker quietDigit(digit);
            whole->setValue(0);
            digit->setValue(0);
            return;
        }
        // Compared as text without leading zeros, so 12 and 5 are held against "12.5".
        if (AnalogLimitNumber(strgrdRemark->Cells(col, row))
            != QString::number(whole->value()) + QLatin1Char('.') + QString::number(digit->value()))
            ApplySaveButtonRule();
    } catch (...) {
    }
}

void TfrmEnableHighLow::spinlowChange()
{
    PairChanged(spinLow, spinlower, LowLimitCol);
}

void TfrmEnableHighLow::SpinHigherChange()
{
    PairChanged(SpinHigh, SpinHigher, HighLimitCol);
}

void TfrmEnableHighLow::PairLeft(bool low)
{
    const int row = EditorRow();
    // One panel answers for both pairs, because the three editors are always shown and hidden
    // together.
    if (!panRunTime->isVisibleTo(this) || row < 1 || row > LastDataRow())
        return;
    try {
        for (TRunTimeSpinBox* spin : {spinLow, spinlower, SpinHigh, SpinHigher})
            if (spin->cleanText().trimmed().isEmpty()) {
                const QSignalBlocker quiet(spin);
                spin->setValue(0);
            }
        // Both pairs are compared, whichever was left. A low limit of 20.5 against a high one of
        // 20.0 is 205 against 200: the message appears and the cell keeps its old value. Equal
        // limits pass.
        if (Tenths(SpinHigh, SpinHigher) < Tenths(spinLow, spinlower)) {
            ShowMessageBox(GetLanguageText("frm12ChannelSensor", "00036"), QString());
            return;
        }
        TRunTimeSpinBox* whole = low ? spinLow : SpinHigh;
        TRunTimeSpinBox* digit = low ? spinlower : SpinHigher;
        if (!IsNumericOrNA(QString::number(digit->value()), true, 0, LargestDigit, true))
            return;
        const T12SensorAnalogKind kind = KindOfRow(row);
        const TAnalogLimitRange range = AnalogLimitRange(kind);
        // The whole part has its own bounds for the low and the high limit, depending on the kind
        // of input.
        if (!IsNumericOrNA(QString::number(whole->value()), true, low ? range.LowWholeMin : range.HighWholeMin,
                           low ? range.LowWholeMax : range.HighWholeMax, true))
            return;
        const int col = low ? LowLimitCol : HighLimitCol;
        const QString text = AnalogLimitText(Tenths(whole, digit), kind);
        // Only a real change marks the row, so merely passing through an editor does not cause a
        // write to the device.
        if (text != strgrdRemark->Cells(col, row)) {
            strgrdRemark->SetCells(col, row, text);
            MarkRow(row);
        }
        ApplySaveButtonRule();
    } catch (...) {
    }
}

void TfrmEnableHighLow::spinlowerExit()
{
    PairLeft(true);
}

void TfrmEnableHighLow::SpinHigherExit()
{
    PairLeft(false);
}

bool TfrmEnableHighLow::SaveToDevice()
{
    if (!MayModifyDevices(windowTitle()))
        return false;
    HideEditors();
    // Stops at the first failure. Rows already saved have lost their mark and the rest keep
    // theirs, so another save goes on with the rows still open.
    for (const int row : MarkedRows()) {
        if (row > AnalogChannelRows)
            continue;
        // Grid rows count from 1, so row 1 is FirstAnalogChannelInput itself and row 3 the input
        // two after it.
        const int input = row + FirstAnalogChannelInput - 1;
        const int validId = ValidIdOf(strgrdRemark->Cells(EnableCol, row));
        const quint8 enable = validId != 0 ? AnalogChannelValid : AnalogChannelInvalid;
        const QString low = AnalogLimitNumber(strgrdRemark->Cells(LowLimitCol, row));
        const QString high = AnalogLimitNumber(strgrdRemark->Cells(HighLimitCol, row));
        // The device comes first: the working table takes the new values only once this write has
        // succeeded.
        if (!Modify12SensorEnableHighLow(HeaderSubNetID(), HeaderDeviceID(), quint8(input), enable, low, high))
            return false;
        PauseOnWaitClock(RowPauseMs);
        // Both languages' texts, so that the other language never shows a stale one.
        QString chn;
        QString eng;
        ValidNotesOf(validId, chn, eng);
        // A limit that yields no number is stored as 0. The row is found by device index, input
        // number and the analog state together.
        if (!ExecSQL(QStringLiteral("update tmp12SensorOnOffInfo set EnableChn=?,EnableEng=?,LowLimite=?,"
                                    "HighLimite=?,IsHadUpdatedRemark=1 where DIndex=? and OnOffID=? and Status=?"),
                     {chn, eng, AnalogLimitTenths(low).value_or(0), AnalogLimitTenths(high).value_or(0), DIndex,
                      input, AnalogChannelState}))
            return false;
        // The marks count from 0 and the grid rows from 1. Cleared last, so a failed table update
        // leaves the row marked.
        RowModified[size_t(row - 1)] = 0;
    }
    return true;
}

void TfrmEnableHighLow::RefreshEditor()
{
    // On the database way, or with no analog page to link to, there is nothing to bring up to
    // date.
    I12SensorAnalogLink* page = IsDatabaseWay() ? nullptr : AnalogLink();
    if (!page)
        return;
    // Copies all the rows, not just the saved ones. The columns run in step: EnableCol goes to
    // page column 4 and the next two to 5 and 6.
    for (int row = 1; row <= LastDataRow() && row <= AnalogChannelRows; ++row)
        for (int col = EnableCol; col <= HighLimitCol; ++col)
            page->SetAnalogGridCell(col - EnableCol + PageEnableCol, row, strgrdRemark->Cells(col, row));
}
