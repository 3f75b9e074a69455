/*
 * Edits the mode, run times and step count of a zone's sequences in a grid with an editor laid
 * over each of those three cells. Choosing a row loads the editors from its cells; leaving an
 * editor writes its value back and marks the row. A checked synchronise box instead spreads a
 * value to the rows that differ from it. Both saves read only the marked rows' cells, so pending
 * edits must reach the grid before a save. The device save sends each row to the module and then
 * updates the working tables, while the database save keeps the project's step rows in line with
 * the count.
 */
#include "devices/dimmer/dialogs/unitEditSeriesModeAndTotalsteps.h"

#include "devices/dimmer/pages/unitQueEditorDialogHost.h"
#include "devices/dimmer/dialogs/unitQueRemarkDialogs.h"
#include "devices/dimmer/pages/unitQueWorkingRows.h"
#include "devices/dimmer/protocol/unitRecQueFrame.h"
#include "devices/dimmer/protocol/unitRecQueStore.h"
#include "devices/dimmer/protocol/unitUDPSentconstDeviceAreaQueScene.h"
#include "devices/dimmer/protocol/zanDimmerState.h"
#include "foundation/text/zanCheck.h"
#include "foundation/text/zanConvert.h"
#include "foundation/database/zanDBAccess.h"
#include "foundation/catalogue/zanDeviceAreas.h"
#include "foundation/text/zanLanguage.h"
#include "foundation/catalogue/zanLookup.h"
#include "foundation/text/zanMessage.h"
#include "foundation/database/zanWorkTable.h"
#include "mainwindow/tools/zanBusToolHelpers.h"
#include "mainwindow/zanFamilyHelpers.h"
#include "ui/grids/zanCellEditors.h"
#include "ui/controls/zanComboHelpers.h"
#include "ui/deviceviews/zanDeviceTables.h"
#include "ui/forms/zanFormRegistry.h"
#include "ui/events/zanQuietly.h"
#include "ui/grids/zanStringGrid.h"
#include "ui/events/zanWaitCursor.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QIntValidator>
#include <QLineEdit>

namespace {

constexpr int SequenceRowHeight = 24;
// Highest number offered in the run times list and accepted when typed.
constexpr int MostRunTimes = 99;
// Three digits are enough for the highest step limit that is set here, 255.
constexpr int StepCountDigits = 3;
constexpr int ShowControllerStepLimit = 255;
constexpr int OneZoneModuleStepLimit = 12;
constexpr int StepLimitOfOthers = 99;
// From this device type on, SaveToDevice() leaves the working tables alone.
constexpr quint16 FirstRelayType = 423;

} // namespace

// The grid and the step count box belong to the frame under these names. The two lists and three
// synchronise boxes are added here.
TfrmEditSeriesModeAndTotalsteps::TfrmEditSeriesModeAndTotalsteps(QWidget* owner)
    : TZanDialogFrame(owner, QString::fromLatin1(EditSeriesModeAndTotalstepsFormName),
                      {.GridName = "strgrdSeries", .EditorName = "editTotalStep",
                       .ColumnParts = {0.10, 0.25, 0.25, 0.20, 0.19}, .HasZoneLabel = true, .ValueCol = StepsCol}),
      strgrdSeries(ValueGrid), editTotalStep(ValueEditor)
{
    strgrdSeries->verticalHeader()->setDefaultSectionSize(SequenceRowHeight);
    // Both lists are children of the grid's viewport, so they share the coordinates of the cells
    // they are laid over.
    cboMode = NewControl<QComboBox>("cboMode", strgrdSeries->viewport());
    cboRunTimes = NewControl<QComboBox>("cboRunTimes", strgrdSeries->viewport());
    // Editable, so a number can be typed as well as chosen; NoInsert keeps typed texts from being
    // added to the list on Enter.
    cboRunTimes->setEditable(true);
    cboRunTimes->setInsertPolicy(QComboBox::NoInsert);
    chkSynMode = NewControl<QCheckBox>("chkSynMode", this);
    chkSynRunTimes = NewControl<QCheckBox>("chkSynRunTimes", this);
    chkSynCountStep = NewControl<QCheckBox>("chkSynCountStep", this);
    CreateFrame();
    editTotalStep->setMaxLength(StepCountDigits);
    // The box holds a number: nothing typed is no Enter (which would write an empty count).
    editTotalStep->setValidator(new QIntValidator(0, 999, editTotalStep));
    Quietly([this] { LayOutGridColumns(strgrdSeries, {0.10, 0.25, 0.25, 0.20, 0.19}); });
    for (QCheckBox* box : {chkSynMode, chkSynRunTimes, chkSynCountStep})
        box->setFont(font());
    // The modes, highest code first; a window built without a project lists none.
    Quietly([this] {
        // The language's column name is put into the text because a column cannot be bound as a
        // parameter.
        for (const QVariantList& row :
             ReadQueRows(QStringLiteral("select %1 from defSeriesMode order by Mode desc").arg(LanguageNoteColumn()), {}))
            cboMode->addItem(row.value(0).toString());
    });
    // The endless text takes index 0, so from there on the index equals the number: index 5 is 5
    // times.
    cboRunTimes->addItem(EndlessText());
    for (int times = 1; times <= MostRunTimes; ++times)
        cboRunTimes->addItem(QString::number(times));
    HideEditors();

    // After the frame's own cell choice, which has laid editTotalStep over the row.
    const auto choose = [this](int row) { strgrdSeriesSelectCell(strgrdSeries->GridRow(row)); };
    // Both signals are needed: a click on the cell that is already current does not change the
    // current cell, yet it has to bring the editors back. A click on another cell runs the choice
    // twice, with the same result.
    connect(strgrdSeries, &QTableWidget::currentCellChanged, this, choose);
    connect(strgrdSeries, &QTableWidget::cellClicked, this, choose);
    // activated comes only from the user's choice, not from setCurrentIndex(), so loading a row
    // into the lists does not run the click rules.
    connect(cboMode, &QComboBox::activated, this, [this] { cboModeClick(); });
    connect(cboRunTimes, &QComboBox::activated, this, [this] { cboRunTimesClick(); });
    new TEditorExitFilter(cboMode, [this] { cboModeExit(); });
    new TEditorExitFilter(cboRunTimes, [this] { cboRunTimesExit(); });
    // Installed after the frame's, so it runs first: the frame then finds the cell as this rule left it.
    new TEditorExitFilter(editTotalStep, [this] { editTotalStepExit(); });
}

void TfrmEditSeriesModeAndTotalsteps::SetFormCaptions()
{
    setWindowTitle(GetLanguageText("frmEditSeriesModeAndTotalsteps", "02100"));
    strgrdSeries->SetCells(SequenceCol, 0, GetLanguageText("frmEditSeriesModeAndTotalsteps", "02106"));
    strgrdSeries->SetCells(RemarkCol, 0, GetLanguageText("frmEditSeriesModeAndTotalsteps", "02107"));
    strgrdSeries->SetCells(ModeCol, 0, GetLanguageText("frmEditSeriesModeAndTotalsteps", "02108"));
    strgrdSeries->SetCells(RunTimesCol, 0, GetLanguageText("frmEditSeriesModeAndTotalsteps", "02109"));
    strgrdSeries->SetCells(StepsCol, 0, GetLanguageText("frmEditSeriesModeAndTotalsteps", "02110"));
}

// This one text is the list's first item, the cell's content and the value compared with on
// saving, so all of them have to take it from here.
QString TfrmEditSeriesModeAndTotalsteps::EndlessText() const
{
    return GetLanguageText("public", "99829");
}

// Fills the header, finds the device type and lists the sequences. An error on the way still opens
// the dialog, and the result is true in any case.
bool TfrmEditSeriesModeAndTotalsteps::ReceiveValueFrmSrcForm(quint8 way, quint8 deviceArea, const QString& model,
                                                             quint8 subNetID, quint8 deviceID, const QString& zoneText,
                                                             const QString&, const QString&, int, const QString& dIndex)
{
    try {
        FillDeviceHeader(way, deviceArea, model, subNetID, deviceID, zoneText);
        SetFormIcon(this, deviceArea);
        // Found before the rows are shown, because StepLimit() depends on it as soon as a row is
        // chosen.
        CurDeviceType = GetDeviceTypeFrmModel(model, subNetID, deviceID, true);
        if (IsDatabaseWay()) {
            // The inner join also supplies the mode's text, and a sequence whose mode is not in
            // defSeriesMode is therefore not listed.
            dIndex_ = dIndex.trimmed();
            // Released sequences are not listed; run times are shown as stored.
            ShowRows(TextRowsOf(QStringLiteral("select SeriesIndex,Remark,defSeriesMode.%1 as Mode,RunTimes,QtyTotalStep "
                                               "from tblSeries inner join defSeriesMode on "
                                               "defSeriesMode.Mode=tblSeries.Mode where DIndex=? and ZoneIndex=? "
                                               "and tblSeries.Status=1 order by SeriesIndex")
                                    .arg(LanguageNoteColumn()),
                                {DIndexParam(dIndex_), HeaderZone().toInt()}));
        } else if (IQueEditorDialogHost* editor = FindQueEditorDialogHost()) {
            ShowRows(ColumnsOf(editor->GridRows(TQueGrid::Sequences),
                               {SequenceCol, RemarkCol, ModeCol, RunTimesCol, StepsCol}));
        }
        FinishEntry();
    } catch (...) {
        // The dialog opens with what it could fill.
    }
    HideEditors();
    // The dialog never moves the focus when a row is chosen: the frame's rule while it loads.
    IsLoading = true;
    return true;
}

// Highest step count this module accepts. The area is tested before the type, so a show controller
// gets 255 whatever its type is; types 15 and 25 get 12, and modules that match no case get 99.
int TfrmEditSeriesModeAndTotalsteps::StepLimit() const
{
    if (CurDeviceArea == DeviceArea::ShowController)
        return ShowControllerStepLimit;
    if (IsRelaySeriesType(CurDeviceType))
        return SeriesZoneNo;
    if (CurDeviceType == 15 || CurDeviceType == 25)
        return OneZoneModuleStepLimit;
    return StepLimitOfOthers;
}

// ---- The editors ----------------------------------------------------------------------------------------------

void TfrmEditSeriesModeAndTotalsteps::HideEditors()
{
    HideEditor();
    cboMode->hide();
    cboRunTimes->hide();
}

bool TfrmEditSeriesModeAndTotalsteps::PlacesEditorOn(int row) const
{
    // A row without a sequence number gets no editor. strgrdSeriesSelectCell() relies on this, as
    // it shows the two lists only where the frame has placed its box.
    return TZanDialogFrame::PlacesEditorOn(row) && !strgrdSeries->Cells(SequenceCol, row).trimmed().isEmpty();
}

// Moves the two lists onto the chosen row and loads them from its cells. It must run after the
// frame's own reaction to the choice, because EditorRow() tells whether the row can be edited.
void TfrmEditSeriesModeAndTotalsteps::strgrdSeriesSelectCell(int row)
{
    Quietly([&] {
        const TWaitCursor hourglass;
        // The frame has laid editTotalStep over every row that lists a sequence and hidden it elsewhere.
        if (row < 1 || row > LastDataRow() || EditorRow() != row) {
            HideEditors();
            return;
        }
        // The previous row's values are taken out before the lists are moved and shown on the new
        // row.
        cboMode->setCurrentIndex(-1);
        cboRunTimes->setEditText(QString());
        PlaceOverCell(cboMode, strgrdSeries, ModeCol, row);
        PlaceOverCell(cboRunTimes, strgrdSeries, RunTimesCol, row);
        cboMode->show();
        cboRunTimes->show();
        cboMode->setCurrentIndex(GetItemIndexIncboCtrl(cboMode, strgrdSeries->Cells(ModeCol, row).trimmed(), true, 0));
        cboRunTimes->setEditText(strgrdSeries->Cells(RunTimesCol, row).trimmed());
        // The count put into its box runs the box's change rule (with chkSynCountStep: every row gets it).
        editTotalStepChange();
    });
}

// Changes a cell and marks its row for saving, the two steps that belong together for an edit to
// be written.
void TfrmEditSeriesModeAndTotalsteps::MarkCell(int row, int col, const QString& text)
{
    // Row 0 is the header, and rows past the end of RowModified list no sequence; both are
    // ignored.
    if (row < 1 || row > int(RowModified.size()))
        return;
    MarkRow(row);
    strgrdSeries->SetCells(col, row, text);
}

// Marks only the rows the value changes, so the others are not written again. With the modes A, B,
// A and the text A, just row 2 is marked.
void TfrmEditSeriesModeAndTotalsteps::MarkRowsDiffering(int col, const QString& text)
{
    for (int row = 1; row <= int(RowModified.size()); ++row)
        if (strgrdSeries->Cells(col, row).trimmed() != text)
            MarkCell(row, col, text);
}

void TfrmEditSeriesModeAndTotalsteps::cboModeClick()
{
    Quietly([this] {
        const QString mode = cboMode->currentText().trimmed();
        // Only the synchronise case writes cells here. Without the box the chosen mode reaches its
        // row when the list is left.
        if (chkSynMode->isChecked() && !mode.isEmpty())
            MarkRowsDiffering(ModeCol, mode);
        ApplySaveButtonRule();
    });
}

void TfrmEditSeriesModeAndTotalsteps::cboModeExit()
{
    Quietly([this] {
        const int row = EditorRow();
        const QString mode = cboMode->currentText().trimmed();
        // With the box checked the click has already given the mode to the rows. An empty list
        // text means nothing was chosen and leaves the cell alone.
        if (chkSynMode->isChecked() || row < 1 || mode.isEmpty())
            return;
        if (mode != strgrdSeries->Cells(ModeCol, row).trimmed()) {
            MarkCell(row, ModeCol, mode);
            ApplySaveButtonRule();
        }
    });
}

// Gives the run times to store for what the box shows: an empty box counts as 1, the endless text
// stays as it is, and a number from 1 to 99 comes back as plain digits. Any other text, such as
// 120, is replaced in the box by the cell's value, which is returned, so the caller sees no
// change.
QString TfrmEditSeriesModeAndTotalsteps::RunTimesValue()
{
    const QString text = cboRunTimes->currentText().trimmed();
    if (text.isEmpty())
        return QStringLiteral("1");
    if (text == EndlessText())
        return text;
    if (!IsNumeric(text, true, 1, MostRunTimes, true)) {
        // Refused at the cell: the sequence keeps the run times it holds.
        const int row = EditorRow();
        const QString stored = row >= 1 ? strgrdSeries->Cells(RunTimesCol, row).trimmed() : QStringLiteral("1");
        cboRunTimes->setEditText(stored);
        return stored;
    }
    return QString::number(NumberIn(text));
}

void TfrmEditSeriesModeAndTotalsteps::cboRunTimesClick()
{
    Quietly([this] {
        // A typed text outside 1 to 99 that is not the endless text is spread to no row; leaving
        // the box then deals with it.
        const QString times = cboRunTimes->currentText().trimmed();
        // An item of the list (or a typed value the list would hold) goes to every row.
        if (chkSynRunTimes->isChecked() && (times == EndlessText() || IsNumeric(times, true, 1, MostRunTimes, false)))
            MarkRowsDiffering(RunTimesCol, times == EndlessText() ? times : QString::number(NumberIn(times)));
        ApplySaveButtonRule();
    });
}

void TfrmEditSeriesModeAndTotalsteps::cboRunTimesExit()
{
    Quietly([this] {
        // Called before the synchronise box is looked at, because it also puts a refused text
        // right in the box, which is needed in both cases.
        const QString times = RunTimesValue();
        const int row = EditorRow();
        if (chkSynRunTimes->isChecked() || row < 1)
            return;
        if (times != strgrdSeries->Cells(RunTimesCol, row).trimmed()) {
            MarkCell(row, RunTimesCol, times);
            ApplySaveButtonRule();
        }
    });
}

// Checks the count in the box against StepLimit(). An empty box passes, as the user may be about
// to type. A refused count brings a message, the row's stored count back into the box, and false.
bool TfrmEditSeriesModeAndTotalsteps::IsStepCountValid()
{
    const QString text = editTotalStep->text().trimmed();
    const int limit = StepLimit();
    if (text.isEmpty() || IsNumeric(text, true, 0, limit, false))
        return true;
    // The message text carries a percent sign where the limit goes, so a limit of 12 appears in
    // its place.
    ShowMessageBox(GetLanguageText("frmEditSeriesModeAndTotalsteps", "02111").replace('%', QString::number(limit)),
                   windowTitle());
    // Refused at the cell: the sequence keeps the step count it holds.
    const int row = EditorRow();
    editTotalStep->setText(row >= 1 ? strgrdSeries->Cells(StepsCol, row).trimmed() : QString());
    // The restored count is selected in full, so the next digit typed replaces it instead of being
    // added to it.
    editTotalStep->setFocus();
    editTotalStep->selectAll();
    return false;
}

// Runs for a changed count and also each time a row is chosen. Without the synchronise box it
// writes no cell and only checks the count and the save button; editTotalStepExit() does the
// writing.
void TfrmEditSeriesModeAndTotalsteps::editTotalStepChange()
{
    Quietly([this] {
        if (!IsStepCountValid())
            return;
        // Nothing typed yet: leaving the box decides.
        const QString text = editTotalStep->text().trimmed();
        if (chkSynCountStep->isChecked() && !text.isEmpty())
            MarkRowsDiffering(StepsCol, QString::number(NumberIn(text)));
        ApplySaveButtonRule();
    });
}

// Writes the count to its row when the box is left. An empty box becomes 0.
void TfrmEditSeriesModeAndTotalsteps::editTotalStepExit()
{
    Quietly([this] {
        const int row = EditorRow();
        if (row < 1)
            return;
        // Remembered before the text is replaced, because the synchronise case below has to tell
        // an emptied box from a typed 0.
        const bool empty = editTotalStep->text().trimmed().isEmpty();
        if (empty)
            editTotalStep->setText(QStringLiteral("0"));
        if (chkSynCountStep->isChecked()) {
            // editTotalStepChange() passes over an empty text, so the 0 that stands for it has not
            // reached the rows yet. A typed count was spread there already and needs nothing more.
            if (empty) {
                for (int r = 1; r <= int(RowModified.size()); ++r)
                    strgrdSeries->SetCells(StepsCol, r, QStringLiteral("0"));
                MarkAllRows();
                ApplySaveButtonRule();
            }
            return;
        }
        const QString text = editTotalStep->text().trimmed();
        // A count that is no number or above the limit leaves the cell and its mark as they were.
        if (!IsNumeric(text, true, 0, StepLimit(), false))
            return;
        // Box and cell get the same plain digits, so the frame's exit, which runs next, finds them
        // equal. With 5 in the cell and 8 in the box, the cell becomes 8 and the row is marked.
        const QString count = QString::number(NumberIn(text));
        editTotalStep->setText(count);
        if (count != strgrdSeries->Cells(StepsCol, row).trimmed()) {
            MarkCell(row, StepsCol, count);
            ApplySaveButtonRule();
        }
    });
}

void TfrmEditSeriesModeAndTotalsteps::CommitCellEdits()
{
    // A list that holds the focus was not left yet: what it shows goes to its row. A list without the focus was
    // left (its exit ran), and with a synchronise box its exit would spread the row's value to every row.
    if (cboMode->hasFocus())
        cboModeExit();
    if (cboRunTimes->hasFocus())
        cboRunTimesExit();
    // Needs no focus test: with no row under the editor, or a count equal to the cell's, it marks
    // nothing. The frame's own commit comes last and finds the cell settled.
    editTotalStepExit();
    TZanDialogFrame::CommitCellEdits();
}

// ---- Saving ---------------------------------------------------------------------------------------------------

namespace {

// The run times a row's text stands for: 0 for the endless text.
quint8 RunTimesOf(const QString& text, const QString& endless)
{
    // The endless text has to be caught before the conversion, since it is no number; 5 as text
    // gives 5.
    return text.trimmed() == endless ? 0 : quint8(NumberIn(text));
}

} // namespace

// Brings the working tables in line with a sequence the module has just taken. The run times are
// stored as the text shown, the mode both as its code and as its text.
bool UpdateTmpSeriesModeAndTotalSteps(const QString& dIndex, int zone, quint8 mode, quint8 steps,
                                      const QString& runTimesText, const QString& modeText, int sequence)
{
    const TSqlParams key = {DIndexParam(dIndex), zone, sequence};
    const std::vector<QVariantList> stored =
        ReadQueRows(QStringLiteral("select QtyTotalStep from tmpSeries where DIndex=? and ZoneIndex=? and SeriesIndex=?"),
                    key);
    // A sequence without a working row counts as having 0 steps.
    const quint8 storedSteps = stored.empty() ? 0 : quint8(stored.front().value(0).toInt());
    bool ok = true;
    // Any change of the count, up or down, drops the sequence's whole step list: going from 4
    // steps to 6 deletes all 4 rows. SaveToDatabase() instead keeps the steps that both counts
    // share.
    if (steps != storedSteps)
        ok = ExecSQL(QStringLiteral("delete from tmpStep where DIndex=? and ZoneIndex=? and SeriesIndex=?"), key);
    // Runs even when the delete failed, but the result is true only if both statements went
    // through.
    const bool updated = ExecSQL(QStringLiteral("update tmpSeries set ModeNote=?,QtyTotalStep=?,Mode=?,QtyRunTimes=? "
                                                "where DIndex=? and ZoneIndex=? and SeriesIndex=?"),
                                 {modeText, steps, mode, runTimesText, DIndexParam(dIndex), zone, sequence});
    return ok && updated;
}

// Sends the marked rows to the module one by one and stops at the first failure, leaving the
// earlier rows written. Each row reaches the working table only after the module took it.
bool TfrmEditSeriesModeAndTotalsteps::SaveToDevice()
{
    HideEditors();
    if (!MayModifyDevices(windowTitle()))
        return false;
    const QString dIndex = HeaderWorkingDIndex();
    const QString zone = HeaderZone();
    for (const int row : MarkedRows()) {
        const QString sequence = strgrdSeries->Cells(SequenceCol, row).trimmed();
        const QString modeText = strgrdSeries->Cells(ModeCol, row).trimmed();
        const QString runTimesText = strgrdSeries->Cells(RunTimesCol, row).trimmed();
        // The grid holds the mode as text in the current language, so its code is looked up again
        // for the module.
        const quint8 mode = quint8(GetSeriesModeFrmNote(modeText));
        const quint8 steps = quint8(NumberIn(strgrdSeries->Cells(StepsCol, row)));
        if (!ModifySeries(HeaderSubNetID(), HeaderDeviceID(), quint8(NumberIn(zone)), quint8(NumberIn(sequence)), mode,
                          steps, RunTimesOf(runTimesText, EndlessText())))
            return false;
        // The module took it: the sequence page reads the zone again on closing, even when a later row fails.
        IsSaved = true;
        // The relays (and the modules numbered above them) keep their sequences out of the working tables.
        if (!dIndex.isEmpty() && !zone.isEmpty() && !sequence.isEmpty() && CurDeviceType < FirstRelayType
            && !UpdateTmpSeriesModeAndTotalSteps(dIndex, NumberIn(zone), mode, steps, runTimesText, modeText,
                                                 NumberIn(sequence)))
            return false;
    }
    return true;
}

// Writes the marked rows to the project in one transaction, so the sequences and their step rows
// change together. An exception is shown in an error box and counts as not saved.
bool TfrmEditSeriesModeAndTotalsteps::SaveToDatabase()
{
    if (!MayModifyDevices(windowTitle()))
        return false;
    // Without a device index the statements have no key, so the user is told and nothing is
    // written.
    if (dIndex_.isEmpty()) {
        ShowMessageBox(GetLanguageText("public", "99911"), windowTitle());
        return false;
    }
    const int zone = NumberIn(HeaderZone());
    const QVariant device = DIndexParam(dIndex_);
    try {
        return RunInTransaction([&] {
            for (const int row : MarkedRows()) {
                const int sequence = NumberIn(strgrdSeries->Cells(SequenceCol, row));
                const int mode = GetSeriesModeFrmNote(strgrdSeries->Cells(ModeCol, row).trimmed());
                const quint8 runTimes = RunTimesOf(strgrdSeries->Cells(RunTimesCol, row), EndlessText());
                const int steps = quint8(NumberIn(strgrdSeries->Cells(StepsCol, row)));
                const std::vector<QVariantList> stored = ReadQueRows(
                    QStringLiteral("select QtyTotalStep from tblSeries where DIndex=? and ZoneIndex=? and SeriesIndex=?"),
                    {device, zone, sequence});
                // The stored count decides which loop below has work. From 5 steps to 3, the first
                // deletes steps 4 and 5 and the second does not run. From 3 to 5, only the second
                // runs and adds 4 and 5. Equal counts leave tblStep untouched.
                const int storedSteps = stored.empty() ? 0 : stored.front().value(0).toInt();
                // Steps above a lowered count go; a raised count adds steps that call scene 0.
                for (int step = steps + 1; step <= storedSteps; ++step)
                    if (!ExecSQL(QStringLiteral("delete from tblStep where DIndex=? and ZoneIndex=? and SeriesIndex=? "
                                                "and StepIndex=?"),
                                 {device, zone, sequence, step}))
                        return false;
                for (int step = storedSteps + 1; step <= steps; ++step)
                    if (!ExecSQL(QStringLiteral("insert into tblStep(StepIndex,SeriesIndex,ZoneIndex,DIndex,QueIndex) "
                                                "values(?,?,?,?,0)"),
                                 {step, sequence, zone, device}))
                        return false;
                // The where clause names the sequence before the zone and the device, so the
                // parameters follow that order and not the one used above.
                if (!ExecSQL(QStringLiteral("update tblSeries set Mode=?,QtyTotalStep=?,RunTimes=? where SeriesIndex=? "
                                            "and ZoneIndex=? and DIndex=?"),
                             {mode, steps, runTimes, sequence, zone, device}))
                    return false;
            }
            return true;
        });
    } catch (const std::exception& e) {
        ShowErrorBox(e, QStringLiteral("(TfrmEditSeriesModeAndTotalsteps.bitbtnModifyDBClick)"));
        return false;
    }
}

void TfrmEditSeriesModeAndTotalsteps::RefreshEditor()
{
    // Only tells the editor that the sequences changed; no cell is handed over. Without an open
    // editor there is nothing to tell.
    if (IQueEditorDialogHost* editor = FindQueEditorDialogHost())
        editor->SetSeriesChanged(true);
}

void RegisterEditSeriesModeAndTotalstepsDialog()
{
    // Makes the dialog available under its form name, so this has to run before the form is asked
    // for by that name. The new dialog gets the caller's widget as its owner.
    RegisterFormFactory(QString::fromLatin1(EditSeriesModeAndTotalstepsFormName),
                        [](QWidget* owner) -> QWidget* { return new TfrmEditSeriesModeAndTotalsteps(owner); });
}
