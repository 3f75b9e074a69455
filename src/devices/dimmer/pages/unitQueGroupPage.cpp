// The channel-group page of the 96-channel DMX modules (device area 17): a range of the module's groups with
// their remarks and run times, and the channel levels of the group chosen. What the working tables hold already
// (their read flags set) is shown without asking the module again; the refresh forgets it. The dimmer/relay
// module 851 keeps dimmer groups 1-48 (channels 1-48) and relay groups 49-96 (channels 49-96); relay group n
// shares the level record n - 49 with dimmer group n - 48.

#include "devices/dimmer/pages/unitQueGroupPage.h"

#include "devices/dimmer/dialogs/unitQueDialogEntries.h"
#include "devices/dimmer/dialogs/unitQueDialogLinks.h"
#include "ui/forms/zanCloseButton.h"
#include "ui/forms/zanFamilyDialog.h"
#include "devices/dimmer/pages/unitQueGridMenu.h"
#include "devices/dimmer/pages/unitQuePageKit.h"
#include "foundation/state/zanTransportState.h"
#include "foundation/state/zanWayOfData.h"
#include "devices/dimmer/protocol/unitRecQueChnsRemark.h"
#include "devices/dimmer/protocol/unitRecQueStore.h"
#include "devices/dimmer/protocol/unitUDPSentconstDeviceAreaQue.h"
#include "devices/dimmer/protocol/unitUDPSentconstDeviceAreaQueGroup.h"
#include "devices/dimmer/protocol/zanDimmerState.h"
#include "foundation/text/zanCheck.h"
#include "foundation/text/zanConvert.h"
#include "foundation/database/zanDBAccess.h"
#include "ui/deviceviews/zanDeviceTables.h"
#include "ui/forms/zanForm.h"
#include "ui/controls/zanGauge.h"
#include "ui/grids/zanGridHelpers.h"
#include "foundation/text/zanLanguage.h"
#include "foundation/catalogue/zanLookup.h"
#include "foundation/text/zanMessage.h"
#include "ui/grids/zanStringGrid.h"
#include "mainwindow/accounts/zanUserRights.h"
#include "ui/events/zanWaitCursor.h"
#include "foundation/database/zanWorkTable.h"
#include "ui/controls/zanSettingControls.h"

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
#include <QTabWidget>

namespace {

constexpr quint16 DimmerRelayModuleType = 851;
constexpr quint16 WiredModuleType = 850;
constexpr int HalfChannels = 48;   // dimmer channels of the dimmer/relay module; channels of the other modules
constexpr int AllChannels = 96;
constexpr int LastGroup = 96;
constexpr int FirstRelayChannel = HalfChannels + 1;
constexpr quint16 RemarkReadContext = 0;

// The parts are joined without padding, so 1 minute 5 seconds reads 1:5.
QString TimeText(const QVariant& minute, const QVariant& second)
{
    return minute.toString() + ':' + second.toString();
}

// The module's group row of that index whose flag column is set, or nothing.
std::optional<QSqlRecord> FlaggedGroupRow(const QString& dIndex, int groupIndex, const char* flag)
{
    // The flag is a column name, which a bound parameter cannot carry, so it is put into the
    // statement's text. Pass column names written in the code here, not text from a control or a
    // table.
    const std::vector<QSqlRecord> rows =
        ReadQueRecords(QStringLiteral("select * from tmp96ChannelDMXGroup where DIndex=? and GroupIndex=? and %1=1")
                           .arg(QLatin1String(flag)),
                       {DIndexParam(dIndex), groupIndex});
    if (rows.empty())
        return std::nullopt;
    return rows.front();
}

// The window's caption before its bracket, the title of the page's check messages.
QString CaptionBeforeBracket(const IQueEditorHost& host)
{
    // A caption such as "Name (Model)" gives "Name"; a caption without a bracket is returned
    // whole.
    return host.Caption().section('(', 0, 0).trimmed();
}

} // namespace

// Builds the controls first and connects them afterwards, so the defaults set here (dimmer groups,
// range 1 to 3) run no handler. The two kind buttons share rbtnRelaysClick, which answers a user's
// click, while the toggled handler also answers a change made by code.
TQueGroupPage::TQueGroupPage(IQueEditorHost& host, QTabWidget* pages) : host_(host)
{
    AddQuePage(pages, this, "tabGroup");
    lblDeviceInGroup = NewControl<QLabel>("lblDeviceInGroup", this);
    cboDeviceInGroup = NewControl<QComboBox>("cboDeviceInGroup", this);
    RbtnDimmer = NewControl<QRadioButton>("RbtnDimmer", this);
    rbtnRelays = NewControl<QRadioButton>("rbtnRelays", this);
    RbtnDimmer->setChecked(true);
    grpRangeInGroup = NewControl<QGroupBox>("grpRangeInGroup", this);
    lblFrmGroup = NewControl<QLabel>("lblFrmGroup", grpRangeInGroup);
    editFrmGroup = NewControl<QLineEdit>("editFrmGroup", grpRangeInGroup);
    lblToGroup = NewControl<QLabel>("lblToGroup", grpRangeInGroup);
    editToGroup = NewControl<QLineEdit>("editToGroup", grpRangeInGroup);
    ReadsLeaveAlone({editFrmGroup, editToGroup});   // the range the page reads
    bitbtnOkInGroup = NewControl<QPushButton>("bitbtnOkInGroup", grpRangeInGroup);
    editFrmGroup->setText(QStringLiteral("1"));
    editToGroup->setText(QStringLiteral("3"));
    grpGroup = NewControl<QGroupBox>("grpGroup", this);
    strgrdGroup = NewQueStringGrid("strgrdGroup", grpGroup);
    grpChnsInGroup = NewControl<QGroupBox>("grpChnsInGroup", this);
    strgrdChnsInGroup = NewQueStringGrid("strgrdChnsInGroup", grpChnsInGroup);
    for (TZanStringGrid* grid : {strgrdGroup, strgrdChnsInGroup})
        grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grpEditInGroup = NewControl<QGroupBox>("grpEditInGroup", this);
    btnEditGroupRemark = NewControl<QPushButton>("btnEditGroupRemark", grpEditInGroup);
    btnEditChnsRemarkInGroup = NewControl<QPushButton>("btnEditChnsRemarkInGroup", grpEditInGroup);
    btnEditGroupLevel = NewControl<QPushButton>("btnEditGroupLevel", grpEditInGroup);
    grpEditWireInGroup = NewControl<QGroupBox>("grpEditWireInGroup", this);
    btnEditWiringInGroup = NewControl<QPushButton>("btnEditWiringInGroup", grpEditWireInGroup);
    bitbtnCloseInGroup = NewCloseButton(host_.Window(), this, "bitbtnCloseInGroup");
    pomnuGroup = NewGridMenu(this, strgrdGroup, "pomnuGroup");
    pomnuitemRefreshGroup = NewMenuItem(pomnuGroup, "pomnuitemRefreshGroup");

    connect(cboDeviceInGroup, &QComboBox::activated, this, [this] { cboDeviceInGroupClick(); });
    connect(editFrmGroup, &QLineEdit::returnPressed, this, [this] { editFrmGroupKeyPress(); });
    connect(editToGroup, &QLineEdit::returnPressed, this, [this] { editToGroupKeyPress(); });
    // editingFinished comes on Return as well as when the box loses the focus, so the range check
    // can run more than once for the same text.
    for (QLineEdit* box : {editFrmGroup, editToGroup})
        connect(box, &QLineEdit::editingFinished, this, [this, box] { editFrmGroupExit(box); });
    for (QRadioButton* kind : {RbtnDimmer, rbtnRelays})
        connect(kind, &QRadioButton::clicked, this, [this] { rbtnRelaysClick(); });
    // The groups listed are of the other kind once it changes: read by the new kind, their numbers would name
    // level records the module does not have (dimmer group 1 as a relay group is record -48).
    connect(rbtnRelays, &QRadioButton::toggled, this, [this] {
        ClearGridCells(strgrdGroup);
        ClearGridCells(strgrdChnsInGroup);
    });
    connect(bitbtnOkInGroup, &QPushButton::clicked, this, [this] { bitbtnOkInGroupClick(); });
    // The signal also comes when the current cell moves sideways within a row. The row test keeps
    // that from querying the same group again, and row -1 means that no cell is current.
    connect(strgrdGroup, &QTableWidget::currentCellChanged, this, [this](int row, int, int previousRow, int) {
        if (row != previousRow && row >= 0)
            strgrdGroupSelectCell(strgrdGroup->GridRow(row));
    });
    connect(pomnuitemRefreshGroup, &QAction::triggered, this, [this] { pomnuitemRefreshGroupClick(); });
    connect(btnEditGroupRemark, &QPushButton::clicked, this, [this] { btnEditGroupRemarkClick(); });
    connect(strgrdGroup, &QTableWidget::cellDoubleClicked, this, [this] { btnEditGroupRemarkClick(); });
    connect(btnEditChnsRemarkInGroup, &QPushButton::clicked, this, [this] { btnEditChnsRemarkInGroupClick(); });
    connect(strgrdChnsInGroup, &QTableWidget::cellDoubleClicked, this, [this] { btnEditChnsRemarkInGroupClick(); });
    connect(btnEditGroupLevel, &QPushButton::clicked, this, [this] { btnEditGroupLevelClick(); });
    connect(btnEditWiringInGroup, &QPushButton::clicked, this, [this] { btnEditWiringInGroupClick(); });
}

void TQueGroupPage::SetCaptions()
{
    pomnuitemRefreshGroup->setText(GetLanguageText("public", "99830"));
}

void TQueGroupPage::Init()
{
    LayOutQueStringGrid(strgrdGroup, grpGroup,
                     {GetLanguageText("frmQueControl", "00721"), GetLanguageText("frmQueControl", "00635"),
                      GetLanguageText("frmQueControl", "00722"), GetLanguageText("frmQueControl", "00723")},
                     {0.15, 0.41, 0.2, 0.2});
    LayOutQueStringGrid(strgrdChnsInGroup, grpChnsInGroup,
                     {GetLanguageText("frmQueControl", "00637"), GetLanguageText("frmQueControl", "00635"),
                      GetLanguageText("frmQueControl", "00647")},
                     {0.2, 0.5, 0.26});
    for (QPushButton* edit : {btnEditGroupRemark, btnEditChnsRemarkInGroup, btnEditGroupLevel, btnEditWiringInGroup})
        edit->setEnabled(CanModify());
}

bool TQueGroupPage::IsRelayGroupChosen() const
{
    // Visibility is asked relative to the page, so the answer holds while another tab is in front.
    // A button hidden for the chosen module does not count even if it is still checked. For a
    // module other than 851 this and IsDimmerGroupChosen are therefore both false, and the rest of
    // the page treats its groups as plain ones, with level record group - 1.
    return rbtnRelays->isVisibleTo(this) && rbtnRelays->isChecked();
}

bool TQueGroupPage::IsDimmerGroupChosen() const
{
    return RbtnDimmer->isVisibleTo(this) && RbtnDimmer->isChecked();
}

void TQueGroupPage::Enter(const QString& deviceText)
{
    if (cboDeviceInGroup->count() == 0)
        host_.FillModuleCombo(cboDeviceInGroup, QString());
    ChooseModuleOnPage(cboDeviceInGroup, deviceText);
}

QString TQueGroupPage::DeviceText() const
{
    return cboDeviceInGroup->currentText().trimmed();
}

bool TQueGroupPage::IsModuleChosen()
{
    if (!cboDeviceInGroup->currentText().isEmpty())
        return true;
    ShowMessageBox(GetLanguageText("frmQueControl", "00612"), host_.Caption());
    return false;
}

// ---- Device and range -------------------------------------------------------------------------------------------

void TQueGroupPage::cboDeviceInGroupClick()
{
    const QString text = cboDeviceInGroup->currentText().trimmed();
    if (text.isEmpty()) {
        ShowMessageBox(GetLanguageText("frmQueControl", "00612"), host_.Caption());
        return;
    }
    try {
        // The order matters here: the channel maximum, the key of the working tables and the
        // visible controls are all derived from module_. The reads and dialogs below use module_,
        // maxValue_ and dIndex_ together, so a change of module has to renew all three.
        module_ = host_.TakeModule(text);
        maxValue_ = GetMaxValueFrmDeviceType(module_.DeviceType);
        GetTmpDIndexFrmSubNetIDAndDeviceID(QString::number(module_.SubNetID), QString::number(module_.DeviceID),
                                           module_.Model, dIndex_);
        // The chosen module decides: a window opened for one kind of module may list the other kind too.
        for (QRadioButton* kind : {RbtnDimmer, rbtnRelays})
            kind->setVisible(module_.DeviceType == DimmerRelayModuleType);
        grpEditWireInGroup->setVisible(module_.DeviceType == WiredModuleType);
        // The old rows belong to the module chosen before; left in place, they would be opened or
        // edited under the new module's address. Nothing is read here: the listing starts with the
        // OK button or with Return in the second box.
        ClearGridCells(strgrdGroup);
        ClearGridCells(strgrdChnsInGroup);
        editFrmGroup->setFocus();
    } catch (const std::exception& e) {
        ShowErrorBox(e, QStringLiteral("(TfrmQueControl.cboDeviceInGroupClick)"));
    }
}

void TQueGroupPage::editFrmGroupKeyPress()
{
    editToGroup->setFocus();
}

void TQueGroupPage::editToGroupKeyPress()
{
    bitbtnOkInGroup->setFocus();
    bitbtnOkInGroupClick();
}

// Checks one box of the range against the kind chosen: 1 to 48 for dimmer groups, 49 to 96 for
// relay groups. A number outside is reported and replaced by the lowest group of that kind, so 60
// becomes 1 for dimmer groups and 10 becomes 49 for relay groups. The result is false when the
// text was replaced. Where the kind buttons are hidden nothing is checked here, and the 1 to 96
// check in bitbtnOkInGroupClick remains.
bool TQueGroupPage::editFrmGroupExit(QLineEdit* box)
{
    const bool dimmer = IsDimmerGroupChosen();
    if (!dimmer && !IsRelayGroupChosen())
        return true;
    const QString text = box->text().trimmed();
    // The message box takes the focus, which ends the editing once more.
    if (text.isEmpty() || box->property("checking").toBool()
        || IsNumericOrNA(text, true, dimmer ? 1 : FirstRelayGroup, dimmer ? HalfChannels : LastGroup, false))
        return true;
    // The mark sits on the box itself, so the editingFinished caused by the message below returns
    // early instead of showing a second message. It is taken off last, after the focus has come
    // back.
    box->setProperty("checking", true);
    IsNumericOrNA(text, true, dimmer ? 1 : FirstRelayGroup, dimmer ? HalfChannels : LastGroup, true);
    box->setText(QString::number(dimmer ? 1 : FirstRelayGroup));
    box->setFocus();
    box->selectAll();
    box->setProperty("checking", false);
    return false;
}

// Offers the whole range of the kind clicked: 49 to 96 for relays, 1 to 48 for dimmers. The user
// can narrow it before reading.
void TQueGroupPage::rbtnRelaysClick()
{
    const bool relay = rbtnRelays->isChecked();
    editFrmGroup->setText(QString::number(relay ? FirstRelayGroup : 1));
    editToGroup->setText(QString::number(relay ? LastGroup : HalfChannels));
}

// ---- Reading ------------------------------------------------------------------------------------------------------

void TQueGroupPage::bitbtnOkInGroupClick()
{
    // A stop left over from an earlier listing would otherwise end this one at its first test.
    IsStopChnsRead = false;
    if (cboDeviceInGroup->currentText().trimmed().isEmpty()) {
        ShowMessageBox(GetLanguageText("frmQueControl", "00612"), host_.Caption());
        return;
    }
    // Both boxes are checked again because the button can be reached without a fresh check of
    // either. The results are not used: a replaced number is in the box by now, and the reading
    // goes on with it.
    editFrmGroupExit(editFrmGroup);
    editFrmGroupExit(editToGroup);
    // Whatever the buttons allow, a group number that the module cannot have is not sent.
    if (!IsNumeric(editFrmGroup->text().trimmed(), true, 1, LastGroup, true)
        || !IsNumeric(editToGroup->text().trimmed(), true, 1, LastGroup, true))
        return;
    const int from = editFrmGroup->text().trimmed().toInt();
    const int to = editToGroup->text().trimmed().toInt();
    const TWaitCursor hourglass;
    // Held for the whole listing and released on each way out, the early returns below included.
    // ShowChnsOfGroup takes a nested hold at the end.
    const TQueHostBusy busy(host_);
    try {
        ClearGridCells(strgrdGroup);
        ClearGridCells(strgrdChnsInGroup);
        host_.ShowProgress(true);
        host_.SetStatusText(GetLanguageText("other", "00003"));

        // The channel remarks first, unless the module's channels are all known.
        const int expected = module_.DeviceType == DimmerRelayModuleType ? AllChannels : HalfChannels;
        const std::vector<QVariantList> count = ReadQueRows(
            QStringLiteral("select count(*) as RowCount from tmpChns where DIndex=? and ZoneIndex=1"),
            {DIndexParam(dIndex_)});
        // Just the full count means known: 96 rows for module 851, 48 for the others. After a
        // partial read the count differs, and the remarks are read again from the first channel.
        const bool remarksKnown = !count.empty() && count.front().value(0).toInt() == expected;
        const int total = remarksKnown ? to - from + 1 : to - from + HalfChannels;
        int done = 0;
        if (!remarksKnown) {
            const bool relay = IsRelayGroupChosen();
            // Relay groups need the remarks of channels 49 to 96. Otherwise the loop runs from 1
            // to the expected count, which is 96 on module 851 and 48 elsewhere.
            for (int channel = relay ? FirstRelayChannel : 1; channel <= (relay ? AllChannels : expected); ++channel) {
                // The stop flag is tested before each request, so a stop takes effect between two
                // channels. A stop or a failed read returns from the method, and no group is
                // listed then.
                if (IsStopChnsRead
                    || !ReadChnsRemark(quint16(channel), module_.SubNetID, module_.DeviceID, RemarkReadContext, false))
                    return;
                // The reply is handed on before the next request goes out, while RecBuf still
                // holds this channel's answer.
                ShowChnsRemark({RecBuf.data(), RecBuf.size()});
                host_.SetProgress(quint16(++done), quint16(total));
            }
        }

        // All rows are made before the first read: groups 5 to 8 give 4 rows and the heading, with
        // group 5 in row 1. A range entered backwards, such as 10 to 3, gives the heading alone,
        // and the loop below does not run. A listing that ends early leaves blank rows, which
        // IsGroupGridFilled looks for.
        strgrdGroup->SetRowCount(std::max(to - from + 1, 0) + 1);
        for (int group = from; group <= to; ++group) {
            if (IsStopChnsRead)
                return;
            const int row = group - from + 1;
            strgrdGroup->SetCells(1, row, QString::number(group));
            // Remarks are stored by group number whatever the kind, counted from 0: group 50 has
            // remark record 49.
            const int remarkIndex = group - 1;
            std::optional<QSqlRecord> remark = FlaggedGroupRow(dIndex_, remarkIndex, "IsHadUpdatedRemark");
            if (!remark) {
                // The module is asked just when the working table has no flagged row, and the
                // table is then looked up again for the answer. If the row is still missing, the
                // remark cell stays empty and the listing goes on; a failed read ends it.
                if (!Read96ChannelGroupRemark(module_.SubNetID, module_.DeviceID, quint8(remarkIndex)))
                    return;
                remark = FlaggedGroupRow(dIndex_, remarkIndex, "IsHadUpdatedRemark");
            }
            if (remark)
                strgrdGroup->SetCells(2, row, remark->value(QStringLiteral("Remark")).toString());
            // Run times and levels use the shared record instead. Relay group 50 and dimmer group
            // 2 both give index 1, although their remark indexes are 49 and 1.
            const int levelIndex = IsRelayGroupChosen() ? group - FirstRelayGroup : group - 1;
            std::optional<QSqlRecord> times = FlaggedGroupRow(dIndex_, levelIndex, "IsHadUpdatedRunTime");
            if (!times) {
                if (!Read96ChannelLevel(module_.SubNetID, module_.DeviceID, quint8(levelIndex)))
                    return;
                times = FlaggedGroupRow(dIndex_, levelIndex, "IsHadUpdatedRunTime");
            }
            if (times) {
                strgrdGroup->SetCells(3, row, TimeText(times->value(QStringLiteral("UpTimeMinute")),
                                                       times->value(QStringLiteral("UpTimeSecond"))));
                strgrdGroup->SetCells(4, row, TimeText(times->value(QStringLiteral("DownTimeMinute")),
                                                       times->value(QStringLiteral("DownTimeSecond"))));
            }
            host_.SetProgress(quint16(++done), quint16(total));
        }
        if (strgrdGroup->Row() < 1 && strgrdGroup->RowCount() > 1) {
            // Choosing row 1 would signal a change of row and show the channels through
            // strgrdGroupSelectCell. The signal is held back because the call below shows them
            // once for either case.
            const QSignalBlocker quiet(strgrdGroup);
            strgrdGroup->SetRow(1);
        }
        ShowChnsOfGroup(strgrdGroup->Row());
    } catch (...) {
        // A failed read ends the listing; the rows listed so far stay.
    }
}

void TQueGroupPage::strgrdGroupSelectCell(int row)
{
    // A stop meant for an earlier reading must not carry over to the group now selected.
    IsStopChnsRead = false;
    ShowChnsOfGroup(row);
}

// Fills the channel grid for the group in the given row of the group grid. The levels come from
// the working table, and the module is read first if the group's record has not been marked as
// read. Both the listing and a change of row end here, so it clears the grid itself and takes its
// own busy hold.
void TQueGroupPage::ShowChnsOfGroup(int row)
{
    try {
        ClearGridCells(strgrdChnsInGroup);
        // The heading row and the blank rows of an unfinished listing hold no number. They leave
        // the channel grid cleared and send nothing to the module.
        const std::optional<int> group = TextToInt(strgrdGroup->Cells(1, row).trimmed());
        if (!group)
            return;
        const TWaitCursor hourglass;
        const TQueHostBusy busy(host_);
        const bool relay = IsRelayGroupChosen();
        const int levelIndex = relay ? *group - FirstRelayGroup : *group - 1;
        // The run time flag stands for the whole level record, as one read of the record is made
        // for both run times and levels. The test on the left comes first, so a record already
        // read causes no traffic.
        if (!FlaggedGroupRow(dIndex_, levelIndex, "IsHadUpdatedRunTime")
            && !Read96ChannelLevel(module_.SubNetID, module_.DeviceID, quint8(levelIndex)))
            return;
        // The grid has 48 channel rows whatever the query finds. Channels without a stored level
        // leave blank rows at the end, and IsGroupChnsFilled then refuses to edit.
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
            {DIndexParam(dIndex_), levelIndex});
        int gridRow = 0;
        for (const QVariantList& level : levels) {
            const int channel = level.value(0).toInt();
            ++gridRow;
            if (module_.DeviceType == DimmerRelayModuleType && channel > HalfChannels) {
                strgrdChnsInGroup->SetCells(1, gridRow,
                                            QStringLiteral("%1-%2").arg(channel - HalfChannels).arg(channel + 2));
                // A relay is either on or off, so its level is shown as a status text: any level
                // other than 0 takes the text of 255, and 0 takes the text of 0. Dimmer channels
                // show the number itself.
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

// Forgets the levels and groups stored for the whole module, not just for the range shown, then
// lists the range again. With their flags gone, the listing has to ask the module. The channel
// remarks in tmpChns are kept.
void TQueGroupPage::pomnuitemRefreshGroupClick()
{
    if (!IsModuleChosen())
        return;
    const QVariant device = DIndexParam(dIndex_);
    // Both deletes go in one transaction because the listing trusts the flags of both tables; a
    // group still flagged as read with its levels gone would show no levels. If the deletes fail,
    // nothing is read and the grids stay as they are.
    const bool forgotten = RunInTransaction([&device] {
        return ExecSQL(QStringLiteral("delete from tmp96ChannelDMXBright where DIndex=?"), {device})
               && ExecSQL(QStringLiteral("delete from tmp96ChannelDMXGroup where DIndex=?"), {device});
    });
    if (forgotten)
        bitbtnOkInGroupClick();
}

// ---- Dialogs ------------------------------------------------------------------------------------------------------

bool TQueGroupPage::IsGroupGridFilled()
{
    // No group listed is no group to edit.
    bool filled = strgrdGroup->RowCount() > 1;
    // One blank group number is enough to refuse. If a listing of groups 1 to 3 ends at group 2,
    // row 3 has no number and the remark dialog does not open.
    for (int row = 1; filled && row < strgrdGroup->RowCount(); ++row)
        filled = !strgrdGroup->Cells(1, row).trimmed().isEmpty();
    if (!filled)
        ShowMessageBox(GetLanguageText("other", "00047"), CaptionBeforeBracket(host_));
    return filled;
}

bool TQueGroupPage::IsGroupChnsFilled()
{
    // Checks the level column, not the channel or the remark, because a channel may have no
    // remark. Each of the 48 rows needs a level, so a group whose levels were stored in part is
    // refused.
    bool filled = strgrdChnsInGroup->RowCount() > 1;
    for (int row = 1; filled && row < strgrdChnsInGroup->RowCount(); ++row)
        filled = !strgrdChnsInGroup->Cells(3, row).trimmed().isEmpty();
    if (!filled)
        ShowMessageBox(GetLanguageText("other", "00048"), CaptionBeforeBracket(host_));
    return filled;
}

void TQueGroupPage::btnEditGroupRemarkClick()
{
    // A double click on the grid comes here too and passes by the disabled button, so the right is
    // checked again. The checks run from left to right and stop at the first that fails, which
    // keeps it to one message at most.
    if (!CanModify() || !IsModuleChosen() || !IsGroupGridFilled())
        return;
    try {
        RunFamilyDialog<IEdit96ChannelGroupRemarkEntry>(
            Edit96ChannelGroupRemarkFormName, host_.Window(), [&](IEdit96ChannelGroupRemarkEntry& remarks) {
                // The dialog is given the current grid row, not the group number: with groups 5 to
                // 8 listed, group 6 is row 2.
                return remarks.ReceiveValueFrmSrcForm(DialogWayOf(TWayOfData::Device), host_.DeviceArea(),
                                                      module_.Model, module_.SubNetID, module_.DeviceID,
                                                      strgrdGroup->Row(), dIndex_);
            });
    } catch (...) {
        // The dialog reports its own failures.
    }
}

void TQueGroupPage::btnEditChnsRemarkInGroupClick()
{
    // The channel list has to be filled, although the dialog is given the module and no group: the
    // arguments below name neither the group nor its row.
    if (!CanModify() || !IsModuleChosen() || !IsGroupChnsFilled())
        return;
    try {
        RunFamilyDialog<IEditChnsRemarkEntry>(
            EditChnsRemarkFormName, host_.Window(), [&](IEditChnsRemarkEntry& remarks) {
                return remarks.ReceiveValueFrmSrcForm(DialogWayOf(TWayOfData::Device), host_.DeviceArea(),
                                                      module_.Model, module_.SubNetID, module_.DeviceID, QString(),
                                                      QString(), maxValue_, dIndex_, 0, 1);
            });
    } catch (const std::exception& e) {
        ShowErrorBox(e, QStringLiteral("(TfrmQueControl.btnEditChnsRemarkInGroupClick)"));
    }
}

void TQueGroupPage::btnEditGroupLevelClick()
{
    if (!CanModify() || !IsModuleChosen() || !IsGroupChnsFilled())
        return;
    // Disabled while the dialog runs, so a second click cannot open it again.
    btnEditGroupLevel->setEnabled(false);
    try {
        // The row is taken once, so that the group number and the row passed below belong
        // together.
        const int row = strgrdGroup->Row();
        RunFamilyDialog<IEditGroupLevelEntry>(
            EditGroupLevelFormName, host_.Window(), [&](IEditGroupLevelEntry& levels) {
                // The last argument is true for dimmer groups and also for modules without the two
                // kinds, since IsRelayGroupChosen is false while its button is hidden.
                return levels.ReceiveValueFrmSrcForm(DialogWayOf(TWayOfData::Device), host_.DeviceArea(),
                                                     module_.SubNetID, module_.DeviceID, module_.Model,
                                                     strgrdGroup->Cells(1, row).trimmed().toInt(), row, QString(),
                                                     module_.DeviceType, !IsRelayGroupChosen());
            });
    } catch (...) {
        // The dialog reports its own failures.
    }
    // Reached after a failure as well. The button goes back to what the user's rights allow, as
    // Init set it, not simply to enabled.
    btnEditGroupLevel->setEnabled(CanModify());
}

void TQueGroupPage::btnEditWiringInGroupClick()
{
    // The wiring belongs to the module and not to a group, so no listing is needed first. The
    // button's box is shown for module type 850 alone.
    if (!CanModify() || !IsModuleChosen())
        return;
    try {
        RunFamilyDialog<IEditChnsDistributeTableEntry>(
            EditChnsDistributeTableFormName, host_.Window(), [&](IEditChnsDistributeTableEntry& wiring) {
                return wiring.ReceiveValueFrmSrcForm(DialogWayOf(TWayOfData::Device), host_.DeviceArea(),
                                                     module_.Model, QString(), module_.SubNetID, module_.DeviceID,
                                                     GetMaxValueFrmDeviceType(module_.DeviceType), module_.DeviceType,
                                                     QString());
            });
    } catch (const std::exception& e) {
        ShowErrorBox(e, QStringLiteral("(TfrmQueControl.btnEditWiringInGroupClick)"));
    }
}
