// The shared device-information page (see zanDeviceInfoPage.h): its controls made from the shape, and the reads
// and showing of the remark, the MAC and the picture. The writes are in zanDeviceInfoPageWrites.cpp.

#include "mainwindow/deviceinfo/zanDeviceInfoPage.h"

#include "comm/requests/zanMACRequests.h"
#include "comm/requests/zanNetInfoRequests.h"
#include "comm/requests/zanRemarkRequests.h"
#include "foundation/text/zanConvert.h"
#include "foundation/database/zanDBAccess.h"
#include "foundation/database/zanDeviceInfoStore.h"
#include "foundation/text/zanLanguage.h"
#include "foundation/text/zanMessage.h"
#include "foundation/state/zanPublicVariant.h"
#include "mainwindow/accounts/zanUserRights.h"
#include "mainwindow/tools/zanBusToolHelpers.h"
#include "mainwindow/zanReplyDisplay.h"
#include "ui/controls/zanComboHelpers.h"
#include "ui/controls/zanContextMenu.h"
#include "ui/controls/zanSettingControls.h"
#include "ui/deviceviews/zanDevicePic.h"
#include "ui/forms/zanForm.h"
#include "ui/forms/zanFormLayout.h"
#include "ui/events/zanWaitCursor.h"
#include "foundation/state/zanHandBackState.h"
#include "foundation/database/zanPublicConnection.h"
#include "foundation/state/zanTransportState.h"
#include "ui/controls/zanChoiceKind.h"

#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QSqlQuery>
#include <QTabWidget>

namespace {

// Three characters are enough for 255, the highest address; the length alone does not keep out 256
// to 999.
constexpr int AddressMaxLength = 3;

// A view of the shared receive buffer, not a copy: it shows whatever RecBuf holds at the time, so
// it is used directly after a read has succeeded.
std::span<const quint8> ReceivedFrame()
{
    return {RecBuf.data(), RecBuf.size()};
}

} // namespace

// Only names the page and adds it as a tab without a title; the controls are made later by
// BuildPage, and methods that touch them must not run before that.
TDeviceInfoPage::TDeviceInfoPage(QTabWidget* pages, const TDeviceInfoShape& shape) : shape_(shape)
{
    setObjectName(QLatin1String(shape_.Page));
    pages->addTab(this, QString());
}

TDeviceInfoPage::TDeviceInfoPage(QTabWidget* pages, const TDeviceInfoShape& shape, IDeviceInfoWindow& window)
    : TDeviceInfoPage(pages, shape)
{
    // Only the address is kept, so the window must live as long as the page uses it.
    window_ = &window;
}

// Finds or makes the group box a part of the shape asks for; a null name means the controls sit
// directly on the page. Parts that name the same box share it: if RemarkBox and MACBox are equal,
// BuildRemark makes the box and BuildMAC gets the same one back.
QWidget* TDeviceInfoPage::BoxFor(const char* name)
{
    if (!name)
        return this;
    if (QGroupBox* box = Box(name))
        return box;
    boxes_.push_back(NewControl<QGroupBox>(name, this));
    return boxes_.back();
}

// Looks up without creating: null for a null name and for a box that BoxFor has not made yet.
QGroupBox* TDeviceInfoPage::Box(const char* name) const
{
    for (QGroupBox* box : boxes_)
        if (name && box->objectName() == QLatin1String(name))
            return box;
    return nullptr;
}

// ---- Building ---------------------------------------------------------------------------------------------------

void TDeviceInfoPage::BuildPage()
{
    // The order of this table is the order in which the controls are created, which in Qt also
    // sets the default tab order and the stacking. BuildAddress must come after BuildMAC, because
    // it finishes the MAC save button.
    const std::pair<TDeviceInfoPart, void (TDeviceInfoPage::*)()> parts[] = {
        {TDeviceInfoPart::WayChoice, &TDeviceInfoPage::BuildWayChoice},
        {TDeviceInfoPart::DeviceList, &TDeviceInfoPage::BuildDeviceList},
        {TDeviceInfoPart::Info, &TDeviceInfoPage::BuildInfo},
        {TDeviceInfoPart::Remark, &TDeviceInfoPage::BuildRemark},
        {TDeviceInfoPart::MAC, &TDeviceInfoPage::BuildMAC},
        {TDeviceInfoPart::Address, &TDeviceInfoPage::BuildAddress},
        {TDeviceInfoPart::Picture, &TDeviceInfoPage::BuildPicture},
        {TDeviceInfoPart::StoredDevices, &TDeviceInfoPage::BuildStoredDevices},
        {TDeviceInfoPart::Close, &TDeviceInfoPage::BuildClose},
        {TDeviceInfoPart::Menu, &TDeviceInfoPage::BuildMenu},
    };
    for (const auto& [part, build] : parts) {
        (this->*build)();
        // Called after each part, even one the shape leaves out, so extra controls can take their
        // place between the parts.
        AddOwnControls(part);
    }
    // The MAC save button and the move button are null when the shape does not ask for them.
    for (QPushButton* save : {bitbtnModifyDeviceRemark, bitbtnModifyMAC, MoveButton}) {
        if (!save)
            continue;
        if (shape_.SaveGlyphs)
            LoadButtonGlyph(save, QStringLiteral("SAVE.bmp"));
        if (shape_.SavesStartDisabled)
            save->setEnabled(false);
    }
    // Needs no null test, since BuildPicture makes this button for every shape.
    if (shape_.SavesStartDisabled)
        bitbtnDeletePic->setEnabled(false);
    // Comes last, because it needs the finished controls and because nothing set while building
    // should reach a handler.
    ConnectHandlers();
}

void TDeviceInfoPage::BuildWayChoice()
{
    if (!shape_.WayBox)
        return;
    // Made without BoxFor, so this box is not in boxes_ and Box does not find it.
    grpSelWayGetDataInDevice = NewControl<QGroupBox>(shape_.WayBox, this);
    MarkChoosesNoSetting(grpSelWayGetDataInDevice);
    rdobtnReadFrmDeviceInDevice = NewControl<QRadioButton>("rdobtnReadFrmDeviceInDevice", grpSelWayGetDataInDevice);
    rdobtnReadFrmDBInDevice = NewControl<QRadioButton>("rdobtnReadFrmDBInDevice", grpSelWayGetDataInDevice);
    // The two radio buttons share a parent, so Qt keeps them exclusive: checking one clears the
    // other. Reading from the device is the initial choice.
    rdobtnReadFrmDeviceInDevice->setChecked(true);
}

void TDeviceInfoPage::BuildDeviceList()
{
    QWidget* box = BoxFor(shape_.ListBox);
    // Not the same as `box`: when the list sits directly on the page, `box` is the page and
    // DeviceListBox is null.
    DeviceListBox = Box(shape_.ListBox);
    if (shape_.ListLabel)
        lblDeviceInDevice = NewControl<QLabel>(shape_.ListLabel, box);
    cboDeviceInDevice = NewControl<QComboBox>("cboDeviceInDevice", box);
}

void TDeviceInfoPage::BuildInfo()
{
    QWidget* box = BoxFor(shape_.InfoBox);
    InfoBox = Box(shape_.InfoBox);
    // Held in a lambda because the shape decides whether the model comes before or after the
    // addresses; exactly one of the two calls below runs.
    const auto model = [this, box] {
        ModelLabel = NewControl<QLabel>(shape_.ModelLabel, box);
        ModelValue = NewControl<QLabel>(shape_.ModelValue, box);
    };
    if (shape_.ModelFirst)
        model();
    SubNetLabel = NewControl<QLabel>(shape_.SubNetLabel, box);
    lblSubNetIDValue = NewControl<QLabel>("lblSubNetIDValue", box);
    DeviceIDLabel = NewControl<QLabel>(shape_.DeviceIDLabel, box);
    lblDeviceIDValue = NewControl<QLabel>("lblDeviceIDValue", box);
    if (!shape_.ModelFirst)
        model();
}

void TDeviceInfoPage::BuildRemark()
{
    QWidget* box = BoxFor(shape_.RemarkBox);
    if (shape_.RemarkLabel)
        lblRemark = NewControl<QLabel>(shape_.RemarkLabel, box);
    editDeviceRemark = NewControl<QLineEdit>("editDeviceRemark", box);
    // Without a positive limit the field keeps Qt's own default length.
    if (shape_.RemarkMaxLength > 0)
        editDeviceRemark->setMaxLength(shape_.RemarkMaxLength);
    bitbtnModifyDeviceRemark = NewControl<QPushButton>("bitbtnModifyDeviceRemark", box);
}

void TDeviceInfoPage::BuildMAC()
{
    QWidget* box = BoxFor(shape_.MACBox);
    if (shape_.MACLabel)
        lblMAC = NewControl<QLabel>(shape_.MACLabel, box);
    maskeditMAC = NewControl<QLineEdit>("maskeditMAC", box);
    // The MAC is shown, never edited, on these pages: the main window's MAC tools change it.
    if (shape_.MACReadOnly)
        maskeditMAC->setReadOnly(true);
    if (shape_.MACDisabled)
        maskeditMAC->setEnabled(false);
    // When the shape wants this button after the address fields, BuildAddress makes it instead, so
    // the creation order fits; it is made in one place or the other, never in both.
    if (shape_.MACSave && !shape_.MACSaveAfterAddress)
        bitbtnModifyMAC = NewControl<QPushButton>(shape_.MACSave, box);
}

// Makes the fields for a new address if the shape has a box for them, then finishes the MAC save
// button, whichever method created it. MoveButton, NewSubNetEdit and NewDeviceIDEdit are made
// together, so ConnectHandlers tests only MoveButton.
void TDeviceInfoPage::BuildAddress()
{
    if (shape_.AddressBox) {
        QWidget* box = BoxFor(shape_.AddressBox);
        NewSubNetLabel = NewControl<QLabel>(shape_.NewSubNetLabel, box);
        NewSubNetEdit = NewControl<QLineEdit>(shape_.NewSubNetEdit, box);
        NewDeviceIDLabel = NewControl<QLabel>(shape_.NewDeviceIDLabel, box);
        NewDeviceIDEdit = NewControl<QLineEdit>(shape_.NewDeviceIDEdit, box);
        for (QLineEdit* address : {NewSubNetEdit, NewDeviceIDEdit})
            address->setMaxLength(AddressMaxLength);
        MoveButton = NewControl<QPushButton>(shape_.MoveButton, box);
    }
    if (shape_.MACSave && shape_.MACSaveAfterAddress)
        bitbtnModifyMAC = NewControl<QPushButton>(shape_.MACSave, BoxFor(shape_.MACBox));
    if (!bitbtnModifyMAC)
        return;
    if (shape_.MACSaveHidden)
        bitbtnModifyMAC->hide();
    // A disabled MAC field also disables its save button, even on pages whose other save buttons
    // start enabled.
    if (shape_.MACDisabled || shape_.SavesStartDisabled)
        bitbtnModifyMAC->setEnabled(false);
}

void TDeviceInfoPage::BuildPicture()
{
    // The picture, its title and its buttons each have their own box name in the shape, so they
    // can be in one box or spread over several.
    imgDevice = NewControl<QLabel>("imgDevice", BoxFor(shape_.ImageBox));
    if (shape_.ImageCentred)
        imgDevice->setAlignment(Qt::AlignCenter);
    // The picture is stretched to the size of the label without keeping its proportions.
    if (shape_.ImageScaled)
        imgDevice->setScaledContents(true);
    lblPicTitle = NewControl<QLabel>("lblPicTitle", BoxFor(shape_.TitleBox));
    QWidget* buttons = BoxFor(shape_.PictureButtonsBox);
    bitbtnUpLoadPic = NewControl<QPushButton>("bitbtnUpLoadPic", buttons);
    bitbtnDeletePic = NewControl<QPushButton>("bitbtnDeletePic", buttons);
}

void TDeviceInfoPage::BuildStoredDevices()
{
    // The two buttons exist together or not at all; ConnectHandlers relies on this and tests only
    // the first.
    if (!shape_.StoredDeviceButtons)
        return;
    bitbtnAddNewDevice = NewControl<QPushButton>("bitbtnAddNewDevice", this);
    bitbtnEditDevice = NewControl<QPushButton>("bitbtnEditDevice", this);
}

void TDeviceInfoPage::BuildClose()
{
    if (!shape_.CloseButton)
        return;
    CloseButton = NewControl<QPushButton>(shape_.CloseButton, BoxFor(shape_.CloseBox));
    if (shape_.CloseGlyph)
        LoadButtonGlyph(CloseButton, QLatin1String(shape_.CloseGlyph));
}

void TDeviceInfoPage::BuildMenu()
{
    // Without the menu pomnuitemRefleshDevice stays unset, which ConnectHandlers checks before
    // connecting it.
    if (!shape_.RefreshMenu)
        return;
    pomnuDevice = new QMenu(this);
    pomnuDevice->setObjectName(QLatin1String(shape_.Menu));
    pomnuitemRefleshDevice = pomnuDevice->addAction(QString());
    pomnuitemRefleshDevice->setObjectName(QLatin1String(shape_.MenuRefreshItem));
    PopUpOnRightClick(this, pomnuDevice);
}

void TDeviceInfoPage::ConnectHandlers()
{
    // The signal `activated` comes only from a choice by the user. Setting the index in code, as
    // ChooseDevice and ShowMovedInList do, does not start this handler.
    connect(cboDeviceInDevice, &QComboBox::activated, this, [this] { cboDeviceInDeviceClick(); });
    // textChanged also fires when the page itself sets or clears the text, as ShowDeviceRemark
    // does; textEdited fires only when the user types. The shape chooses which of them the handler
    // hears.
    if (shape_.RemarkEveryChange)
        connect(editDeviceRemark, &QLineEdit::textChanged, this, [this] { editDeviceRemarkChange(); });
    else
        connect(editDeviceRemark, &QLineEdit::textEdited, this, [this] { editDeviceRemarkChange(); });
    connect(bitbtnModifyDeviceRemark, &QPushButton::clicked, this, [this] { bitbtnModifyDeviceRemarkClick(); });
    if (MoveButton) {
        // Both fields share one handler, so the lambda captures the field by value to tell it
        // which one changed.
        for (QLineEdit* edit : {NewSubNetEdit, NewDeviceIDEdit}) {
            if (shape_.AddressEveryChange)
                connect(edit, &QLineEdit::textChanged, this, [this, edit] { NewAddressChange(edit); });
            else
                connect(edit, &QLineEdit::textEdited, this, [this, edit] { NewAddressChange(edit); });
        }
        connect(MoveButton, &QPushButton::clicked, this, [this] { bitbtnModifySubNetIDAndDeviceIDClick(); });
    }
    connect(bitbtnUpLoadPic, &QPushButton::clicked, this, [this] { bitbtnUpLoadPicClick(); });
    connect(bitbtnDeletePic, &QPushButton::clicked, this, [this] { bitbtnDeletePicClick(); });
    if (bitbtnAddNewDevice) {
        connect(bitbtnAddNewDevice, &QPushButton::clicked, this, [this] { bitbtnAddNewDeviceClick(); });
        connect(bitbtnEditDevice, &QPushButton::clicked, this, [this] { bitbtnEditDeviceClick(); });
    }
    // On other shapes the close button is made but gets no action here.
    if (CloseButton && shape_.CloseClosesWindow)
        connect(CloseButton, &QPushButton::clicked, this, [this] { OwnerWindow()->close(); });
    if (pomnuitemRefleshDevice)
        connect(pomnuitemRefleshDevice, &QAction::triggered, this, [this] { pomnuitemRefleshDeviceClick(); });
}

// ---- Steps -----------------------------------------------------------------------------------------------------

bool TDeviceInfoPage::MayWrite() const
{
    // The plain CanModify only answers from the stored rights and shows nothing; the other way
    // also takes a caption for its message.
    return shape_.AsksModifyRight ? MayModifyDevices(MessageCaption()) : CanModify();
}

QString TDeviceInfoPage::ErrorTag(const char* handler) const
{
    // For a window named frmDevice and the handler bitbtnDeletePicClick this gives
    // "(TfrmDevice.bitbtnDeletePicClick)".
    return QStringLiteral("(T%1.%2)").arg(OwnerWindow()->objectName(), QLatin1String(handler));
}

QString TDeviceInfoPage::NoDeviceText() const
{
    // The shape holds a function, not a text, so the wording is fetched anew at each call.
    return shape_.NoDeviceText ? shape_.NoDeviceText() : GetLanguageText("public", "99839");
}

bool TDeviceInfoPage::IsDeviceChosen()
{
    if (!cboDeviceInDevice->currentText().trimmed().isEmpty())
        return true;
    ShowMessageBox(NoDeviceText(), MessageCaption());
    return false;
}

// Takes the address from a list entry of the form subnet-device-model: "3-45-ABC" gives subnet 3
// and device 45. The range is tested before the conversion because quint8 would turn 300 into 44,
// the address of another device.
std::optional<TDeviceAddress> TDeviceInfoPage::EntryAddress(const QString& entry)
{
    const QString text = entry.trimmed();
    const std::optional<int> subNetID = TextToInt(GetSubString(text, 1, QStringLiteral("-")).trimmed());
    const std::optional<int> deviceID = TextToInt(GetSubString(text, 2, QStringLiteral("-")).trimmed());
    if (!subNetID || !deviceID || *subNetID < 0 || *subNetID > 255 || *deviceID < 0 || *deviceID > 255)
        return std::nullopt;
    return TDeviceAddress{quint8(*subNetID), quint8(*deviceID)};
}

QString TDeviceInfoPage::EntryModel(const QString& entry)
{
    // Part 3 is the model, in the same form that ShowMovedInList writes.
    return GetSubString(entry.trimmed(), 3, QStringLiteral("-"), true);
}

QString TDeviceInfoPage::ChosenModel() const
{
    return EntryModel(cboDeviceInDevice->currentText());
}

void TDeviceInfoPage::ChooseDevice(quint8 subNetID, quint8 deviceID)
{
    // The search text is the address without a model, such as "3-45", since the caller knows only
    // the numbers.
    cboDeviceInDevice->setCurrentIndex(
        GetItemIndexIncboCtrl(cboDeviceInDevice, QStringLiteral("%1-%2").arg(subNetID).arg(deviceID), false, 2));
    // Called directly because setCurrentIndex does not emit `activated`.
    cboDeviceInDeviceClick();
}

void TDeviceInfoPage::pomnuitemRefleshDeviceClick()
{
    const QString text = cboDeviceInDevice->currentText().trimmed();
    if (text.isEmpty()) {
        ShowMessageBox(shape_.RefreshNoDeviceText ? shape_.RefreshNoDeviceText() : NoDeviceText(), MessageCaption());
        return;
    }
    // The wait cursor and the busy hold last until the function returns, so they also cover an
    // error box and end whether or not an exception came.
    const TWaitCursor hourglass;
    const TBusyHold busy = HoldBusy(nullptr);
    try {
        // The device is shown again only when ForgetReads returns true; choosing the same entry
        // once more then fills the page through the usual path.
        if (ForgetReads(text))
            cboDeviceInDeviceClick();
    } catch (const std::exception& e) {
        ShowErrorBox(e, ErrorTag("pomnuitemRefleshDeviceClick"));
    }
}

// ---- Remark, MAC and picture shown ---------------------------------------------------------------------------------

void TDeviceInfoPage::ShowDeviceRemark(const QString& remark)
{
    // setText also resets the field's modified flag, so a remark shown by the page does not count
    // as typed.
    editDeviceRemark->setText(remark);
}

void TDeviceInfoPage::ShowDeviceMAC(const QString& mac)
{
    maskeditMAC->setText(mac);
}

// Shows the remark kept in the project, if there is one. False is no error: it tells
// ShowRemarkAndMAC to ask the device instead.
bool TDeviceInfoPage::ShowStoredRemark(const QString& dIndex)
{
    if (dIndex.isEmpty() || !GetUpdatedRemark(dIndex))
        return false;
    editDeviceRemark->setText(CurRemark);
    NoteFilledByRead(editDeviceRemark);   // what the device answered an earlier read, kept in the project
    // CurRemark is a shared variable that carries the text out of GetUpdatedRemark; it is emptied
    // so that no later reader takes it for its own device's remark.
    CurRemark.clear();
    return true;
}

// Works like ShowStoredRemark, with the value passed through CurMAC.
bool TDeviceInfoPage::ShowStoredMAC(const QString& dIndex)
{
    TCachedQuery query;
    if (dIndex.isEmpty() || !GetUpdatedMAC(query, dIndex))
        return false;
    maskeditMAC->setText(CurMAC);
    NoteFilledByRead(maskeditMAC);
    CurMAC.clear();
    return true;
}

// Asks the device and, on success, shows the answer from the receive buffer with the same context
// the request used. The leading :: is needed because the member ShowDeviceRemark would otherwise
// hide the free function of that name.
bool TDeviceInfoPage::ReadRemark(TDeviceAddress device)
{
    if (!ReadDeviceRemark(device.SubNetID, device.DeviceID, shape_.RemarkContext, true))
        return false;
    ::ShowDeviceRemark(ReceivedFrame(), shape_.RemarkContext);
    return true;
}

// Same steps as ReadRemark; here too the :: picks the free function instead of the member
// ShowDeviceMAC.
bool TDeviceInfoPage::ReadMAC(TDeviceAddress device)
{
    if (!ReadDeviceMAC(device.SubNetID, device.DeviceID, shape_.MACContext))
        return false;
    ::ShowDeviceMAC(ReceivedFrame(), shape_.MACContext);
    return true;
}

bool TDeviceInfoPage::ShowRemarkAndMAC(TDeviceAddress device, const QString& dIndex)
{
    // Each value comes from the project first and from the device only if nothing is stored. If
    // the remark can be had from neither, the MAC is not tried and the result is false.
    return (ShowStoredRemark(dIndex) || ReadRemark(device)) && (ShowStoredMAC(dIndex) || ReadMAC(device));
}

// The caller gives the context here, while the remark and MAC reads take theirs from the shape.
bool TDeviceInfoPage::ReadNetInfo(TDeviceAddress device, quint16 context)
{
    if (!ReadDeviceNetInfo(device.SubNetID, device.DeviceID, context))
        return false;
    ::ShowDeviceNetInfo(ReceivedFrame(), context);
    return true;
}

void TDeviceInfoPage::ShowModelPicture(const QString& model)
{
    // With no open database the previous picture and title stay as they are.
    if (!PublicConnection.isOpen())
        return;
    TCachedQuery pictures;
    zanShowPic(pictures, imgDevice, lblPicTitle, model);
    // The title serves as the sign that a picture is shown: an empty one leaves nothing to delete.
    // The user must also hold the right to modify.
    if (shape_.DeleteFollowsPicture)
        bitbtnDeletePic->setEnabled(CanModify() && !lblPicTitle->text().isEmpty());
}

// Brings the page in line with a device's new address and returns its new list entry. If 1-20-ABC
// moved to 1-25, the entry "1-25-ABC" is selected when the list already has it; otherwise the
// current entry is renamed to it. With no current entry the index stays -1 and nothing is
// selected.
QString TDeviceInfoPage::ShowMovedInList(TDeviceAddress to, const QString& model)
{
    const QString item = QStringLiteral("%1-%2-%3").arg(to.SubNetID).arg(to.DeviceID).arg(model);
    int index = GetItemIndexIncboCtrl(cboDeviceInDevice, item, true, 0);
    if (index < 0) {
        // The list still names the old address.
        index = cboDeviceInDevice->currentIndex();
        if (index >= 0)
            cboDeviceInDevice->setItemText(index, item);
    }
    cboDeviceInDevice->setCurrentIndex(index);
    // ShownAddress reads the address back from these two labels, so they must change together with
    // the list.
    lblSubNetIDValue->setText(QString::number(to.SubNetID));
    lblDeviceIDValue->setText(QString::number(to.DeviceID));
    return item;
}

// The flag is reset after clear(), because clearing can itself mark the field as modified.
void TDeviceInfoPage::ClearRemarkAndMAC()
{
    editDeviceRemark->clear();
    // Emptied by the page, not by the user: nothing to save.
    editDeviceRemark->setModified(false);
    maskeditMAC->clear();
}

void TDeviceInfoPage::ClearDeviceFields()
{
    imgDevice->clear();
    for (QLabel* label : {lblPicTitle, ModelValue, lblSubNetIDValue, lblDeviceIDValue})
        label->clear();
    ClearRemarkAndMAC();
    // Both fields are null on a page whose shape has no address box.
    for (QLineEdit* edit : {NewSubNetEdit, NewDeviceIDEdit})
        if (edit) {
            edit->clear();
            edit->setModified(false);   // emptied by the page: no address typed
        }
}

// Reads the address from the labels, not from the list, so it is the one last shown on the page.
// Text that is no number, or a number outside 0 to 255, gives nullopt instead of being cut to
// eight bits; 0 and 255 themselves are accepted.
std::optional<TDeviceAddress> TDeviceInfoPage::ShownAddress() const
{
    const std::optional<int> subNetID = TextToInt(lblSubNetIDValue->text().trimmed());
    const std::optional<int> deviceID = TextToInt(lblDeviceIDValue->text().trimmed());
    if (!subNetID || !deviceID || *subNetID < 0 || *subNetID > 255 || *deviceID < 0 || *deviceID > 255)
        return std::nullopt;
    return TDeviceAddress{quint8(*subNetID), quint8(*deviceID)};
}
