/*
 * Lets the user set a converter's serial settings and edit its switches in a grid, one range of
 * switches at a time. Choosing a converter brings in only the serial settings; the range button
 * then loads each switch into the working table and shows it as a grid row. Editors laid over the
 * current row write into the cells and set marks per row and kind of value. Saving commits those
 * editors, checks the whole grid and sends just the marked values, to the converter first and then
 * to the working table. Grid row 0 holds the captions, and an editorRow_ of 0 means that no row is
 * being edited.
 */
#include "devices/converter/pages/unitRS232To485SwitchPage.h"

#include "devices/converter/rs485/zan485To232Codes.h"
#include "devices/converter/rs485/zan485To232Requests.h"
#include "devices/converter/rs485/zan485To232Store.h"
#include "devices/converter/rs485/zan485To232Switches.h"
#include "foundation/text/zanCheck.h"
#include "foundation/database/zanDBAccess.h"
#include "foundation/text/zanLanguage.h"
#include "foundation/catalogue/zanLookup.h"
#include "foundation/text/zanMessage.h"
#include "mainwindow/tools/zanBusToolHelpers.h"
#include "ui/grids/zanCellEditors.h"
#include "ui/forms/zanCloseButton.h"
#include "ui/grids/zanColumnWidths.h"
#include "ui/controls/zanComboHelpers.h"
#include "ui/forms/zanForm.h"
#include "ui/controls/zanGauge.h"
#include "ui/grids/zanStringGrid.h"
#include "ui/events/zanWaitCursor.h"
#include "ui/controls/zanSettingControls.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QTabWidget>

namespace {

// A range longer than this many switches shows the progress panel.
constexpr int QuietRangeSwitches = 9;

// Replaces each percent sign in the text: "1 to %" with a count of 9 becomes "1 to 9". The text is
// taken by value, so the caller's string is not changed.
QString WithSwitchCount(QString text, int count)
{
    return text.replace(QLatin1Char('%'), QString::number(count));
}

// Runs again whenever the captions are set, because the notes come from the column of the current
// language. The entries are ordered by ID, so keeping the index keeps the same choice in the new
// language.
void FillNotes(QComboBox* combo, const QString& table)
{
    const int chosen = combo->currentIndex();
    combo->clear();
    TCachedQuery query;
    // Table and column names cannot be bound as query values, so they are put into the text. The
    // callers here pass fixed table names.
    if (RunStatement(query, QStringLiteral("select %1 from %2 order by ID").arg(LanguageNoteColumn(), table), {}))
        while (query.next())
            combo->addItem(query.value(0).toString().trimmed());
    // An index past the end, as when the query failed and the list is empty, becomes -1, which
    // shows no choice.
    combo->setCurrentIndex(chosen < combo->count() ? chosen : -1);
}

} // namespace

TRs485SwitchPage::TRs485SwitchPage(IRs485EditorHost& host, QTabWidget* pages) : QWidget(pages), host_(host)
{
    setObjectName(QStringLiteral("tabsheetConfig"));
    pages->addTab(this, QString());
    grpSelDeviceInConfig = NewControl<QGroupBox>("grpSelDeviceInConfig", this);
    cboDeviceInConfig = NewControl<QComboBox>("cboDeviceInConfig", grpSelDeviceInConfig);
    grpRange = NewControl<QGroupBox>("grpRange", this);
    lblFrmSwitch = NewControl<QLabel>("lblFrmSwitch", grpRange);
    editFrmSwitch = NewControl<QLineEdit>("editFrmSwitch", grpRange);
    lblToSwitch = NewControl<QLabel>("lblToSwitch", grpRange);
    editToSwitch = NewControl<QLineEdit>("editToSwitch", grpRange);
    ReadsLeaveAlone({editFrmSwitch, editToSwitch});   // the range the page reads
    lblRange = NewControl<QLabel>("lblRange", grpRange);
    bitbtnEnter = NewControl<QPushButton>("bitbtnEnter", grpRange);
    grpCOMSetting = NewControl<QGroupBox>("grpCOMSetting", this);
    lblBoundRate = NewControl<QLabel>("lblBoundRate", grpCOMSetting);
    cboBoundRate = NewControl<QComboBox>("cboBoundRate", grpCOMSetting);
    lblStopBit = NewControl<QLabel>("lblStopBit", grpCOMSetting);
    cboStopBit = NewControl<QComboBox>("cboStopBit", grpCOMSetting);
    lblParityBit = NewControl<QLabel>("lblParityBit", grpCOMSetting);
    cboParityBit = NewControl<QComboBox>("cboParityBit", grpCOMSetting);
    bitbtnSaveCOMRate = NewControl<QPushButton>("bitbtnSaveCOMRate", grpCOMSetting);
    chkSynStatus = NewControl<QCheckBox>("chkSynStatus", this);
    chkSynShowStyle = NewControl<QCheckBox>("chkSynShowStyle", this);
    ReadsLeaveAlone({chkSynStatus, chkSynShowStyle});   // how the grid is edited
    lblTooltip2 = NewControl<QLabel>("lblTooltip2", this);
    strgrdUniversalSwitch = NewControl<TZanStringGrid>("strgrdUniversalSwitch", this);
    strgrdUniversalSwitch->SetColCount(SwitchGridCols);
    // The single row is the caption row; switch rows are added when a range is read.
    strgrdUniversalSwitch->SetRowCount(1);
    strgrdUniversalSwitch->setSelectionBehavior(QAbstractItemView::SelectRows);
    strgrdUniversalSwitch->setSelectionMode(QAbstractItemView::SingleSelection);
    // The editors are children of the viewport, so they share the coordinates of the cells they
    // cover and are clipped at the edge of the cell area.
    QWidget* cells = strgrdUniversalSwitch->viewport();
    editSwitchRemark = NewControl<QLineEdit>("editSwitchRemark", cells);
    editSwitchRemark->setMaxLength(Rs485RemarkBytes);
    cboSwitchStatus = NewControl<QComboBox>("cboSwitchStatus", cells);
    cboShowStyle = NewControl<QComboBox>("cboShowStyle", cells);
    editOnCOMVariant = NewControl<QLineEdit>("editOnCOMVariant", cells);
    editOffCOMVariant = NewControl<QLineEdit>("editOffCOMVariant", cells);
    panShowProcess = NewControl<QFrame>("panShowProcess", this);
    panShowProcess->setFrameShape(QFrame::StyledPanel);
    panShowProcess->setAutoFillBackground(true);
    lblShowProcess = NewControl<QLabel>("lblShowProcess", panShowProcess);
    probarLoadData = NewControl<TGauge>("probarLoadData", panShowProcess);
    btnSaveInSwitch = NewControl<QPushButton>("btnSaveInSwitch", this);
    btnCloseInConfig = NewCloseButton(host.Window(), this, "btnCloseInConfig");
    mnuitemRefreshInSwitch = NewRs485RefreshAction(this, "mnuitemRefreshInSwitch");

    cboStopBit->addItems({QStringLiteral("1"), QStringLiteral("2")});
    // Adding entries to an empty combo box selects the first one. Going back to -1 keeps the text
    // empty until a value is read or chosen, which bitbtnSaveCOMRateClick relies on to notice a
    // missing setting.
    cboStopBit->setCurrentIndex(-1);
    {
        TCachedQuery query;
        if (RunStatement(query, QStringLiteral("select BoundRate from defBoundRate order by ID"), {}))
            while (query.next())
                cboBoundRate->addItem(query.value(0).toString());
        cboBoundRate->setCurrentIndex(-1);
    }
    lblRange->setText(QStringLiteral("(1-%1)").arg(Rs485SwitchCount));
    // Both save buttons start disabled. The user's choices in the three serial lists enable this
    // one, and SetModified enables the one for the switches.
    bitbtnSaveCOMRate->setEnabled(false);
    btnSaveInSwitch->setEnabled(false);
    panShowProcess->hide();
    // Without an explicit hide, the editors would appear together with the page although no row is
    // chosen.
    for (QWidget* editor : std::initializer_list<QWidget*>{editSwitchRemark, cboSwitchStatus, cboShowStyle,
                                                          editOnCOMVariant, editOffCOMVariant})
        editor->hide();

    connect(cboDeviceInConfig, &QComboBox::activated, this, [this] { cboDeviceInConfigClick(); });
    connect(bitbtnEnter, &QPushButton::clicked, this, [this] { bitbtnEnterClick(); });
    connect(btnSaveInSwitch, &QPushButton::clicked, this, [this] { btnSaveInSwitchClick(); });
    connect(bitbtnSaveCOMRate, &QPushButton::clicked, this, [this] { bitbtnSaveCOMRateClick(); });
    connect(mnuitemRefreshInSwitch, &QAction::triggered, this, [this] { mnuitemRefreshInSwitchClick(); });
    // Only a choice by the user enables saving. ShowSerialSettings sets the lists by index, which
    // does not emit activated.
    for (QComboBox* setting : {cboBoundRate, cboStopBit, cboParityBit})
        connect(setting, &QComboBox::activated, this, [this] { bitbtnSaveCOMRate->setEnabled(true); });
    // While typing, a bound that is no switch number becomes 1 (the number check says why).
    for (QLineEdit* bound : {editFrmSwitch, editToSwitch})
        connect(bound, &QLineEdit::textEdited, this, [bound] {
            if (!bound->text().trimmed().isEmpty()
                && !IsNumericInRange(bound->text().trimmed(), true, 1, Rs485SwitchCount, true)) {
                // setText does not emit textEdited, so this correction does not call the handler
                // again. The 1 is left selected and the next key typed replaces it.
                bound->setText(QStringLiteral("1"));
                bound->setFocus();
                bound->selectAll();
            }
        });
    // Comes after the grid and the editors are created, because the connections and exit filters
    // need them.
    ConnectEditors();
}

void TRs485SwitchPage::SetCaptions()
{
    strgrdUniversalSwitch->SetCells(SwitchNoCol, 0, GetLanguageText("frmRS232To485", "00049"));
    strgrdUniversalSwitch->SetCells(RemarkCol, 0, GetLanguageText("public", "99821"));
    strgrdUniversalSwitch->SetCells(StatusCol, 0, GetLanguageText("frmRS232To485", "00048"));
    strgrdUniversalSwitch->SetCells(StyleCol, 0, GetLanguageText("frmRS232To485", "00044"));
    strgrdUniversalSwitch->SetCells(OnCol, 0, GetLanguageText("frmRS232To485", "00045"));
    strgrdUniversalSwitch->SetCells(OffCol, 0, GetLanguageText("frmRS232To485", "00046"));
    mnuitemRefreshInSwitch->setText(GetLanguageText("public", "99830"));
    // The lists are filled here and not in the constructor because their entries change with the
    // language, just as the captions do.
    FillNotes(cboSwitchStatus, QStringLiteral("def485To232SwitchStatus"));
    FillNotes(cboShowStyle, QStringLiteral("def485To232ShowStyle"));
    FillNotes(cboParityBit, QStringLiteral("defParityBit"));
}

void TRs485SwitchPage::FinishLayout()
{
    // The gauge is no control of the layout file: it fills the panel under the label.
    const QRect label = lblShowProcess->geometry();
    // QRect::bottom is top + height - 1. A label at top 10 with height 20 has its bottom at 29, so
    // the gauge starts at 39, half a label height further down.
    probarLoadData->setGeometry(label.left(), label.bottom() + label.height() / 2, label.width(), label.height());
    // One part per grid column in column order, together 1.
    LayOutGridColumns(strgrdUniversalSwitch, {0.07, 0.17, 0.12, 0.1, 0.27, 0.27});
    // A caption wider than its part keeps its width: the grid scrolls sideways rather than cut it.
    WidenColumnsToCaptions(strgrdUniversalSwitch);
}

void TRs485SwitchPage::Enter(const QString& deviceText)
{
    // A selection made by code does not emit activated, so the handler has to be called here. When
    // SelectRs485Device returns false, the grid and any edits in it are left alone.
    if (SelectRs485Device(cboDeviceInConfig, deviceText))
        cboDeviceInConfigClick();
}

std::optional<TRs485ListedConverter> TRs485SwitchPage::ChosenDevice(bool show) const
{
    std::optional<TRs485ListedConverter> converter = Rs485ListedConverter(cboDeviceInConfig);
    if (!converter && show)
        ShowMessageBox(GetLanguageText("frmRS232To485", "00035"), host_.Caption());
    return converter;
}

void TRs485SwitchPage::ClearGrid()
{
    // Letting go of the row comes first. Hiding the editors or removing rows can run the exit and
    // selection handlers, and with editorRow_ at 0 they return without writing to the grid.
    editorRow_ = 0;
    HideEditors();
    strgrdUniversalSwitch->SetRowCount(1);
}

// ---- Choosing a converter: its serial settings -----------------------------------------------------------

void TRs485SwitchPage::cboDeviceInConfigClick()
{
    const TWaitCursor hourglass;
    ClearGrid();
    const std::optional<TRs485ListedConverter> device = ChosenDevice(false);
    if (!device)
        return;
    host_.TakeDevice(cboDeviceInConfig->currentText().trimmed());
    const TRs485Busy busy(host_);
    strgrdUniversalSwitch->setEnabled(false);
    try {
        // The converter is asked only when the working table has no settings marked as read for
        // this DIndex. ShowSerialSettings uses the same IsHadUpdated=1 condition, so it shows just
        // such a row.
        if (HasRows(QStringLiteral("select 1 from tmp485To232BoundRate where DIndex=? and IsHadUpdated=1"),
                    {device->DIndex})
            || Read485ToRS232BoundRate(device->SubNetID, device->DeviceID, 0))
            ShowSerialSettings(device->DIndex);
    } catch (const std::exception&) {
        // The settings not read stay empty; choosing the converter again reads them.
    }
    // Marks belong to row positions and not to switch numbers. Left standing, they would apply to
    // whatever switches fill those rows next.
    ClearMarks();
    bitbtnSaveCOMRate->setEnabled(false);
    strgrdUniversalSwitch->setEnabled(true);
}

void TRs485SwitchPage::ShowSerialSettings(const QString& dIndex)
{
    TCachedQuery query;
    // The working table stores the ID of the baud rate while the list shows the rate itself, so
    // the join translates one into the other. An ID missing from defBoundRate gives no row, and
    // the lists are then not touched.
    if (!RunStatement(query, QStringLiteral("select r.BoundRate, b.StopBit, b.Paritybit from tmp485To232BoundRate b "
                                            "inner join defBoundRate r on r.ID=b.BoundRate "
                                            "where b.DIndex=? and b.IsHadUpdated=1"),
                      {dIndex})
        || !query.next())
        return;
    const QString rate = query.value(0).toString();
    const QString stopBits = query.value(1).toString();
    const int parity = query.value(2).toInt();
    query.finish();
    // The entries are found by their text. For the parity, the stored ID is first turned into its
    // note, because that is what the list holds.
    cboBoundRate->setCurrentIndex(GetItemIndexIncbo(cboBoundRate, rate, true, 0));
    cboStopBit->setCurrentIndex(GetItemIndexIncbo(cboStopBit, stopBits, true, 0));
    TCachedQuery notes;
    cboParityBit->setCurrentIndex(
        GetItemIndexIncbo(cboParityBit, GetNoteFrmID(notes, "defParityBit", parity).trimmed(), true, 0));
}

void TRs485SwitchPage::bitbtnSaveCOMRateClick()
{
    const std::optional<TRs485ListedConverter> device = ChosenDevice(true);
    if (!device || !MayModifyDevices(host_.Caption()))
        return;
    const std::pair<QComboBox*, QString> needed[] = {{cboBoundRate, GetLanguageText("frmRS232To485", "00039")},
                                                     {cboStopBit, GetLanguageText("frmRS232To485", "00040")},
                                                     {cboParityBit, GetLanguageText("frmRS232To485", "00041")}};
    // The lists are checked in turn and the first empty one gives its message, before anything is
    // sent.
    for (const auto& [combo, problem] : needed)
        if (combo->currentText().trimmed().isEmpty()) {
            ShowMessageBox(problem, host_.Caption());
            return;
        }
    try {
        TRs485SerialSettings settings;
        TCachedQuery query;
        // The reverse of the join in ShowSerialSettings: the converter and the working table take
        // the ID of the rate. An unknown rate ends the save with nothing sent and the button still
        // enabled.
        if (!RunStatement(query, QStringLiteral("select ID from defBoundRate where BoundRate=?"),
                          {cboBoundRate->currentText().trimmed().toInt()})
            || !query.next())
            return;
        settings.BaudIndex = quint8(query.value(0).toInt());
        // The query is finished because GetIDFrmNote uses it again for the parity.
        query.finish();
        settings.StopBits = quint8(cboStopBit->currentText().trimmed().toInt());
        settings.Parity = GetIDFrmNote(query, "defParityBit", cboParityBit->currentText().trimmed());
        const TRs485Busy busy(host_);
        bitbtnSaveCOMRate->setEnabled(false);
        // The converter comes first and the working table follows only after it has accepted, so
        // the table does not claim settings that were refused. If either step fails, the button is
        // enabled again for another try.
        const bool saved = Modify485To232BoundRate(device->SubNetID, device->DeviceID, settings)
                           && Save485To232BoundRate(device->DIndex, settings);
        bitbtnSaveCOMRate->setEnabled(!saved);
    } catch (const std::exception&) {
        bitbtnSaveCOMRate->setEnabled(true);
    }
}

// ---- Reading a range ---------------------------------------------------------------------------------------

std::optional<std::pair<int, int>> TRs485SwitchPage::CheckedRange(bool show) const
{
    const QString from = editFrmSwitch->text().trimmed();
    const QString to = editToSwitch->text().trimmed();
    QString problem;
    // The order comparison comes last, when both texts are known to be numbers within the limits.
    // Equal bounds are allowed: 5 to 5 is one switch.
    if (!IsNumericInRange(from, true, 1, Rs485SwitchCount, false))
        problem = GetLanguageText("frmRS232To485", "00030");
    else if (!IsNumericInRange(to, true, 1, Rs485SwitchCount, false))
        problem = GetLanguageText("frmRS232To485", "00031");
    else if (to.toInt() < from.toInt())
        problem = GetLanguageText("frmRS232To485", "00032");
    if (problem.isEmpty())
        return std::pair{from.toInt(), to.toInt()};
    // The percent sign in the message stands for the highest switch number. With show=false the
    // caller just learns that there is no valid range.
    if (show)
        ShowMessageBox(WithSwitchCount(problem, Rs485SwitchCount), host_.Caption());
    return std::nullopt;
}

void TRs485SwitchPage::StepProgress(int step)
{
    // For a short range the panel is hidden and the steps cost nothing. isVisibleTo(this) looks at
    // the panel's own state, whether or not the page is on screen.
    if (!panShowProcess->isVisibleTo(this))
        return;
    // Capped at 100: at 98 a step of 5 gives 100 and not 103. Callers may therefore report more
    // steps than the bar has left.
    probarLoadData->SetProgress(qMin(100, probarLoadData->Progress() + step));
    lblShowProcess->setText(QStringLiteral("%1%").arg(probarLoadData->Progress()));
}

void TRs485SwitchPage::bitbtnEnterClick()
{
    if (!IsComboChosen(cboDeviceInConfig, true))
        return;
    const std::optional<std::pair<int, int>> range = CheckedRange(true);
    // The converter is looked up only when the range is valid, so the user gets one message at a
    // time.
    const std::optional<TRs485ListedConverter> device = range ? ChosenDevice(true) : std::nullopt;
    if (!device)
        return;
    const auto [from, to] = *range;
    const TWaitCursor hourglass;
    // Drops the rows shown, along with edits not yet saved, before the new range is read.
    ClearGrid();
    host_.TakeDevice(cboDeviceInConfig->currentText().trimmed());
    const TRs485Busy busy(host_);
    strgrdUniversalSwitch->setEnabled(false);
    probarLoadData->SetProgress(0);
    lblShowProcess->setText(QStringLiteral("0%"));
    // With a limit of 9, the range 1 to 9 is read without the panel and 1 to 10 shows it.
    panShowProcess->setVisible(to - from + 1 > QuietRangeSwitches);
    int shown = 0;
    try {
        if (Create485To232SwitchRows(device->DIndex)) {
            StepProgress(1);
            // One row per switch plus the caption row: 5 to 8 gives 8 - 5 + 2 = 5 rows, with
            // switch 5 in row 1 and switch 8 in row 4.
            strgrdUniversalSwitch->SetRowCount(to - from + 2);
            for (int switchNo = from; switchNo <= to; ++switchNo) {
                // Load485To232Switch puts the switch into the working table and ShowSwitchRow
                // reads it from there, so the order matters. The callback moves the bar while the
                // values are loaded, and the first failure of either call ends the range.
                if (!Load485To232Switch(device->SubNetID, device->DeviceID, device->DIndex, switchNo,
                                        [this] { StepProgress(1); })
                    || !ShowSwitchRow(*device, shown + 1, switchNo))
                    break;
                ++shown;
            }
        }
    } catch (const std::exception&) {
        // The rows read so far stay.
    }
    // A read that stopped leaves only the rows it filled, so that no half-read switch is saved.
    strgrdUniversalSwitch->SetRowCount(shown + 1);
    // Has to come before the panel is hidden, because StepProgress does nothing once it is.
    StepProgress(100);
    panShowProcess->hide();
    // The rows have just been filled from the stored values, so nothing in them is waiting to be
    // written.
    ClearMarks();
    strgrdUniversalSwitch->setEnabled(true);
}

bool TRs485SwitchPage::ShowSwitchRow(const TRs485ListedConverter& device, int row, int switchNo)
{
    // The tests all come before the first cell is written. A row that returns false therefore
    // stays blank, and bitbtnEnterClick cuts it off.
    const std::optional<TRs485Switch> values = Rs485SwitchRow(device.DIndex, switchNo);
    if (!values)
        return false;
    if (values->StatusNote.isEmpty()) {
        ShowMessageBox(GetLanguageText("frmRS232To485", "00043"), host_.Caption());
        return false;
    }
    TCachedQuery notes;
    const QString style = GetNoteFrmID(notes, "def485To232ShowStyle", values->ShowStyle).trimmed();
    if (style.isEmpty())
        return false;
    TZanStringGrid* grid = strgrdUniversalSwitch;
    grid->SetCells(SwitchNoCol, row, QString::number(switchNo));
    grid->SetCells(RemarkCol, row, values->Remark);
    grid->SetCells(StatusCol, row, values->StatusNote);
    grid->SetCells(StyleCol, row, style);
    grid->SetCells(OnCol, row, Rs485SwitchCommandText(device.DIndex, switchNo, true, values->ShowStyle));
    // Only an on/off switch shows a stored Off command. Any other status gets the marker, which
    // the editors show as empty and the saving code does not take for a command.
    grid->SetCells(OffCol, row,
                   Rs485SwitchStatusOf(quint8(values->Status)) == Rs485OnOffStatus
                       ? Rs485SwitchCommandText(device.DIndex, switchNo, false, values->ShowStyle)
                       : QString::fromLatin1(Rs485NoOffCommand));
    return true;
}

void TRs485SwitchPage::mnuitemRefreshInSwitchClick()
{
    const std::optional<TRs485ListedConverter> device = ChosenDevice(true);
    if (!device)
        return;
    ClearGrid();
    try {
        // The serial settings and the switch values are forgotten together or not at all. With the
        // stored values gone, the read that follows has to ask the converter.
        const bool forgotten = RunInTransaction([&] {
            return ExecSQL(QStringLiteral("delete from tmp485To232BoundRate where DIndex=?"), {device->DIndex})
                   && ExecSQL(QStringLiteral("delete from tmp485To232SwitchBaseInfo where DIndex=?"), {device->DIndex});
        });
        // The range is tested without a message because the refresh can be used with the range
        // fields empty. The grid then stays cleared until a range is entered.
        if (forgotten && CheckedRange(false))
            bitbtnEnterClick();
    } catch (const std::exception&) {
    }
}

// ---- Saving --------------------------------------------------------------------------------------------------

bool TRs485SwitchPage::IsValidSwitchGrid() const
{
    const TZanStringGrid* grid = strgrdUniversalSwitch;
    for (int row = 1; row < grid->RowCount(); ++row) {
        if (grid->Cells(StatusCol, row).trimmed().isEmpty()) {
            ShowMessageBox(GetLanguageText("frmRS232To485", "00029").replace(QLatin1Char('%'), grid->Cells(SwitchNoCol, row)),
                           host_.Caption());
            return false;
        }
        // In the text style any characters are allowed, so the hexadecimal checks below are
        // skipped for the row.
        if (StyleOf(grid->Cells(StyleCol, row)) == Rs485TextStyle)
            continue;
        if (!IsValidHexCommand(grid->Cells(OnCol, row)))
            return false;
        // The Off command counts only for an on/off switch, and the marker for "no Off command" is
        // left out because it is not hexadecimal text.
        if (StatusOf(grid->Cells(StatusCol, row)) == Rs485OnOffStatus
            && grid->Cells(OffCol, row).trimmed() != QLatin1String(Rs485NoOffCommand)
            && !IsValidHexCommand(grid->Cells(OffCol, row)))
            return false;
    }
    return true;
}

void TRs485SwitchPage::btnSaveInSwitchClick()
{
    if (!IsComboChosen(cboDeviceInConfig, true))
        return;
    const std::optional<TRs485ListedConverter> device = ChosenDevice(true);
    if (!device || !MayModifyDevices(host_.Caption()))
        return;
    const TWaitCursor hourglass;
    btnSaveInSwitch->setEnabled(false);
    // Stays false on each path that does not finish, so the button is enabled again at the end and
    // the save can be repeated.
    bool done = false;
    // What an editor holds reaches its row first; an editor whose text fails its check keeps the focus.
    if (CommitEditors()) {
        // Must follow CommitEditors, which passes over hidden editors: hiding first would lose the
        // text still being typed.
        HideEditors();
        if (IsValidSwitchGrid()) {
            const TRs485Busy busy(host_);
            try {
                done = SaveMarkedRows(*device);
            } catch (const std::exception& e) {
                ShowErrorBox(e, QStringLiteral("(TfrmRS232To485.btnSaveInSwitchClick)"));
            }
        }
    }
    // The host is told after the busy guard above has ended. The switch values shown on the group
    // page may have changed, so that page reads its groups again.
    if (done && IsSwitchPageModified)
        host_.SwitchesSaved();
    btnSaveInSwitch->setEnabled(!done);
}

// Sends the marked values row by row and clears each mark as soon as its value is stored. When a
// save stops partway, the next one carries on with what is still marked and does not repeat what
// was done.
bool TRs485SwitchPage::SaveMarkedRows(const TRs485ListedConverter& device)
{
    const TZanStringGrid* grid = strgrdUniversalSwitch;
    for (int row = 1; row < grid->RowCount(); ++row) {
        const std::size_t i = std::size_t(row - 1);
        const quint8 switchNo = quint8(grid->Cells(SwitchNoCol, row).toInt());
        const QString statusText = grid->Cells(StatusCol, row).trimmed();
        const int status = StatusOf(statusText);
        const quint8 style = StyleOf(grid->Cells(StyleCol, row));
        if (Marks[RemarkMark][i]) {
            const QString remark = grid->Cells(RemarkCol, row).trimmed();
            // The converter is written first and the working table only after it has accepted, as
            // with the other values below. If either fails, the mark stays set.
            if (!Modify485To232SwitchRemark(device.SubNetID, device.DeviceID, switchNo, remark)
                || !Save485To232SwitchRemark(device.DIndex, switchNo, remark))
                return false;
            Marks[RemarkMark][i] = false;
        }
        // The status is sent before the commands, so a switch just changed to on/off has that
        // status by the time its Off command is written.
        if (Marks[StatusMark][i]) {
            if (!Modify485To232SwitchStatus(device.SubNetID, device.DeviceID, switchNo, quint8(status))
                || !Save485To232SwitchStatusNote(device.DIndex, switchNo, statusText, quint8(status)))
                return false;
            Marks[StatusMark][i] = false;
        }
        const auto writeCommand = [&](bool isOn, const QString& text) {
            // The cell text is turned into bytes by the row's style. The converter call gets the
            // trimmed text with the byte count, the working table the bytes themselves. A text
            // that cannot be parsed throws, and btnSaveInSwitchClick shows the error.
            const QByteArray command = Rs485TypedCommand(text, style);
            return Modify485To232COMVariant(device.SubNetID, device.DeviceID, switchNo, isOn ? 1 : 0,
                                            quint8(command.size()), text.trimmed(), style)
                   && SaveCOMVariantToTmp(device.DIndex, switchNo, isOn, command, style);
        };
        if (Marks[OnMark][i]) {
            if (!writeCommand(true, grid->Cells(OnCol, row)))
                return false;
            Marks[OnMark][i] = false;
        }
        // An Off command is sent only for an on/off switch. For an on-only one the mark is left as
        // it is.
        if (status == Rs485OnOffStatus) {
            QString off = grid->Cells(OffCol, row).trimmed();
            // The marker becomes an empty text, so that an emptied Off command is written as empty
            // and the marker's own characters are not sent.
            if (off == QLatin1String(Rs485NoOffCommand))
                off.clear();
            // Without a mark the write is skipped and the row counts as done.
            if (Marks[OffMark][i] && !writeCommand(false, off))
                return false;
            Marks[OffMark][i] = false;
        }
    }
    return true;
}

void TRs485SwitchPage::mousePressEvent(QMouseEvent* event)
{
    // A press on the bare part of the page puts the editors away. The base class still gets the
    // event for its normal handling.
    HideEditors();
    QWidget::mousePressEvent(event);
}
