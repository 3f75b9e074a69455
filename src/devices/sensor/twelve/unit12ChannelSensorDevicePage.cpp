/*
 * Builds and runs the page that shows one 12-channel sensor module and, on types that have them,
 * lets the user set its four analog kinds. Choosing a list entry makes that device the host's
 * current one, records it in the shared Cur12SensorDIndex and Cur12SensorType, and only then
 * starts the reads, which take address and type from the host. The reads run in sequence and stop
 * at the first failure. Analog kinds pass through the shared MultiSensorSettingBuf: a read is
 * shown from it, and a confirmed write is copied back into it.
 */
#include "devices/sensor/twelve/unit12ChannelSensorDevicePage.h"

#include "devices/sensor/pages/unitSensorDevicePageSteps.h"
#include "devices/sensor/area30/pages/unitSensorsHPageKit.h"
#include "devices/sensor/protocol/unitUDPSentconstDeviceAreaMutlCHNSSensor.h"
#include "devices/sensor/twelve/zan12ChannelSensorState.h"
#include "foundation/database/zanDBAccess.h"
#include "foundation/database/zanDeviceInfoStore.h"
#include "foundation/text/zanLanguage.h"
#include "foundation/catalogue/zanLookup.h"
#include "foundation/text/zanMessage.h"
#include "foundation/database/zanPublicConnection.h"
#include "foundation/database/zanWorkTable.h"
#include "mainwindow/accounts/zanUserRights.h"
#include "ui/forms/zanForm.h"
#include "ui/events/zanWaitCursor.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlQuery>

namespace {

// Positions of the analog kinds in MultiSensorSettingBuf: input one, input two, output one, output two.
constexpr int FirstAnalogKind = 1;

// Designated initializers have to follow the order in which TDeviceInfoShape declares its members;
// a member left out here takes its default.
const TDeviceInfoShape TwelveChannelDeviceShape{
    .MACSave = "bitbtnModifyMAC",
    .MACSaveAfterAddress = true,
    .MACSaveHidden = true,
    .ImageScaled = true,
    .MACReadOnly = true,
    .MACDisabled = true,
    .SaveGlyphs = true,
    .SavesStartDisabled = true,
    .CloseGlyph = "Close.bmp",
    .RemarkContext = TwelveChannelSensorContext,
    .MACContext = TwelveChannelSensorContext,
    .MoveChecksAddressInUse = true,
    .MoveTakesModelPicture = true,
    .DeleteFollowsPicture = true,
};

} // namespace

T12ChannelSensorDevicePage::T12ChannelSensorDevicePage(I12ChannelSensorHost& host, QTabWidget* pages)
    : TSensorDevicePageBase(host, pages, TwelveChannelDeviceShape), host_(host)
{
    // BuildPage has to come first, as SetTexts and the connect below use controls that
    // AddOwnControls creates. It is called here because during the base constructor a virtual call
    // would not yet reach this class's AddOwnControls.
    BuildPage();
    SetTexts();
    connect(bibtnModifyAnalog, &QPushButton::clicked, this, [this] { bibtnModifyAnalogClick(); });
}

void T12ChannelSensorDevicePage::AddOwnControls(TDeviceInfoPart after)
{
    // The analog group is created for one part only; without this test each further call would
    // create the controls again and overwrite the pointers.
    if (after != TDeviceInfoPart::Picture)
        return;
    gpAnaLogSet = NewControl<QGroupBox>("gpAnaLogSet", this);
    lblInputOne = NewControl<QLabel>("lblInputOne", gpAnaLogSet);
    cboInputOne = NewControl<QComboBox>("cboInputOne", gpAnaLogSet);
    lblInputTwo = NewControl<QLabel>("lblInputTwo", gpAnaLogSet);
    cboInputTwo = NewControl<QComboBox>("cboInputTwo", gpAnaLogSet);
    lblOutputOne = NewControl<QLabel>("lblOutputOne", gpAnaLogSet);
    cboOutputOne = NewControl<QComboBox>("cboOutputOne", gpAnaLogSet);
    lblOutputTwo = NewControl<QLabel>("lblOutputTwo", gpAnaLogSet);
    cboOutputTwo = NewControl<QComboBox>("cboOutputTwo", gpAnaLogSet);
    bibtnModifyAnalog = NewControl<QPushButton>("bibtnModifyAnalog", gpAnaLogSet);
    // The group stays hidden until a device is chosen whose type has analog kinds.
    gpAnaLogSet->hide();
}

void T12ChannelSensorDevicePage::SetTexts()
{
    // Index 0 voltage, index 1 current: the byte the device keeps.
    const QStringList kinds{GetLanguageText("frm12ChannelSensor", "00061"),
                            GetLanguageText("frm12ChannelSensor", "00062")};
    for (QComboBox* list : {cboInputOne, cboInputTwo, cboOutputOne, cboOutputTwo}) {
        // clear() drops the selection, so the index is kept across a language change. On the first
        // call it is -1, and restoring that leaves the list blank although addItems has just
        // selected the first item.
        const int shown = list->currentIndex();
        list->clear();
        list->addItems(kinds);
        list->setCurrentIndex(shown);
    }
}

void T12ChannelSensorDevicePage::ApplyRights()
{
    const bool mayModify = CanModify();
    editDeviceRemark->setReadOnly(!mayModify);
    NewSubNetEdit->setReadOnly(!mayModify);
    NewDeviceIDEdit->setReadOnly(!mayModify);
    bitbtnUpLoadPic->setEnabled(mayModify);
    // Deleting also needs a picture title on show, so this has to run again, or the button be set
    // elsewhere, when the picture changes.
    bitbtnDeletePic->setEnabled(mayModify && !lblPicTitle->text().isEmpty());
    bibtnModifyAnalog->setEnabled(mayModify);
    // The two save buttons are only ever switched off here. With the right they keep their state,
    // because they start disabled (SavesStartDisabled) and having the right alone is no reason to
    // enable them.
    if (!mayModify)
        for (QPushButton* save : {bitbtnModifyDeviceRemark, MoveButton})
            save->setEnabled(false);
}

// ---- Choosing the device ----------------------------------------------------------------------------------------

void T12ChannelSensorDevicePage::cboDeviceInDeviceClick()
{
    const QString text = cboDeviceInDevice->currentText().trimmed();
    if (text.isEmpty())
        return;
    const TWaitCursor hourglass;
    try {
        TSensorsHDevice device;
        // An empty index means no device was taken; the shared state and the window then stay as
        // they were.
        const QString dIndex = TakeChosenSensorDevice(host_, text, device);
        if (dIndex.isEmpty())
            return;
        Cur12SensorDIndex = dIndex;
        const quint16 type = host_.DevType();
        Cur12SensorType = type;
        host_.Window()->setWindowTitle(GetDescribeFrmDeviceType(type));
        host_.ApplyDeviceType(type);
        gpAnaLogSet->setVisible(Has12SensorAnalogKinds(type));
        ModelValue->setText(device.Model);
        // Held to the end of the try block, so it covers all of ReadDevice and is released before
        // the handler opens the error box.
        const TSensorsHBusy busy(host_, cboDeviceInDevice);
        ReadDevice(dIndex, device.Model);
    } catch (const std::exception& e) {
        ShowErrorBox(e, ErrorTag("cboDeviceClick"));
    }
    // Whatever the reads did, the MAC stays shown only.
    bitbtnModifyMAC->hide();
    maskeditMAC->setEnabled(false);
}

void T12ChannelSensorDevicePage::ReadDevice(const QString& dIndex, const QString& model)
{
    // A failed remark or MAC read ends the sequence, so neither the picture nor the analog kinds
    // are tried after it.
    if (!ShowRemarkAndMAC({host_.DevSubNetID(), host_.DevDeviceID()}, dIndex))
        return;
    ShowModelPicture(model);
    // The type test comes first so that other types are never sent the analog request, and the
    // lists are filled only once the read has succeeded.
    if (Has12SensorAnalogKinds(host_.DevType())
        && ReadOrModify12SensorAnalog(host_.DevSubNetID(), host_.DevDeviceID(), AnalogKindsRead))
        ShowAnalogKinds();
}

void T12ChannelSensorDevicePage::ShowAnalogKinds()
{
    QComboBox* const lists[] = {cboInputOne, cboInputTwo, cboOutputOne, cboOutputTwo};
    for (int i = 0; i < 4; ++i) {
        QComboBox* list = lists[i];
        // The lists stand in buffer order: i = 2 reads element 3 into cboOutputOne. With two
        // items, a stored 1 selects current, while a stored 5 falls back to index 0, voltage.
        const int kind = MultiSensorSettingBuf[std::size_t(FirstAnalogKind + i)];
        // A kind the list does not hold shows the first item.
        list->setCurrentIndex(kind < list->count() ? kind : 0);
    }
}

void T12ChannelSensorDevicePage::Refresh()
{
    const TSensorsHDevice device = ParseSensorsHDevice(cboDeviceInDevice->currentText());
    if (device.Valid) {
        TCachedQuery query;
        // The flags have to be cleared before the device is chosen again, or its remark and MAC
        // would come from the working table instead of the device.
        ClearDeviceUpdatedFlags(query, device.SubNetID, device.DeviceID, device.Model);
    }
    cboDeviceInDeviceClick();
}

// ---- Analog kinds (type 116) ------------------------------------------------------------------------------------

void T12ChannelSensorDevicePage::bibtnModifyAnalogClick()
{
    try {
        if (!CanModify() || !IsDeviceChosen())
            return;
        TFourFlags kinds{};
        const QComboBox* const lists[] = {cboInputOne, cboInputTwo, cboOutputOne, cboOutputTwo};
        // A blank list has index -1, which as a quint8 would become 255, so it is sent as 0,
        // voltage. Indexes 1, 0, -1, 1 go out as 1, 0, 0, 1.
        for (std::size_t i = 0; i < kinds.size(); ++i)
            kinds[i] = quint8(std::max(0, lists[i]->currentIndex()));
        const TWaitCursor hourglass;
        // Stays false unless the device confirms the write, so a failed request leaves the buffer
        // with the kinds known before.
        bool confirmed = false;
        {
            const TSensorsHBusy busy(host_, bibtnModifyAnalog);
            confirmed = ReadOrModify12SensorAnalog(host_.DevSubNetID(), host_.DevDeviceID(), AnalogKindsWrite, kinds);
        }
        // The analog test page and the limits dialog take the units from here.
        if (confirmed)
            for (std::size_t i = 0; i < kinds.size(); ++i)
                MultiSensorSettingBuf[FirstAnalogKind + i] = kinds[i];
    } catch (const std::exception&) {
        // The button comes back; the request has said what went wrong.
    }
}
