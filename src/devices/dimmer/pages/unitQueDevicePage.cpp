// The device page (see unitQueDevicePage.h): its controls, the module's choice and reads, the reply links'
// values, the enabling rules and the clearing. The writes are in unitQueDevicePageWrites.cpp.

#include "devices/dimmer/pages/unitQueDevicePage.h"

#include "devices/dimmer/pages/unitQueGridMenu.h"
#include "devices/dimmer/pages/unitQuePageKit.h"
#include "comm/requests/zanMACRequests.h"
#include "comm/requests/zanNetInfoRequests.h"
#include "comm/requests/zanRemarkRequests.h"
#include "comm/requests/zanReplyWait.h"
#include "foundation/catalogue/zanBusConstants.h"
#include "foundation/text/zanConvert.h"
#include "foundation/database/zanDBAccess.h"
#include "foundation/catalogue/zanDeviceCaps.h"
#include "foundation/database/zanDeviceInfoStore.h"
#include "foundation/text/zanError.h"
#include "foundation/state/zanHandBackState.h"
#include "foundation/text/zanLanguage.h"
#include "foundation/state/zanLanguageState.h"
#include "foundation/catalogue/zanLookup.h"
#include "foundation/text/zanMessage.h"
#include "foundation/database/zanPublicConnection.h"
#include "foundation/state/zanReplyState.h"
#include "foundation/state/zanTransportState.h"
#include "foundation/database/zanWorkTable.h"
#include "mainwindow/zanFamilyHelpers.h"
#include "mainwindow/zanReplyDisplay.h"
#include "ui/deviceviews/zanDevicePic.h"
#include "ui/deviceviews/zanDeviceTables.h"
#include "ui/forms/zanForm.h"
#include "ui/events/zanWaitCursor.h"

#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QSqlQuery>
#include <QStyle>
#include <QTabWidget>

namespace {

// ReadFromModule passes this one value to the read request and to the display of its reply, so the
// two calls stay matched only while both use it.
constexpr quint16 NetInfoContext = 5;

// This is a view over the receive buffer and copies nothing. It has to be used right after the
// read that filled the buffer, because the next frame written there changes what the view shows.
std::span<const quint8> ReceivedFrame()
{
    return {RecBuf.data(), RecBuf.size()};
}

// The shared page takes its control names and rules from this description. NoDeviceText is a
// function and not a ready string, so the text is looked up when it is asked for and not when this
// constant is initialised at program start.
const TDeviceInfoShape QueDeviceShape = WithObjAddressNames({
    .WayBox = "grpSelWayGetDataInDevice",
    .ListBox = "grpSelDeviceInDevice",
    .InfoBox = "grpDeviceConfig",
    .SubNetLabel = "lblSubNetIDInDevice",
    .DeviceIDLabel = "lblDeviceIDInDevice",
    .ModelLabel = "lblDeviceTypeInDevice",
    .ModelValue = "lblDeviceTypeValue",
    .RemarkBox = "grpDeviceRemark",
    .MACBox = "grpMACAddr",
    .MACLabel = nullptr,
    .MACSave = "bitbtnModifyMAC",
    .AddressBox = "grpSubNetIDAndDeviceID",
    .ImageBox = "grpDevicePic",
    .TitleBox = "grpDevicePic",
    .CloseButton = "bitbtnCloseInDevice",
    .RefreshMenu = true,
    .MACReadOnly = true,
    .RemarkMaxLength = RemarkBusBytes,
    .CloseClosesWindow = false,
    .RemarkContext = 3,
    .MACContext = 4,
    .NoDeviceText = [] { return GetLanguageText("frmQueControl", "00612"); },
    .RemarkEveryChange = true,
    .AddressEveryChange = true,
    .AddressCheck = CaptionedAddressCheck,
    .MoveChecksAddressInUse = true,
    .MoveTakesModelPicture = true,
});

} // namespace

TQueDevicePage::TQueDevicePage(IQueDataPageHost& host, QTabWidget* pages)
    : TDeviceInfoPage(pages, QueDeviceShape), host_(host)
{
    // The page has to be built first, because ConnectNetInfo dereferences controls that
    // AddNetInfoControls creates. Building from this constructor body, and not from the base's
    // constructor, also lets virtual calls reach this class's AddOwnControls.
    BuildPage();
    ConnectNetInfo();
}

void TQueDevicePage::AddOwnControls(TDeviceInfoPart after)
{
    // The hook is told which part has just been built. Reacting to the address part alone creates
    // the network box once and places it after the address box in the build order.
    if (after == TDeviceInfoPart::Address)
        AddNetInfoControls();
}

void TQueDevicePage::AddNetInfoControls()
{
    grpNetInfo = NewControl<QGroupBox>("grpNetInfo", this);
    lblIP = NewControl<QLabel>("lblIP", grpNetInfo);
    maskeditIP = NewControl<QLineEdit>("maskeditIP", grpNetInfo);
    lblRouteIP = NewControl<QLabel>("lblRouteIP", grpNetInfo);
    maskeditRouteIP = NewControl<QLineEdit>("maskeditRouteIP", grpNetInfo);
    lblPort = NewControl<QLabel>("lblPort", grpNetInfo);
    editPort = NewControl<QLineEdit>("editPort", grpNetInfo);
    lblIPMAC = NewControl<QLabel>("lblIPMAC", grpNetInfo);
    editIPMAC1 = NewControl<QLineEdit>("editIPMAC1", grpNetInfo);
    editIPMAC2 = NewControl<QLineEdit>("editIPMAC2", grpNetInfo);
    editIPMAC3 = NewControl<QLineEdit>("editIPMAC3", grpNetInfo);
    editIPMAC4 = NewControl<QLineEdit>("editIPMAC4", grpNetInfo);
    editIPMAC5 = NewControl<QLineEdit>("editIPMAC5", grpNetInfo);
    editIPMAC6 = NewControl<QLineEdit>("editIPMAC6", grpNetInfo);
    lblDMXChannels = NewControl<QLabel>("lblDMXChannels", grpNetInfo);
    editDMXChannels = NewControl<QLineEdit>("editDMXChannels", grpNetInfo);
    lblDMXPort = NewControl<QLabel>("lblDMXPort", grpNetInfo);
    editDMXPort = NewControl<QLineEdit>("editDMXPort", grpNetInfo);
    bitbtnModifyNetInfo = NewControl<QPushButton>("bitbtnModifyNetInfo", grpNetInfo);
    // One character is enough here, since the save sends just the first character of each letter
    // field.
    for (QLineEdit* letter : {editIPMAC1, editIPMAC2, editIPMAC3})
        letter->setMaxLength(1);
    for (QLineEdit* address : {maskeditIP, maskeditRouteIP})
        address->setMaxLength(15);
}

void TQueDevicePage::ConnectNetInfo()
{
    // textEdited fires for the user's typing and not for setText. Filling the fields from a table
    // or from a reply therefore never marks the settings as edited; with textChanged every display
    // would light the save.
    for (QLineEdit* edit : {maskeditIP, maskeditRouteIP, editPort})
        connect(edit, &QLineEdit::textEdited, this, [this] { NetInfoEdited(); });
    // The three byte fields share one handler, so the lambda carries the field that was typed in.
    for (QLineEdit* edit : {editIPMAC4, editIPMAC5, editIPMAC6})
        connect(edit, &QLineEdit::textEdited, this, [this, edit] { editIPMAC4Change(edit); });
    connect(editDMXChannels, &QLineEdit::textEdited, this, [this] { editDMXChannelsChange(); });
    connect(editDMXPort, &QLineEdit::textEdited, this, [this] { editDMXPortChange(); });
    connect(bitbtnModifyNetInfo, &QPushButton::clicked, this, [this] { bitbtnModifyNetInfoClick(); });
}

void TQueDevicePage::Init()
{
    editDeviceRemark->setMaxLength(RemarkBusBytes);
    for (QLabel* label : {ModelValue, lblSubNetIDValue, lblDeviceIDValue})
        label->setFont(host_.Window()->font());
}

// ---- Choosing the device -----------------------------------------------------------------------------------------

void TQueDevicePage::cboDeviceInDeviceClick()
{
    // Both holders live until the handler returns, whichever path it takes, so the wait cursor and
    // the busy state also cover the picture at the end.
    const TWaitCursor hourglass;
    const TQueHostBusy busy(host_, this);
    const QString text = cboDeviceInDevice->currentText().trimmed();
    const TQueModule module = ParseQueModule(text);
    try {
        // An empty choice leaves the fields and the window's current device as they are; only the
        // picture is refreshed below.
        if (!text.isEmpty()) {
            // Clearing comes before the checks, so a choice that fails leaves empty fields and not
            // the values of the module shown before.
            Clear();
            // The parts are counted from 1: "1-25-X" gives subnet 1 and device 25. In "1-300-X"
            // the second part is outside 0 to 255, so the choice ends in the error box.
            const std::optional<int> subNetID = QueNumberIn(GetSubString(text, 1, "-"), 0, 255);
            const std::optional<int> deviceID = QueNumberIn(GetSubString(text, 2, "-"), 0, 255);
            if (!subNetID || !deviceID)
                throw EZanError(QStringLiteral("'%1' names no device").arg(text));
            const quint16 deviceType =
                GetDeviceTypeFrmModel(module.Model, quint8(*subNetID), quint8(*deviceID), true);
            // The pending request of another window keeps its expected source.
            if (!IsRequestPending()) {
                CurSubNetID = quint8(*subNetID);
                CurDeviceID = quint8(*deviceID);
            }
            // Both flags must be set before any data arrives: ShowStoredRow and ReadFromModule use
            // hasIP_ to decide whether network settings are handled at all, and the enabling and
            // saving rules use the two later.
            hasIP_ = IsHasIPByModel(module.Model);
            hasDMXPort_ = DeviceTypeIsHasDMXChannelAndPort(deviceType);
            grpNetInfo->setVisible(hasIP_);
            host_.ShowDevicePageType(deviceType);
            if (host_.WayOfData() == TWayOfData::Device) {
                // The address and model are shown before the bus is asked, so they stand even when
                // the module does not answer.
                ShowEntryDevice(quint8(*subNetID), quint8(*deviceID), module.Model);
                ReadFromModule(quint8(*subNetID), quint8(*deviceID));
            } else {
                QString dIndex;
                GetDIndexFrmSubNetIDAndDeviceID(quint8(*subNetID), quint8(*deviceID), dIndex);
                // No key means there is no stored row to read, and the fields stay empty as Clear
                // left them.
                if (!dIndex.isEmpty())
                    host_.ReadPageFrmDB(DBDevice, dIndex, QString());
            }
        }
    } catch (const std::exception& e) {
        // The exception has to end here, because Qt does not support exceptions that leave a slot.
        ShowErrorBox(e, ErrorTag("cboDeviceInDeviceClick"));
    }
    // This stands outside the try block so that the picture follows the choice even when a read
    // has failed.
    ShowModelPicture(module.Model);
}

void TQueDevicePage::ShowEntryDevice(quint8 subNetID, quint8 deviceID, const QString& model)
{
    // These labels are more than display: WrittenAddress and the network save read the address
    // back from them, so they decide which device a write goes to.
    lblSubNetIDValue->setText(QString::number(subNetID));
    lblDeviceIDValue->setText(QString::number(deviceID));
    ModelValue->setText(model);
}

void TQueDevicePage::ReadFromModule(quint8 subNetID, quint8 deviceID)
{
    // The key of the working row comes first because the later steps depend on it. An empty key
    // means there is no row to take earlier reads from, and the settings are then asked of the
    // module.
    QString dIndex;
    GetSearchResultFrmDB(QStringLiteral("select DIndex from tmpDevice where SubNetID=? and DeviceID=?"),
                         QStringLiteral("DIndex"), QString(), dIndex, {subNetID, deviceID});
    host_.SetCurrentDIndex(dIndex);
    // Settings already read are shown without bus traffic. The tests run from left to right, so
    // the table is asked only when there is a key and the model has network settings.
    const bool netInfoKnown = !dIndex.isEmpty() && hasIP_ && ShowNetInfoFrmTmp(dIndex);
    // A failed remark or MAC read ends the reads; the request has said why.
    if (!ShowRemarkAndMAC({subNetID, deviceID}, dIndex))
        return;
    // The read leaves its reply in the receive buffer, which is decoded at once. The leading ::
    // picks the free function; the plain name would find this class's member, which takes settings
    // already decoded.
    if (hasIP_ && !netInfoKnown && ReadDeviceNetInfo(subNetID, deviceID, NetInfoContext))
        ::ShowDeviceNetInfo(ReceivedFrame(), NetInfoContext);
}

bool TQueDevicePage::ShowNetInfoFrmTmp(const QString& dIndex)
{
    try {
        QSqlQuery query(PublicConnection);
        // The flag in the condition makes the row a cache: SaveNetInfoToTmp sets it and
        // ForgetReads clears it. A row without the flag counts as not found, and the caller then
        // asks the module.
        if (!RunStatement(query, QStringLiteral("select * from tmpDevice where DIndex=? and IsHadUpdatedNetInfo=1"),
                          {DIndexParam(dIndex)})
            || !query.next())
            return false;
        const auto field = [&query](const char* name) { return query.value(QLatin1String(name)).toString(); };
        ShowStoredNetFields(field);
        editPort->setText(field("Port"));
        // The row's own DeviceType decides about the DMX fields, so they fit the values stored
        // beside it.
        const bool dmx = DeviceTypeIsHasDMXChannelAndPort(quint16(query.value(QStringLiteral("DeviceType")).toUInt()));
        ShowDMXFields(dmx);
        if (dmx) {
            editDMXChannels->setText(field("DMXChannels"));
            editDMXPort->setText(field("DMXPort"));
        }
        return true;
    } catch (...) {
        // Any failure counts as settings not known. The caller then reads the module, which costs
        // a request but no error box.
        return false;
    }
}

void TQueDevicePage::ShowStoredRow(const QSqlQuery& row)
{
    const auto field = [&row](const char* name) { return row.value(QLatin1String(name)).toString(); };
    lblSubNetIDValue->setText(field("SubNetID"));
    lblDeviceIDValue->setText(field("DeviceID"));
    // Language 0 shows the catalogue's model name, every other language the English one.
    ModelValue->setText(LanguageType == 0 ? field("CatalogueModel") : field("ModelEng"));
    editDeviceRemark->setText(field("Remark"));
    maskeditMAC->setText(field("MAC"));
    // A model without network settings is finished after the MAC; its network fields are not
    // touched.
    if (!hasIP_)
        return;
    ShowStoredNetFields(field);
    QString port;
    GetIPPort(port);
    editPort->setText(port);
    const auto letters = DefaultIPMACLetters();
    const auto edits = IPMACEdits();
    // Defaults are matched to the fields by position and fill only what the row left empty, so a
    // stored letter is kept. This must run after ShowStoredNetFields, which would overwrite them.
    for (std::size_t i = 0; i < letters.size(); ++i)
        if (edits[i]->text().isEmpty())
            edits[i]->setText(letters[i]);
}

// Taking an accessor in place of a query lets the tmpDevice row and the tblDevice row share this
// code, as both use the same column names.
void TQueDevicePage::ShowStoredNetFields(const std::function<QString(const char* column)>& field)
{
    maskeditIP->setText(field("IP"));
    maskeditRouteIP->setText(field("RouteIP"));
    // Column and field are paired by index, so this order has to match IPMACEdits.
    const char* const columns[] = {"IPMAC1", "IPMAC2", "IPMAC3", "IPMAC4", "IPMAC5", "IPMAC6"};
    const auto edits = IPMACEdits();
    for (std::size_t i = 0; i < edits.size(); ++i)
        edits[i]->setText(field(columns[i]));
    // The fields now equal what is stored, so there is nothing to save until the user types.
    netInfoEdited_ = false;
}

std::array<QLineEdit*, 6> TQueDevicePage::IPMACEdits() const
{
    // Callers rely on this order: indexes 0 to 2 are the letters and 3 to 5 the number bytes, so a
    // loop over three reaches a letter at i and its byte at i + 3.
    return {editIPMAC1, editIPMAC2, editIPMAC3, editIPMAC4, editIPMAC5, editIPMAC6};
}

void TQueDevicePage::ShowDMXFields(bool shown)
{
    for (QLineEdit* edit : {editDMXChannels, editDMXPort}) {
        QPalette colours = edit->palette();
        // Both colours come from the style and not from the field's current palette, so the field
        // gets its normal look back however often models with and without DMX alternate. Hidden
        // values are also cleared, so none stays from the module before.
        colours.setColor(QPalette::Base, shown ? style()->standardPalette().color(QPalette::Base)
                                               : style()->standardPalette().color(QPalette::Button));
        edit->setPalette(colours);
        if (!shown)
            edit->clear();
    }
}

bool TQueDevicePage::ForgetReads(const QString& entry)
{
    // With the flags at 0 the values count as unread and the next choice asks the module again.
    // The entry "1-25-X" resets the row of subnet 1, device 25. The database way keeps no such
    // flags, so it reports success at once.
    return !InDeviceWay()
           || ExecSQL(QStringLiteral("update tmpDevice set IsHadUpdatedMAC=0, IsHadUpdatedNetInfo=0,"
                                     " IsHadUpdatedRemark=0, IsHadUpdatedLevel=0 where SubNetID=? and DeviceID=?"),
                      {DIndexParam(GetSubString(entry, 1, "-")), DIndexParam(GetSubString(entry, 2, "-"))});
}

// ---- The reply links -----------------------------------------------------------------------------------------------

void TQueDevicePage::ShowDeviceNetInfo(const TDeviceNetInfo& info)
{
    maskeditIP->setText(info.IP);
    maskeditRouteIP->setText(info.RouteIP);
    editPort->setText(QString::number(info.Port));
    const auto edits = IPMACEdits();
    for (std::size_t i = 0; i < 3; ++i) {
        // The reply holds letters and bytes in two arrays of three. For i = 1 the letter goes to
        // editIPMAC2 and the byte to editIPMAC5.
        edits[i]->setText(info.IPMACLetters[i]);
        edits[i + 3]->setText(QString::number(info.IPMACBytes[i]));
    }
    ShowDMXFields(info.HasDMXChannelAndPort);
    if (info.HasDMXChannelAndPort) {
        editDMXChannels->setText(QString::number(info.DMXChannels));
        editDMXPort->setText(QString::number(info.DMXPort));
    }
    netInfoEdited_ = false;
}

// ---- Enabling and clearing -------------------------------------------------------------------------------------------

void TQueDevicePage::SetControlsEnabled(bool enabled, bool modify)
{
    const bool m = enabled && modify;
    SetEnabled({bitbtnUpLoadPic, editDeviceRemark, NewSubNetEdit, NewDeviceIDEdit}, m);
    EnableRemarkSave(m);
    EnableMoveOfEdit(m);
    // The MAC save stays off whatever the arguments say, in line with KeepMACReadOnly.
    bitbtnModifyMAC->setEnabled(false);
    SetEnabled({maskeditIP, maskeditRouteIP}, m && hasIP_);
    // The settings shown are nothing to save: only a setting typed lights the save.
    bitbtnModifyNetInfo->setEnabled(m && hasIP_ && netInfoEdited_);
    // An empty picture title stands for no picture, so there is nothing to delete.
    bitbtnDeletePic->setEnabled(m && !lblPicTitle->text().isEmpty());
    SetEnabled({editIPMAC4, editIPMAC5, editIPMAC6}, m && hasIP_ && !cboDeviceInDevice->currentText().trimmed().isEmpty());
    editDMXChannels->setEnabled(m && hasDMXPort_);
    // The two DMX fields are saved together, so the port takes over the state of the channels
    // field.
    editDMXPort->setEnabled(editDMXChannels->isEnabled());
}

void TQueDevicePage::InitControlsEnabled(bool modify)
{
    SetEnabled({editDeviceRemark, NewSubNetEdit, NewDeviceIDEdit, bitbtnUpLoadPic}, modify);
    bitbtnDeletePic->setEnabled(modify && !lblPicTitle->text().isEmpty());
    SetEnabled({bitbtnModifyDeviceRemark, bitbtnModifyMAC, maskeditMAC, MoveButton}, false);
}

void TQueDevicePage::SetRightsEnabled(bool modify)
{
    SetEnabled({bitbtnUpLoadPic, bitbtnDeletePic}, modify);
    EnableRemarkSave(modify);
    EnableMoveOfEdit(modify);
    bitbtnModifyMAC->setEnabled(false);
}

void TQueDevicePage::KeepMACReadOnly()
{
    bitbtnModifyMAC->hide();
    maskeditMAC->setEnabled(false);
}

void TQueDevicePage::Clear()
{
    ClearDeviceFields();
    for (QLineEdit* edit : {maskeditIP, maskeditRouteIP, editPort, editIPMAC1, editIPMAC2, editIPMAC3, editIPMAC4,
                            editIPMAC5, editIPMAC6, editDMXChannels, editDMXPort})
        edit->clear();
    // Settings typed but not saved belong to the module that is leaving the page; without this
    // reset they would light the save for the next one.
    netInfoEdited_ = false;
}

// ---- What the shared page asks of the window ------------------------------------------------------------------

QString TQueDevicePage::PictureCaption() const
{
    // Everything from the first bracket on is cut: "Editor (1-25)" becomes "Editor". A caption
    // without a bracket is kept whole.
    return host_.Caption().section('(', 0, 0).trimmed();
}

TDeviceInfoPage::TBusyHold TQueDevicePage::HoldBusy(QWidget*)
{
    // The busy state lasts as long as the caller keeps the returned holder and ends when the last
    // copy is released.
    return std::make_shared<TQueHostBusy>(host_, this);
}

std::optional<TDeviceAddress> TQueDevicePage::WrittenAddress() const
{
    // The address comes from the labels and not from the combo box, so it names the device shown.
    // Labels that hold no number give no address.
    const std::optional<int> subNetID = TextToInt(lblSubNetIDValue->text());
    const std::optional<int> deviceID = TextToInt(lblDeviceIDValue->text());
    if (!subNetID || !deviceID)
        return std::nullopt;
    return TDeviceAddress{quint8(*subNetID), quint8(*deviceID)};
}

QString TQueDevicePage::ChosenModel() const
{
    return ParseQueModule(cboDeviceInDevice->currentText()).Model;
}

bool TQueDevicePage::InDeviceWay() const
{
    return rdobtnReadFrmDeviceInDevice->isChecked();
}
