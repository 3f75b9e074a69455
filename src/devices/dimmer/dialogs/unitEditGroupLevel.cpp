/*
 * Edits the rise and fall times of a module's groups and the channel levels of the chosen group,
 * then sends each marked group in its own request. Times live in strgrdGroup until they are saved,
 * while SaveGroup takes the levels from a scratch table that ReceiveValueFrmSrcForm refills for
 * the module in TmpDIndex. Choosing a group first finishes the open level edit, then shows that
 * group's levels and lays the time panels over its row. After the module accepts a group, its
 * levels and times are copied to the working tables. RefreshEditor hands the grids' columns back
 * to the editor.
 */
#include "devices/dimmer/dialogs/unitEditGroupLevel.h"

#include "devices/dimmer/pages/unitQueEditorDialogHost.h"
#include "devices/dimmer/pages/unitQueGridMenu.h"
#include "devices/dimmer/protocol/unitRecQueStore.h"
#include "devices/dimmer/protocol/unitUDPSentconstDeviceAreaQueGroup.h"
#include "devices/dimmer/protocol/zanHotelChannels.h"
#include "foundation/text/zanConvert.h"
#include "foundation/database/zanDBAccess.h"
#include "foundation/text/zanLanguage.h"
#include "foundation/text/zanMessage.h"
#include "foundation/database/zanWorkTable.h"
#include "mainwindow/tools/zanBusToolHelpers.h"
#include "mainwindow/zanFamilyHelpers.h"
#include "ui/grids/zanCellEditors.h"
#include "ui/forms/zanFormRegistry.h"
#include "ui/controls/zanGauge.h"
#include "ui/events/zanQuietly.h"
#include "ui/grids/zanStringGrid.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QSpinBox>

namespace {

// Bounds both the channels in one request and the record index that SaveGroup accepts, 0 to 95.
constexpr int GroupChannels = 96;
constexpr int LongestMinutes = 30;
constexpr int LongestSeconds = 59;
// Three leading bytes, 96 levels and two times of two bytes each: 3 + 96 + 4 = 103.
constexpr int PayloadLength = 103;

QSpinBox* NewTimeSpin(const char* name, QWidget* panel)
{
    auto* spin = NewControl<QSpinBox>(name, panel);
    spin->setRange(0, 99);   // typed beyond the limits, a value is refused with its message
    spin->setButtonSymbols(QAbstractSpinBox::NoButtons);
    return spin;
}

// "m:s" as minutes and seconds; missing pieces are 0.
std::pair<int, int> TimeOfText(const QString& text)
{
    // "2:05" gives 2 and 5. A piece that isn't a number also counts as 0, because toInt returns 0
    // when it fails.
    return {GetSubString(text, 1, QStringLiteral(":")).trimmed().toInt(),
            GetSubString(text, 2, QStringLiteral(":")).trimmed().toInt()};
}

} // namespace

// Creates the controls, has CreateFrame place them, fills the state list and connects the signals
// last, so that setting up doesn't run the edit handlers.
TfrmEditGroupLevel::TfrmEditGroupLevel(QWidget* owner)
    : TZanDialogFrame(owner, QString::fromLatin1(EditGroupLevelFormName),
                      {.GridName = "strgrdGroup", .EditorName = nullptr, .ColumnParts = {0.17, 0.4, 0.4}}),
      strgrdGroup(ValueGrid)
{
    grpGroup = NewControl<QGroupBox>("grpGroup", this);
    strgrdGroup->setParent(grpGroup);
    // Each time panel belongs to the viewport, so PlaceOverCell can work in the coordinates of the
    // cells and the panel is clipped with them.
    panUpTime = NewControl<QWidget>("panUpTime", strgrdGroup->viewport());
    spineditUpMinute = NewTimeSpin("spineditUpMinute", panUpTime);
    lblColonUp = NewControl<QLabel>("lblColonUp", panUpTime);
    spineditUpSecond = NewTimeSpin("spineditUpSecond", panUpTime);
    panDownTime = NewControl<QWidget>("panDownTime", strgrdGroup->viewport());
    spineditDownMinute = NewTimeSpin("spineditDownMinute", panDownTime);
    lblColonDown = NewControl<QLabel>("lblColonDown", panDownTime);
    spineditDownSecond = NewTimeSpin("spineditDownSecond", panDownTime);
    for (QLabel* colon : {lblColonUp, lblColonDown}) {
        colon->setText(QStringLiteral(":"));
        colon->setAlignment(Qt::AlignCenter);
    }
    chkSynUpTime = NewControl<QCheckBox>("chkSynUpTime", grpGroup);
    chkSynDownTime = NewControl<QCheckBox>("chkSynDownTime", grpGroup);
    grpCurQueInfo = NewControl<QGroupBox>("grpCurQueInfo", this);
    lblCurGroup = NewControl<QLabel>("lblCurGroup", grpCurQueInfo);
    lblCurGroupValue = NewControl<QLabel>("lblCurGroupValue", grpCurQueInfo);
    grpBright = NewControl<QGroupBox>("grpBright", this);
    strgrdBright = NewControl<TZanStringGrid>("strgrdBright", grpBright);
    // Cells aren't typed into directly; levels and states go through the controls laid over them.
    strgrdBright->SetEditing(false);
    strgrdBright->setSelectionBehavior(QAbstractItemView::SelectRows);
    strgrdBright->setSelectionMode(QAbstractItemView::SingleSelection);
    strgrdBright->SetColCount(4);
    // Row 0 holds the captions, so two rows mean one blank data row until the channels arrive.
    strgrdBright->SetRowCount(2);
    panQueBright = NewControl<QWidget>("panQueBright", strgrdBright->viewport());
    editBright = NewControl<QLineEdit>("editBright", panQueBright);
    editBright->setMaxLength(3);
    scrbarBright = NewControl<QScrollBar>("scrbarBright", panQueBright);
    scrbarBright->setOrientation(Qt::Horizontal);
    scrbarBright->setRange(0, 100);
    // Without a focus policy a scroll bar gets no focus, so it could never be left and
    // scrbarBrightExit wouldn't run from it.
    scrbarBright->setFocusPolicy(Qt::StrongFocus);
    cboRelayStatus = NewControl<QComboBox>("cboRelayStatus", strgrdBright->viewport());
    chkSynBright = NewControl<QCheckBox>("chkSynBright", grpBright);
    gauge = NewControl<TGauge>("gauge", this);
    gauge->setTextVisible(false);
    pomnuCopyQue = NewGridMenu(this, strgrdGroup, "pomnuCopyQue");
    pomnuitemCopyQue = NewMenuItem(pomnuCopyQue, "pomnuitemCopyQue");
    pomnuitemPasteQue = NewMenuItem(pomnuCopyQue, "pomnuitemPasteQue");
    CreateFrame();
    // The gauge sits under the group list (progress bars take no place from the layout file).
    gauge->setGeometry(grpGroup->x(), grpGroup->geometry().bottom() + 12, grpGroup->width(), 16);
    Quietly([this] {
        LayOutGridColumns(strgrdBright, {0.15, 0.35, 0.4});
        cboRelayStatus->addItems(LanguageNotesOf(QStringLiteral("select %1 from defOnOff order by ID")));
    });
    editBright->setFont(font());
    HideCellEditors();

    // Minutes and seconds share one handler since the limits and the cell text concern the whole
    // time, not one box.
    for (QSpinBox* spin : {spineditUpMinute, spineditUpSecond}) {
        connect(spin, &QSpinBox::valueChanged, this, [this] { spineditUpMinuteChange(); });
        new TEditorExitFilter(spin, [this] { spineditUpMinuteExit(); });
    }
    for (QSpinBox* spin : {spineditDownMinute, spineditDownSecond}) {
        connect(spin, &QSpinBox::valueChanged, this, [this] { spineditDownMinuteChange(); });
        new TEditorExitFilter(spin, [this] { spineditDownMinuteExit(); });
    }
    // currentCellChanged covers the keyboard and a new cell; cellClicked is needed as well,
    // because clicking the cell that is already current changes nothing and a hidden editor
    // wouldn't return. A click on a new cell emits both, so the handler has to bear being called
    // twice for one row. GridRow converts the table's row number to the grid's own.
    connect(strgrdBright, &QTableWidget::currentCellChanged, this,
            [this](int row) { strgrdBrightSelectCell(strgrdBright->GridRow(row)); });
    connect(strgrdBright, &QTableWidget::cellClicked, this,
            [this](int row) { strgrdBrightSelectCell(strgrdBright->GridRow(row)); });
    connect(scrbarBright, &QScrollBar::valueChanged, this, [this] { scrbarBrightChange(); });
    new TEditorExitFilter(scrbarBright, [this] { scrbarBrightExit(); });
    // textEdited reports typing only; text set by code, as when the scroll bar moves, doesn't come
    // back through this handler.
    connect(editBright, &QLineEdit::textEdited, this, [this] { editBrightChange(); });
    connect(editBright, &QLineEdit::returnPressed, this, [this] { editBrightEnter(); });
    connect(cboRelayStatus, &QComboBox::activated, this, [this] { cboRelayStatusChange(); });
    new TEditorExitFilter(cboRelayStatus, [this] { cboRelayStatusExit(); });
    connect(pomnuitemCopyQue, &QAction::triggered, this, [this] { pomnuitemCopyQueClick(); });
}

void TfrmEditGroupLevel::SetFormCaptions()
{
    setWindowTitle(GetLanguageText("frmQueControl", "00746"));
    strgrdGroup->SetCells(1, 0, GetLanguageText("frmQueControl", "00733"));
    strgrdGroup->SetCells(2, 0, GetLanguageText("frmQueControl", "00735"));
    strgrdGroup->SetCells(3, 0, GetLanguageText("frmQueControl", "00736"));
    strgrdBright->SetCells(1, 0, GetLanguageText("public", "99912"));
    strgrdBright->SetCells(2, 0, GetLanguageText("public", "99913"));
    strgrdBright->SetCells(3, 0, GetLanguageText("frmEditQueBright", "01815"));
    pomnuitemCopyQue->setText(GetLanguageText("other", "00080"));
    pomnuitemPasteQue->setText(GetLanguageText("other", "00081"));
}

// Takes the groups and channels from the open editor, refreshes the scratch levels and selects the
// wanted group. The selection and the hiding at the end run even when filling failed; the result
// tells the opener whether it succeeded.
bool TfrmEditGroupLevel::ReceiveValueFrmSrcForm(quint8 way, quint8 deviceArea, quint8 subNetID, quint8 deviceID,
                                               const QString& model, int, int groupRow, const QString&,
                                               quint16 deviceType, bool isDimmerGroup)
{
    bool filled = false;
    try {
        // The group kind is set before any row is shown or chosen, as RecordIndexOf depends on it.
        CurDeviceType = deviceType;
        IsDimmerGroup = isDimmerGroup;
        GetTmpDIndexFrmSubNetIDAndDeviceID(QString::number(subNetID), QString::number(deviceID), QString(), TmpDIndex);
        FillDeviceHeader(way, deviceArea, model, subNetID, deviceID);
        SetFormIcon(this, deviceArea);
        QList<QStringList> groups;
        if (way == DeviceWay)
            if (IQueEditorDialogHost* editor = FindQueEditorDialogHost()) {
                // The editor's second column is left out: what stays is group, rise time and fall
                // time, in the order of this grid's columns 1 to 3.
                for (const QStringList& row : editor->GridRows(TQueGrid::Groups))
                    groups << QStringList{row.value(0).trimmed(), row.value(2).trimmed(), row.value(3).trimmed()};
                const QList<QStringList> channels = editor->GridRows(TQueGrid::GroupChannels);
                // One row more than there are channels, for the captions: 48 channels need 49
                // rows.
                strgrdBright->SetRowCount(int(channels.size()) + 1);
                for (int row = 1; row <= channels.size(); ++row)
                    for (int col = 1; col <= 3; ++col)
                        strgrdBright->SetCells(col, row, channels[row - 1].value(col - 1).trimmed());
            }
        ShowRows(groups);
        FinishEntry();
        // The scratch copy of the module's levels, replaced at each opening.
        RunInTransaction([this] {
            // Deleting first removes level edits left by an earlier opening and prevents doubled
            // rows. The insert runs only if the delete succeeded.
            return ExecSQL(QStringLiteral("delete from tmp96ChannelDMXBrightTMP where DIndex=?"), {DIndexParam(TmpDIndex)})
                   && ExecSQL(QStringLiteral("insert into tmp96ChannelDMXBrightTMP select * from tmp96ChannelDMXBright "
                                             "where DIndex=?"),
                              {DIndexParam(TmpDIndex)});
        });
        // Emptied at each opening because SaveToDevice adds its rows to the maximum and SaveGroup
        // adds one for each stored group.
        gauge->setRange(0, 0);
        gauge->setValue(0);
        filled = true;
    } catch (const std::exception& e) {
        ShowErrorBox(e, QStringLiteral("(TfrmEditGroupLevel.ReceiveValueFrmSrcForm)"));
    } catch (...) {
    }
    // A row outside the list is ignored and the present selection stays.
    if (groupRow >= 1 && groupRow <= LastDataRow()) {
        strgrdGroup->SetRow(groupRow);
        SelectCell(groupRow);
    }
    HideCellEditors();
    // Forgetting the shown group makes OwnEditorChosen load the levels at the next choice, even if
    // it is the same group.
    LastShownGroup = -1;
    return filled;
}

int TfrmEditGroupLevel::RecordIndexOf(int group) const
{
    // Records count from 0 within their kind: dimmer group 1 is record 0, and so is the relay
    // group numbered FirstRelayGroup. A group below the first gives a negative index, which
    // SaveGroup skips.
    return IsDimmerGroup ? group - 1 : group - FirstRelayGroup;
}

int TfrmEditGroupLevel::ChosenRecordIndex() const
{
    // An empty or non-numeric group cell is taken as group 0.
    return RecordIndexOf(strgrdGroup->Cells(GroupCol, strgrdGroup->Row()).trimmed().toInt());
}

void TfrmEditGroupLevel::HideCellEditors()
{
    // The cast gives all entries of the list one pointer type, without which the loop's
    // initializer list can't be deduced.
    for (QWidget* editor : {panUpTime, panDownTime, panQueBright, static_cast<QWidget*>(cboRelayStatus)})
        editor->hide();
}

void TfrmEditGroupLevel::FormClick()
{
    HideCellEditors();
}

void TfrmEditGroupLevel::FinishOpenEdit()
{
    // Only a visible editor is finished; a hidden one may still hold the value of a row left
    // earlier.
    if (panQueBright->isVisibleTo(this))
        scrbarBrightExit();
    if (cboRelayStatus->isVisibleTo(this))
        cboRelayStatusExit();
}

// ---- Groups and their times --------------------------------------------------------------------------------------

void TfrmEditGroupLevel::OwnEditorChosen(int row)
{
    // Has to come first: hiding the editors would make FinishOpenEdit skip them, and loading
    // another group's levels would replace the row that the open edit belongs to.
    FinishOpenEdit();
    HideCellEditors();
    if (row < 1 || row > LastDataRow())
        return;
    const QString group = strgrdGroup->Cells(GroupCol, row).trimmed();
    if (group.isEmpty())
        return;
    lblCurGroupValue->setText(group);
    // A group without a rise time gets its number shown but neither its levels nor time panels.
    if (strgrdGroup->Cells(int(TTimeColumn::Rise), row).trimmed().isEmpty())
        return;
    const int record = RecordIndexOf(group.toInt());
    // Choosing the same group again leaves the level grid as it is; only another record is loaded.
    if (record != LastShownGroup) {
        ShowGroupLevels(record);
        LastShownGroup = record;
    }
    PlaceTimePanels(row);
}

void TfrmEditGroupLevel::PlaceTimePanels(int row)
{
    // Pairs each time column with its controls, so rise and fall go through the same steps.
    const struct {
        TTimeColumn Column;
        QWidget* Panel;
        QSpinBox* Minute;
        QLabel* Colon;
        QSpinBox* Second;
    } panels[] = {{TTimeColumn::Rise, panUpTime, spineditUpMinute, lblColonUp, spineditUpSecond},
                  {TTimeColumn::Fall, panDownTime, spineditDownMinute, lblColonDown, spineditDownSecond}};
    for (const auto& p : panels) {
        const auto [minutes, seconds] = TimeOfText(strgrdGroup->Cells(int(p.Column), row));
        {
            // Both boxes are silenced until both are set. Going from 1:50 to 2:10, the minute
            // alone would report 2:50, and with the synchronise box ticked that time would be
            // written to every group.
            const QSignalBlocker quietMinute(p.Minute);
            const QSignalBlocker quietSecond(p.Second);
            p.Minute->setValue(minutes);
            p.Second->setValue(seconds);
        }
        // The times are taken as typed: with its synchronise box a chosen group's time goes to every group.
        TimeChanged(p.Column);
        PlaceOverCell(p.Panel, strgrdGroup, int(p.Column), row);
        // The boxes take two fifths each and the colon one. What the division leaves goes to the
        // seconds: 103 pixels give 40, 20 and 43.
        const int fifth = p.Panel->width() / 5;
        p.Minute->setGeometry(0, 0, 2 * fifth, p.Panel->height());
        p.Colon->setGeometry(2 * fifth, 0, fifth, p.Panel->height());
        p.Second->setGeometry(3 * fifth, 0, p.Panel->width() - 3 * fifth, p.Panel->height());
        // The panels appear for dimmer groups only; for relay groups the boxes are still filled
        // but stay hidden.
        p.Panel->setVisible(IsDimmerGroup);
    }
}

void TfrmEditGroupLevel::spineditUpMinuteChange()
{
    TimeChanged(TTimeColumn::Rise);
}

void TfrmEditGroupLevel::spineditDownMinuteChange()
{
    TimeChanged(TTimeColumn::Fall);
}

void TfrmEditGroupLevel::spineditUpMinuteExit()
{
    TimeLeft(TTimeColumn::Rise);
}

void TfrmEditGroupLevel::spineditDownMinuteExit()
{
    TimeLeft(TTimeColumn::Fall);
}

// Brings a typed time within the limits, telling the user about each correction, and with the
// synchronise box ticked writes it to all groups at once. Otherwise the cell waits for TimeLeft.
void TfrmEditGroupLevel::TimeChanged(TTimeColumn column)
{
    Quietly([&] {
        const bool rise = column == TTimeColumn::Rise;
        QSpinBox* minute = rise ? spineditUpMinute : spineditDownMinute;
        QSpinBox* second = rise ? spineditUpSecond : spineditDownSecond;
        // The corrections below call setValue, which would otherwise enter this handler again and
        // repeat the checks and messages.
        const QSignalBlocker quietMinute(minute);
        const QSignalBlocker quietSecond(second);
        const QString tooLong = GetLanguageText("frmEditQueBright", "01812").replace('%', QString::number(LongestMinutes));
        if (minute->value() > LongestMinutes) {
            ShowMessageBox(tooLong, windowTitle());
            minute->setValue(LongestMinutes);
        }
        if (second->value() > LongestSeconds) {
            ShowMessageBox(GetLanguageText("frmEditQueBright", "01813").replace('%', QString::number(LongestSeconds)),
                           windowTitle());
            second->setValue(LongestSeconds);
        }
        // The parts can pass singly while the sum is still to be judged: 30:59 passes both tests
        // above and makes 1859 seconds. Dropping the seconds keeps the minutes the user chose.
        if (minute->value() * 60 + second->value() > LongestTimeSeconds) {
            ShowMessageBox(tooLong, windowTitle());
            second->setValue(0);
        }
        // Numbers carry no leading zero, so five minutes seven seconds is "5:7". TimeLeft builds
        // the same form, which matters because changes are found by comparing text.
        const QString value = QStringLiteral("%1:%2").arg(minute->value()).arg(second->value());
        QCheckBox* synchronise = rise ? chkSynUpTime : chkSynDownTime;
        if (synchronise->isChecked())
            for (int row = 1; row <= LastDataRow(); ++row)
                if (strgrdGroup->Cells(int(column), row).trimmed() != value) {
                    strgrdGroup->SetCells(int(column), row, value);
                    MarkRow(row);
                }
        ApplySaveButtonRule();
    });
}

void TfrmEditGroupLevel::TimeLeft(TTimeColumn column)
{
    Quietly([&] {
        const bool rise = column == TTimeColumn::Rise;
        // With the box ticked TimeChanged has already given the time to all rows.
        if ((rise ? chkSynUpTime : chkSynDownTime)->isChecked())
            return;
        // The time goes to the grid's current row, which has to be a data row; a missing selection
        // or the caption row is ignored.
        const int row = strgrdGroup->Row();
        if (row < 1 || row > LastDataRow())
            return;
        const QString value = QStringLiteral("%1:%2")
                                  .arg((rise ? spineditUpMinute : spineditDownMinute)->value())
                                  .arg((rise ? spineditUpSecond : spineditDownSecond)->value());
        // An unchanged time leaves the row unmarked, so merely passing through the boxes causes no
        // request.
        if (strgrdGroup->Cells(int(column), row).trimmed() == value)
            return;
        strgrdGroup->SetCells(int(column), row, value);
        MarkRow(row);
        ApplySaveButtonRule();
    });
}

void TfrmEditGroupLevel::pomnuitemCopyQueClick()
{
    ShowMessageBox(GetLanguageText("frmEditQueBright", "01819"), windowTitle());
}

// ---- Saving ------------------------------------------------------------------------------------------------------

bool TfrmEditGroupLevel::SaveGroup(int row)
{
    // Sends one group to the module and then stores what was sent. False stops the caller's loop,
    // whether the request or the storing failed.
    const int record = RecordIndexOf(strgrdGroup->Cells(GroupCol, row).trimmed().toInt());
    if (record < 0 || record >= GroupChannels)
        return true;   // a row without a group of the module has nothing to send
    // Plain values: the transaction below captures them.
    const std::pair<int, int> riseTime = TimeOfText(strgrdGroup->Cells(int(TTimeColumn::Rise), row));
    const std::pair<int, int> fallTime = TimeOfText(strgrdGroup->Cells(int(TTimeColumn::Fall), row));
    const int riseMinutes = riseTime.first;
    const int riseSeconds = riseTime.second;
    const int fallMinutes = fallTime.first;
    const int fallSeconds = fallTime.second;
    // Read from the scratch table, which holds the edits. The order matters: a level's place in
    // the request comes from its position in this result, not from ChnsIndex itself.
    const auto levels = ReadQueRows(QStringLiteral("select ChnsIndex,QtyBright from tmp96ChannelDMXBrightTMP where "
                                                   "DIndex=? and GroupIndex=? order by ChnsIndex"),
                                    {DIndexParam(TmpDIndex), record});
    // Zero-filled, so channels without a row are sent with level 0 and byte 0 stays 0.
    QByteArray payload(PayloadLength, '\0');
    payload[1] = char(PayloadLength);
    payload[2] = char(record);
    // Levels fill bytes 3 to 98, right up to the times at 99; the second bound keeps extra rows
    // from running over them.
    for (int i = 0; i < int(levels.size()) && i < GroupChannels; ++i)
        payload[3 + i] = char(levels[std::size_t(i)].value(1).toInt() & 0xFF);
    // Each time is sent as total seconds, high byte first: 5:10 is 310, sent as 1 and 54.
    const int rise = riseMinutes * 60 + riseSeconds;
    const int fall = fallMinutes * 60 + fallSeconds;
    payload[99] = char(rise >> 8);
    payload[100] = char(rise & 0xFF);
    payload[101] = char(fall >> 8);
    payload[102] = char(fall & 0xFF);
    // Returning here leaves the working tables as they were, so they don't claim levels the module
    // never took.
    if (!Modify96ChannelGroupLevel(HeaderSubNetID(), HeaderDeviceID(), payload))
        return false;
    // Only what the module took goes into the working tables.
    const bool stored = RunInTransaction([&] {
        // Each row is matched by its own ChnsIndex and flagged as updated. One failed update ends
        // the work with false, before the times are written.
        for (const QVariantList& level : levels)
            if (!ExecSQL(QStringLiteral("update tmp96ChannelDMXBright set QtyBright=?,IsHadUpdatedQtyBright=1 where "
                                        "DIndex=? and GroupIndex=? and ChnsIndex=?"),
                         {level.value(1), DIndexParam(TmpDIndex), record, level.value(0)}))
                return false;
        return ExecSQL(QStringLiteral("update tmp96ChannelDMXGroup set UpTimeMinute=?,UpTimeSecond=?,DownTimeMinute=?,"
                                      "DownTimeSecond=? where DIndex=? and GroupIndex=?"),
                       {riseMinutes, riseSeconds, fallMinutes, fallSeconds, DIndexParam(TmpDIndex), record});
    });
    // Advances only after both the module and the tables have the group.
    if (stored)
        gauge->setValue(gauge->value() + 1);
    return stored;
}

bool TfrmEditGroupLevel::SaveToDevice()
{
    // The open level edit is finished while its editor is still visible; the marked rows are
    // collected afterwards, so a row marked by that edit is included.
    FinishOpenEdit();
    HideCellEditors();
    if (!MayModifyDevices(windowTitle()))
        return false;
    const QList<int> rows = MarkedRows();
    // Added to the old maximum, so a second save in the same opening continues the gauge: three
    // groups and then two give a maximum of 5.
    gauge->setMaximum(gauge->maximum() + int(rows.size()));
    // Disabled while the requests run, so the user can't choose or edit another group in the
    // middle; it is enabled again after a failed group too.
    strgrdGroup->setEnabled(false);
    bool saved = true;
    // The first failure ends the loop. Groups sent before it remain changed in the module and in
    // the tables.
    for (const int row : rows)
        if (!SaveGroup(row)) {
            saved = false;
            break;
        }
    strgrdGroup->setEnabled(true);
    return saved;
}

void TfrmEditGroupLevel::RefreshEditor()
{
    IQueEditorDialogHost* editor = FindQueEditorDialogHost();
    // Without an open editor there is nothing to refresh.
    if (!editor)
        return;
    QStringList rises;
    QStringList falls;
    for (int row = 1; row <= LastDataRow(); ++row) {
        rises << strgrdGroup->Cells(int(TTimeColumn::Rise), row);
        falls << strgrdGroup->Cells(int(TTimeColumn::Fall), row);
    }
    // SetGridColumn counts from 1 while the rows read on opening count from 0: columns 3 and 4
    // here are value(2) and value(3) there.
    editor->SetGridColumn(TQueGrid::Groups, 3, rises);
    editor->SetGridColumn(TQueGrid::Groups, 4, falls);
    QStringList levels;
    // These are the levels shown in strgrdBright at this moment, thus of one group, not of all
    // those saved.
    for (int row = 1; row < strgrdBright->RowCount(); ++row)
        levels << strgrdBright->Cells(LevelCol, row);
    editor->SetGridColumn(TQueGrid::GroupChannels, 3, levels);
}

void RegisterGroupLevelDialog()
{
    // Lets the dialog be created by its form name; each call makes a new one for the given owner.
    RegisterFormFactory(QString::fromLatin1(EditGroupLevelFormName),
                        [](QWidget* owner) -> QWidget* { return new TfrmEditGroupLevel(owner); });
}
