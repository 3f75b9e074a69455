#include "devices/remote/dialogs/unitnewRemote.h"

#include "foundation/text/zanLanguage.h"
#include "foundation/catalogue/zanLookup.h"
#include "foundation/text/zanMessage.h"
#include "ui/controls/zanUnreadSettings.h"
#include "ui/deviceviews/zanDevicePic.h"
#include "ui/forms/zanFormRegistry.h"
#include "ui/events/zanWaitCursor.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <optional>

namespace {

constexpr quint16 TwelveChannelDimmingInput = 113;
// A byte on the bus: the slider shows whatever limit the device holds, so that a save never changes one unseen.
constexpr int DesignedDimmingMaximum = 255;
constexpr quint8 IRFunctionOn = 0;
constexpr quint8 IRFunctionOff = 1;

bool InRange(quint16 type, quint16 first, quint16 last)
{
    return type >= first && type <= last;
}

bool HasDimmingLimit(quint16 type)
{
    switch (type) {
    case 59: case 79: case 82: case 84: case 86: case 87: case 88: case 113: case 149: case 604: case 605:
        return true;
    default:
        return InRange(type, 245, 249) || InRange(type, 260, 286);
    }
}

bool HidesIRFunction(quint16 type)
{
    return type == 59 || type == 113 || InRange(type, 270, 273) || InRange(type, 282, 284);
}

bool HasShowTemp(quint16 type)
{
    return InRange(type, 86, 88) || type == 149;
}

// The reply units of these areas (the sensors') answer the option read; the panels' answer every other.
bool IsSensorArea(quint8 area)
{
    return area == 8 || area == 15 || area == 16;
}

} // namespace

TRemoteOptionShape RemoteOptionShapeOf(quint16 deviceType)
{
    return {.Dimming = HasDimmingLimit(deviceType),
            .IRFunction = !HidesIRFunction(deviceType),
            .ShowTemp = HasShowTemp(deviceType),
            .DimmingMaximum = deviceType == TwelveChannelDimmingInput ? 100 : DesignedDimmingMaximum};
}

TfrmNewRemote::TfrmNewRemote(QWidget* owner)
    : TZanDialogFrame(owner, QString::fromLatin1(NewRemoteFormName),
                      {.EditorName = nullptr, .ColumnParts = {}, .HasValueGrid = false, .PlainAddressLabels = true,
                       .ModelLabels = true, .FrameSavesOnButtons = false}),
      unread_(new TUnreadSettings(this))
{
    grpDimmingValue = NewControl<QGroupBox>("grpDimmingValue", this);
    ScrLighten = NewControl<QScrollBar>("ScrLighten", grpDimmingValue);
    ScrLighten->setOrientation(Qt::Horizontal);
    ScrLighten->setRange(0, DesignedDimmingMaximum);
    // A scroll bar turns its keys round by default: here Right and Page Down raise the limit, as the handle moves.
    ScrLighten->setInvertedControls(false);
    PanelLighten = NewControl<QLabel>("PanelLighten", grpDimmingValue);
    PanelLighten->setAlignment(Qt::AlignCenter);
    PanelLighten->setFrameShape(QFrame::Panel);
    PanelLighten->setFrameShadow(QFrame::Sunken);
    grpModify = NewControl<QGroupBox>("grpModify", this);
    chkIsEnable = NewControl<QCheckBox>("chkIsEnable", grpModify);
    lbShowTemp = NewControl<QLabel>("lbShowTemp", grpModify);
    chbShowTemp = NewControl<QCheckBox>("chbShowTemp", grpModify);
    lbShowTemp->setBuddy(chbShowTemp);
    lbShowTemp->hide();
    chbShowTemp->hide();
    CreateFrame();
    bitbtnModifyDB->hide();
    LoadFormIconIfExists(this, QStringLiteral("RemoteSender.ico"));
    PanelLighten->setText(QStringLiteral("0%"));
    connect(ScrLighten, &QScrollBar::valueChanged, this, [this](int position) { ScrLightenChange(position); });
    // A change of either box is an edit the close step offers to save, as a move of the slider is.
    for (QCheckBox* box : {chkIsEnable, chbShowTemp})
        connect(box, &QCheckBox::toggled, this, [this] {
            if (!IsLoading)
                IsModified = true;
        });
    connect(bitbtnModifyDevice, &QPushButton::clicked, this, [this] { bitbtnModifyDeviceClick(); });
    // Tab goes from the slider through the boxes to the buttons, as the dialog reads.
    setTabOrder(ScrLighten, chkIsEnable);
    setTabOrder(chkIsEnable, chbShowTemp);
    setTabOrder(chbShowTemp, bitbtnModifyDevice);
    setTabOrder(bitbtnModifyDevice, bitbtnClose);
}

void TfrmNewRemote::SetFormCaptions()
{
    setWindowTitle(GetLanguageText("frmNewRemote", "00011"));
}

bool TfrmNewRemote::ReceiveValueFrmSrcForm(quint8 wayOfData, const QString& model, quint8 subNetID,
                                           quint8 deviceID, quint16 deviceType)
{
    IsLoading = true;
    deviceType_ = deviceType;
    FillDeviceHeader(wayOfData, GetDeviceAreaFrmDeviceType(deviceType), model, subNetID, deviceID);
    // The options are the device's whatever the way of data: the save writes them to it.
    bitbtnModifyDevice->setEnabled(true);
    const TRemoteOptionShape shape = RemoteOptionShapeOf(deviceType);
    ScrLighten->setMaximum(shape.DimmingMaximum);
    // The model decides the groups, read or not: a failed read leaves them to set, never hidden and unsaveable.
    ShowGroupsOf(shape);
    unread_->NotRead(grpDimmingValue, {ScrLighten});
    unread_->NotRead(grpModify, {chkIsEnable});
    unread_->NotRead(lbShowTemp, {chbShowTemp});
    PanelLighten->clear();
    const TRemoteOptionLinks& links = RemoteOptionLinks();
    if (links.Read && links.Read(subNetID, deviceID))
        ShowReadOptions();
    IsModified = false;
    FinishEntry();
    return true;
}

bool TfrmNewRemote::ShowReadOptions()
{
    const TRemoteOptionShape shape = RemoteOptionShapeOf(deviceType_);
    const TRemoteOptionLinks& links = RemoteOptionLinks();
    const bool bySensor = IsSensorArea(CurDeviceArea);
    std::optional<TRemoteOptions> options;
    if (bySensor && links.SensorDimming)
        options = TRemoteOptions{.Dimming = links.SensorDimming()};
    else if (!bySensor && links.PanelOptions)
        options = links.PanelOptions();
    if (!options)
        return false;
    unread_->Read({ScrLighten});
    if (shape.Dimming)
        ScrLighten->setValue(options->Dimming);
    ScrLightenChange(ScrLighten->value());
    if (shape.IRFunction) {
        const bool reported = !bySensor && (options->IRState == IRFunctionOff || options->IRState == IRFunctionOn);
        if (bySensor)
            ShowMessageBox(GetLanguageText("frmNewRemote", "00008"), windowTitle());
        if (reported) {
            unread_->Read({chkIsEnable});
            chkIsEnable->setChecked(options->IRState == IRFunctionOn);
        }
    }
    if (!bySensor) {
        unread_->Read({chbShowTemp});
        if (shape.ShowTemp)
            chbShowTemp->setChecked(options->ShowTemp == 1);
    }
    return true;
}

void TfrmNewRemote::ShowGroupsOf(const TRemoteOptionShape& shape)
{
    grpDimmingValue->setVisible(shape.Dimming);
    grpModify->setVisible(shape.IRFunction);
    lbShowTemp->setVisible(shape.ShowTemp);
    chbShowTemp->setVisible(shape.ShowTemp);
}

void TfrmNewRemote::ScrLightenChange(int position)
{
    if (!IsLoading)
        IsModified = true;
    PanelLighten->setText(QString::number(position) + QLatin1Char('%'));
}

void TfrmNewRemote::bitbtnModifyDeviceClick()
{
    const TWaitCursor hourglass;
    bitbtnModifyDevice->setEnabled(false);
    // A write the device did not take keeps the mark: closing still offers to save the edit.
    if (WriteOptions()) {
        IsModified = false;
        ShowMessageBox(GetLanguageText("frmNewRemote", "00003"), windowTitle());
    }
    bitbtnModifyDevice->setEnabled(true);
}

bool TfrmNewRemote::WriteOptions()
{
    const TRemoteOptionLinks& links = RemoteOptionLinks();
    if (!links.Modify)
        return false;
    // Only what the model shows is the device's to set; what it does not show goes as the design sends it.
    const TRemoteOptionShape shape = RemoteOptionShapeOf(deviceType_);
    QList<QWidget*> sent;
    if (shape.Dimming)
        sent << ScrLighten;
    if (shape.IRFunction)
        sent << chkIsEnable;
    if (shape.ShowTemp)
        sent << chbShowTemp;
    if (unread_->AskFor(sent))
        return false;
    const TRemoteOptions options{
        .IRState = chkIsEnable->isChecked() ? IRFunctionOn : IRFunctionOff,
        .Dimming = quint8(ScrLighten->value()),
        .ShowTemp = quint8(chbShowTemp->isVisibleTo(this) && chbShowTemp->isChecked() ? 1 : 0)};
    return links.Modify(HeaderSubNetID(), HeaderDeviceID(), deviceType_, options);
}

void RegisterNewRemoteDialog()
{
    RegisterFormFactory(QString::fromLatin1(NewRemoteFormName),
                        [](QWidget* owner) -> QWidget* { return new TfrmNewRemote(owner); });
}
