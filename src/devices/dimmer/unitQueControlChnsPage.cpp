// The channel page: every channel of the chosen zone with all its settings in one grid, and one dialog per
// setting. In the device way each setting is shown from tmpChns when it was read before and asked of the
// module otherwise, setting by setting (remarks channel by channel), with the gauge and the stop button for
// zones of many channels; the database way shows tblZone/tblChns.

#include "devices/dimmer/unitQueControl.h"

#include "devices/dimmer/unitQueDialogEntries.h"
#include "ui/zanFamilyDialog.h"
#include "devices/dimmer/unitRecQueChnsInfo.h"
#include "devices/dimmer/unitRecQueChnsRemark.h"
#include "devices/dimmer/unitRecQueFrame.h"
#include "devices/dimmer/unitRecQueStore.h"
#include "devices/dimmer/unitRecQueTexts.h"
#include "devices/dimmer/unitRecQueZone.h"
#include "devices/dimmer/unitUDPSentconstDeviceAreaQue.h"
#include "devices/dimmer/unitUDPSentconstDeviceAreaQueCurtain.h"
#include "foundation/zanConvert.h"
#include "foundation/zanDBAccess.h"
#include "foundation/zanDeviceCaps.h"
#include "comm/zanDeviceRequests.h"
#include "ui/zanGauge.h"
#include "ui/zanGridHelpers.h"
#include "foundation/zanLanguage.h"
#include "foundation/zanLookup.h"
#include "foundation/zanMessage.h"
#include "foundation/zanPublicVariant.h"
#include "ui/zanStringGrid.h"
#include "ui/zanWaitCursor.h"
#include "foundation/zanWorkTable.h"

#include <QAction>
#include <QMenu>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTableView>

namespace {

// These context numbers go with the request and, where the display takes one, with the Show call
// that reads RecBuf afterwards. Change one for a setting and both calls must change together.
constexpr quint16 ChnsPageConfigContext = 12;
constexpr quint16 ChnsPageContext = 50;
constexpr quint16 TurnOnDelayContext = 59;
constexpr quint16 PowerOnDelayContext = 62;
constexpr quint16 ChangeContext = 66;
// A zone of more channels than this reads with the gauge; the gauge counts the channels and the settings.
constexpr int ChannelsWithoutProgress = 10;
// The gauge total is the channel count plus this number, so a zone of 24 channels counts to 35. It
// has to stay at least as large as the number of rows in the settings table of LoadChannelsOfZone.
constexpr int SettingSteps = 11;
// Column of the channel grid that takes the curtain run time; the two delays stand in the columns
// before it.
constexpr int CurtainColumn = 16;
constexpr int CurtainStartDelayColumn = 14;
constexpr int CurtainCloseDelayColumn = 15;
// Goes through QueChannelLabel like a channel number. The label that comes back is compared with
// the label in a row to find the curtain rows of hotel modules.
constexpr quint8 CurtainChannelKind = 9;

} // namespace

void TfrmQueControl::ConnectChnsPage()
{
    // The activated signal comes from the user's choice only, also when the same device is chosen
    // again. Code that sets the combo itself therefore starts no read.
    connect(cboDeviceInChns, &QComboBox::activated, this, [this] { cboDeviceInChnsClick(); });
    ConnectRowChoice(strgrdZoneInChns, [this](int row) { strgrdZoneInChnsSelectCell(row); });
    ConnectRowChoice(strgrdChnsInChns, [this](int row) { strgrdChnsInChnsSelectCell(row); });
    // The string grids above serve the device way and these two views the database way. Each way
    // has its own pair of handlers.
    connect(grdZoneInChns, &QAbstractItemView::clicked, this, [this] { grdZoneInChnsCellClick(); });
    connect(grdChnsInChns, &QAbstractItemView::clicked, this, [this] { grdChnsInChnsCellClick(); });
    const std::pair<QPushButton*, void (TfrmQueControl::*)()> buttons[] = {
        {btnEditChnsRemark, &TfrmQueControl::btnEditChnsRemarkClick},
        {btnEditChnsLoadType, &TfrmQueControl::btnEditChnsLoadTypeClick},
        {btnEditChnsLowLimit, &TfrmQueControl::btnEditChnsLowLimitClick},
        {btnEditChnsHighLimit, &TfrmQueControl::btnEditChnsHighLimitClick},
        {btnEditChnsMaxLevel, &TfrmQueControl::btnEditChnsMaxLevelClick},
        {btnEditChnsTurnOnDelayTime, &TfrmQueControl::btnEditChnsTurnOnDelayTimeClick},
        {btnEditChnsPowerOnDelayTime, &TfrmQueControl::btnEditChnsPowerOnDelayTimeClick},
        {btnEditChnsChange, &TfrmQueControl::btnEditChnsChangeClick},
    };
    // The handler is copied into the lambda because the button table is local and gone once this
    // method returns. The explicit initialiser is needed because older C++ standards do not let a
    // lambda capture a structured binding by its plain name.
    for (const auto& [button, handler] : buttons)
        connect(button, &QPushButton::clicked, this, [this, handler = handler] { (this->*handler)(); });
    connect(pomnuitemRefleshChns, &QAction::triggered, this, [this] { pomnuitemRefleshChnsClick(); });
    // Without this policy the widget never sends customContextMenuRequested and the refresh menu
    // could not open.
    tabsheetChns->setContextMenuPolicy(Qt::CustomContextMenu);
    // The signal gives the position relative to the page while popup expects screen coordinates,
    // hence mapToGlobal.
    connect(tabsheetChns, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { pomnuChns->popup(tabsheetChns->mapToGlobal(at)); });
}

// ---- Choosing the device ------------------------------------------------------------------------------------

void TfrmQueControl::cboDeviceInChnsClick()
{
    const TWaitCursor hourglass;
    // A stop asked for during an earlier read must not end this one, so the flag is cleared before
    // anything is read.
    IsStopChnsRead = false;
    const TQueHostBusy busy(*this, tabsheetChns);
    // Both grids are cleared before the choice is looked at, so an empty choice leaves nothing of
    // the previous device behind.
    ClearCtrls(ClearZonesOfChannelPage, false, false);
    ClearCtrls(ClearChannelsOfChannelPage, false, false);
    try {
        const QString text = cboDeviceInChns->currentText().trimmed();
        if (text.isEmpty())
            return;
        const TChosenDevice device = TakePageDevice(text, true);
        // The visible controls depend on the device type, so they are set once the device has been
        // taken and before any data is read.
        gbModfily->setVisible(MonitorsCircuits(SelDeviceType));
        btnModfilyHui->setVisible(MonitorsCircuits(SelDeviceType));
        if (Is512Device) {
            lblShowStyleInChns->show();
            cboShowStyleInChns->show();
        }
        InitStrgrdChnsInChns();
        setWindowTitle(GetDescribeFrmDeviceType(SelDeviceType));
        SetFireTabVisible(SelDeviceType);
        SetTabsVisible(CurDeviceAreaValue, SelDeviceType);
        SetCtrlsVisible(ChannelPage, WayOfGetData == TWayOfData::Device);

        // The database way ends here with the zones of the device. Its channels follow when a zone
        // is clicked, in grdZoneInChnsCellClick.
        if (WayOfGetData == TWayOfData::Database) {
            ReadDataFrmDB(DBZonesOfChannelPage, StoredDIndex(device), QString(), QString(), QString(), 0, 0);
            return;
        }
        // Hotel modules are asked twice for their curtain status, with 0 and then 1 as last
        // argument. The status text comes from the first answer, and a failed request ends the
        // method before any zone is read.
        if (DeviceTypeIsHotel(SelDeviceType)) {
            if (!ReadCurtainStatus(device.SubNetID, device.DeviceID, 1, 0))
                return;
            QString note;
            GetNoteFrmIDInTable(QStringLiteral("defCurtainStatus"), CurtainStatus, note);
            lblCurStatusValue->setText(note.trimmed());
            if (!ReadCurtainStatus(device.SubNetID, device.DeviceID, 1, 1))
                return;
        }
        // The DIndex is the key of this device's rows in tmpChns. Without one nothing could be
        // looked up, so an empty value ends the read.
        SelDIndex = WorkingDIndex(device);
        if (SelDIndex.isEmpty())
            return;
        // isVisibleTo asks whether the combo would show if the page were showing. A plain
        // isVisible would be false while another tab is in front.
        if (cboShowStyleInChns->isVisibleTo(tabsheetChns)) {
            SelectShowStyle(cboShowStyleInChns, ChnsShowStyle);
            SetChnsLevelTitle(ChnsShowStyle);
        }
        if (!ReadZonesOfChnsPage(device, SelDIndex))
            return;
        // Row 0 is the header, so at least row 1 is taken. The zone comes first because it fills
        // the channel grid from which the second call builds the channel label.
        StrgrdOnSelectCellInChns(3, std::max(strgrdZoneInChns->Row(), 1));
        StrgrdOnSelectCellInChns(4, std::max(strgrdChnsInChns->Row(), 1));
        SetDALIChnsCtrlsVisible(CurDeviceAreaValue);
    } catch (const std::exception& e) {
        ShowErrorBox(e, QStringLiteral("(TfrmQueControl.cboDeviceInChnsClick)"));
    }
}

// Shows the device configuration and the remark of each zone, from the stored values where there
// are any and from the module otherwise. It returns false as soon as a request fails, and the
// caller then loads no channels.
bool TfrmQueControl::ReadZonesOfChnsPage(const TChosenDevice& device, const QString& dIndex)
{
    if (!ShowChnsFrmTmp(3, dIndex, QString())) {
        if (!ReadDeviceConfig(device.SubNetID, device.DeviceID, ChnsPageConfigContext, IsShowController, CurMaxValue))
            return false;
        ShowQueCtrlConfig(RecBuf, ChnsPageConfigContext);
    }
    // The zone count is read back from the label, so the configuration has to be shown first. Text
    // that is not a number gives no value; the loop is then skipped and the method still returns
    // true.
    const std::optional<int> zones = TextToInt(lblCountZoneValueInChns->text());
    for (int zone = 1; zones && zone <= *zones; ++zone) {
        // The lookup is made zone by zone. With four zones of which 1 and 2 are stored, only 3 and
        // 4 are asked of the module.
        if (ShowChnsFrmTmp(35, dIndex, QString::number(zone)))
            continue;
        if (!ReadZoneRemark(quint8(zone), device.SubNetID, device.DeviceID, ChnsPageContext, true))
            return false;
    }
    return true;
}

// ---- Zones and their channels -----------------------------------------------------------------------------------

void TfrmQueControl::strgrdZoneInChnsSelectCell(int row)
{
    const TQueHostBusy busy(*this, tabsheetChns);
    StrgrdOnSelectCellInChns(3, row);
    // The channel grid now holds the new zone, so the channel label moves to its first row.
    StrgrdOnSelectCellInChns(4, 1);
}

void TfrmQueControl::strgrdChnsInChnsSelectCell(int row)
{
    StrgrdOnSelectCellInChns(4, row);
}

// Kind 3 handles a zone row and loads its channels; kind 4 handles a channel row and only updates
// the label. Other kinds do nothing.
void TfrmQueControl::StrgrdOnSelectCellInChns(int kind, int row)
{
    if (kind == 4) {
        // A blank row leaves the label as it was. The label text is handed to the remark dialog
        // later.
        if (!strgrdChnsInChns->Cells(1, row).isEmpty())
            lblChnsValueInChns->setText(strgrdChnsInChns->Cells(2, row) + "-" + strgrdChnsInChns->Cells(3, row));
        return;
    }
    if (kind != 3)
        return;
    // Callers may already hold a busy object of their own for this page, as
    // strgrdZoneInChnsSelectCell does, so these objects have to work nested.
    const TQueHostBusy busy(*this, tabsheetChns);
    try {
        ClearGridCells(strgrdChnsInChns);
        const QString zoneCell = strgrdZoneInChns->Cells(1, row);
        // The label joins zone number and name, as in \"2-Lobby\". The number is taken back out of
        // it below, and the channel dialogs receive the whole text.
        lblZoneValueInChns->setText(zoneCell.isEmpty() ? QString() : zoneCell + "-" + strgrdZoneInChns->Cells(2, row));
        const QString text = cboDeviceInChns->currentText().trimmed();
        if (text.isEmpty() || lblZoneValueInChns->text().isEmpty())
            return;
        QString zone = GetSubString(lblZoneValueInChns->text(), 1, "-");
        // When the part before the dash is no number, the row number stands in for the zone. A
        // selected row 3 then gives zone 3, and the label is rewritten so that the dialogs get the
        // same zone.
        if (!TextToInt(zone)) {
            zone = QString::number(row);
            lblZoneValueInChns->setText(zone + "-" + strgrdZoneInChns->Cells(2, row));
        }
        const QString dIndex = WorkingDIndex(ChosenDevice(text));
        if (!dIndex.isEmpty() && !IsStopChnsRead)
            LoadChannelsOfZone(dIndex, zone);
    } catch (const std::exception& e) {
        ShowErrorBox(e, QStringLiteral("(TfrmQueControl.StrgrdOnSelectCellInChns)"));
    }
    // Reached after a full read, a stopped or failed one and a caught exception alike, since the
    // catch does not throw on. The gauge is put away and the stop flag cleared so that it does not
    // carry over to the next zone.
    gauge->SetProgress(100);
    IsStopChnsRead = false;
    ShowProgress(false);
}

// Works in passes: channel labels and curtain columns, then everything tmpChns already holds, then
// requests for what is left. A stop or a failed request returns at once and leaves the cells
// written so far; the caller puts the gauge away.
void TfrmQueControl::LoadChannelsOfZone(const QString& dIndex, const QString& zone)
{
    const TChosenDevice device = ChosenDevice(cboDeviceInChns->currentText());
    const auto channelsOfZone = [&] {
        // The order matters because rows and channels are matched by position: grid row r belongs
        // to entry r - 1 of this list.
        return ReadQueRows(QStringLiteral("select ChnsIndex from tmpChns where DIndex=? and ZoneIndex=?"
                                          " order by ChnsIndex"),
                           {DIndexParam(dIndex), DIndexParam(zone)});
    };
    const auto writeChannelColumns = [&](const std::vector<QVariantList>& channels) {
        for (int r = 1; r <= int(channels.size()); ++r) {
            strgrdChnsInChns->SetCells(1, r, QString::number(r));
            strgrdChnsInChns->SetCells(2, r, QueChannelLabel(SelDeviceType, channels[std::size_t(r - 1)].value(0).toInt()));
        }
    };
    std::vector<QVariantList> channels = channelsOfZone();
    // One row is the header and at least one data row is kept. Eight channels give nine rows; none
    // gives two, the second of them blank.
    strgrdChnsInChns->SetRowCount(std::max(int(channels.size()), 1) + 1);
    if (channels.empty())
        return;
    const int count = int(channels.size());
    const int total = count + SettingSteps;
    const bool withProgress = count > ChannelsWithoutProgress;
    if (withProgress)
        ShowProgress(true);
    int done = 0;
    // Progress is counted even for small zones, but the gauge moves only when it was shown for
    // this zone.
    const auto step = [&](int steps) {
        done += steps;
        if (withProgress)
            SetProgress(quint16(done), quint16(total));
    };

    // The channels and the curtain columns of the hotel modules.
    const bool hotel = DeviceTypeIsHotel(SelDeviceType);
    const QString curtainLabel = QueChannelLabel(SelDeviceType, CurtainChannelKind);
    writeChannelColumns(channels);
    for (int r = 1; r <= count; ++r) {
        const int channel = channels[std::size_t(r - 1)].value(0).toInt();
        // A row gets the run time only on a hotel module and when its label equals the curtain
        // label. Other rows say that the column does not apply.
        strgrdChnsInChns->SetCells(CurtainColumn, r, hotel && strgrdChnsInChns->Cells(2, r) == curtainLabel
                                                         ? CurtainDelayText(CurtainRunTime)
                                                         : NotApplicableText());
        CurChnsRowValue = quint16(r);
        // The delays arrive through this callback one at a time. The row is captured by value, so
        // each text lands in the row of the channel being asked.
        const auto showDelay = [this, r](TCurtainDelay delay, const QString& text) {
            strgrdChnsInChns->SetCells(
                delay == TCurtainDelay::Start ? CurtainStartDelayColumn : CurtainCloseDelayColumn, r, text);
        };
        // The stop flag is tested before each channel, so a stop takes effect ahead of the next
        // request. Modules that are not hotel ones pass through here too, with hotel false.
        if (IsStopChnsRead || !ReadCurtainDelays(device.SubNetID, device.DeviceID, quint16(channel), hotel, showDelay))
            return;
    }

    // The settings of this module: what tmpChns holds is shown, the rest asked of the module in this order.
    struct TSetting {
        // The number under which ShowChnsFrmTmp looks this setting up in tmpChns.
        int Code;
        // Whether the setting applies to this module; if not, tmpChns is not even consulted for
        // it.
        bool Shown;
        // Whether the module may be asked when nothing is stored. A setting can be shown from
        // tmpChns and still never be requested.
        bool Read;
        // Returns false when the request fails, which ends the whole load.
        std::function<bool()> Request;
        // Writes the answer from RecBuf to the page, so it may run only straight after its own
        // successful Request.
        std::function<void()> Display;
    };
    const quint8 area = CurDeviceAreaValue;
    const bool limits = area != 6;
    const bool delays = DeviceTypeIsHasTurnonDelayPoweronDelay(SelDeviceType);
    const quint8 sub = device.SubNetID;
    const quint8 dev = device.DeviceID;
    // Builds the request for the lower or the upper limit. The inner lambda copies its values
    // because it is called long after this outer one has returned.
    const auto limit = [this, sub, dev](bool lower) {
        return [this, sub, dev, lower] {
            return ReadChnsLimit(lower, sub, dev, ChnsPageContext, IsShowController, CurMaxValue);
        };
    };
    const auto showLimits = [] { ShowChnsLimit(RecBuf, ChnsPageContext); };
    const auto daliItem = [sub, dev](quint8 item) { return [sub, dev, item] { return ReadDLChnsInfo(sub, dev, item); }; };
    // The order of the rows is the order of the requests. Area 6 drops the settings 11 to 13, area
    // 7 adds 39, and area 23 adds 41 to 43 but takes 13 from tmpChns only. The lambdas that
    // capture by reference are fine because the table does not outlive this method.
    const std::vector<TSetting> settings = {
        {10, true, true, [&] { return ReadChnsLoadType(sub, dev, ChnsPageContext, IsShowController, CurMaxValue); },
         [] { ShowChnsLoadType(RecBuf, ChnsPageContext); }},
        {11, limits, limits, limit(true), showLimits},
        {12, limits, limits, limit(false), showLimits},
        {13, limits, limits && area != 23,
         [&] { return ReadChnsMaxLevel(sub, dev, ChnsPageContext, IsShowController, CurMaxValue); },
         [] { ShowChnsMaxLevel(RecBuf, ChnsPageContext); }},
        {32, delays, delays, [&] { return ReadChnsTurnOnDelayTime(sub, dev, TurnOnDelayContext, SelDeviceType); },
         [] { ShowChnsTurnOnDelayTime(RecBuf, TurnOnDelayContext); }},
        {36, delays, delays, [&] { return ReadChnsPowerOnDelayTime(sub, dev, PowerOnDelayContext, SelDeviceType); },
         [] { ShowChnsPowerOnDelayTime(RecBuf, PowerOnDelayContext); }},
        {39, area == 7, area == 7, [&] { return ReadChnsChange(sub, dev, ChangeContext, CurMaxValue); },
         [] { ShowChnsChangeInfo(RecBuf, ChangeContext); }},
        {41, area == 23, area == 23, daliItem(2), showLimits},
        {42, area == 23, area == 23, daliItem(3), showLimits},
        {43, area == 23, area == 23, daliItem(4), showLimits},
    };
    // The remarks are looked up for the zone as a whole. When they are stored they count as one
    // step per channel, the same as reading them would.
    const bool remarksStored = ShowChnsFrmTmp(9, dIndex, zone);
    if (remarksStored)
        step(count);
    // Runs parallel to the settings table by index, so the request pass can skip what was already
    // shown.
    std::vector<bool> stored(settings.size(), false);
    for (std::size_t i = 0; i < settings.size(); ++i)
        if (settings[i].Shown && ShowChnsFrmTmp(settings[i].Code, dIndex, zone)) {
            stored[i] = true;
            step(1);
        }

    if (!remarksStored) {
        // The channel list is taken from tmpChns again, so the labels and the requests below
        // follow the rows as they stand now.
        channels = channelsOfZone();
        writeChannelColumns(channels);
        for (int r = 1; r <= int(channels.size()); ++r) {
            if (IsStopChnsRead)
                return;
            // ShowChnsRemark receives only the buffer, so the row has to be set here before the
            // answer is shown.
            CurChnsRowValue = quint16(r);
            if (!ReadChnsRemark(quint16(channels[std::size_t(r - 1)].value(0).toUInt()), sub, dev, ChnsPageContext,
                                Is512Device))
                return;
            ShowChnsRemark(RecBuf);
            step(1);
        }
    }
    for (std::size_t i = 0; i < settings.size(); ++i) {
        if (stored[i] || !settings[i].Read)
            continue;
        // The stop flag comes first in the test, so no further request goes out after a stop.
        if (IsStopChnsRead || !settings[i].Request())
            return;
        // All answers come through the same RecBuf. This one has to be shown before the next
        // request overwrites it.
        settings[i].Display();
        step(1);
    }
}

void TfrmQueControl::grdZoneInChnsCellClick()
{
    try {
        const QString text = cboDeviceInChns->currentText().trimmed();
        if (text.isEmpty() || !HasRecords(grdZoneInChns))
            return;
        const TQueHostBusy busy(*this, tabsheetChns);
        const QString zone = RecordText(grdZoneInChns, 0).trimmed();
        lblZoneValueInChns->setText(zone.isEmpty() ? QString() : zone + "-" + RecordText(grdZoneInChns, 1));
        const QString dIndex = StoredDIndex(ChosenDevice(text));
        // Without a zone the channel grid shows nothing.
        const bool shown = !zone.isEmpty() && !dIndex.isEmpty();
        ReadDataFrmDB(DBChannels, shown ? dIndex : QStringLiteral("0"), shown ? zone : QStringLiteral("0"), QString(),
                      QString(), 0, 0);
        // The channel label must follow the records just loaded, so this runs after the query.
        grdChnsInChnsCellClick();
    } catch (const std::exception& e) {
        ShowErrorBox(e, QStringLiteral("(TfrmQueControl.grdZoneInChnsCellClick)"));
    }
}

void TfrmQueControl::grdChnsInChnsCellClick()
{
    if (cboDeviceInChns->currentText().trimmed().isEmpty() || !HasRecords(grdChnsInChns))
        return;
    lblChnsValueInChns->setText(RecordText(grdChnsInChns, 1) + "-" + RecordText(grdChnsInChns, 2));
}

// ---- Channel dialogs ----------------------------------------------------------------------------------------------

int TfrmQueControl::ChannelCountOfPage() const
{
    // The header row is taken off, so nine rows make eight channels. An empty zone still counts
    // one because its blank row stays; callers that must know whether there are channels test the
    // first cell instead.
    if (WayOfGetData == TWayOfData::Device)
        return strgrdChnsInChns->RowCount() - 1;
    return grdChnsInChns->model() ? grdChnsInChns->model()->rowCount() : 0;
}

// Gate for the channel dialogs: the page must be ready, the zone must have channels and, in the
// device way, the setting must have been read. The last two failures show their own message, and
// the caller only has to return.
bool TfrmQueControl::IsChnsSettingReady(bool changeAttribute, int column)
{
    if (!IsChnsReady())
        return false;
    // Column 1 holds the running number of each listed channel, so a blank in row 1 means the zone
    // has none. The row count cannot tell this in the device way.
    const bool noChannels = WayOfGetData == TWayOfData::Device ? strgrdChnsInChns->Cells(1, 1).trimmed().isEmpty()
                                                               : ChannelCountOfPage() == 0;
    if (noChannels) {
        // (00656, which the design names for the other settings, is the step grid's title: they share 00615.)
        ShowMessageBox(changeAttribute ? GetLanguageText("frmQueControl", "00657")
                                       : GetLanguageText("frmQueControl", "00615"),
                       windowTitle());
        return false;
    }
    // A blank in the first channel's cell means the setting was not read, for instance after a
    // stop. The dialog is then refused; a column of 0 skips the test.
    if (WayOfGetData == TWayOfData::Device && column > 0 && strgrdChnsInChns->Cells(column, 1).trimmed().isEmpty()) {
        ShowMessageBox(GetLanguageText("frmQueControl", "00624"), windowTitle());
        return false;
    }
    return true;
}

void TfrmQueControl::btnEditChnsRemarkClick()
{
    try {
        if (!IsChnsSettingReady(false, 2))
            return;
        const TChosenDevice device = ChosenDevice(cboDeviceInChns->currentText());
        RunFamilyDialog<IEditChnsRemarkEntry>(EditChnsRemarkFormName, this, [&](IEditChnsRemarkEntry& dialog) {
            return dialog.ReceiveValueFrmSrcForm(DialogWayOf(WayOfGetData), CurDeviceAreaValue, device.Model,
                                                 device.SubNetID, device.DeviceID, lblChnsValueInChns->text(),
                                                 lblZoneValueInChns->text(), ChannelCountOfPage(),
                                                 DialogDIndex(device), 0, 1);
        });
    } catch (const std::exception& e) {
        ShowErrorBox(e, QStringLiteral("(TfrmQueControl.btnEditChnsRemarkClick)"));
    }
}

void TfrmQueControl::btnEditChnsLoadTypeClick()
{
    const TWaitCursor hourglass;
    try {
        if (!IsChnsSettingReady(false, 4))
            return;
        const TChosenDevice device = ChosenDevice(cboDeviceInChns->currentText());
        RunFamilyDialog<IEditChnsLoadTypeEntry>(EditChnsLoadTypeFormName, this, [&](IEditChnsLoadTypeEntry& dialog) {
            // The argument order differs from the other dialogs: the area value comes after the
            // channel count instead of second. A call copied from another handler would not fit.
            return dialog.ReceiveValueFrmSrcForm(DialogWayOf(WayOfGetData), device.Model, device.SubNetID,
                                                 device.DeviceID, ChannelCountOfPage(), CurDeviceAreaValue,
                                                 lblZoneValueInChns->text(), SelDeviceType, DialogDIndex(device));
        });
    } catch (const std::exception& e) {
        ShowErrorBox(e, QStringLiteral("(TfrmQueControl.btnEditChnsLoadTypeClick)"));
    }
}

void TfrmQueControl::btnEditChnsLowLimitClick()
{
    const TWaitCursor hourglass;
    // The first argument selects the lower limit and the second is its grid column; the handler
    // for the high limit passes 0 and 6.
    RunGuarded("(TfrmQueControl.btnEditChnsLowLimitClick)", [this] { RunChnsLimitDialog(1, 5); });
}

void TfrmQueControl::btnEditChnsHighLimitClick()
{
    const TWaitCursor hourglass;
    RunGuarded("(TfrmQueControl.btnEditChnsHighLimitClick)", [this] { RunChnsLimitDialog(0, 6); });
}

void TfrmQueControl::RunChnsLimitDialog(quint8 lower, int column)
{
    if (!IsChnsSettingReady(false, column))
        return;
    const TChosenDevice device = ChosenDevice(cboDeviceInChns->currentText());
    RunFamilyDialog<IEditChnsLimitEntry>(EditChnsLimitFormName, this, [&](IEditChnsLimitEntry& dialog) {
        return dialog.ReceiveValueFrmSrcForm(DialogWayOf(WayOfGetData), CurDeviceAreaValue, device.Model,
                                             lblZoneValueInChns->text(), device.SubNetID, device.DeviceID,
                                             CurMaxValue, ChannelCountOfPage(), lower, DialogDIndex(device),
                                             ChnsShowStyle);
    });
}

void TfrmQueControl::btnEditChnsMaxLevelClick()
{
    const TWaitCursor hourglass;
    RunGuarded("(TfrmQueControl.btnEditChnsMaxLevelClick)", [this] { RunChnsSettingDialog(EditChnsMaxLevelFormName, 7, false); });
}

void TfrmQueControl::btnEditChnsTurnOnDelayTimeClick()
{
    const TWaitCursor hourglass;
    RunGuarded("(TfrmQueControl.btnEditChnsTurnOnDelayTimeClick)", [this] { RunChnsSettingDialog(EditChnsTurnOnDelayTimeFormName, 8, false); });
}

void TfrmQueControl::btnEditChnsPowerOnDelayTimeClick()
{
    const TWaitCursor hourglass;
    RunGuarded("(TfrmQueControl.btnEditChnsPowerOnDelayTimeClick)", [this] { RunChnsSettingDialog(EditChnsPowerOnDelayTimeFormName, 9, false); });
}

void TfrmQueControl::btnEditChnsChangeClick()
{
    const TWaitCursor hourglass;
    RunGuarded("(TfrmQueControl.btnEditChnsChangeClick)", [this] { RunChnsSettingDialog(EditChnsChangeFormName, 10, true); });
}

// Shared by the dialogs whose entry takes the same arguments. The column is the one that must be
// filled before editing, and changeAttribute only chooses the message for a zone without channels.
void TfrmQueControl::RunChnsSettingDialog(const char* formName, int column, bool changeAttribute)
{
    if (!IsChnsSettingReady(changeAttribute, column))
        return;
    const TChosenDevice device = ChosenDevice(cboDeviceInChns->currentText());
    RunFamilyDialog<IEditChnsSettingEntry>(formName, this, [&](IEditChnsSettingEntry& dialog) {
        return dialog.ReceiveValueFrmSrcForm(DialogWayOf(WayOfGetData), CurDeviceAreaValue, device.Model,
                                             lblZoneValueInChns->text(), device.SubNetID, device.DeviceID,
                                             ChannelCountOfPage(), DialogDIndex(device));
    });
}

// ---- Refresh ------------------------------------------------------------------------------------------------------

void TfrmQueControl::pomnuitemRefleshChnsClick()
{
    const QString text = cboDeviceInChns->currentText().trimmed();
    if (text.isEmpty()) {
        ShowMessageBox(GetLanguageText("frmQueControl", "00612"), windowTitle());
        return;
    }
    const TQueHostBusy busy(*this, tabsheetChns);
    try {
        ClearCtrls(ClearZonesOfChannelPage, false, false);
        ClearCtrls(ClearChannelsOfChannelPage, false, false);
        if (WayOfGetData == TWayOfData::Device) {
            const QString dIndex = WorkingDIndex(ChosenDevice(text));
            // Setting the flags to 0 marks the settings as not yet read, so the reload asks the
            // module again. The condition covers the device's channels in all zones, not just the
            // chosen one.
            if (dIndex.isEmpty()
                || !ExecSQL(QStringLiteral("update tmpChns set IsHadUpdatedChnsName=0, IsHadUpdatedLoadType=0,"
                                           " IsHadUpdatedLowLimit=0, IsHadUpdatedHighLimit=0, IsHadUpdatedMaxLevel=0,"
                                           " IsHadUpdatedTurnOnDelayTime=0, IsHadUpdatedPowerOnDelayTime=0,"
                                           " IsHadUpdatedChangeAttribute=0, IsHadUpdatedFadeRate=0,"
                                           " IsHadUpdatedSysFail=0, IsHadUpdatedPowerOn=0 where DIndex=?"),
                            {DIndexParam(dIndex)}))
                return;
        }
        // The reload takes the same path as choosing the device by hand, so the controls and
        // labels are set again as well.
        cboDeviceInChnsClick();
    } catch (...) {
        // The page keeps what it showed.
    }
}
