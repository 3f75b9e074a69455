/*
 * Lets the user share out a module's channels among zones and writes the result to the module or
 * to the project database. The entry call loads Division from the stored rows and builds the combo
 * and both lists; moving channels then changes Division and the lists together, and the saves read
 * Division alone. Zone 0 holds the channels that belong to no zone. The chosen zone and the zone
 * count live in the texts of lblCurZoneValue and lblMaxZoneValue, which the handlers read back, so
 * those labels must be kept up to date.
 */
#include "devices/dimmer/dialogs/unitEditZone.h"

#include "comm/requests/zanDeviceRequests.h"
#include "devices/dimmer/pages/unitQueEditorDialogHost.h"
#include "devices/dimmer/dialogs/unitQueRemarkDialogs.h"
#include "devices/dimmer/protocol/unitRecQueStore.h"
#include "foundation/text/zanConvert.h"
#include "foundation/database/zanDBAccess.h"
#include "foundation/state/zanHandBackState.h"
#include "foundation/text/zanLanguage.h"
#include "foundation/text/zanMessage.h"
#include "foundation/database/zanWorkTable.h"
#include "mainwindow/tools/zanBusToolHelpers.h"
#include "mainwindow/zanFamilyHelpers.h"
#include "ui/grids/zanCellEditors.h"
#include "ui/grids/zanCheckList.h"
#include "ui/forms/zanFormRegistry.h"
#include "ui/events/zanWaitCursor.h"
#include "comm/requests/zanReplyWait.h"
#include "foundation/text/zanError.h"

#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <algorithm>
#include <exception>
#include <optional>
#include <vector>

namespace {

// Channel counts that SaveToDevice sends in a form of their own; any other count takes its general
// branch.
constexpr int Channels240 = 240;
constexpr int Channels512 = 512;
constexpr int ProgressBarMargin = 8;
constexpr int ProgressBarHeight = 18;

// A list item of a channel: "number-remark", sorted by the number.
class TChannelItem final : public QListWidgetItem {
public:
    TChannelItem(int channel, const QString& remark)
        : QListWidgetItem(QStringLiteral("%1-%2").arg(channel).arg(remark)), Channel(channel)
    {
        setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
        setCheckState(Qt::Unchecked);
    }
    bool operator<(const QListWidgetItem& other) const override
    {
        // Compares numbers, not texts, since as text "10-..." would sort before "2-...". An item
        // of another kind falls back to the ordinary text order.
        const auto* item = dynamic_cast<const TChannelItem*>(&other);
        return item ? Channel < item->Channel : QListWidgetItem::operator<(other);
    }
    const int Channel;
};

int ChannelOfItem(const QListWidgetItem* item)
{
    // 0 is no channel number (channels count from 1), so it marks an item that is not a channel.
    const auto* channel = dynamic_cast<const TChannelItem*>(item);
    return channel ? channel->Channel : 0;
}

QListWidget* NewChannelList(const char* name, QWidget* parent)
{
    QListWidget* list = NewCheckList(name, parent);
    list->setViewMode(QListView::ListMode);
    list->setFlow(QListView::LeftToRight);
    list->setWrapping(true);
    list->setResizeMode(QListView::Adjust);
    return list;
}

// The zone number of a combo item "zone-remark".
int ZoneOfItem(const QString& text)
{
    // The number ends at the first dash, so a remark may hold dashes itself: "3-Hall-2" gives 3. A
    // text that does not start with a number gives 0.
    return GetSubString(text, 1, QStringLiteral("-")).trimmed().toInt();
}

} // namespace

TfrmEditZone::TfrmEditZone(QWidget* owner)
    : TZanDialogFrame(owner, QString::fromLatin1(EditZoneFormName),
                      {.ColumnParts = {}, .HasValueGrid = false, .PlainAddressLabels = true})
{
    lblMaxChns = NewControl<QLabel>("lblMaxChns", grpDeviceInfo);
    lblMaxChnsValue = NewControl<QLabel>("lblMaxChnsValue", grpDeviceInfo);
    lblZone = NewControl<QLabel>("lblZone", this);
    cboZone = NewControl<QComboBox>("cboZone", this);
    lblCurZone = NewControl<QLabel>("lblCurZone", this);
    lblCurZoneValue = NewControl<QLabel>("lblCurZoneValue", this);
    lblMaxZone = NewControl<QLabel>("lblMaxZone", this);
    lblMaxZoneValue = NewControl<QLabel>("lblMaxZoneValue", this);
    lblUnUsedChns = NewControl<QLabel>("lblUnUsedChns", this);
    lsvUnUsedChns = NewChannelList("lsvUnUsedChns", this);
    lblChnsOfZone = NewControl<QLabel>("lblChnsOfZone", this);
    lsvChnsOfZone = NewChannelList("lsvChnsOfZone", this);
    bitbtnSelAllUnUsed = NewDialogButton("bitbtnSelAllUnUsed", this);
    bitbtnNotSelUnUsed = NewDialogButton("bitbtnNotSelUnUsed", this);
    bitbtnSelAllUsed = NewDialogButton("bitbtnSelAllUsed", this);
    bitbtnNotSelUsed = NewDialogButton("bitbtnNotSelUsed", this);
    bitbtnMoveRight = NewDialogButton("bitbtnMoveRight", this);
    bitbtnMoveLeft = NewDialogButton("bitbtnMoveLeft", this);
    bitbtnCreatNewZone = NewDialogButton("bitbtnCreatNewZone", this);
    bitbtnCancel = NewDialogButton("bitbtnCancel", this);
    panShowProcess = NewControl<QFrame>("panShowProcess", this);
    panShowProcess->setFrameShape(QFrame::StyledPanel);
    panShowProcess->setAutoFillBackground(true);
    lblShowTooltip = NewControl<QLabel>("lblShowTooltip", panShowProcess);
    lblShowProcess = NewControl<QLabel>("lblShowProcess", panShowProcess);
    probarLoadData = NewControl<QProgressBar>("probarLoadData", panShowProcess);
    probarLoadData->setRange(0, 100);
    probarLoadData->setTextVisible(false);
    CreateFrame();

    // The progress panel lies over the lists while a save runs.
    for (const QWidget* covered : {static_cast<QWidget*>(lsvUnUsedChns), static_cast<QWidget*>(lsvChnsOfZone),
                                   static_cast<QWidget*>(bitbtnMoveRight), static_cast<QWidget*>(bitbtnMoveLeft)})
        DeclareOverlap(panShowProcess, covered);
    // Computed once from the size the panel has here, so the panel must be sized before this line.
    // A panel of 300 by 80 gets a bar at 8,54 that is 284 wide and 18 high.
    probarLoadData->setGeometry(ProgressBarMargin, panShowProcess->height() - ProgressBarHeight - ProgressBarMargin,
                                panShowProcess->width() - 2 * ProgressBarMargin, ProgressBarHeight);
    ShowSaveProgress(false);

    // activated fires for the user's choice only, not for setCurrentIndex. Code that selects a
    // zone itself must therefore fill the list too, as the entry does by calling cboZoneClick.
    connect(cboZone, &QComboBox::activated, this, [this] { cboZoneClick(); });
    connect(bitbtnMoveRight, &QPushButton::clicked, this, [this] { bitbtnMoveRightClick(); });
    connect(bitbtnMoveLeft, &QPushButton::clicked, this, [this] { bitbtnMoveLeftClick(); });
    connect(bitbtnCreatNewZone, &QPushButton::clicked, this, [this] { bitbtnCreatNewZoneClick(); });
    connect(bitbtnCancel, &QPushButton::clicked, this, [this] { bitbtnCancelClick(); });
    connect(bitbtnSelAllUnUsed, &QPushButton::clicked, this, [this] { bitbtnSelAllUnUsedClick(); });
    connect(bitbtnNotSelUnUsed, &QPushButton::clicked, this, [this] { bitbtnNotSelUnUsedClick(); });
    // The two BitBtn handlers serve the zone's list, the counterparts of the pair above for the
    // unused channels.
    connect(bitbtnSelAllUsed, &QPushButton::clicked, this, [this] { BitBtn1Click(); });
    connect(bitbtnNotSelUsed, &QPushButton::clicked, this, [this] { BitBtn2Click(); });
}

void TfrmEditZone::SetFormCaptions()
{
    // The title is also the caption of the dialog's message boxes, which take it from
    // windowTitle().
    setWindowTitle(GetLanguageText("frmEditZone", "01300"));
    const QString column = GetLanguageText("frmEditZone", "01319");
    lsvUnUsedChns->setToolTip(column);
    lsvChnsOfZone->setToolTip(column);
}

// ---- Entry --------------------------------------------------------------------------------------------------

bool TfrmEditZone::ReceiveValueFrmSrcForm(quint8 way, const QString& model, quint8 subNetID, quint8 deviceID,
                                          quint16 maxValue, quint8 deviceArea, quint16 deviceType,
                                          const QString& dIndex)
{
    try {
        // A reported count of 0 is raised to 1, so that the division has at least one channel.
        MaxChns = std::max<quint16>(maxValue, 1);
        DeviceType = deviceType;
        DIndexText = dIndex.trimmed();
        FillDeviceHeader(way, deviceArea, model, subNetID, deviceID);
        SetFormIcon(this, deviceArea);
        lblMaxChnsValue->setText(QString::number(MaxChns));
        // Both database queries below bind DIndexText, so an empty one is looked up by the
        // module's address before anything is read. Without a stored index the entry fails.
        if (IsDatabaseWay() && DIndexText.isEmpty()) {
            const std::optional<QString> stored = StoredDIndexOrSay(subNetID, deviceID, windowTitle());
            if (!stored)
                return false;
            DIndexText = *stored;
        }
        // A new division drops what an earlier entry left behind. It has to come after MaxChns is
        // set and before ReadDivision, which only writes the channels it finds rows for.
        Division = TZoneDivision(MaxChns);
        ReadDivision();
        ShowZoneCount(Division.ZoneCount());
        FillZoneCombo();
        lsvChnsOfZone->clear();
        // Cleared before the combo is examined: if there is no zone to choose, the label stays
        // empty, CurrentZone() reads 0 and the first move to the right makes a zone.
        lblCurZoneValue->clear();
        if (cboZone->count() > 0) {
            cboZone->setCurrentIndex(0);
            cboZoneClick();
        }
        lsvUnUsedChns->clear();
        for (const int channel : Division.ChannelsOf(0))
            AddChannelItem(lsvUnUsedChns, channel);
        ApplySaveButtonRule();
        IsModified = false;
        FinishEntry();
        return true;
    } catch (const std::exception& e) {
        ShowErrorBox(e, QStringLiteral("(TfrmEditZone.ReceiveValueFrmSrcForm)"));
        return false;
    }
}

bool TfrmEditZone::ReadDivision()
{
    try {
        std::vector<QVariantList> rows;
        if (IsDatabaseWay()) {
            // The constant 1 stands in the place of the working table's update mark, so one loop
            // serves both queries: a project remark is taken in every case, a working remark only
            // if its mark is not 0.
            rows = ReadQueRows(QStringLiteral("select ChnsIndex,ZoneIndex,Remark,1 from tblChns where DIndex=? "
                                              "order by ChnsIndex"),
                               {DIndexParam(DIndexText)});
        } else {
            // The working rows are found through tmpDevice by the module's address, so this way
            // does not need DIndexText.
            rows = ReadQueRows(QStringLiteral("select ChnsIndex,ZoneIndex,tmpChns.Remark,tmpChns.IsHadUpdatedChnsName "
                                              "from tmpChns inner join tmpDevice on tmpDevice.DIndex=tmpChns.DIndex "
                                              "where tmpDevice.SubNetID=? and tmpDevice.DeviceID=? order by ChnsIndex"),
                               {int(HeaderSubNetID()), int(HeaderDeviceID())});
        }
        // A row of a channel the model does not have is left out (TZoneDivision ignores it).
        for (const QVariantList& row : rows) {
            const int channel = row.value(0).toInt();
            Division.SetZone(channel, row.value(1).toInt());
            if (row.value(3).toInt() != 0)
                Division.SetRemark(channel, row.value(2).toString());
        }
        return true;
    } catch (const std::exception& e) {
        ShowErrorBox(e, QStringLiteral("(TfrmEditZone.ReadDataFrmDB)"));
        return false;
    }
}

void TfrmEditZone::FillZoneCombo()
{
    cboZone->clear();
    if (IsDatabaseWay()) {
        for (const QVariantList& row : ReadQueRows(QStringLiteral("select ZoneIndex,Remark from tblZone where DIndex=? "
                                                                  "order by ZoneIndex"),
                                                   {DIndexParam(DIndexText)}))
            cboZone->addItem(QStringLiteral("%1-%2").arg(row.value(0).toString(), row.value(1).toString()));
        return;
    }
    // With no zone in the division the combo stays empty on the device way, even if the editor's
    // grid still has rows.
    if (Division.ZoneCount() == 0)
        return;
    // The device way takes the zones from the editor's zone grid, skipping rows without a number;
    // with no editor found the combo stays empty.
    if (IQueEditorDialogHost* editor = FindQueEditorDialogHost())
        for (const QStringList& row : editor->GridRows(TQueGrid::ZonesOfZonePage))
            if (!row.value(0).trimmed().isEmpty())
                cboZone->addItem(row.value(0).trimmed() + "-" + row.value(1).trimmed());
}

// ---- Lists --------------------------------------------------------------------------------------------------

void TfrmEditZone::AddChannelItem(QListWidget* list, int channel)
{
    // The list takes ownership of the new item and deletes it on clear(); MoveChecked has to
    // delete the ones it takes out.
    list->addItem(new TChannelItem(channel, Division.RemarkOf(channel)));
}

void TfrmEditZone::ShowZone(int zone)
{
    // Rebuilds the list from Division, so ticks set in the list before are lost. The label written
    // last is what CurrentZone() returns afterwards.
    lsvChnsOfZone->clear();
    for (const int channel : Division.ChannelsOf(zone))
        AddChannelItem(lsvChnsOfZone, channel);
    lblCurZoneValue->setText(QString::number(zone));
}

void TfrmEditZone::cboZoneClick()
{
    if (cboZone->currentIndex() >= 0)
        ShowZone(ZoneOfItem(cboZone->currentText()));
}

int TfrmEditZone::CurrentZone() const
{
    // An empty label reads as 0, which the callers take as no zone chosen.
    return lblCurZoneValue->text().trimmed().toInt();
}

void TfrmEditZone::ShowZoneCount(int count)
{
    lblMaxZoneValue->setText(QString::number(count));
}

void TfrmEditZone::MoveChecked(QListWidget* from, QListWidget* to, int zone)
{
    // Runs from the end because taking an item out shifts the rows behind it; going forward would
    // skip the item after each one moved.
    for (int i = from->count() - 1; i >= 0; --i) {
        if (from->item(i)->checkState() != Qt::Checked)
            continue;
        const int channel = ChannelOfItem(from->item(i));
        Division.SetZone(channel, zone);
        // takeItem hands the item over to the caller, so it is deleted here. The channel number
        // was read before, and the other list gets a fresh, unticked item.
        delete from->takeItem(i);
        AddChannelItem(to, channel);
    }
    // The backward run appends in falling order: channels 3, 5 and 12 arrive as 12, 5, 3 and are
    // put back in order here.
    to->sortItems();
}

void TfrmEditZone::Say(const QString& text)
{
    ShowMessageBox(text, windowTitle());
}

void TfrmEditZone::bitbtnSelAllUnUsedClick()
{
    CheckEveryItem(lsvUnUsedChns, Qt::Checked);
}

void TfrmEditZone::bitbtnNotSelUnUsedClick()
{
    CheckEveryItem(lsvUnUsedChns, Qt::Unchecked);
}

void TfrmEditZone::BitBtn1Click()
{
    CheckEveryItem(lsvChnsOfZone, Qt::Checked);
}

void TfrmEditZone::BitBtn2Click()
{
    CheckEveryItem(lsvChnsOfZone, Qt::Unchecked);
}

// ---- Moving channels and making zones -------------------------------------------------------------------------

void TfrmEditZone::bitbtnMoveRightClick()
{
    // An empty list and a list with nothing ticked get different messages, so the empty one has to
    // be tested first.
    if (lsvUnUsedChns->count() == 0) {
        Say(GetLanguageText("frmEditZone", "01314"));
        return;
    }
    if (!AnyItemChecked(lsvUnUsedChns)) {
        Say(GetLanguageText("frmEditZone", "01315"));
        return;
    }
    // The button is off while the move runs and is switched on again after the catch, so an
    // exception does not leave it disabled.
    bitbtnMoveRight->setEnabled(false);
    try {
        const TWaitCursor hourglass;
        // Without a zone to move into, one is made first; when none can be made nothing moves.
        const bool hasZone = lblMaxZoneValue->text().trimmed() != QLatin1String("0") && CurrentZone() >= 1;
        if (hasZone || CreateZone()) {
            // CurrentZone() is read only now because CreateZone may just have written the new
            // zone's number into the label; a value taken earlier would send the channels to the
            // old zone.
            MoveChecked(lsvUnUsedChns, lsvChnsOfZone, CurrentZone());
            ShowZoneCount(Division.ZoneCount());
            ApplySaveButtonRule();
            IsModified = true;
        }
    } catch (const std::exception& e) {
        ShowErrorBox(e, QStringLiteral("(TfrmEditZone.bitbtnMoveRightClick)"));
    }
    bitbtnMoveRight->setEnabled(true);
}

void TfrmEditZone::bitbtnMoveLeftClick()
{
    if (lsvChnsOfZone->count() == 0) {
        Say(GetLanguageText("frmEditZone", "01316"));
        return;
    }
    if (!AnyItemChecked(lsvChnsOfZone)) {
        Say(GetLanguageText("frmEditZone", "01317"));
        return;
    }
    bitbtnMoveLeft->setEnabled(false);
    try {
        const TWaitCursor hourglass;
        MoveChecked(lsvChnsOfZone, lsvUnUsedChns, 0);
        // Counts the combo's entries, which this move does not change, so a zone that has just
        // lost its last channel still counts and can be filled again.
        ShowZoneCount(cboZone->count());
        ApplySaveButtonRule();
        IsModified = true;
    } catch (const std::exception& e) {
        ShowErrorBox(e, QStringLiteral("(TfrmEditZone.bitbtnMoveLeftClick)"));
    }
    bitbtnMoveLeft->setEnabled(true);
}

bool TfrmEditZone::HasZoneGap(bool withNumber)
{
    // 0 means that there is no gap. Otherwise the empty zone is shown and selected before the
    // message, so the user can move channels into it straight away.
    const int zone = Division.FirstEmptyZone();
    if (zone == 0)
        return false;
    ShowZone(zone);
    for (int i = 0; i < cboZone->count(); ++i)
        if (ZoneOfItem(cboZone->itemText(i)) == zone)
            cboZone->setCurrentIndex(i);
    if (withNumber) {
        QString text = GetLanguageText("frmEditZone", "01311");
        // Only the first '%' of the message gives way to the zone number; a text without one is
        // shown as it stands.
        const qsizetype mark = text.indexOf(QLatin1Char('%'));
        if (mark >= 0)
            text.replace(mark, 1, QString::number(zone));
        Say(text);
    } else {
        Say(GetLanguageText("frmEditZone", "01312"));
    }
    return true;
}

QString TfrmEditZone::ZoneRemarkOf(int zone) const
{
    // The working table's remark counts only once it is marked as updated. Without a matching row
    // the remark is empty, and a combo item then reads "4-".
    const QString sql = IsDatabaseWay()
        ? QStringLiteral("select tblZone.Remark from tblZone inner join tblDevice on tblDevice.DIndex=tblZone.DIndex "
                         "where SubNetID=? and DeviceID=? and tblZone.ZoneIndex=?")
        : QStringLiteral("select tmpZone.Remark from tmpZone inner join tmpDevice on tmpDevice.DIndex=tmpZone.DIndex "
                         "where SubNetID=? and DeviceID=? and tmpZone.ZoneIndex=? and IsUpdatedRemark=1");
    const std::vector<QVariantList> rows = ReadQueRows(sql, {int(HeaderSubNetID()), int(HeaderDeviceID()), zone});
    return rows.empty() ? QString() : rows.front().value(0).toString();
}

bool TfrmEditZone::CreateZone()
{
    // The zone on show must have a channel before another is made. While the count is 0 there is
    // no such zone, and the test is passed over.
    if (lblMaxZoneValue->text().trimmed() != QLatin1String("0") && lsvChnsOfZone->count() == 0) {
        Say(GetLanguageText("frmEditZone", "01316"));
        return false;
    }
    // The new number is the count plus one, which fits only if the zones before it have no hole;
    // hence a gap anywhere stops the creation.
    if (HasZoneGap(true))
        return false;
    if (lsvUnUsedChns->count() == 0) {
        Say(GetLanguageText("frmEditZone", "01318"));
        return false;
    }
    // The highest zone number depends on the device area as well as on the channel count, so both
    // go into the limit.
    if (Division.ZoneCount() >= TZoneDivision::HighestZoneNumber(CurDeviceArea, MaxChns)) {
        Say(GetLanguageText("frmEditZone", "01329"));
        return false;
    }
    // With zones 1 to 3 in the division the new one is 4. Division itself is not touched here: the
    // zone exists only in the combo and the labels until a channel is moved into it.
    const int zone = Division.ZoneCount() + 1;
    lblCurZoneValue->setText(QString::number(zone));
    int item = -1;
    // The combo may still list this number, for instance after the zone's channels were moved out.
    // That entry is then chosen again rather than added twice.
    for (int i = 0; i < cboZone->count(); ++i)
        if (ZoneOfItem(cboZone->itemText(i)) == zone)
            item = i;
    if (item < 0) {
        cboZone->addItem(QStringLiteral("%1-%2").arg(zone).arg(ZoneRemarkOf(zone)));
        item = cboZone->count() - 1;
    }
    cboZone->setCurrentIndex(item);
    // Taken from the combo because Division does not know the new, still empty zone.
    ShowZoneCount(cboZone->count());
    lsvChnsOfZone->clear();
    return true;
}

void TfrmEditZone::bitbtnCreatNewZoneClick()
{
    try {
        CreateZone();
    } catch (const std::exception& e) {
        ShowErrorBox(e, QStringLiteral("(TfrmEditZone.bitbtnCreatNewZoneClick)"));
    }
}

void TfrmEditZone::bitbtnCancelClick()
{
    // Nothing is divided, so there is nothing to undo and no question is asked.
    if (Division.ZoneCount() == 0) {
        Say(GetLanguageText("frmEditZone", "01325"));
        return;
    }
    if (!AskYesNo(this, GetLanguageText("frmEditZone", "01313"), windowTitle()))
        return;
    bitbtnCancel->setEnabled(false);
    try {
        const TWaitCursor hourglass;
        // Zone 1 is offered at once although the division is about to hold none. With both labels
        // at 1 the next move to the right goes straight into zone 1 without calling CreateZone.
        lblCurZoneValue->setText(QStringLiteral("1"));
        ShowZoneCount(1);
        cboZone->clear();
        cboZone->addItem(QStringLiteral("1-%1").arg(ZoneRemarkOf(1)));
        cboZone->setCurrentIndex(0);
        lsvChnsOfZone->clear();
        lsvUnUsedChns->clear();
        Division.ClearZones();
        // After ClearZones no channel has a zone, so the list of unused ones is simply 1 to the
        // channel count, already in order.
        for (int channel = 1; channel <= Division.Channels(); ++channel)
            AddChannelItem(lsvUnUsedChns, channel);
        ApplySaveButtonRule();
    } catch (const std::exception& e) {
        ShowErrorBox(e, QStringLiteral("(TfrmEditZone.bitbtnCancelClick)"));
    }
    bitbtnCancel->setEnabled(true);
}

// ---- Saving -------------------------------------------------------------------------------------------------

namespace {

// Marks a save as running and keeps the close button off meanwhile.
class TSaveRunning {
public:
    TSaveRunning(bool& flag, QPushButton* close) : flag_(flag), close_(close)
    {
        flag_ = true;
        close_->setEnabled(false);
    }
    // Runs on each way out of a save, early returns and exceptions included, so the dialog cannot
    // stay locked after a failure.
    ~TSaveRunning()
    {
        flag_ = false;
        close_->setEnabled(true);
    }
    // Not copyable: the end of a copy would clear the flag and enable the button while the save
    // still runs.
    TSaveRunning(const TSaveRunning&) = delete;
    TSaveRunning& operator=(const TSaveRunning&) = delete;

private:
    // Refers to the dialog's own flag, so the guard must not outlive the dialog; both saves hold
    // it as a local variable.
    bool& flag_;
    QPushButton* close_;
};

} // namespace

void TfrmEditZone::done(int result)
{
    // Disabling the button does not stop other ways of closing, such as the Esc key, so a close
    // request is dropped here while a save runs.
    if (saving_)
        return;
    TZanDialogFrame::done(result);
}

bool TfrmEditZone::SaveToDevice()
{
    if (!MayModifyDevices(windowTitle()))
        return false;
    const quint8 subNetID = HeaderSubNetID();
    const quint8 deviceID = HeaderDeviceID();
    // At least one zone is reported to the module, even if the division holds none.
    const quint8 zones = quint8(std::max(Division.ZoneCount(), 1));
    const TSaveRunning running(saving_, bitbtnClose);
    bool answered = false;
    // Three forms of the same division: the block for 240 channels on area 7 is built with the
    // address and the zone count, 512 channels send the zone bytes with the last argument true,
    // and the rest send them with it false. 240 channels on another area take the last branch.
    if (CurDeviceArea == 7 && MaxChns == Channels240)
        answered = ModifyDeviceConfig(subNetID, deviceID, Division.Block240(subNetID, deviceID, zones), zones,
                                      Channels240, true);
    else if (MaxChns == Channels512)
        answered = ModifyDeviceConfig(subNetID, deviceID, Division.ZoneBytes(), zones, Channels512, true);
    else
        answered = ModifyDeviceConfig(subNetID, deviceID, Division.ZoneBytes(), zones, MaxChns, false);
    // Without an answer the working rows and IsModified stay as they were, so the dialog still
    // counts as changed.
    if (!answered)
        return false;
    // The module's scenes, sequences and zones are read again from the module by the editor.
    const QString dIndex = HeaderWorkingDIndex();
    // Comes only after the module has answered; deleting earlier would lose the working rows even
    // when the module kept its old division.
    if (!dIndex.isEmpty())
        DeleteWorkingRowsOfDivision(DIndexParam(dIndex));
    IsModified = false;
    IsHadSaved = true;
    return true;
}

void TfrmEditZone::ShowSaveProgress(bool shown)
{
    panShowProcess->setVisible(shown);
    probarLoadData->setVisible(shown);
    if (shown)
        panShowProcess->raise();
}

bool TfrmEditZone::SaveToDatabase()
{
    if (!MayModifyDevices(windowTitle()))
        return false;
    // Checked before the question, so the user is not asked to confirm a division that would be
    // refused.
    if (HasZoneGap(false)) {
        lblShowTooltip->setText(GetLanguageText("frmEditZone", "01324"));
        return false;
    }
    if (!AskYesNo(this, GetLanguageText("frmEditZone", "01320"), windowTitle()))
        return false;
    QString dIndex = DIndexText;
    if (dIndex.isEmpty()) {
        const std::optional<QString> stored = StoredDIndexOrSay(HeaderSubNetID(), HeaderDeviceID(), windowTitle());
        if (!stored)
            return false;
        dIndex = *stored;
    }
    // Set up only after the checks and the question, so a refused save never locks the dialog.
    const TSaveRunning running(saving_, bitbtnClose);
    ShowSaveProgress(true);
    lblShowTooltip->setText(GetLanguageText("frmEditZone", "01322"));
    lblShowProcess->setText(QStringLiteral("0%"));
    probarLoadData->setValue(0);
    // Each call of the callback moves the bar by one, and a call that starts a zone also changes
    // the text above it. The callback captures this dialog and is handed over for the rewrite.
    const bool saved = RewriteDivisionInProject(Division, DIndexParam(dIndex), [this](int, bool startsZone) {
        if (startsZone)
            lblShowTooltip->setText(GetLanguageText("frmEditZone", "01321"));
        ShowProcess(1, 1);
    });
    // Only a successful rewrite clears IsModified; after a failure the user's division stays in
    // the dialog and can be saved again.
    if (saved) {
        probarLoadData->setValue(probarLoadData->maximum());
        lblShowProcess->setText(QStringLiteral("100%"));
        lblShowTooltip->setText(GetLanguageText("frmEditZone", "01323"));
        IsModified = false;
        IsHadSaved = true;
    } else {
        // Nothing of the rewrite stays: the project keeps the division it had.
        lblShowTooltip->setText(GetLanguageText("frmEditZone", "01324"));
        Say(GetLanguageText("frmEditZone", "01324"));
    }
    // Hides the panel after success and failure alike, since it would otherwise keep covering the
    // lists and the move buttons.
    ShowSaveProgress(false);
    return saved;
}

void RegisterEditZoneDialog()
{
    // The dialog is registered under its form name and built on demand, with the caller's widget
    // as owner.
    RegisterFormFactory(QString::fromLatin1(EditZoneFormName),
                        [](QWidget* owner) -> QWidget* { return new TfrmEditZone(owner); });
}

void ShowProcess(int kind, int step)
{
    try {
        // Done for each kind, ahead of the filter below, so other kinds pass the reply clock too
        // but leave the bar alone.
        ReplyWaitClock().Pass();
        if (kind != 1)
            return;
        // Looks the dialog up by name, so callers need no pointer to it; if it is not open, the
        // call ends quietly.
        QWidget* dialog = FindForm(QStringLiteral("frmEditZone"));
        auto* bar = dialog ? dialog->findChild<QProgressBar*>(QStringLiteral("probarLoadData")) : nullptr;
        if (!bar)
            return;
        // A bar that was full (or never set) starts again from its beginning.
        int position = bar->value();
        if (position < bar->minimum() || position >= bar->maximum())
            position = bar->minimum();
        // With a step of 1, 99 goes to 100, and the call after that starts over and shows 1. The
        // position can stand as a percentage because the constructor sets the range to 0..100.
        position = std::clamp(position + step, bar->minimum(), bar->maximum());
        bar->setValue(position);
        if (auto* label = dialog->findChild<QLabel*>(QStringLiteral("lblShowProcess")))
            label->setText(QString::number(position) + "%");
    } catch (const std::exception& e) {
        ShowErrorBox(ExceptionMessage(e), QStringLiteral("(TfrmMain.ShowProcess)"));
    }
}
