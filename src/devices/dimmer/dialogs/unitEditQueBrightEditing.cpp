// The scene levels dialog's editing (see unitEditQueBright.h): levels, states, run times, copy and paste.
// Every handler ends quietly: a failure leaves the dialog as it was and enabled. The scratch-table writes of the
// exit handlers run without processing events, so nothing the user does comes between; the form stays enabled
// (disabling it would take the keyboard focus from the editor being left).

#include "devices/dimmer/dialogs/unitEditQueBright.h"

#include "devices/dimmer/pages/unitQueRunTimeSpins.h"
#include "devices/dimmer/protocol/unitRecQueStore.h"
#include "devices/dimmer/dialogs/unitTypedLevel.h"
#include "devices/dimmer/protocol/zanQueLevels.h"
#include "foundation/text/zanCheck.h"
#include "foundation/text/zanConvert.h"
#include "foundation/database/zanDBAccess.h"
#include "foundation/text/zanLanguage.h"
#include "foundation/text/zanMessage.h"
#include "foundation/database/zanWorkTable.h"
#include "ui/controls/zanContextMenu.h"
#include "ui/grids/zanCellEditors.h"
#include "ui/events/zanQuietly.h"
#include "ui/grids/zanStringGrid.h"
#include "ui/events/zanWaitCursor.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QTimer>

namespace {

constexpr quint16 FullRangeType = 16;   // a dimmer type whose levels always go to 255

} // namespace

// Wires each editor with two kinds of handler: a change handler that runs while the user edits,
// and an exit handler, hung on a TEditorExitFilter, that settles the value in the grid. An editor
// that gets only one of the two would either not react while editing or not be settled when it is
// left.
void TfrmEditQueBright::ConnectHandlers()
{
    // Both signals are needed: currentCellChanged covers keyboard moves and SetRow, but stays
    // silent on a click on the cell that is already current, which cellClicked reports. A click on
    // another cell raises both, so the select handler must bear being run twice for the same row.
    // GridRow turns the table widget's row into the row number the handlers work with.
    connect(strgrdQue, &QTableWidget::currentCellChanged, this, [this](int row) { strgrdQueSelectCell(strgrdQue->GridRow(row)); });
    connect(strgrdQue, &QTableWidget::cellClicked, this, [this](int row) { strgrdQueSelectCell(strgrdQue->GridRow(row)); });
    connect(strgrdQueBright, &QTableWidget::currentCellChanged, this,
            [this](int row) { strgrdQueBrightSelectCell(strgrdQueBright->GridRow(row)); });
    connect(strgrdQueBright, &QTableWidget::cellClicked, this,
            [this](int row) { strgrdQueBrightSelectCell(strgrdQueBright->GridRow(row)); });
    PopUpOnRightClick(strgrdQue, pomnuCopyQue);
    connect(pomnuitemCopyQue, &QAction::triggered, this, [this] { pomnuitemCopyQueClick(); });
    connect(pomnuitemPasteQue, &QAction::triggered, this, [this] { pomnuitemPasteQueClick(); });

    // textEdited comes only from the user's typing, not from setText, so the text that
    // scrbarBrightChange writes back does not return here as a new edit.
    connect(editBright, &QLineEdit::textEdited, this, [this] { editBrightChange(); });
    connect(editBright, &QLineEdit::returnPressed, this, [this] { editBrightKeyPress(); });
    connect(scrbarBright, &QScrollBar::valueChanged, this, [this] { scrbarBrightChange(); });
    // QScrollBar emits actionTriggered before the new position has become its value, so this
    // handler may still find the old value(). Letting go of the slider triggers no action, hence
    // the separate connection with SliderNoAction.
    connect(scrbarBright, &QScrollBar::actionTriggered, this, [this](int action) { scrbarBrightScroll(action); });
    connect(scrbarBright, &QScrollBar::sliderReleased, this, [this] { scrbarBrightScroll(QAbstractSlider::SliderNoAction); });
    new TEditorExitFilter(editBright, [this] { scrbarBrightExit(); });
    new TEditorExitFilter(scrbarBright, [this] { scrbarBrightExit(); });

    // activated is raised by a choice of the user, even of the entry already shown, but not by
    // setting the index in code. Putting a combo on a row with that row's state is therefore not
    // taken for an edit.
    connect(cboRelayStatus, &QComboBox::activated, this, [this] { cboRelayStatusChange(); });
    connect(cboOnOff, &QComboBox::activated, this, [this] { cboOnOffChange(); });
    connect(cboCurtainStatus, &QComboBox::activated, this, [this] { cboCurtainStatusChange(); });
    new TEditorExitFilter(cboRelayStatus, [this] { cboRelayStatusExit(); });
    new TEditorExitFilter(cboOnOff, [this] { cboOnOffExit(); });
    new TEditorExitFilter(cboCurtainStatus, [this] { cboCurtainStatusExit(); });

    for (QSpinBox* spin : {spineditMinute, spineditSecond}) {
        // The spins of one panel share a handler because the run time is built from all of them.
        // The changed one is passed along only so that its text can be tested for being empty.
        connect(spin, &QSpinBox::valueChanged, this, [this, spin] { spineditMinuteChange(spin); });
        new TEditorExitFilter(spin, [this] { spineditMinuteExit(); });
    }
    for (QSpinBox* spin : {spineditMinute1, spineditSecond1, spinTenthSecond1}) {
        connect(spin, &QSpinBox::valueChanged, this, [this, spin] { spineditMinute1Change(spin); });
        new TEditorExitFilter(spin, [this] { spineditMinute1Exit(); });
    }
    connect(cboTimeDL, &QComboBox::activated, this, [this] { cboTimeDLChange(); });
    new TEditorExitFilter(cboTimeDL, [this] { cboTimeDLExit(); });

    connect(chkIsOutputQue, &QCheckBox::clicked, this, [this] { chkIsOutputQueClick(); });
    connect(timTimeOutInEditQue, &QTimer::timeout, this, [this] { timTimeOutInEditQueTimer(); });
    connect(bitbtnEditChnsRemark, &QPushButton::clicked, this, [this] { bitbtnEditChnsRemarkClick(); });
}

// ---- Numeric levels ---------------------------------------------------------------------------------------------

void TfrmEditQueBright::editBrightChange()
{
    Quietly([this] {
        const QString text = editBright->text().trimmed();
        // A field emptied on the way to a new number is no level yet; the bar and the cell keep
        // the last one.
        if (text.isEmpty())
            return;
        // Has to come before TakeTypedLevel, which is handed CurMaxLevel as the limit for the
        // typed number.
        if (CurDeviceType == FullRangeType)
            CurMaxLevel = 255;
        TakeTypedLevel(editBright, scrbarBright, CurMaxLevel);
        // The scroll bar signals only a changed value, so the handler is called directly to cover
        // a text that leaves the bar where it was. If the signal has already run it, this second
        // run finds text and cells equal and changes nothing.
        scrbarBrightChange();
        if (chkIsOutputQue->isChecked())
            PreviewCurQue();
    });
}

// Starts at row 1, below the heading, and touches only cells that differ, so applying a level that
// every row already shows does not mark the scene for saving. Only the grid changes here; the
// scratch table follows when the exit handler stores all rows.
void TfrmEditQueBright::ApplyLevelToAllRows(const QString& text)
{
    bool changed = false;
    for (int row = 1; row < strgrdQueBright->RowCount(); ++row)
        if (strgrdQueBright->Cells(ValueCol, row).trimmed() != text) {
            strgrdQueBright->SetCells(ValueCol, row, text);
            changed = true;
        }
    if (changed)
        MarkCurScene();
}

// The meeting point of typing and scrolling: the bar's value goes to the text field and then to
// the current channel's cell, or to every cell with chkSynBright. The scene is marked only when a
// cell really differs: with the bar moved from 40 to 41 over a cell showing 40 it is marked, with
// the cell already at 41 it is not.
void TfrmEditQueBright::scrbarBrightChange()
{
    // While this flag is set a moved bar is no edit: nothing may be marked or written to a cell,
    // or merely choosing a channel would change the scene.
    if (IsPlacingEditor)
        return;
    Quietly([this] {
        const QString position = QString::number(scrbarBright->value());
        if (editBright->text().trimmed() != position) {
            const QSignalBlocker quiet(editBright);
            editBright->setText(position);
        }
        // isVisibleTo asks whether the box would show if the dialog did, so a box that is ticked
        // but hidden for this device does not count.
        if (chkSynBright->isChecked() && chkSynBright->isVisibleTo(this)) {
            ApplyLevelToAllRows(position);
        } else if (!IsSelectingChns && curChannelRow_ >= 1) {
            if (strgrdQueBright->Cells(ValueCol, curChannelRow_).trimmed() != position) {
                MarkCurScene();
                strgrdQueBright->SetCells(ValueCol, curChannelRow_, position);
            }
        }
        ApplySaveButtonRule();
    });
}

// Stores what the change handler has put into the grid. An unmarked scene has had no edit, so
// passing through the editor writes nothing. The mark belongs to the scene, not the row: once one
// channel was changed, leaving the editor on another stores that row too.
void TfrmEditQueBright::scrbarBrightExit()
{
    Quietly([this] {
        if (!IsCurSceneMarked() || curChannelRow_ < 1)
            return;
        const bool all = chkSynBright->isChecked() && chkSynBright->isVisibleTo(this);
        if (!all)
            strgrdQueBright->SetCells(ValueCol, curChannelRow_, editBright->text().trimmed());
        // An empty row number means all channel rows. It is needed with chkSynBright, where one
        // movement of the bar may have changed every one of them.
        const std::optional<int> row = all ? std::nullopt : std::optional<int>(curChannelRow_);
        if (IsDatabaseWay())
            UpdateQueBrightToDB(row);
        else
            UpdateToTmpTable(row);
        ApplySaveButtonRule();
    });
}

// Enter settles the level first and then moves down, because moving the selection can change
// curChannelRow_ and the level would land on the wrong channel. With a RowCount of 5 the channels
// are rows 1 to 4: row 3 moves on to 4, and row 4 stays.
void TfrmEditQueBright::editBrightKeyPress()
{
    Quietly([this] {
        scrbarBrightExit();
        if (curChannelRow_ >= 1 && curChannelRow_ < strgrdQueBright->RowCount() - 1)
            strgrdQueBright->SetRow(curChannelRow_ + 1);
    });
}

// ---- Relay, on/off and curtain states ---------------------------------------------------------------------------

void TfrmEditQueBright::cboRelayStatusChange()
{
    Quietly([this] {
        const QString text = cboRelayStatus->currentText().trimmed();
        // Filling the rows also marks the scene if one of them changed, and the exit handler
        // called below relies on that mark to decide whether there is anything to store.
        if (chkSynBright->isChecked() && chkSynBright->isVisibleTo(this))
            ApplyLevelToAllRows(text);
        ApplySaveButtonRule();
        // Choosing an entry does not take the focus from the combo, so the exit step is run by
        // hand; the state is then in the grid and stored before the preview starts.
        cboRelayStatusExit();
        if (chkIsOutputQue->isChecked())
            PreviewCurQue();
    });
}

void TfrmEditQueBright::cboRelayStatusExit()
{
    Quietly([this] {
        if (curChannelRow_ < 1 || cboRelayStatus->currentIndex() < 0)
            return;
        const QString text = cboRelayStatus->currentText().trimmed();
        std::optional<int> row;
        // With chkSynBright the cells already hold the new state, so comparing with them would
        // tell nothing and the scene's mark decides instead. Here row stays empty and all rows are
        // stored; otherwise only the current one is, and only if its state differs.
        if (chkSynBright->isChecked() && chkSynBright->isVisibleTo(this)) {
            if (!IsCurSceneMarked())
                return;
        } else {
            if (text == strgrdQueBright->Cells(ValueCol, curChannelRow_).trimmed())
                return;
            MarkCurScene();
            strgrdQueBright->SetCells(ValueCol, curChannelRow_, text);
            row = curChannelRow_;
        }
        if (IsDatabaseWay())
            UpdateQueBrightToDB(row);
        else
            UpdateToTmpTable(row);
        ApplySaveButtonRule();
    });
}

// Without live output the chosen state waits in the combo until it is left. With it, the state
// must be settled first so that the preview starts from the updated row.
void TfrmEditQueBright::cboOnOffChange()
{
    ApplySaveButtonRule();
    if (chkIsOutputQue->isChecked()) {
        cboOnOffExit();
        PreviewCurQue();
    }
}

void TfrmEditQueBright::cboCurtainStatusChange()
{
    ApplySaveButtonRule();
    if (chkIsOutputQue->isChecked()) {
        cboCurtainStatusExit();
        PreviewCurQue();
    }
}

void TfrmEditQueBright::cboOnOffExit()
{
    StateComboExit(cboOnOff);
}

void TfrmEditQueBright::cboCurtainStatusExit()
{
    StateComboExit(cboCurtainStatus);
}

// Compares the chosen text with the cell, so leaving the combo untouched neither marks the scene
// nor writes to the table. The cell is set before the store, which takes the level from the
// channel row. chkSynBright plays no part: the state goes to this one row.
void TfrmEditQueBright::StateComboExit(QComboBox* combo)
{
    Quietly([this, combo] {
        if (curChannelRow_ < 1 || combo->currentIndex() < 0)
            return;
        const QString text = combo->currentText().trimmed();
        if (text == strgrdQueBright->Cells(ValueCol, curChannelRow_).trimmed())
            return;
        MarkCurScene();
        strgrdQueBright->SetCells(ValueCol, curChannelRow_, text);
        UpdateToTmpTable(curChannelRow_);
    });
}

// ---- Run times ------------------------------------------------------------------------------------------------

void TfrmEditQueBright::ApplyRunTime(const QString& text, bool writeCurrent)
{
    // With chkSynRunTime the cells are written at once, whatever writeCurrent says, and only the
    // scenes whose time differs are marked. Otherwise a change handler just marks the row and
    // leaves the cell as it was; the exit handler later still finds the difference and writes it.
    // Turning a spin back to the old time does not take the mark away here.
    if (chkSynRunTime->isChecked()) {
        for (int row = 1; row < strgrdQue->RowCount(); ++row)
            if (strgrdQue->Cells(ValueCol, row).trimmed() != text) {
                strgrdQue->SetCells(ValueCol, row, text);
                MarkRow(row);
            }
    } else if (curSceneRow_ >= 1 && strgrdQue->Cells(ValueCol, curSceneRow_).trimmed() != text) {
        MarkRow(curSceneRow_);
        if (writeCurrent)
            strgrdQue->SetCells(ValueCol, curSceneRow_, text);
    }
    ApplySaveButtonRule();
}

void TfrmEditQueBright::spineditMinuteChange(QSpinBox* changed)
{
    Quietly([this, changed] {
        if (changed->text().trimmed().isEmpty())
            return;
        const QString limit = GetLanguageText("frmEditQueBright", "01812").replace(QLatin1Char('%'), QStringLiteral("60"));
        // A value over the limit is put back to the limit and the handler ends, so this run
        // applies nothing; the corrected time is picked up by the next change or by the exit
        // handler.
        if (spineditMinute->value() > MaxRunTimeMinute) {
            ShowMessageBox(limit, windowTitle());
            SetSpinQuietly(spineditMinute, MaxRunTimeMinute);
            return;
        }
        if (spineditSecond->value() > MaxRunTimeSecond) {
            ShowMessageBox(GetLanguageText("frmEditQueBright", "01813").replace(QLatin1Char('%'), QStringLiteral("60")),
                           windowTitle());
            SetSpinQuietly(spineditSecond, MaxRunTimeSecond);
            return;
        }
        // The highest minute is allowed only with 0 seconds. With the minutes at MaxRunTimeMinute
        // and the seconds at 20, the seconds drop to 0 and, unlike in the two checks above, the
        // corrected time is applied straight away.
        if (spineditMinute->value() == MaxRunTimeMinute && spineditSecond->value() != 0) {
            ShowMessageBox(limit, windowTitle());
            SetSpinQuietly(spineditSecond, 0);
        }
        ApplyRunTime(QueTimeText({spineditMinute->value(), spineditSecond->value(), 0}, false), false);
    });
}

void TfrmEditQueBright::spineditMinuteExit()
{
    Quietly([this] {
        // The spins of a hidden panel do not hold the scene's time, and applying them would
        // overwrite the scene row, or all rows with chkSynRunTime.
        if (!panQueRunTime->isVisibleTo(this))
            return;
        ApplyRunTime(QueTimeText({spineditMinute->value(), spineditSecond->value(), 0}, false), true);
    });
}

void TfrmEditQueBright::spineditMinute1Change(QSpinBox* changed)
{
    Quietly([this, changed] {
        if (changed->text().trimmed().isEmpty())
            return;
        // The check gets all three spins, since the limit concerns the time as a whole; a time it
        // turns down is not applied. The true passed to QueTimeText below adds the tenths to the
        // text.
        if (!CheckShowControllerRunTime(spineditMinute1, spineditSecond1, spinTenthSecond1, windowTitle()))
            return;
        ApplyRunTime(QueTimeText({spineditMinute1->value(), spineditSecond1->value(), spinTenthSecond1->value()}, true),
                     false);
    });
}

void TfrmEditQueBright::spineditMinute1Exit()
{
    Quietly([this] {
        if (!panRunTimeOfShowController->isVisibleTo(this))
            return;
        ApplyRunTime(QueTimeText({spineditMinute1->value(), spineditSecond1->value(), spinTenthSecond1->value()}, true),
                     true);
    });
}

void TfrmEditQueBright::cboTimeDLChange()
{
    Quietly([this] {
        // Only the synchronised case writes at once. For a single scene the chosen name stays in
        // the combo until cboTimeDLExit compares it with the cell.
        if (chkSynRunTime->isChecked())
            ApplyRunTime(cboTimeDL->currentText().trimmed(), true);
        ApplySaveButtonRule();
    });
}

void TfrmEditQueBright::cboTimeDLExit()
{
    Quietly([this] {
        const QString text = cboTimeDL->currentText().trimmed();
        // After a synchronised choice the cell already shows this text, so nothing is left to do.
        // An empty text means no fade time is chosen and must not erase the one in the row.
        if (curSceneRow_ < 1 || text.isEmpty() || strgrdQue->Cells(ValueCol, curSceneRow_).trimmed() == text)
            return;
        MarkRow(curSceneRow_);
        strgrdQue->SetCells(ValueCol, curSceneRow_, text);
        ApplySaveButtonRule();
    });
}

// ---- Copy and paste -----------------------------------------------------------------------------------------------

void TfrmEditQueBright::pomnuitemCopyQueClick()
{
    Quietly([this] {
        const QString scene = CurSceneText();
        if (scene.isEmpty()) {
            ShowMessageBox(GetLanguageText("frmEditQueBright", "01819"), windowTitle());
            return;
        }
        const QString dIndex = HeaderWorkingDIndex();
        if (dIndex.isEmpty())
            return;
        ExecSQL(QStringLiteral("update tmpQue set IsSrcCurCopyQue=1 where QueIndex=? and ZoneIndex=? and DIndex=?"),
                {scene.toInt(), int(CurZoneNo), DIndexParam(dIndex)});
        // Only the scene number and its run time are remembered. The levels are read from
        // tmpEditQueBright when pasting, so edits stored for the source scene after the copy are
        // pasted too, while the run time stays as it was at the copy.
        CopiedQueNo = quint16(scene.toUInt());
        CopiedRunTime = strgrdQue->Cells(ValueCol, RowOfScene(CopiedQueNo)).trimmed();
        pomnuitemPasteQue->setEnabled(true);
    });
}

void TfrmEditQueBright::pomnuitemPasteQueClick()
{
    const TWaitCursor hourglass;
    // Keeps a second paste from starting during this one. The returns below leave only the lambda,
    // so the line after Quietly enables the action again on those paths as well.
    pomnuitemPasteQue->setEnabled(false);
    Quietly([this] {
        const QString scene = CurSceneText();
        if (scene.isEmpty()) {
            ShowMessageBox(GetLanguageText("frmEditQueBright", "01820"), windowTitle());
            return;
        }
        if (scene.toUInt() == CopiedQueNo) {
            ShowMessageBox(GetLanguageText("frmEditQueBright", "01822"), windowTitle());
            return;
        }
        // The copy's levels are kept under the key the scratch table uses for this way.
        const QString dIndex = ScratchDIndex();
        if (dIndex.isEmpty())
            return;
        const auto levels = ReadQueRows(QStringLiteral("select ChnsIndex,QtyBright from tmpEditQueBright where DIndex=? "
                                                       "and ZoneIndex=? and QueIndex=? order by ChnsIndex"),
                                        {DIndexParam(dIndex), int(CurZoneNo), int(CopiedQueNo)});
        // No rows means that the copied scene has no levels in the scratch table under this key
        // and zone, so there is nothing to paste.
        if (levels.empty()) {
            ShowMessageBox(GetLanguageText("frmEditQueBright", "01821"), windowTitle());
            return;
        }
        for (int row = 1; row <= int(levels.size()); ++row) {
            // Level n belongs in row n only if the channel numbers agree, which is why the query
            // sorts by ChnsIndex. A row reading "3-Relay" gives channel 3 and matches a stored
            // ChnsIndex of 3; a row without a channel gives an empty optional, which equals no
            // number.
            if (row >= strgrdQueBright->RowCount() || ChannelOfRow(row) != levels[size_t(row - 1)].value(0).toInt()) {
                ShowMessageBox(GetLanguageText("frmEditQueBright", "01821"), windowTitle());
                break;
            }
            // Stored levels and cell texts differ by the kind of row, so a relay row needs its
            // state's text here and not the bare number.
            strgrdQueBright->SetCells(ValueCol, row, CellOfStoredLevel(row, levels[size_t(row - 1)].value(1).toInt()));
        }
        // Called without a row, it stores all channel rows of the current scene from the grid, so
        // it has to follow the loop that fills them.
        UpdateToTmpTable();
        if (curSceneRow_ >= 1)
            strgrdQue->SetCells(ValueCol, curSceneRow_, CopiedRunTime);
        const TQueTime time = QueTimeOfText(CopiedRunTime);
        // The spins must follow the pasted time, because their exit handler writes what they hold
        // to the scene row and would put the old time back. They are set quietly so that the paste
        // does not pass for typing, which with chkSynRunTime would spread the time to every scene.
        if (panQueRunTime->isVisibleTo(this)) {
            SetSpinQuietly(spineditMinute, time.Minute);
            SetSpinQuietly(spineditSecond, time.Second);
        } else if (panRunTimeOfShowController->isVisibleTo(this)) {
            SetSpinQuietly(spineditMinute1, time.Minute);
            SetSpinQuietly(spineditSecond1, time.Second);
            SetSpinQuietly(spinTenthSecond1, time.Tenth);
        }
        // Saving writes only marked scenes, so without this the pasted levels and run time would
        // stay in the dialog.
        MarkCurScene();
        PreviewCurQue();
    });
    pomnuitemPasteQue->setEnabled(true);
}
