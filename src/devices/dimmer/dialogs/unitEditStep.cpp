/*
 * Edits the scene and the run time of each step of one sequence. The scene goes through the
 * frame's value editor, the time through three spin boxes on a panel laid over the chosen row's
 * time cell. Choosing a row fills the boxes, a change checks them, and leaving them writes the
 * time into the grid and marks the row; with chkSynSteuRunTime checked the time goes to every row.
 * Both saves send or store only marked rows, yet refuse while any listed step still has a zero
 * time. Times are compared as text, so they must all be written by StepTimeText or
 * NormalizedStepTimeText.
 */
#include "devices/dimmer/dialogs/unitEditStep.h"

#include "devices/dimmer/pages/unitQueEditorDialogHost.h"
#include "devices/dimmer/dialogs/unitQueRemarkDialogs.h"
#include "devices/dimmer/pages/unitQueWorkingRows.h"
#include "devices/dimmer/protocol/unitUDPSentconstDeviceAreaQueScene.h"
#include "foundation/text/zanCheck.h"
#include "foundation/text/zanConvert.h"
#include "foundation/database/zanDBAccess.h"
#include "foundation/catalogue/zanDeviceAreas.h"
#include "foundation/catalogue/zanDeviceCaps.h"
#include "foundation/text/zanLanguage.h"
#include "foundation/catalogue/zanLookup.h"
#include "foundation/text/zanMessage.h"
#include "foundation/database/zanWorkTable.h"
#include "mainwindow/tools/zanBusToolHelpers.h"
#include "mainwindow/zanFamilyHelpers.h"
#include "ui/grids/zanCellEditors.h"
#include "ui/deviceviews/zanDeviceTables.h"
#include "ui/forms/zanFormRegistry.h"
#include "ui/events/zanQuietly.h"
#include "ui/grids/zanStringGrid.h"
#include "ui/events/zanWaitCursor.h"

#include <QCheckBox>
#include <QFrame>
#include <QGroupBox>
#include <QHeaderView>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <cmath>

namespace {

constexpr int StepRowHeight = 24;
constexpr int SignWidth = 8;
// This bounds only what the validator lets through; the range that fits the module is enforced by
// RemarkTyped through SceneLimit.
constexpr int HighestTypedNumber = 99999;

// Built by StepTimeText so that it matches a zero time in the grid character for character, which
// the comparison in HasZeroStepTime relies on.
QString ZeroTime()
{
    return StepTimeText({QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("0")});
}

QSpinBox* NewTimeBox(const char* name, QWidget* parent, int maximum)
{
    auto* box = NewControl<QSpinBox>(name, parent);
    box->setRange(0, maximum);
    return box;
}

} // namespace

TfrmEditStep::TfrmEditStep(QWidget* owner)
    : TZanDialogFrame(owner, QString::fromLatin1(EditStepFormName),
                      {.GridName = "strgrdStep", .EditorName = "editObjQue", .ColumnParts = {0.20, 0.30, 0.49},
                       .HasZoneLabel = true, .ValueCol = SceneCol}),
      strgrdStep(ValueGrid), editObjQue(ValueEditor)
{
    strgrdStep->verticalHeader()->setDefaultSectionSize(StepRowHeight);
    lblCurSeries = NewControl<QLabel>("lblCurSeries", grpDeviceInfo);
    lblCurSeriesValue = NewControl<QLabel>("lblCurSeriesValue", grpDeviceInfo);
    // The panel is a child of the viewport, so its coordinates are those of the grid's cells and
    // it can be placed directly over one.
    panStepRunTime = NewControl<QFrame>("panStepRunTime", strgrdStep->viewport());
    panStepRunTime->setFrameShape(QFrame::Box);
    spineditMinute = NewTimeBox("spineditMinute", panStepRunTime, LongestStepMinutes);
    lblSign1 = NewControl<QLabel>("lblSign1", panStepRunTime);
    spineditSecond = NewTimeBox("spineditSecond", panStepRunTime, 59);
    lblSign2 = NewControl<QLabel>("lblSign2", panStepRunTime);
    spinTenthSecond = NewTimeBox("spinTenthSecond", panStepRunTime, 9);
    chkSynSteuRunTime = NewControl<QCheckBox>("chkSynSteuRunTime", this);
    CreateFrame();
    // The scene box holds a number: nothing typed is no Enter (which would write an empty scene).
    editObjQue->setValidator(new QIntValidator(0, HighestTypedNumber, editObjQue));
    QFont bold = font();
    bold.setBold(true);
    for (QLabel* sign : {lblSign1, lblSign2}) {
        sign->setFont(bold);
        sign->setAlignment(Qt::AlignCenter);
    }
    lblSign1->setText(QStringLiteral(":"));
    lblSign2->setText(QStringLiteral("."));
    chkSynSteuRunTime->setFont(font());
    Quietly([this] { LayOutTimeEditor(); });
    panStepRunTime->hide();

    // GridRow turns the table's row into the grid's own numbering, in which row 0 is the header.
    // The handler compares EditorRow() with the new row, so the frame must have placed its editor
    // before it runs; Qt calls slots in the order of their connection, hence these connects stay
    // after CreateFrame.
    const auto choose = [this](int row) { strgrdStepSelectCell(strgrdStep->GridRow(row)); };
    connect(strgrdStep, &QTableWidget::currentCellChanged, this, choose);
    // A click on the cell that is already current raises no currentCellChanged, so the click is
    // connected as well to bring the panel up again.
    connect(strgrdStep, &QTableWidget::cellClicked, this, choose);
    for (QSpinBox* box : {spineditMinute, spineditSecond, spinTenthSecond}) {
        connect(box, &QSpinBox::valueChanged, this, [this] {
            // SetBoxes fills the boxes one after another; without this test each partly filled
            // time would be checked, and possibly spread to all rows.
            if (!settingBoxes_)
                spineditMinuteChange();
        });
        new TEditorExitFilter(box, [this] { spineditMinuteExit(); });
    }
    // Installed after the frame's, so it runs first: the frame then takes an empty box as 0.
    new TEditorExitFilter(editObjQue, [this] { SceneBoxLeft(); });
}

void TfrmEditStep::SetFormCaptions()
{
    setWindowTitle(GetLanguageText("frmEditStep", "02150"));
    strgrdStep->SetCells(StepCol, 0, GetLanguageText("frmEditStep", "02155"));
    strgrdStep->SetCells(SceneCol, 0, GetLanguageText("frmEditStep", "02156"));
    strgrdStep->SetCells(TimeCol, 0, GetLanguageText("frmEditStep", "02157"));
}

// The three boxes side by side over the time column: each a quarter of it, the signs between them, the gaps
// sharing what is left.
void TfrmEditStep::LayOutTimeEditor()
{
    const int width = strgrdStep->ColWidths(TimeCol);
    const int height = StepRowHeight - 1;
    panStepRunTime->resize(width, height);
    // With a column 208 wide, a quarter is 52 and the gap (52 - 16) / 4 = 9, so the parts start at
    // 0, 61, 78, 139 and 156 and the last box ends at 208. In a very narrow column the gap would
    // turn negative and is held at 0.
    const int quarter = int(std::lround(width / 4.0));
    const int gap = std::max(0, int(std::lround((quarter - 2 * SignWidth) / 4.0)));
    int left = 0;
    for (QWidget* part : std::initializer_list<QWidget*>{spineditMinute, lblSign1, spineditSecond, lblSign2,
                                                          spinTenthSecond}) {
        const int partWidth = qobject_cast<QLabel*>(part) ? SignWidth : quarter;
        part->setGeometry(left, 0, partWidth, height - 1);
        left += partWidth + gap;
    }
}

void TfrmEditStep::SetModeAndTotalSteps(quint8 mode, quint8 totalSteps)
{
    SeriesMode = mode;
    SeriesTotalSteps = totalSteps;
}

bool TfrmEditStep::ReceiveValueFrmSrcForm(quint8 way, quint8 deviceArea, quint8 subNetID, quint8 deviceID,
                                          const QString& model, const QString& zoneText, const QString& sequenceText,
                                          const QString&, const QString&, int, int, int, bool, const QString& dIndex)
{
    try {
        // Type and channel count come first because SceneLimit and the time check work from them,
        // and filling the grid may already lead to both.
        CurDeviceType = GetDeviceTypeFrmModel(model, subNetID, deviceID, true);
        ChnsCount = GetMaxValueFrmDeviceType(CurDeviceType);
        FillDeviceHeader(way, deviceArea, model, subNetID, deviceID, zoneText);
        SetFormIcon(this, deviceArea);
        // The label is also the store for the sequence: SequenceNumber reads the number back from
        // it, so it must be set before the query below and must not be reworded later.
        lblCurSeriesValue->setText(sequenceText);
        QList<QStringList> rows;
        if (IsDatabaseWay()) {
            dIndex_ = dIndex.trimmed();
            // A step the sequence dialog added has no time yet: it is shown as 0:0.0, which a save refuses.
            for (const QStringList& row :
                 TextRowsOf(QStringLiteral("select StepIndex,QueIndex,ifnull(QtyIntervalMinute,0),"
                                           "ifnull(QtyIntervalSecond,0),ifnull(QtyIntervalTenthSecond,0) from tblStep "
                                           "where DIndex=? and ZoneIndex=? and SeriesIndex=? order by StepIndex"),
                            {DIndexParam(dIndex_), NumberIn(HeaderZone()), NumberIn(SequenceNumber())}))
                rows << QStringList{row.value(0), row.value(1),
                                    StepTimeText({row.value(2), row.value(3), row.value(4)})};
        } else if (IQueEditorDialogHost* editor = FindQueEditorDialogHost()) {
            // The page writes seconds with two digits; the dialog compares and checks times in its own writing.
            for (const QStringList& row : editor->GridRows(TQueGrid::Steps))
                rows << QStringList{row.value(0), GetSubString(row.value(1), 1, QStringLiteral("-")).trimmed(),
                                    NormalizedStepTimeText(row.value(2))};
        }
        ShowRows(rows);
        FinishEntry();
    } catch (...) {
        // The dialog opens with what it could fill.
    }
    panStepRunTime->hide();
    return true;
}

// The highest scene number that RemarkTyped accepts, worked out anew at each call from the device
// area, the type and the channel count.
int TfrmEditStep::SceneLimit() const
{
    return GetMaxQueNum(CurDeviceArea, CurDeviceType, ChnsCount);
}

// The label may carry a remark after the number; only the part before the first dash counts, so
// "3-Evening" gives "3".
QString TfrmEditStep::SequenceNumber() const
{
    return GetSubString(lblCurSeriesValue->text(), 1, QStringLiteral("-")).trimmed();
}

// ---- The editors ----------------------------------------------------------------------------------------------

bool TfrmEditStep::PlacesEditorOn(int row) const
{
    return TZanDialogFrame::PlacesEditorOn(row) && !strgrdStep->Cells(SceneCol, row).trimmed().isEmpty()
           && !strgrdStep->Cells(TimeCol, row).trimmed().isEmpty();
}

// The texts are taken instead of value(), because a spin box returns a number even when it has
// been emptied, and the callers need to tell an empty box from a 0.
TStepTimeTexts TfrmEditStep::Boxes() const
{
    return {spineditMinute->cleanText().trimmed(), spineditSecond->cleanText().trimmed(),
            spinTenthSecond->cleanText().trimmed()};
}

// A text that is no number empties its box, so SetBoxes({}) clears all three. A number beyond a
// box's range is pulled to its limit by setValue: 75 seconds would show as 59.
void TfrmEditStep::SetBoxes(const TStepTimeTexts& time)
{
    // Holds back the change rule while the boxes are filled; a caller that wants the rule has to
    // call it afterwards.
    settingBoxes_ = true;
    // The tenths first and the minutes last, as the boxes are filled from a row.
    const std::pair<QSpinBox*, QString> boxes[] = {
        {spinTenthSecond, time.Tenth}, {spineditSecond, time.Second}, {spineditMinute, time.Minute}};
    for (const auto& [box, text] : boxes) {
        const std::optional<int> value = TextToInt(text);
        if (value)
            box->setValue(*value);
        else
            box->clear();
    }
    settingBoxes_ = false;
}

void TfrmEditStep::strgrdStepSelectCell(int row)
{
    Quietly([&] {
        const TWaitCursor hourglass;
        if (row < 1 || row > LastDataRow())
            return panStepRunTime->hide();
        // The frame moves its editor only to rows that PlacesEditorOn accepts, so a different
        // EditorRow() means that this row was turned down.
        if (EditorRow() != row) {
            // A row without a scene and a time takes no editors.
            editObjQue->setText(QStringLiteral("0"));
            SetBoxes({});
            return panStepRunTime->hide();
        }
        SetBoxes({});
        PlaceOverCell(panStepRunTime, strgrdStep, TimeCol, row);
        panStepRunTime->show();
        SetBoxes(SplitStepTimeText(strgrdStep->Cells(TimeCol, row)));
        // The minutes set run the change rule (with chkSynSteuRunTime: every row gets the time).
        spineditMinuteChange();
    });
}

// On a fault the message comes first, then the corrected time goes into the boxes and the failing
// box is focused with its text selected. The result is still false: callers stop, and the
// corrected time reaches the grid only through a later change or exit.
bool TfrmEditStep::CheckStepRunTime()
{
    const TStepTimeCheck check = CheckStepTime(CurDeviceType, Boxes());
    QSpinBox* failing = nullptr;
    QString message;
    switch (check.Fault) {
    case TStepTimeFault::None:
        return true;
    case TStepTimeFault::Minute:
        failing = spineditMinute;
        message = GetLanguageText("frmEditStep", "02158");
        break;
    case TStepTimeFault::Second:
        failing = spineditSecond;
        message = GetLanguageText("frmEditStep", "02159");
        break;
    case TStepTimeFault::RelaySecond:
        failing = spineditSecond;
        message = GetLanguageText("frmEditStep", "02165");
        break;
    case TStepTimeFault::Tenth:
        failing = spinTenthSecond;
        message = GetLanguageText("frmEditStep", "02160");
        break;
    }
    ShowMessageBox(message, windowTitle());
    SetBoxes(check.Corrected);
    failing->setFocus();
    failing->selectAll();
    return false;
}

// Rows outside the list, such as an EditorRow() of 0 when no row is chosen, are ignored. A row
// that already shows the time stays unmarked, so spreading one time over all rows saves only those
// that really differ.
void TfrmEditStep::MarkTime(int row, const QString& time)
{
    if (row < 1 || row > int(RowModified.size()) || strgrdStep->Cells(TimeCol, row).trimmed() == time)
        return;
    MarkRow(row);
    strgrdStep->SetCells(TimeCol, row, time);
    ApplySaveButtonRule();
}

void TfrmEditStep::spineditMinuteChange()
{
    Quietly([this] {
        // An empty box means that typing is still going on, so the rule waits; only
        // spineditMinuteExit takes empty as 0.
        TStepTimeTexts time = Boxes();
        if (time.Minute.isEmpty() || time.Second.isEmpty() || time.Tenth.isEmpty() || !CheckStepRunTime())
            return;
        // Taking the values again removes leading zeros: seconds typed as "00" become "0", which
        // the comparisons with "0" below depend on.
        time = {QString::number(spineditMinute->value()), QString::number(spineditSecond->value()),
                QString::number(spinTenthSecond->value())};
        // The longest time is the full LongestStepMinutes and nothing more: with the minutes at
        // that limit, 30 seconds and 5 tenths both go back to 0 after the message.
        if (time.Minute.toInt() == LongestStepMinutes && (time.Second != "0" || time.Tenth != "0")) {
            ShowMessageBox(GetLanguageText("frmEditStep", "02162").replace('%', QString::number(LongestStepMinutes)),
                           windowTitle());
            time.Second = time.Tenth = QStringLiteral("0");
            SetBoxes(time);
        }
        // Without the check box nothing is written to the grid here; the chosen row gets its time
        // when the boxes are left.
        if (chkSynSteuRunTime->isChecked())
            for (int row = 1; row <= int(RowModified.size()); ++row)
                MarkTime(row, StepTimeText(time));
        ApplySaveButtonRule();
    });
}

void TfrmEditStep::spineditMinuteExit()
{
    Quietly([this] {
        TStepTimeTexts time = Boxes();
        for (QString* text : {&time.Minute, &time.Second, &time.Tenth})
            if (text->isEmpty())
                *text = QStringLiteral("0");
        // The filled-up time goes back into the boxes before the check, because CheckStepRunTime
        // reads the boxes and not this variable.
        SetBoxes(time);
        if (!CheckStepRunTime())
            return;
        const QString text = StepTimeText({QString::number(spineditMinute->value()),
                                           QString::number(spineditSecond->value()),
                                           QString::number(spinTenthSecond->value())});
        if (chkSynSteuRunTime->isChecked()) {
            for (int row = 1; row <= int(RowModified.size()); ++row)
                MarkTime(row, text);
        } else {
            MarkTime(EditorRow(), text);
        }
    });
}

// Runs while the scene is typed. A number above SceneLimit() falls back to 0 at once, while an
// empty box is left alone so that a new number can be typed.
void TfrmEditStep::RemarkTyped(const QString& scene)
{
    if (!scene.isEmpty() && !IsNumeric(scene, true, 0, SceneLimit(), true))
        editObjQue->setText(QStringLiteral("0"));
}

// Brings the scene into one form before the frame takes it over: "007" becomes "7" and an empty
// box "0".
void TfrmEditStep::SceneBoxLeft()
{
    const QString text = editObjQue->text().trimmed();
    editObjQue->setText(text.isEmpty() ? QStringLiteral("0") : QString::number(NumberIn(text)));
}

void TfrmEditStep::CommitCellEdits()
{
    // Without a chosen row there is no cell to write to. Otherwise the order is that of a real
    // exit, first the box put in form, then the frame's own exit step.
    if (EditorRow() >= 1) {
        SceneBoxLeft();
        ValueEditorExit();
    }
    // Boxes without the focus were left (their exit ran); with chkSynSteuRunTime their exit would give every row
    // the chosen row's time.
    if (spineditMinute->hasFocus() || spineditSecond->hasFocus() || spinTenthSecond->hasFocus())
        spineditMinuteExit();
}

// Looks at every listed step, marked or not, so a single untouched step without a time blocks the
// whole save. The message names the first such row.
bool TfrmEditStep::HasZeroStepTime()
{
    for (int row = 1; row <= LastDataRow(); ++row)
        if (strgrdStep->Cells(TimeCol, row).trimmed() == ZeroTime()) {
            ShowMessageBox(GetLanguageText("frmEditStep", "02164").replace('%', QString::number(row)), windowTitle());
            return true;
        }
    return false;
}

void TfrmEditStep::done(int result)
{
    // The flag is set before the question is shown, so a further call to done() goes straight to
    // the frame and does not ask again.
    if (!closeAsked_) {
        closeAsked_ = true;
        Quietly([this] {
            // What the boxes hold counts as left when the dialog closes from them.
            CommitCellEdits();
            if (!HasUnsavedChange())
                return;
            if (AskYesNo(this, GetLanguageText("public", "99910"), GetLanguageText("frmEditStep", "02163"))) {
                if (IsDatabaseWay())
                    bitbtnModifyDBClick();
                else
                    bitbtnModifyDeviceClick();
            }
            // Asked once: the frame's close step asks no second time.
            ClearMarks();
        });
    }
    TZanDialogFrame::done(result);
}

// ---- Saving ---------------------------------------------------------------------------------------------------

bool TfrmEditStep::SaveToDevice()
{
    panStepRunTime->hide();
    // The zero-time test stands first, so the permission is asked for only when every step has a
    // time.
    if (HasZeroStepTime() || !MayModifyDevices(windowTitle()))
        return false;
    const QString zone = HeaderZone();
    const QString sequence = SequenceNumber();
    const QString dIndex = HeaderWorkingDIndex();
    // On this device area the scene travels in two bytes; a scene such as 300 (0x012C) would not
    // fit into one.
    const bool twoByteScene = CurDeviceArea == DeviceArea::ShowController;
    for (const int row : MarkedRows()) {
        const QString step = strgrdStep->Cells(StepCol, row).trimmed();
        const int scene = NumberIn(strgrdStep->Cells(SceneCol, row));
        const TStepTimeTexts time = SplitStepTimeText(strgrdStep->Cells(TimeCol, row));
        const int minutes = NumberIn(time.Minute);
        const int seconds = NumberIn(time.Second);
        const int tenths = NumberIn(time.Tenth);
        if (!ModifyStepOfSeries(HeaderSubNetID(), HeaderDeviceID(), quint8(NumberIn(zone)), quint8(NumberIn(sequence)),
                                quint8(NumberIn(step)), quint16(scene), minutes, seconds, tenths, twoByteScene))
            return false;
        // The module took it: the sequence page shows the steps again on closing, even when a later row fails.
        IsSaved = true;
        // If part of the key is missing, the working row is left alone and the loop goes on,
        // whereas a failing update ends the save. The module has taken the step in either case,
        // which is why IsSaved is already set above.
        if (!dIndex.isEmpty() && !zone.isEmpty() && !sequence.isEmpty() && !step.isEmpty()
            && !ExecSQL(QStringLiteral("update tmpStep set QueIndex=?,QtyIntervalMinute=?,QtyIntervalSecond=?,"
                                       "QtyIntervalTenthSecond=? where DIndex=? and ZoneIndex=? and SeriesIndex=? and "
                                       "StepIndex=?"),
                        {scene, minutes, seconds, tenths, DIndexParam(dIndex), NumberIn(zone), NumberIn(sequence),
                         NumberIn(step)}))
            return false;
    }
    return true;
}

bool TfrmEditStep::SaveToDatabase()
{
    // The boxes are checked while they stand over a row.
    if ((panStepRunTime->isVisibleTo(this) && !CheckStepRunTime()) || HasZeroStepTime())
        return false;
    if (!MayModifyDevices(windowTitle()))
        return false;
    // Without a DIndex no row of tblStep can be addressed, so the save stops with a message before
    // a transaction is opened.
    if (dIndex_.isEmpty()) {
        ShowMessageBox(GetLanguageText("public", "99911"), windowTitle());
        return false;
    }
    const int zone = NumberIn(HeaderZone());
    const int sequence = NumberIn(SequenceNumber());
    const QVariant device = DIndexParam(dIndex_);
    return RunInTransaction([&] {
        // A failing row does not stop the others; any failure rolls all of them back.
        bool ok = true;
        for (const int row : MarkedRows()) {
            const TStepTimeTexts time = SplitStepTimeText(strgrdStep->Cells(TimeCol, row));
            // ExecSQL stands to the left of && so that it runs for every row; with ok in front,
            // the first failure would skip all later updates.
            ok = ExecSQL(QStringLiteral("update tblStep set QueIndex=?,QtyIntervalMinute=?,QtyIntervalSecond=?,"
                                        "QtyIntervalTenthSecond=? where DIndex=? and ZoneIndex=? and SeriesIndex=? and "
                                        "StepIndex=?"),
                         {NumberIn(strgrdStep->Cells(SceneCol, row)), NumberIn(time.Minute), NumberIn(time.Second),
                          NumberIn(time.Tenth), device, zone, sequence, NumberIn(strgrdStep->Cells(StepCol, row))})
                 && ok;
        }
        return ok;
    });
}

// Only sets the mark, in both ways alike; no step is copied into the page's grids from here.
void TfrmEditStep::RefreshEditor()
{
    if (IQueEditorDialogHost* editor = FindQueEditorDialogHost())
        editor->SetSeriesChanged(true);
}

// Ties the dialog to its form name, so it can be opened by that name once this has run; each call
// of the factory creates a new dialog for the owner passed in.
void RegisterEditStepDialog()
{
    RegisterFormFactory(QString::fromLatin1(EditStepFormName),
                        [](QWidget* owner) -> QWidget* { return new TfrmEditStep(owner); });
}
