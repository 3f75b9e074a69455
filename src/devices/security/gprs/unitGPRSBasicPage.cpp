/*
 * Builds the module editor's first page on the shared device-information page: a table of control
 * names and options describes the common controls, and a hook adds the network box, the clock and
 * the message centre with its area code. Choosing a module empties the page, hands the module to
 * the host window and then runs a chain of reads; the values themselves arrive through the Show
 * methods, which the window calls as replies come in. The writes check address and right first and
 * hold the host's busy guard while the request runs. The date and network saves switch off after a
 * successful write and stay available after a failed one.
 */
#include "devices/security/gprs/unitGPRSBasicPage.h"

#include "devices/security/gprs/zanGPRSRequests.h"
#include "foundation/text/zanLanguage.h"
#include "foundation/text/zanMessage.h"
#include "mainwindow/accounts/zanUserRights.h"
#include "mainwindow/deviceinfo/zanDeviceNetInfoBox.h"
#include "ui/deviceviews/zanDeviceTables.h"
#include "ui/forms/zanForm.h"
#include "ui/events/zanWaitCursor.h"

#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QSpinBox>

namespace {

// The module's remark, MAC and network replies are shown under context 33 (the reply display routes them here).
constexpr quint16 GPRSContext = 33;
// Counted in characters with the "+" included, so a centre written with a leading plus has room
// for 15 digits.
constexpr int CentreMaxLength = 16;
constexpr int AreaCodeMaxLength = 6;

// Designated initialisers must follow the declaration order of TDeviceInfoShape: an entry moved
// out of order does not compile, and one left out keeps its default. NoDeviceText is a function,
// so the text is looked up when asked for and not during static initialisation.
const TDeviceInfoShape GPRSBasicShape{
    .ListBox = "grpSelDeviceInDevice",
    .ListLabel = "lblDeviceInDevice",
    .InfoBox = "grpDeviceConfig",
    .ModelValue = "lblDeviceTypeValue",
    .RemarkBox = "grpDeviceRemark",
    .RemarkLabel = "lblRemark",
    .MACBox = "grpMACAddr",
    .AddressBox = "grpSubNetIDAndDeviceID",
    .NewSubNetLabel = "lblEditSubNetID",
    .NewSubNetEdit = "editObjSubNetID",
    .NewDeviceIDLabel = "lblEditDeviceID",
    .NewDeviceIDEdit = "editObjDeviceID",
    .MoveButton = "bitbtnModifySubNetIDAndDeviceID",
    .ImageBox = "grpDevicePic",
    .TitleBox = "grpDevicePic",
    .PictureButtonsBox = "grpDevicePic",
    .CloseButton = "bitbtnCloseInDevice",
    .MACReadOnly = true,
    .RemarkMaxLength = 20,
    .SaveGlyphs = true,
    .SavesStartDisabled = true,
    .RemarkContext = GPRSContext,
    .MACContext = GPRSContext,
    .NoDeviceText = [] { return GetLanguageText("frmPanel", "00296"); },
    .AddressTyping = TAddressTyping::PutRight,
    .FirstAddress = 1,
    .RefreshForgets = ReadMarkRemark | ReadMarkMAC | ReadMarkNetInfo,
};

// The message centre and the area code take digits and "+" only, whatever way they are typed or pasted.
void TakeDigitsAndPlus(QLineEdit* edit, int maxLength)
{
    // The limit also cuts text set by the program, so a longer value from a reply is shown
    // shortened.
    edit->setMaxLength(maxLength);
    // The validator matches the whole text, and the "*" lets the field be emptied again. The edit
    // is its parent and deletes it.
    edit->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9+]*")), edit));
}

} // namespace

// The build is started here and not left to the base constructor, where a virtual call would not
// yet reach this class's AddOwnControls. ConnectOwnControls dereferences the controls made during
// the build, so it has to come second.
TGPRSBasicPage::TGPRSBasicPage(IGPRSHost& host, QTabWidget* pages)
    : TDeviceInfoPage(pages, GPRSBasicShape, host), host_(host)
{
    BuildPage();
    ConnectOwnControls();
}

// Reacts to one part only, so the own controls are created once, following the address box,
// however many parts the hook is called for.
void TGPRSBasicPage::AddOwnControls(TDeviceInfoPart after)
{
    if (after != TDeviceInfoPart::Address)
        return;
    AddNetInfoBox();

    grpDateInSys = NewControl<QGroupBox>("grpDateInSys", this);
    BuildClockFields(grpDateInSys);
    // Today is only a starting value. It is set before dateChanged is connected, because
    // dtpDateChange touches bitbtnModifyDate, which does not exist until the next line.
    dtpDate->setDate(QDate::currentDate());
    bitbtnModifyDate = NewControl<QPushButton>("bitbtnModifyDate", grpDateInSys);
    bitbtnModifyDate->setEnabled(false);

    grpImportant = NewControl<QGroupBox>("grpImportant", this);
    lblMsgCenter = NewControl<QLabel>("lblMsgCenter", grpImportant);
    edtMsgCenter = NewControl<QLineEdit>("edtMsgCenter", grpImportant);
    TakeDigitsAndPlus(edtMsgCenter, CentreMaxLength);
    lblAreaNo = NewControl<QLabel>("lblAreaNo", grpImportant);
    edtAreaNo = NewControl<QLineEdit>("edtAreaNo", grpImportant);
    TakeDigitsAndPlus(edtAreaNo, AreaCodeMaxLength);
    btnsaveImprot = NewControl<QPushButton>("btnsaveImprot", grpImportant);
}

void TGPRSBasicPage::ConnectOwnControls()
{
    connect(grpNetInfo->bitbtnModifyNetInfo, &QPushButton::clicked, this, [this] { bitbtnModifyNetInfoClick(); });
    connect(dtpDate, &QDateEdit::dateChanged, this, [this] { dtpDateChange(); });
    for (QSpinBox* spin : {spineditHour, spineditMinute, spineditSecond})
        connect(spin, &QSpinBox::textChanged, this, [this] { bitbtnModifyDate->setEnabled(CanModify()); });
    connect(bitbtnModifyDate, &QPushButton::clicked, this, [this] { bitbtnModifyDateClick(); });
    connect(btnsaveImprot, &QPushButton::clicked, this, [this] { btnsaveImprotClick(); });
}

// Two conditions meet here: enabled is false while a module is being read, and CanModify is the
// user's right. The device list depends on the first alone, so a user without the right can still
// choose and read modules.
void TGPRSBasicPage::SetControlsEnabled(bool enabled)
{
    const bool modify = CanModify();
    cboDeviceInDevice->setEnabled(enabled);
    for (QWidget* edit : {static_cast<QWidget*>(editDeviceRemark), static_cast<QWidget*>(NewSubNetEdit),
                          static_cast<QWidget*>(NewDeviceIDEdit), static_cast<QWidget*>(edtMsgCenter),
                          static_cast<QWidget*>(edtAreaNo), static_cast<QWidget*>(btnsaveImprot)})
        edit->setEnabled(enabled && modify);
    grpNetInfo->SetControlsEnabled(enabled && modify, enabled && modify);
    // The picture buttons have no action here: they stay off rather than seem to work.
    bitbtnUpLoadPic->setEnabled(false);
    bitbtnDeletePic->setEnabled(false);
    // These three saves are only ever switched off here. With the right present they keep their
    // state, because they are enabled by changes in their fields and not by the end of a read.
    if (!modify) {
        bitbtnModifyDeviceRemark->setEnabled(false);
        MoveButton->setEnabled(false);
        bitbtnModifyDate->setEnabled(false);
    }
}

// ---- Device read ------------------------------------------------------------------------------------------------

void TGPRSBasicPage::cboDeviceInDeviceClick()
{
    const TWaitCursor hourglass;
    const QString text = cboDeviceInDevice->currentText().trimmed();
    if (text.isEmpty())
        return;
    // Declared outside the try block, so it is still held while an error is shown and until the
    // controls are back on.
    const TGPRSHostBusy busy(host_);
    try {
        SetControlsEnabled(false);
        // Emptied before the first request, so a chain that stops halfway leaves blanks and not
        // the previous module's values.
        ClearDeviceFields();
        grpNetInfo->Clear();
        edtMsgCenter->clear();
        edtAreaNo->clear();
        lblWeekValue->clear();
        host_.ShowActivePageCaption();
        // A text that matches no listed device skips the whole block: the window keeps the module
        // it had and nothing is requested.
        if (const std::optional<TListedDevice> listed = ShowListedDevice(text)) {
            const TDeviceAddress device = listed->Address;
            const quint16 deviceType = GetDeviceTypeFrmModel(listed->Model, device.SubNetID, device.DeviceID, true);
            host_.TakeDevice(text, device.SubNetID, device.DeviceID, deviceType);
            host_.ShowDeviceKind(deviceType);
            // A failed read has said why and ends the reads: nothing after it is asked.
            const bool read = ShowRemarkAndMAC(device, listed->DIndex)
                              && ReadNetInfo(device, GPRSContext)
                              && ReadGPRSCentreAndTime(device.SubNetID, device.DeviceID, grpDateInSys->title())
                              && ReadGPRSAreaCode(device.SubNetID, device.DeviceID, grpImportant->title());
            if (read)
                ShowModelPicture(listed->Model);
        }
    } catch (const std::exception& e) {
        ShowErrorBox(e, ErrorTag("cboDeviceInDeviceClick"));
    }
    // Reached after a failed read and after an exception alike; otherwise the list would stay
    // disabled and no other module could be chosen.
    SetControlsEnabled(true);
}

// ---- What the replies show ----------------------------------------------------------------------------------------

void TGPRSBasicPage::ShowDeviceNetInfo(const TDeviceNetInfo& info)
{
    // The window calls this through the link interface, which does not find a method of the same
    // name in a sibling base by itself; this override joins the two.
    TDeviceInfoPage::ShowDeviceNetInfo(info);
}

void TGPRSBasicPage::ShowMessageCentre(const QString& centre)
{
    edtMsgCenter->setText(centre);
}

void TGPRSBasicPage::ShowDateTime(const TSecurityDateTime& clock)
{
    dtpDate->setDate(clock.Date);
    // Called directly because dateChanged fires only on a real change. If the module's clock says
    // today and the field already shows today, no signal comes, and the weekday cleared at the
    // start of the read would stay blank.
    dtpDateChange();
    ShowClockTime(clock.Hour, clock.Minute, clock.Second);
}

void TGPRSBasicPage::ShowAreaCode(const QString& areaCode)
{
    edtAreaNo->setText(areaCode);
}

// ---- Writes -------------------------------------------------------------------------------------------------------

void TGPRSBasicPage::bitbtnModifyNetInfoClick()
{
    const std::optional<TDeviceAddress> device = WrittenAddress();
    if (!device || !MayWrite())
        return;
    const TWaitCursor hourglass;
    // Starts as false so that an exception from Save counts as not saved and the button comes back
    // for another try.
    bool saved = false;
    try {
        // The hold ends with the try block, before the button gets its final state.
        const TBusyHold busy = HoldBusy(grpNetInfo->bitbtnModifyNetInfo);
        saved = grpNetInfo->Save(device->SubNetID, device->DeviceID, MessageCaption());
    } catch (const std::exception& e) {
        ShowErrorBox(e, ErrorTag("bitbtnModifyNetInfoClick"));
    }
    grpNetInfo->bitbtnModifyNetInfo->setEnabled(!saved && CanModify());
}

void TGPRSBasicPage::dtpDateChange()
{
    ShowWeekDay();
    bitbtnModifyDate->setEnabled(CanModify());
}

void TGPRSBasicPage::bitbtnModifyDateClick()
{
    const std::optional<TDeviceAddress> device = WrittenAddress();
    if (!device || !MayWrite())
        return;
    // Has to precede the quint8 casts below, which would silently narrow a value out of range: 260
    // would become 4.
    if (FocusFirstBadTime(true))
        return;
    const TWaitCursor hourglass;
    const TGPRSHostBusy busy(host_);
    bitbtnModifyDate->setEnabled(false);
    const bool written = ModifyGPRSDateTime(device->SubNetID, device->DeviceID, dtpDate->date(),
                                            quint8(spineditHour->value()), quint8(spineditMinute->value()),
                                            quint8(spineditSecond->value()), grpDateInSys->title());
    // After a success the button stays off until the date or time changes again; after a failure
    // it is available at once.
    bitbtnModifyDate->setEnabled(!written && CanModify());
}

void TGPRSBasicPage::btnsaveImprotClick()
{
    const std::optional<TDeviceAddress> device = WrittenAddress();
    if (!device || !MayWrite())
        return;
    const TWaitCursor hourglass;
    const TGPRSHostBusy busy(host_);
    btnsaveImprot->setEnabled(false);
    // The area code goes only after the module took its message centre.
    if (ModifyGPRSMessageCentre(device->SubNetID, device->DeviceID, edtMsgCenter->text(), grpImportant->title()))
        ModifyGPRSAreaCode(device->SubNetID, device->DeviceID, edtAreaNo->text(), grpImportant->title());
    // Enabled again even after a success: no change signal of the two edits is connected, so
    // nothing else would switch it back on.
    btnsaveImprot->setEnabled(CanModify());
}

// ---- What the shared page asks ------------------------------------------------------------------------------------

TDeviceInfoPage::TBusyHold TGPRSBasicPage::HoldBusy(QWidget*)
{
    // The guard ends when the last copy of the pointer is gone, so the caller decides how long the
    // window stays busy. The control passed in is not needed, as the hold is on the host.
    return std::make_shared<TGPRSHostBusy>(host_);
}

void TGPRSBasicPage::DeviceMoved(TDeviceAddress, TDeviceAddress to, const QString& model)
{
    // ShowMovedInList renames the list entry and returns its new text. Without this call the
    // window would go on holding the address the module has just left.
    host_.TakeDevice(ShowMovedInList(to, model), to.SubNetID, to.DeviceID,
                     GetDeviceTypeFrmModel(model, to.SubNetID, to.DeviceID, true));
}
