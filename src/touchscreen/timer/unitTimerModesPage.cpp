/*
 * Edits the modes of the timer and the points of the chosen mode. Adding and deleting go to the
 * store at once, whereas changes to a point are made in editors laid over the selected grid row
 * and stay in the grid until they are saved. The grid's texts are the working copy: ShowPoints
 * turns stored codes into texts, and the save turns the texts back into codes. Two values tie this
 * together, the row under the editors and the modified mark. Anything that saves must first commit
 * the editors, and reloading the grid hides them and clears the mark.
 */
#include "touchscreen/timer/unitTimerModesPage.h"

#include "foundation/text/zanCheck.h"
#include "foundation/text/zanConvert.h"
#include "foundation/text/zanLanguage.h"
#include "foundation/text/zanMessage.h"
#include "touchscreen/timer/zanTimerDayRules.h"
#include "touchscreen/timer/zanTimerDayStore.h"
#include "touchscreen/timer/zanTimerLists.h"
#include "touchscreen/timer/zanTimerRemarkDialogs.h"
#include "ui/grids/zanCellEditors.h"
#include "ui/forms/zanCloseButton.h"
#include "ui/controls/zanComboHelpers.h"
#include "ui/events/zanDisabledWhile.h"
#include "ui/forms/zanForm.h"
#include "ui/grids/zanStringGrid.h"
#include "ui/events/zanWaitCursor.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>

namespace {

// The limit's message of the timer model: its text followed by the limit.
void ShowPointLimit(const QString& caption)
{
    ShowMessageBox(GetLanguageText("TouchScreen", "00001") + ' ' + QString::number(TTimerStore::MaxPointsOfMode),
                   caption);
}

} // namespace

// The grid is created before the five cell editors because they are children of its viewport and
// share the coordinates of its cells. The hour and minute boxes sit in one panel, so they are
// placed and hidden together.
TTimerModesPage::TTimerModesPage(ITouchScreenTimerHost& host) : host_(host)
{
    setObjectName(QStringLiteral("tabsht2"));
    lblCurNormal = NewControl<QLabel>("lblCurNormal", this);
    cboCurNormal = NewControl<QComboBox>("cboCurNormal", this);
    bitbtnEditModeRemark = NewDialogButton("bitbtnEditModeRemark", this);
    bitbtnAddNormal = NewDialogButton("bitbtnAddNormal", this);
    bitbtnDeleteNormal = NewDialogButton("bitbtnDeleteNormal", this);
    chkSynTime = NewControl<QCheckBox>("chkSynTime", this);
    chkSynType = NewControl<QCheckBox>("chkSynType", this);
    chkSynGroup = NewControl<QCheckBox>("chkSynGroup", this);
    chkSynStatus = NewControl<QCheckBox>("chkSynStatus", this);
    strgrdNormalDtlInfo = NewControl<TZanStringGrid>("strgrdNormalDtlInfo", this);
    TZanStringGrid* grid = strgrdNormalDtlInfo;
    grid->SetColCount(7);
    grid->SetRowCount(2);
    grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid->setSelectionMode(QAbstractItemView::SingleSelection);
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    editNormalDtlRemark = NewControl<QLineEdit>("editNormalDtlRemark", grid->viewport());
    cboTimeType = NewControl<QComboBox>("cboTimeType", grid->viewport());
    panTime = NewControl<QWidget>("panTime", grid->viewport());
    editHour = NewControl<QLineEdit>("editHour", panTime);
    lblColon = NewControl<QLabel>("lblColon", panTime);
    editMinute = NewControl<QLineEdit>("editMinute", panTime);
    cboGroupInNormal = NewControl<QComboBox>("cboGroupInNormal", grid->viewport());
    cboStatus = NewControl<QComboBox>("cboStatus", grid->viewport());
    bitbtnAddNormalDtl = NewDialogButton("bitbtnAddNormalDtl", this);
    bitbtnDeleteNormalDtl = NewDialogButton("bitbtnDeleteNormalDtl", this);
    bitbtnSaveNormalDtl = NewDialogButton("bitbtnSaveNormalDtl", this);
    bitbtnCloseInNormal = NewCloseButton(host.Window(), this, "bitbtnCloseInNormal");
    lblColon->setText(QStringLiteral(":"));
    lblColon->setAlignment(Qt::AlignCenter);
    panTime->setAutoFillBackground(true);
    // There is nothing to save until the user edits a point.
    bitbtnSaveNormalDtl->setEnabled(false);

    connect(cboCurNormal, &QComboBox::activated, this, [this] { cboCurNormalClick(); });
    connect(bitbtnAddNormal, &QPushButton::clicked, this, [this] { bitbtnAddNormalClick(); });
    connect(bitbtnDeleteNormal, &QPushButton::clicked, this, [this] { bitbtnDeleteNormalClick(); });
    connect(bitbtnEditModeRemark, &QPushButton::clicked, this, [this] { bitbtnEditModeRemarkClick(); });
    connect(bitbtnAddNormalDtl, &QPushButton::clicked, this, [this] { bitbtnAddNormalDtlClick(); });
    connect(bitbtnDeleteNormalDtl, &QPushButton::clicked, this, [this] { bitbtnDeleteNormalDtlClick(); });
    connect(bitbtnSaveNormalDtl, &QPushButton::clicked, this, [this] { bitbtnSaveNormalDtlClick(); });
    // Selecting another row moves the editors to it. Code that refills the grid blocks the grid's
    // signals so that this does not run in the middle of the filling.
    connect(grid, &QTableWidget::itemSelectionChanged, this, [this] { SelectRow(strgrdNormalDtlInfo->Row()); });
    // A click on the row already chosen brings back its editors after they were hidden.
    connect(grid, &QTableWidget::cellClicked, this, [this] {
        // A click on a new row has already placed the editors through the selection change, so
        // this acts only while they are hidden.
        if (editorRow_ < 1)
            SelectRow(strgrdNormalDtlInfo->Row());
    });

    new TEditorExitFilter(editNormalDtlRemark, [this] { RemarkLeft(); });
    // textEdited fires for typing only, not for setText, so loading a remark into the box does not
    // offer Save.
    connect(editNormalDtlRemark, &QLineEdit::textEdited, this, [this] { bitbtnSaveNormalDtl->setEnabled(true); });
    // Each box is passed with its own highest value, followed by the other box and its highest
    // value: 23 for hours and 59 for minutes.
    connect(editHour, &QLineEdit::textEdited, this, [this] { TimeTyped(editHour, 23, editMinute, 59); });
    connect(editMinute, &QLineEdit::textEdited, this, [this] { TimeTyped(editMinute, 59, editHour, 23); });
    for (QLineEdit* edit : {editHour, editMinute})
        new TEditorExitFilter(edit, [this] { TimeLeft(); });
    connect(cboTimeType, &QComboBox::activated, this, [this](int type) { TypeChosen(type); });
    // The two list editors share one handler, which is told the list, the check box that belongs
    // to it and the grid column.
    connect(cboGroupInNormal, &QComboBox::activated, this,
            [this] { ListChosen(cboGroupInNormal, chkSynGroup, GroupColumn); });
    connect(cboStatus, &QComboBox::activated, this, [this] { ListChosen(cboStatus, chkSynStatus, StatusColumn); });
    // Qt would show these child widgets together with the page, so they are hidden from the start.
    HideCellEditors();
}

void TTimerModesPage::SetCaptions()
{
    TZanStringGrid* grid = strgrdNormalDtlInfo;
    grid->SetCells(IDColumn, 0, QStringLiteral("ID"));
    grid->SetCells(RemarkColumn, 0, GetLanguageText("public", "99821"));
    grid->SetCells(TypeColumn, 0, GetLanguageText("other", "00807"));
    grid->SetCells(TimeColumn, 0, GetLanguageText("other", "00801"));
    grid->SetCells(GroupColumn, 0, GetLanguageText("other", "00802"));
    grid->SetCells(StatusColumn, 0, GetLanguageText("2006-10-26", "00009"));
    // An entry's position in these two lists is the code stored for a point: ShowPoints looks a
    // text up by code, and the save finds the code by text. The lists must therefore be filled
    // before points are shown, or the type and status cells stay empty.
    for (auto [list, table] : {std::pair{cboTimeType, "defTimeTypeOfTS"}, std::pair{cboStatus, "defValid"}}) {
        const QSignalBlocker quiet(list);
        list->clear();
        list->addItems(TimerDayStore::CodeTexts(table));
    }
}

void TTimerModesPage::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    LayOutGridColumns(strgrdNormalDtlInfo, {0.05, 0.2, 0.14, 0.2, 0.3, 0.1});
    // The editors do not follow the columns by themselves, so they are laid over their row again
    // once the new widths are set.
    if (editorRow_ > 0)
        PlaceEditors(editorRow_);
}

void TTimerModesPage::mousePressEvent(QMouseEvent* event)
{
    // A press on the page's free area ends the editing of the row.
    CommitEditors();
    // Hiding sets the editor row to 0, so the commit has to come first, while it is still known
    // which row the values belong to.
    HideCellEditors();
    QWidget::mousePressEvent(event);
}

std::optional<int> TTimerModesPage::CurrentMode() const
{
    return ListItemNumber(cboCurNormal->currentText());
}

void TTimerModesPage::ShowNormalList()
{
    RefillNumberedTimerList(cboCurNormal, TimerDayStore::Modes());
    // When no mode is current after the refill, for instance once the last one was deleted, its
    // points must not stay on show.
    if (!CurrentMode())
        ClearPoints();
}

void TTimerModesPage::ShowGroupList()
{
    RefillNumberedTimerList(cboGroupInNormal, TimerDayStore::Groups());
}

void TTimerModesPage::cboCurNormalClick()
{
    bitbtnEditModeRemark->setEnabled(true);
    // Edits of the mode shown before are dropped without a question.
    if (const std::optional<int> mode = CurrentMode())
        ShowPoints(*mode);
    else
        ClearPoints();
}

// The common starting point for every reload: no editors, the header and one empty row, and no
// pending edits. Only row 1 needs emptying, as the rows below it are gone.
void TTimerModesPage::ClearPoints()
{
    HideCellEditors();
    const QSignalBlocker quiet(strgrdNormalDtlInfo);
    strgrdNormalDtlInfo->SetRowCount(2);
    for (int col = IDColumn; col <= StatusColumn; ++col)
        strgrdNormalDtlInfo->SetCells(col, 1, QString());
    modified_ = false;
}

// The points are read before the grid is emptied. Edits not yet saved are lost here, so a caller
// that wants to keep them has to save first.
void TTimerModesPage::ShowPoints(int normalID)
{
    const QList<TTimerPointRow> points = TimerDayStore::Points(normalID);
    ClearPoints();
    TZanStringGrid* grid = strgrdNormalDtlInfo;
    const QSignalBlocker quiet(grid);
    // Never fewer than two rows: a mode without points keeps one empty row, and four points give
    // five rows with the header.
    grid->SetRowCount(std::max(2, int(points.size()) + 1));
    for (int i = 0; i < points.size(); ++i) {
        const TTimerPointRow& point = points[i];
        const int row = i + 1;
        grid->SetCells(IDColumn, row, QString::number(point.NormalDtlID));
        grid->SetCells(RemarkColumn, row, point.Remark);
        grid->SetCells(TypeColumn, row, cboTimeType->itemText(int(point.Time.Type)));
        grid->SetCells(TimeColumn, row, PointTimeText(point.Time));
        // The cell holds number and remark in one text, and the save reads the number back from
        // the part before the first dash.
        grid->SetCells(GroupColumn, row, ListItemText(point.GroupID, point.GroupRemark));
        grid->SetCells(StatusColumn, row, cboStatus->itemText(point.Status));
    }
    modified_ = false;
}

// Does not write the editors' values into the grid; callers that want to keep them call
// CommitEditors first.
void TTimerModesPage::HideCellEditors()
{
    for (QWidget* editor : {static_cast<QWidget*>(editNormalDtlRemark), static_cast<QWidget*>(cboTimeType), panTime,
                            static_cast<QWidget*>(cboGroupInNormal), static_cast<QWidget*>(cboStatus)})
        editor->hide();
    editorRow_ = 0;
}

void TTimerModesPage::bitbtnAddNormalClick()
{
    // Counted in the database, not in the list on screen. The same count then limits the question:
    // with 3 modes stored, at most MaxModes - 3 can be asked for.
    const int modes = int(TimerDayStore::Modes().size());
    if (modes >= TTimerStore::MaxModes) {
        ShowMessageBox(GetLanguageText("TouchScreen", "00001") + ' ' + QString::number(TTimerStore::MaxModes),
                       host_.Caption());
        return;
    }
    const std::optional<int> count = host_.AskTimerCount(GetLanguageText("TouchScreen", "00031"),
                                                         GetLanguageText("TouchScreen", "00030"),
                                                         TTimerStore::MaxModes - modes);
    if (!count)
        return;
    const TDisabledWhile<QPushButton> busy(bitbtnAddNormal);
    const TWaitCursor hourglass;
    // On a failure the store's answer ends the action before the list is refilled or success is
    // reported.
    if (!TTimerStore::AddModes(*count))
        return;
    host_.ShowNormalListTS();
    ShowMessageBox(GetLanguageText("frmEditTouchScreen", "05536"), host_.Caption());
}

void TTimerModesPage::bitbtnDeleteNormalClick()
{
    const std::optional<int> mode = CurrentMode();
    if (!mode) {
        ShowMessageBox(GetLanguageText("frmEditTouchScreen", "05537"), host_.Caption());
        return;
    }
    if (!AskYesNo(this, GetLanguageText("frmEditTouchScreen", "05548"), host_.Caption()))
        return;
    const TDisabledWhile<QPushButton> busy(bitbtnDeleteNormal);
    const TWaitCursor hourglass;
    if (!TTimerStore::DeleteMode(*mode))
        return;
    host_.ShowNormalListTS();
    ClearPoints();
    // Rows of the rest-day and holiday pages name the mode they follow, so those pages have to be
    // read again once a mode is gone.
    host_.ReloadDayPagesTS();
    ShowMessageBox(GetLanguageText("frmEditTouchScreen", "05541"), host_.Caption());
}

void TTimerModesPage::bitbtnEditModeRemarkClick()
{
    bitbtnEditModeRemark->setEnabled(false);
    // Cleared first, so that an earlier save does not refill the list when no mode is chosen or
    // the dialog is cancelled.
    host_.SetModeRemarkSaved(false);
    if (!CurrentMode())
        ShowMessageBox(GetLanguageText("frmEditTouchScreen", "05537"), host_.Caption());
    else
        host_.SetModeRemarkSaved(EditModeRemarkTS(host_.Window(), cboCurNormal->currentText()));
    if (host_.IsModeRemarkSaved())
        host_.ShowNormalListTS();
    bitbtnEditModeRemark->setEnabled(true);
}

void TTimerModesPage::bitbtnAddNormalDtlClick()
{
    const std::optional<int> mode = CurrentMode();
    if (!mode) {
        ShowMessageBox(GetLanguageText("frmEditTouchScreen", "05537"), host_.Caption());
        return;
    }
    // Only stored points count towards the limit, and what is left of it becomes the highest
    // number the user may ask for.
    const int points = int(TimerDayStore::Points(*mode).size());
    if (points >= TTimerStore::MaxPointsOfMode) {
        ShowPointLimit(host_.Caption());
        return;
    }
    const std::optional<int> count = host_.AskTimerCount(GetLanguageText("TouchScreen", "00033"),
                                                         GetLanguageText("TouchScreen", "00032"),
                                                         TTimerStore::MaxPointsOfMode - points);
    if (!count)
        return;
    const TDisabledWhile<QPushButton> busy(bitbtnAddNormalDtl);
    const TWaitCursor hourglass;
    if (!TTimerStore::AddPoints(*mode, *count))
        return;
    ShowPoints(*mode);
    ShowMessageBox(GetLanguageText("frmEditTouchScreen", "05538"), host_.Caption());
}

void TTimerModesPage::bitbtnDeleteNormalDtlClick()
{
    const std::optional<int> mode = CurrentMode();
    if (!mode) {
        ShowMessageBox(GetLanguageText("frmEditTouchScreen", "05537"), host_.Caption());
        return;
    }
    // Remembered before AskSave, which rebuilds the grid and may move the current row. Without a
    // current data row, row 1 is taken.
    const int row = std::max(1, strgrdNormalDtlInfo->Row());
    // A refused save stops the deletion here, with the edits still in the grid. Otherwise the grid
    // has been read afresh, and deleting loses no changes the user wanted to keep.
    if (!AskSave())
        return;
    // Read only now, after the reload, so the number is one that the database holds; an empty cell
    // means there is no point on that row.
    const QString point = strgrdNormalDtlInfo->Cells(IDColumn, row).trimmed();
    if (point.isEmpty()) {
        ShowMessageBox(GetLanguageText("frmEditTouchScreen", "05539"), host_.Caption());
        return;
    }
    // The percent sign in the question's text stands for the number of the point.
    if (!AskYesNo(this, GetLanguageText("frmEditTouchScreen", "05540").replace('%', point), host_.Caption()))
        return;
    const TDisabledWhile<QPushButton> busy(bitbtnDeleteNormalDtl);
    const TWaitCursor hourglass;
    if (!TimerDayStore::DeletePoint(*mode, point.toInt()))
        return;
    ShowPoints(*mode);
    ShowMessageBox(GetLanguageText("frmEditTouchScreen", "05541"), host_.Caption());
}

// Returns true when the points were written or there was nothing to write, and false when no mode
// is chosen, a row cannot be read or the write fails. On false the button is enabled again, so the
// user can correct the row and retry.
bool TTimerModesPage::bitbtnSaveNormalDtlClick()
{
    bitbtnSaveNormalDtl->setEnabled(false);
    const std::optional<int> mode = CurrentMode();
    if (!mode) {
        ShowMessageBox(GetLanguageText("frmEditTouchScreen", "05537"), host_.Caption());
        bitbtnSaveNormalDtl->setEnabled(true);
        return false;
    }
    // A value still in an open editor is not in the grid yet. It has to be committed before the
    // mark is tested, or the last edit would be missed.
    CommitEditors();
    if (!modified_)
        return true;
    const TWaitCursor hourglass;
    const TZanStringGrid* grid = strgrdNormalDtlInfo;
    QList<TTimerPoint> points;
    bool readable = true;
    // Stops at the first row that cannot be read, since one such row already prevents the whole
    // save.
    for (int row = 1; row < grid->RowCount() && readable; ++row) {
        // The empty row of a mode without points is no error and is passed over.
        if (grid->Cells(IDColumn, row).isEmpty())
            continue;
        // findText gives -1 for a type text that is not in the list. The type is needed to read
        // the time cell, so both go into one call.
        const std::optional<TPointTime> time =
            PointTimeFromCells(cboTimeType->findText(grid->Cells(TypeColumn, row)), grid->Cells(TimeColumn, row));
        bool groupIsNumber = false;
        // "3-Hall" gives group 3. A cell without a leading number, such as an empty one, clears
        // the flag and makes the row unreadable.
        const int group = GetSubString(grid->Cells(GroupColumn, row), 1, QStringLiteral("-")).toInt(&groupIsNumber);
        readable = time && groupIsNumber;
        // An unknown or empty status does not block the save: findText gives -1, which is raised
        // to code 0.
        if (readable)
            points << TTimerPoint{*mode, grid->Cells(IDColumn, row).toInt(), *time, group,
                                  grid->Cells(RemarkColumn, row).trimmed(),
                                  std::max(0, cboStatus->findText(grid->Cells(StatusColumn, row)))};
    }
    // All points or none: a row that cannot be read or written leaves the grid as it is, to be mended.
    if (!readable || !TimerDayStore::SavePoints(points)) {
        bitbtnSaveNormalDtl->setEnabled(true);
        return false;
    }
    // Cleared only after the write succeeded, so a failed save still counts as unsaved changes.
    modified_ = false;
    return true;
}

// Settles pending edits before an action that reloads the grid. It returns false only when the
// user said yes and the save failed; then the edits stay on show.
bool TTimerModesPage::AskSave()
{
    CommitEditors();
    // The order of the conditions matters: without changes no question is asked, and nothing is
    // saved unless the answer is yes.
    if (modified_ && AskYesNo(this, GetLanguageText("frmEditTouchScreen", "05525"), host_.Caption())
        && !bitbtnSaveNormalDtlClick())
        return false;
    // Reached after a save, after a no and when nothing was changed. After a no, this reload is
    // what discards the edits and clears the mark.
    if (const std::optional<int> mode = CurrentMode())
        ShowPoints(*mode);
    else
        ClearPoints();
    return true;
}
