// The channel-group page of the 96-channel DMX modules (device area 17): a range of the module's groups with
// their remarks and run times, and the channel levels of the group chosen. What the working tables hold already
// (their read flags set) is shown without asking the module again; the refresh forgets it. The dimmer/relay
// module 851 keeps dimmer groups 1-48 (channels 1-48) and relay groups 49-96 (channels 49-96); relay group n
// shares the level record n - 49 with dimmer group n - 48.

#include "devices/dimmer/unitQueControl.h"

#include "devices/dimmer/unitQueDialogEntries.h"
#include "devices/dimmer/unitQueDialogLinks.h"
#include "ui/zanFamilyDialog.h"
#include "devices/dimmer/unitQueGridMenu.h"
#include "devices/dimmer/unitRecQueChnsRemark.h"
#include "devices/dimmer/unitRecQueStore.h"
#include "devices/dimmer/unitUDPSentconstDeviceAreaQue.h"
#include "devices/dimmer/unitUDPSentconstDeviceAreaQueGroup.h"
#include "foundation/zanCheck.h"
#include "foundation/zanConvert.h"
#include "foundation/zanDBAccess.h"
#include "ui/zanDeviceTables.h"
#include "ui/zanGauge.h"
#include "ui/zanGridHelpers.h"
#include "foundation/zanLanguage.h"
#include "foundation/zanLookup.h"
#include "foundation/zanMessage.h"
#include "foundation/zanPublicVariant.h"
#include "ui/zanStringGrid.h"
#include "mainwindow/zanUserRights.h"
#include "ui/zanWaitCursor.h"
#include "foundation/zanWorkTable.h"

#include <QAction>
#include <QComboBox>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QSqlRecord>
#include <QStatusBar>

namespace {

// The module type decides what the page offers: 851 shows the dimmer/relay choice, 850 shows the
// wiring box, and other types show neither and work with channels 1-48 only.
constexpr quint16 DimmerRelayModuleType = 851;
constexpr quint16 WiredModuleType = 850;
constexpr int HalfChannels = 48;   // dimmer channels of the dimmer/relay module; channels of the other modules
constexpr int AllChannels = 96;
constexpr int LastGroup = 96;
constexpr int FirstRelayGroup = HalfChannels + 1;
constexpr int FirstRelayChannel = HalfChannels + 1;
constexpr quint16 RemarkReadContext = 0;

// The numbers are joined as stored, without padding: 1 minute and 5 seconds give "1:5".
QString TimeText(const QVariant& minute, const QVariant& second)
{
    return minute.toString() + ':' + second.toString();
}

// The module's group row of that index whose flag column is set, or nothing.
std::optional<QSqlRecord> FlaggedGroupRow(const QString& dIndex, int groupIndex, const char* flag)
{
    // A column name cannot be bound as a parameter, so the flag is put into the statement text;
    // the callers pass the fixed names IsHadUpdatedRemark or IsHadUpdatedRunTime. The index values
    // are bound. A row that exists but lacks the flag counts as not read yet.
    const std::vector<QSqlRecord> rows =
        ReadQueRecords(QStringLiteral("select * from tmp96ChannelDMXGroup where DIndex=? and GroupIndex=? and %1=1")
                           .arg(QLatin1String(flag)),
                       {DIndexParam(dIndex), groupIndex});
    if (rows.empty())
        return std::nullopt;
    return rows.front();
}

} // namespace

// Builds the controls and wires their signals, but asks the module for nothing. tabGroup and
// cboDeviceInGroup must exist before this runs. Headings, captions and the state of the edit
// buttons are set by InitGroupPage and SetGroupPageCaptions.
void TfrmQueControl::CreateGroupPage()
{
    RbtnDimmer = NewControl<QRadioButton>("RbtnDimmer", tabGroup);
    rbtnRelays = NewControl<QRadioButton>("rbtnRelays", tabGroup);
    // Both radio buttons have tabGroup as parent, so Qt keeps them exclusive. That is why the
    // single toggled connection on rbtnRelays below notices a change in either direction.
    RbtnDimmer->setChecked(true);
    grpRangeInGroup = NewControl<QGroupBox>("grpRangeInGroup", tabGroup);
    lblFrmGroup = NewControl<QLabel>("lblFrmGroup", grpRangeInGroup);
    editFrmGroup = NewControl<QLineEdit>("editFrmGroup", grpRangeInGroup);
    lblToGroup = NewControl<QLabel>("lblToGroup", grpRangeInGroup);
    editToGroup = NewControl<QLineEdit>("editToGroup", grpRangeInGroup);
    bitbtnOkInGroup = NewControl<QPushButton>("bitbtnOkInGroup", grpRangeInGroup);
    editFrmGroup->setText(QStringLiteral("1"));
    editToGroup->setText(QStringLiteral("3"));
    grpGroup = NewControl<QGroupBox>("grpGroup", tabGroup);
    strgrdGroup = NewStringGrid("strgrdGroup", grpGroup);
    grpChnsInGroup = NewControl<QGroupBox>("grpChnsInGroup", tabGroup);
    strgrdChnsInGroup = NewStringGrid("strgrdChnsInGroup", grpChnsInGroup);
    for (TZanStringGrid* grid : {strgrdGroup, strgrdChnsInGroup})
        grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grpEditInGroup = NewControl<QGroupBox>("grpEditInGroup", tabGroup);
    btnEditGroupRemark = NewControl<QPushButton>("btnEditGroupRemark", grpEditInGroup);
    btnEditChnsRemarkInGroup = NewControl<QPushButton>("btnEditChnsRemarkInGroup", grpEditInGroup);
    btnEditGroupLevel = NewControl<QPushButton>("btnEditGroupLevel", grpEditInGroup);
    grpEditWireInGroup = NewControl<QGroupBox>("grpEditWireInGroup", tabGroup);
    btnEditWiringInGroup = NewControl<QPushButton>("btnEditWiringInGroup", grpEditWireInGroup);
    pomnuGroup = NewGridMenu(this, strgrdGroup, "pomnuGroup");
    pomnuitemRefreshGroup = NewMenuItem(pomnuGroup, "pomnuitemRefreshGroup");

    connect(cboDeviceInGroup, &QComboBox::activated, this, [this] { cboDeviceInGroupClick(); });
    connect(editFrmGroup, &QLineEdit::returnPressed, this, [this] { editFrmGroupKeyPress(); });
    connect(editToGroup, &QLineEdit::returnPressed, this, [this] { editToGroupKeyPress(); });
    // The box is passed along because one handler checks both ends of the range.
    for (QLineEdit* box : {editFrmGroup, editToGroup})
        connect(box, &QLineEdit::editingFinished, this, [this, box] { editFrmGroupExit(box); });
    // The range is reset on clicked, which also comes when the button was checked already; the
    // grids are cleared on toggled, which comes only when the kind really changes. Clicking the
    // checked kind again therefore restores its full range and keeps the listing.
    for (QRadioButton* kind : {RbtnDimmer, rbtnRelays})
        connect(kind, &QRadioButton::clicked, this, [this] { rbtnRelaysClick(); });
    // The groups listed are of the other kind once it changes: read by the new kind, their numbers would name
    // level records the module does not have (dimmer group 1 as a relay group is record -48).
    connect(rbtnRelays, &QRadioButton::toggled, this, [this] {
        ClearGridCells(strgrdGroup);
        ClearGridCells(strgrdChnsInGroup);
    });
    connect(bitbtnOkInGroup, &QPushButton::clicked, this, [this] { bitbtnOkInGroupClick(); });
    // Moving between columns of the same row must not read the levels again, so only a change of
    // row counts. The row is -1 when the grid has no current cell. GridRow turns the table's row
    // into the grid's numbering, in which row 0 holds the headings.
    connect(strgrdGroup, &QTableWidget::currentCellChanged, this, [this](int row, int, int previousRow, int) {
        if (row != previousRow && row >= 0)
            strgrdGroupSelectCell(strgrdGroup->GridRow(row));
    });
    connect(pomnuitemRefreshGroup, &QAction::triggered, this, [this] { pomnuitemRefreshGroupClick(); });
    connect(btnEditGroupRemark, &QPushButton::clicked, this, [this] { btnEditGroupRemarkClick(); });
    // A double click reaches the same handler as the button but still works while the button is
    // disabled, so the handlers test CanModify themselves.
    connect(strgrdGroup, &QTableWidget::cellDoubleClicked, this, [this] { btnEditGroupRemarkClick(); });
    connect(btnEditChnsRemarkInGroup, &QPushButton::clicked, this, [this] { btnEditChnsRemarkInGroupClick(); });
    connect(strgrdChnsInGroup, &QTableWidget::cellDoubleClicked, this, [this] { btnEditChnsRemarkInGroupClick(); });
    connect(btnEditGroupLevel, &QPushButton::clicked, this, [this] { btnEditGroupLevelClick(); });
    connect(btnEditWiringInGroup, &QPushButton::clicked, this, [this] { btnEditWiringInGroupClick(); });
}

void TfrmQueControl::SetGroupPageCaptions()
{
    pomnuitemRefreshGroup->setText(GetLanguageText("public", "99830"));
}

void TfrmQueControl::InitGroupPage()
{
    LayOutStringGrid(strgrdGroup, grpGroup,
                     {GetLanguageText("frmQueControl", "00721"), GetLanguageText("frmQueControl", "00635"),
                      GetLanguageText("frmQueControl", "00722"), GetLanguageText("frmQueControl", "00723")},
                     {0.15, 0.41, 0.2, 0.2});
    LayOutStringGrid(strgrdChnsInGroup, grpChnsInGroup,
                     {GetLanguageText("frmQueControl", "00637"), GetLanguageText("frmQueControl", "00635"),
                      GetLanguageText("frmQueControl", "00647")},
                     {0.2, 0.5, 0.26});
    for (QPushButton* edit : {btnEditGroupRemark, btnEditChnsRemarkInGroup, btnEditGroupLevel, btnEditWiringInGroup})
        edit->setEnabled(CanModify());
}

bool TfrmQueControl::IsRelayGroupChosen() const
{
    // isVisibleTo asks whether the button is hidden within its page, so the answer does not depend
    // on which tab is in front. A relay button left checked from an 851 module counts as not
    // chosen once another module has hidden it.
    return rbtnRelays->isVisibleTo(tabGroup) && rbtnRelays->isChecked();
}

bool TfrmQueControl::IsDimmerGroupChosen() const
{
    // This is not the opposite of IsRelayGroupChosen: with both buttons hidden, both answer false.
    // Code that tests only for relay then treats the groups like dimmer groups.
    return RbtnDimmer->isVisibleTo(tabGroup) && RbtnDimmer->isChecked();
}

// ---- Device and range -------------------------------------------------------------------------------------------

void TfrmQueControl::cboDeviceInGroupClick()
{
    const QString text = cboDeviceInGroup->currentText().trimmed();
    if (text.isEmpty()) {
        ShowMessageBox(GetLanguageText("frmQueControl", "00612"), windowTitle());
        return;
    }
    try {
        // This must come first: it sets the address, model and SelDeviceType, from which the
        // maximum value, the work table index and the visible controls below are derived.
        TakeSharedPageDevice(text);
        CurMaxValue = GetMaxValueFrmDeviceType(SelDeviceType);
        // CurQueDIndex is the key under which this page looks up everything in the working tables,
        // so it has to follow each change of module.
        GetTmpDIndexFrmSubNetIDAndDeviceID(QString::number(PageSubNetID), QString::number(PageDeviceID), PageModel,
                                           CurQueDIndex);
        // The chosen module decides: a window opened for one kind of module may list the other kind too.
        for (QRadioButton* kind : {RbtnDimmer, rbtnRelays})
            kind->setVisible(SelDeviceType == DimmerRelayModuleType);
        grpEditWireInGroup->setVisible(SelDeviceType == WiredModuleType);
        // The rows belong to the module chosen before. The new module's groups are listed only
        // when the range is confirmed.
        ClearGridCells(strgrdGroup);
        ClearGridCells(strgrdChnsInGroup);
        editFrmGroup->setFocus();
    } catch (const std::exception& e) {
        ShowErrorBox(e, QStringLiteral("(TfrmQueControl.cboDeviceInGroupClick)"));
    }
}

void TfrmQueControl::editFrmGroupKeyPress()
{
    editToGroup->setFocus();
}

void TfrmQueControl::editToGroupKeyPress()
{
    bitbtnOkInGroup->setFocus();
    bitbtnOkInGroupClick();
}

// Checks one end of the range against the kind chosen: 1-48 for dimmer groups, 49-96 for relay
// groups. Returns false when the entry was replaced. The callers on this page ignore the result
// and go on with whatever the box then holds.
bool TfrmQueControl::editFrmGroupExit(QLineEdit* box)
{
    // Modules without the dimmer/relay choice have no half to keep to, so bitbtnOkInGroupClick
    // alone checks their numbers, against 1-96.
    const bool dimmer = IsDimmerGroupChosen();
    if (!dimmer && !IsRelayGroupChosen())
        return true;
    const QString text = box->text().trimmed();
    // The message box takes the focus, which ends the editing once more.
    if (text.isEmpty() || box->property("checking").toBool()
        || IsNumericOrNA(text, true, dimmer ? 1 : FirstRelayGroup, dimmer ? HalfChannels : LastGroup, false))
        return true;
    // Set before the message appears, so that the nested call returns at the test above and does
    // not show a second message.
    box->setProperty("checking", true);
    IsNumericOrNA(text, true, dimmer ? 1 : FirstRelayGroup, dimmer ? HalfChannels : LastGroup, true);
    // Either box falls back to the lower bound: with relays chosen, entering 12 leaves 49, in the
    // "to" box as well.
    box->setText(QString::number(dimmer ? 1 : FirstRelayGroup));
    box->setFocus();
    box->selectAll();
    box->setProperty("checking", false);
    return false;
}

void TfrmQueControl::rbtnRelaysClick()
{
    // A change of kind selects its whole half, 49-96 or 1-48, so the old numbers do not stay
    // behind outside the new kind's limits.
    const bool relay = rbtnRelays->isChecked();
    editFrmGroup->setText(QString::number(relay ? FirstRelayGroup : 1));
    editToGroup->setText(QString::number(relay ? LastGroup : HalfChannels));
}

// ---- Reading ------------------------------------------------------------------------------------------------------

void TfrmQueControl::bitbtnOkInGroupClick()
{
    // A stop asked for during an earlier listing must not end this one. The loops below look at
    // the flag between requests, so a request already under way is completed first.
    IsStopChnsRead = false;
    if (cboDeviceInGroup->currentText().trimmed().isEmpty()) {
        ShowMessageBox(GetLanguageText("frmQueControl", "00612"), windowTitle());
        return;
    }
    // Brings both ends into the chosen half before they are used. A relay listing starting at
    // group 1 would otherwise compute level record -48, which the cast to quint8 turns into 208.
    editFrmGroupExit(editFrmGroup);
    editFrmGroupExit(editToGroup);
    // Whatever the buttons allow, a group number that the module cannot have is not sent.
    if (!IsNumeric(editFrmGroup->text().trimmed(), true, 1, LastGroup, true)
        || !IsNumeric(editToGroup->text().trimmed(), true, 1, LastGroup, true))
        return;
    const int from = editFrmGroup->text().trimmed().toInt();
    const int to = editToGroup->text().trimmed().toInt();
    const TWaitCursor hourglass;
    const TPageBusy busy(*this, NoDataPage);
    try {
        ClearGridCells(strgrdGroup);
        ClearGridCells(strgrdChnsInGroup);
        ShowProgress(true);
        stabarPanel0->setText(GetLanguageText("other", "00003"));

        // The channel remarks first, unless the module's channels are all known.
        const int expected = SelDeviceType == DimmerRelayModuleType ? AllChannels : HalfChannels;
        const std::vector<QVariantList> count = ReadQueRows(
            QStringLiteral("select count(*) as RowCount from tmpChns where DIndex=? and ZoneIndex=1"),
            {DIndexParam(CurQueDIndex)});
        const bool remarksKnown = !count.empty() && count.front().value(0).toInt() == expected;
        const int total = remarksKnown ? to - from + 1 : to - from + HalfChannels;
        int done = 0;
        if (!remarksKnown) {
            const bool relay = IsRelayGroupChosen();
            // Relay groups need channels 49-96 only. Otherwise the range runs from 1 to the
            // module's last channel, which is 96 for the 851 and 48 for the others.
            for (int channel = relay ? FirstRelayChannel : 1; channel <= (relay ? AllChannels : expected); ++channel) {
                if (IsStopChnsRead
                    || !ReadChnsRemark(quint16(channel), PageSubNetID, PageDeviceID, RemarkReadContext, false))
                    return;
                // The reply is taken from RecBuf within the same pass, before the next request can
                // replace it.
                ShowChnsRemark({RecBuf.data(), RecBuf.size()});
                SetProgress(quint16(++done), quint16(total));
            }
        }

        // One row is added for the headings: groups 5 to 7 give 4 rows. When "from" lies above
        // "to", the difference is cut off at 0, just the heading row remains and the loop does not
        // run.
        strgrdGroup->SetRowCount(std::max(to - from + 1, 0) + 1);
        for (int group = from; group <= to; ++group) {
            if (IsStopChnsRead)
                return;
            const int row = group - from + 1;
            // The number is written before the reads, so a listing that fails here shows the group
            // without its remark or times. The rows after it have an empty number, which
            // IsGroupGridFilled looks for.
            strgrdGroup->SetCells(1, row, QString::number(group));
            // Remarks are numbered through all 96 groups, unlike the level records: relay group 49
            // has its remark in row 48 but its run times in row 0.
            const int remarkIndex = group - 1;
            std::optional<QSqlRecord> remark = FlaggedGroupRow(CurQueDIndex, remarkIndex, "IsHadUpdatedRemark");
            if (!remark) {
                if (!Read96ChannelGroupRemark(PageSubNetID, PageDeviceID, quint8(remarkIndex)))
                    return;
                // The text shown comes from the work table, not from the call, so the row is
                // looked up again after the request. If it still is not flagged, the cell stays
                // blank and the listing goes on.
                remark = FlaggedGroupRow(CurQueDIndex, remarkIndex, "IsHadUpdatedRemark");
            }
            if (remark)
                strgrdGroup->SetCells(2, row, remark->value(QStringLiteral("Remark")).toString());
            const int levelIndex = IsRelayGroupChosen() ? group - FirstRelayGroup : group - 1;
            std::optional<QSqlRecord> times = FlaggedGroupRow(CurQueDIndex, levelIndex, "IsHadUpdatedRunTime");
            if (!times) {
                // One record serves a dimmer and a relay group. Once dimmer group 1 has been read,
                // relay group 49 finds record 0 flagged and needs no request.
                if (!Read96ChannelLevel(PageSubNetID, PageDeviceID, quint8(levelIndex)))
                    return;
                times = FlaggedGroupRow(CurQueDIndex, levelIndex, "IsHadUpdatedRunTime");
            }
            if (times) {
                strgrdGroup->SetCells(3, row, TimeText(times->value(QStringLiteral("UpTimeMinute")),
                                                       times->value(QStringLiteral("UpTimeSecond"))));
                strgrdGroup->SetCells(4, row, TimeText(times->value(QStringLiteral("DownTimeMinute")),
                                                       times->value(QStringLiteral("DownTimeSecond"))));
            }
            SetProgress(quint16(++done), quint16(total));
        }
        if (strgrdGroup->Row() < 1 && strgrdGroup->RowCount() > 1) {
            // Setting the row would emit currentCellChanged and show the channels through
            // strgrdGroupSelectCell, and the call below would then show them a second time.
            const QSignalBlocker quiet(strgrdGroup);
            strgrdGroup->SetRow(1);
        }
        // Called even if the current row did not change, because the channel grid was cleared at
        // the start.
        ShowChnsOfGroup(strgrdGroup->Row());
    } catch (...) {
        // A failed read ends the listing; the rows listed so far stay.
    }
}

void TfrmQueControl::strgrdGroupSelectCell(int row)
{
    IsStopChnsRead = false;
    ShowChnsOfGroup(row);
}

// Fills the channel grid for one row of the group grid, both after a listing and when the user
// moves to another row. It takes the level record from the work table and asks the module only if
// the record is not there yet.
void TfrmQueControl::ShowChnsOfGroup(int row)
{
    try {
        ClearGridCells(strgrdChnsInGroup);
        // Rows that an interrupted listing did not reach have no number; for them the channel grid
        // just stays empty.
        const std::optional<int> group = TextToInt(strgrdGroup->Cells(1, row).trimmed());
        if (!group)
            return;
        const TWaitCursor hourglass;
        const TPageBusy busy(*this, NoDataPage);
        const bool relay = IsRelayGroupChosen();
        const int levelIndex = relay ? *group - FirstRelayGroup : *group - 1;
        // The run-time flag also stands for the levels, since the same request is used for both. A
        // group listed with its times is therefore shown without another request.
        if (!FlaggedGroupRow(CurQueDIndex, levelIndex, "IsHadUpdatedRunTime")
            && !Read96ChannelLevel(PageSubNetID, PageDeviceID, quint8(levelIndex)))
            return;
        // Room for the 48 channels of one half and the headings. If fewer levels are stored, the
        // last rows stay blank and IsGroupChnsFilled refuses to open the editors.
        strgrdChnsInGroup->SetRowCount(HalfChannels + 1);
        // Every level of the half is listed, with its remark when the channel's remark is known.
        const std::vector<QVariantList> levels = ReadQueRows(
            QStringLiteral("select tmp96ChannelDMXBright.ChnsIndex, tmpChns.Remark as ChnsRemark,"
                           " tmp96ChannelDMXBright.QtyBright from tmp96ChannelDMXBright"
                           " left join tmpChns on tmpChns.DIndex=tmp96ChannelDMXBright.DIndex"
                           " and tmpChns.ChnsIndex=tmp96ChannelDMXBright.ChnsIndex"
                           " where tmp96ChannelDMXBright.DIndex=? and tmp96ChannelDMXBright.GroupIndex=?"
                           " and tmp96ChannelDMXBright.IsHadUpdatedQtyBright=1 and tmp96ChannelDMXBright.ChnsIndex%1"
                           " order by tmp96ChannelDMXBright.ChnsIndex")
                .arg(relay ? QStringLiteral(">48") : QStringLiteral("<=48")),
            {DIndexParam(CurQueDIndex), levelIndex});
        // Rows are counted as they come, not derived from the channel number: relay channel 49
        // belongs in row 1.
        int gridRow = 0;
        for (const QVariantList& level : levels) {
            const int channel = level.value(0).toInt();
            ++gridRow;
            // On the 851, channels above 48 are relays and have no level to show: 0 gives the text
            // for status 0, and every other value the text for 255.
            if (SelDeviceType == DimmerRelayModuleType && channel > HalfChannels) {
                // The first column holds a pair here, not a plain channel number: channel 49 is
                // listed as "1-51".
                strgrdChnsInGroup->SetCells(1, gridRow,
                                            QStringLiteral("%1-%2").arg(channel - HalfChannels).arg(channel + 2));
                strgrdChnsInGroup->SetCells(3, gridRow,
                                            GetUniversalSwitchStatusNoteFrmID(level.value(2).toInt() != 0 ? 255 : 0));
            } else {
                strgrdChnsInGroup->SetCells(1, gridRow, QString::number(channel));
                strgrdChnsInGroup->SetCells(3, gridRow, level.value(2).toString());
            }
            strgrdChnsInGroup->SetCells(2, gridRow, level.value(1).toString());
        }
    } catch (...) {
        // The grid shows what was found.
    }
}

// Forgets the stored groups and levels of this module only, then lists the range again. With the
// flagged rows gone, the listing has to ask the module. The channel remarks in tmpChns are kept,
// so they are read again only if their count does not match.
void TfrmQueControl::pomnuitemRefreshGroupClick()
{
    if (!IsGroupDeviceChosen())
        return;
    const QVariant device = DIndexParam(CurQueDIndex);
    // Both deletes belong together: group rows left behind with their run-time flag set would keep
    // the deleted levels from being read again.
    const bool forgotten = RunInTransaction([&device] {
        return ExecSQL(QStringLiteral("delete from tmp96ChannelDMXBright where DIndex=?"), {device})
               && ExecSQL(QStringLiteral("delete from tmp96ChannelDMXGroup where DIndex=?"), {device});
    });
    if (forgotten)
        bitbtnOkInGroupClick();
}

// ---- Dialogs ------------------------------------------------------------------------------------------------------

bool TfrmQueControl::IsGroupGridFilled()
{
    // No group listed is no group to edit.
    bool filled = strgrdGroup->RowCount() > 1;
    // The loop ends at the first row without a group number, which is what a listing that stopped
    // early leaves behind.
    for (int row = 1; filled && row < strgrdGroup->RowCount(); ++row)
        filled = !strgrdGroup->Cells(1, row).trimmed().isEmpty();
    if (!filled)
        ShowMessageBox(GetLanguageText("other", "00047"), CaptionBeforeBracket());
    return filled;
}

bool TfrmQueControl::IsGroupChnsFilled()
{
    // The level column is tested, not the remark, because a channel may have no remark. One row
    // without a level is enough to refuse.
    bool filled = strgrdChnsInGroup->RowCount() > 1;
    for (int row = 1; filled && row < strgrdChnsInGroup->RowCount(); ++row)
        filled = !strgrdChnsInGroup->Cells(3, row).trimmed().isEmpty();
    if (!filled)
        ShowMessageBox(GetLanguageText("other", "00048"), CaptionBeforeBracket());
    return filled;
}

// The tests run from left to right, so a user without the right to modify gets no message about an
// empty grid.
void TfrmQueControl::btnEditGroupRemarkClick()
{
    if (!CanModify() || !IsGroupDeviceChosen() || !IsGroupGridFilled())
        return;
    try {
        RunFamilyDialog<IEdit96ChannelGroupRemarkEntry>(
            Edit96ChannelGroupRemarkFormName, this, [&](IEdit96ChannelGroupRemarkEntry& remarks) {
                // The dialog receives the grid row, not the group number; with a range starting at
                // 49, row 1 means group 49.
                return remarks.ReceiveValueFrmSrcForm(DialogWayOf(TWayOfData::Device), CurDeviceAreaValue, PageModel,
                                               PageSubNetID, PageDeviceID, strgrdGroup->Row(), CurQueDIndex);
            });
    } catch (...) {
        // The dialog reports its own failures.
    }
}

void TfrmQueControl::btnEditChnsRemarkInGroupClick()
{
    if (!CanModify() || !IsGroupDeviceChosen() || !IsGroupChnsFilled())
        return;
    try {
        RunFamilyDialog<IEditChnsRemarkEntry>(EditChnsRemarkFormName, this, [&](IEditChnsRemarkEntry& remarks) {
            // CurMaxValue was set when the module was chosen in cboDeviceInGroupClick and belongs
            // to that module.
            return remarks.ReceiveValueFrmSrcForm(DialogWayOf(TWayOfData::Device), CurDeviceAreaValue, PageModel,
                                           PageSubNetID, PageDeviceID, QString(), QString(), CurMaxValue,
                                           CurQueDIndex, 0, 1);
        });
    } catch (const std::exception& e) {
        ShowErrorBox(e, QStringLiteral("(TfrmQueControl.btnEditChnsRemarkInGroupClick)"));
    }
}

void TfrmQueControl::btnEditGroupLevelClick()
{
    if (!CanModify() || !IsGroupDeviceChosen() || !IsGroupChnsFilled())
        return;
    // Keeps the button from starting a second dialog while this one is being opened or is in use.
    btnEditGroupLevel->setEnabled(false);
    try {
        const int row = strgrdGroup->Row();
        RunFamilyDialog<IEditGroupLevelEntry>(EditGroupLevelFormName, this, [&](IEditGroupLevelEntry& levels) {
            // Both the group number and its row are passed, since they differ when the range does
            // not start at 1. The last argument is true for dimmer groups and also for modules
            // without the dimmer/relay choice.
            return levels.ReceiveValueFrmSrcForm(DialogWayOf(TWayOfData::Device), CurDeviceAreaValue, PageSubNetID,
                                          PageDeviceID, PageModel, strgrdGroup->Cells(1, row).trimmed().toInt(), row,
                                          QString(), SelDeviceType, !IsRelayGroupChosen());
        });
    } catch (...) {
        // The dialog reports its own failures.
    }
    // Placed after the catch so that the button comes back after a failure too, though only for
    // users who may modify.
    btnEditGroupLevel->setEnabled(CanModify());
}

// Works on the module as a whole, so unlike the other editors it needs neither grid to be filled.
void TfrmQueControl::btnEditWiringInGroupClick()
{
    if (!CanModify() || !IsGroupDeviceChosen())
        return;
    try {
        RunFamilyDialog<IEditChnsDistributeTableEntry>(
            EditChnsDistributeTableFormName, this, [&](IEditChnsDistributeTableEntry& wiring) {
                return wiring.ReceiveValueFrmSrcForm(DialogWayOf(TWayOfData::Device), CurDeviceAreaValue, PageModel,
                                              QString(), PageSubNetID, PageDeviceID,
                                              GetMaxValueFrmDeviceType(SelDeviceType), SelDeviceType, QString());
            });
    } catch (const std::exception& e) {
        ShowErrorBox(e, QStringLiteral("(TfrmQueControl.btnEditWiringInGroupClick)"));
    }
}
