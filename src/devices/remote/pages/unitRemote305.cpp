/*
 * Shows and edits one of a sensor's 32 logic functions: its input conditions, delay, brightness
 * limits and two switches with their remarks. OpenLogicFunction fills in device and number and
 * starts btnReadAllInfoClick, which reads the parts in a fixed order; edits set changed_;
 * btnModifyDetailSetClick checks the fields, writes them and reads everything back. Replies arrive
 * in shared buffers such as RecBuf, so values are taken out before the next request. The shared
 * IsRemoteFormBusy flag keeps reads, writes and closing from overlapping.
 */
#include "devices/remote/pages/unitRemote305.h"

#include "devices/remote/dialogs/zanRemoteNumberCells.h"
#include "devices/remote/protocol/zanIRDeviceRequests.h"
#include "devices/remote/protocol/zanIRKeyRequests.h"
#include "devices/remote/protocol/zanRemote305Condition.h"
#include "devices/remote/protocol/zanRemoteDeviceText.h"
#include "devices/remote/protocol/zanRemoteState.h"
#include "devices/remote/pages/zanReceiverTargetCells.h"
#include "foundation/catalogue/zanBusConstants.h"
#include "foundation/text/zanCheck.h"
#include "foundation/text/zanConvert.h"
#include "foundation/database/zanDBAccess.h"
#include "foundation/text/zanLanguage.h"
#include "foundation/state/zanLanguageState.h"
#include "foundation/catalogue/zanLookup.h"
#include "foundation/text/zanMessage.h"
#include "foundation/database/zanPublicConnection.h"
#include "foundation/state/zanPublicVariant.h"
#include "foundation/database/zanTargetCells.h"
#include "foundation/state/zanTransportState.h"
#include "foundation/database/zanWorkTable.h"
#include "mainwindow/accounts/zanUserRights.h"
#include "ui/controls/zanContextMenu.h"
#include "ui/forms/zanBusyClose.h"
#include "ui/grids/zanCellEditors.h"
#include "ui/deviceviews/zanDeviceTables.h"
#include "ui/forms/zanFormRegistry.h"
#include "ui/grids/zanGridHelpers.h"
#include "ui/events/zanQuietly.h"
#include "ui/grids/zanStringGrid.h"
#include "ui/events/zanWaitCursor.h"
#include "ui/controls/zanSettingControls.h"

#include <QAction>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QSqlQuery>

namespace {

// The window counts functions from 1 to 32, the device from 0 to 31; callers of LogicNumber
// subtract 1 before sending.
constexpr int Functions = 32;
constexpr int MaxLimit = 5000;
constexpr int FirstSwitch = 1;
constexpr int LastSwitch = 249;
constexpr int FirstTarget = 1;
constexpr int LastTarget = 10;
// The two records of a logic function, used both for reading (ReadRemoteBlockD982) and for writing
// (ModifyRemote305Condition): its conditions with the delay, and its switch numbers with their
// addresses.
constexpr quint8 ConditionPart = 0;
constexpr quint8 SwitchPart = 1;
// RecBuf keeps a reply frame from its length byte on: payload byte n is at PayloadStart + n.
constexpr int PayloadStart = 9;
const QString LimitOrderText = QStringLiteral("Brightness lower value can not be more than the higher one!");

// The flags of Remote305Enables by input: byte 0 external 1, 1 motion, 2 illumination, 3 switch two, 4 switch
// one, 5 external 2.
constexpr std::array<int, 6> EnableByteOf{4, 3, 2, 1, 0, 5};

} // namespace

Tfrmremote305::Tfrmremote305(QWidget* owner) : TZanFormOf<QDialog>(owner, RemoteSensorFormName)
{
    // The controls must exist before anything below touches them, and the signals are connected
    // last, when lists, captions and starting values are in place.
    CreateControls();
    InitRemote305Lists();
    CreateForm(true);
    // Hidden, yet still in use: the grid in grpEditObject feeds the target editor, and the four ID
    // fields carry the switch addresses from ReadSwitches to SwitchBytes unchanged.
    for (QWidget* hidden : std::initializer_list<QWidget*>{grpEditObject, edtSubID1, edtDevID1, edtSubID2, edtDevID2})
        hidden->hide();
    editFrmObject->setText(QString::number(FirstTarget));
    editToObject->setText(QString::number(LastTarget));
    for (QCheckBox* box : {chbSwitchOne, chbSwitchtwo, chbilluminationSensor, chbMovingSensor, chbOutCondition1})
        box->setChecked(false);
    Edit1->setReadOnly(true);
    Edit5->setReadOnly(true);
    // RadioButton1 means that the conditions are not joined by "or"; RadioButton2 stands for IsOr.
    RadioButton1->setChecked(true);
    InputBoxClick();
    ConnectFields();
}

void Tfrmremote305::CreateControls()
{
    lblDevice = NewControl<QLabel>("lblDevice", this);
    Edit1 = NewControl<QLineEdit>("Edit1", this);
    lblZoneIndex = NewControl<QLabel>("lblZoneIndex", this);
    edtZoneIndex = NewControl<QLineEdit>("edtZoneIndex", this);
    CreateInputs();
    grpState = NewControl<QGroupBox>("grpState", this);
    Label12 = NewControl<QLabel>("Label12", grpState);
    labelbutton2 = NewControl<QLabel>("labelbutton2", grpState);
    Label22 = NewControl<QLabel>("Label22", grpState);
    Label17 = NewControl<QLabel>("Label17", grpState);
    Label18 = NewControl<QLabel>("Label18", grpState);
    Label3 = NewControl<QLabel>("Label3", grpState);
    Label15 = NewControl<QLabel>("Label15", grpState);
    lblLight = NewControl<QLabel>("lblLight", grpState);
    Edit5 = NewControl<QLineEdit>("Edit5", grpState);
    btnReadLighten = NewDialogButton("btnReadLighten", grpState);
    btnReadAllInfo = NewDialogButton("btnReadAllInfo", this);
    btnModifyDetailSet = NewDialogButton("btnModifyDetailSet", this);
    btnControlTarget = NewDialogButton("btnControlTarget", this);
    bitbtnClose = NewDialogButton("bitbtnClose", this);
    grpEditObject = NewControl<QGroupBox>("grpEditObject", this);
    editFrmObject = NewControl<QLineEdit>("editFrmObject", grpEditObject);
    editToObject = NewControl<QLineEdit>("editToObject", grpEditObject);
    ReadsLeaveAlone({editFrmObject, editToObject});   // the range the page reads
    strgrdObject = NewControl<TZanStringGrid>("strgrdObject", grpEditObject);
    // The right-click menu offers the same full read as btnReadAllInfo.
    pomnuRefresh = new QMenu(this);
    pomnuitemRefreshDevice = pomnuRefresh->addAction(QString());
    PopUpOnRightClick(this, pomnuRefresh);
}

void Tfrmremote305::CreateInputs()
{
    grpCondition = NewControl<QGroupBox>("grpCondition", this);
    QWidget* g = grpCondition;
    chbSwitchOne = NewControl<QCheckBox>("chbSwitchOne", g);
    cboSwitchOne = NewControl<QComboBox>("cboSwitchOne", g);
    chbSwitchtwo = NewControl<QCheckBox>("chbSwitchtwo", g);
    cboSwitchTwo = NewControl<QComboBox>("cboSwitchTwo", g);
    chbilluminationSensor = NewControl<QCheckBox>("chbilluminationSensor", g);
    lblLowLimit = NewControl<QLabel>("lblLowLimit", g);
    edtLowLimit = NewControl<QLineEdit>("edtLowLimit", g);
    lblHighLimit = NewControl<QLabel>("lblHighLimit", g);
    edtHighLimit = NewControl<QLineEdit>("edtHighLimit", g);
    chbMovingSensor = NewControl<QCheckBox>("chbMovingSensor", g);
    cboMovingSensor = NewControl<QComboBox>("cboMovingSensor", g);
    chbOutCondition1 = NewControl<QCheckBox>("chbOutCondition1", g);
    cboOutCondition = NewControl<QComboBox>("cboOutCondition", g);
    lblSwitchNo1 = NewControl<QLabel>("lblSwitchNo1", g);
    edtswitchNo1 = NewControl<QLineEdit>("edtswitchNo1", g);
    edtRemark1 = NewControl<QLineEdit>("edtRemark1", g);
    chbOutCondition2 = NewControl<QCheckBox>("chbOutCondition2", g);
    cboOutCondition1 = NewControl<QComboBox>("cboOutCondition1", g);
    lblSwitchNo2 = NewControl<QLabel>("lblSwitchNo2", g);
    edtswitchNo2 = NewControl<QLineEdit>("edtswitchNo2", g);
    edtRemark2 = NewControl<QLineEdit>("edtRemark2", g);
    edtSubID1 = NewControl<QLineEdit>("edtSubID1", g);
    edtDevID1 = NewControl<QLineEdit>("edtDevID1", g);
    edtSubID2 = NewControl<QLineEdit>("edtSubID2", g);
    edtDevID2 = NewControl<QLineEdit>("edtDevID2", g);
    RadioButton1 = NewControl<QRadioButton>("RadioButton1", g);
    RadioButton2 = NewControl<QRadioButton>("RadioButton2", g);
    lblDelay = NewControl<QLabel>("lblDelay", g);
    SpinEdithour = NewControl<QLineEdit>("SpinEdithour", g);
    lblHour = NewControl<QLabel>("lblHour", g);
    spineditMinute = NewControl<QLineEdit>("spineditMinute", g);
    lblMinute = NewControl<QLabel>("lblMinute", g);
    spineditSecond = NewControl<QLineEdit>("spineditSecond", g);
    lblSecond = NewControl<QLabel>("lblSecond", g);
    // Four digits are enough for the highest limit, 5000; the range itself is checked when the
    // field is left.
    for (QLineEdit* limit : {edtLowLimit, edtHighLimit})
        limit->setMaxLength(4);
    for (QLineEdit* remark : {edtRemark1, edtRemark2})
        remark->setMaxLength(RemarkBusBytes);
}

void Tfrmremote305::InitRemote305Lists()
{
    // The position in a list is the state itself: ReadCondition selects by it and ConditionBytes
    // sends index 1 as state 1. Swapping the two texts would therefore reverse what the device is
    // told.
    for (QComboBox* list : {cboSwitchOne, cboSwitchTwo}) {
        list->clear();
        list->addItems({GetLanguageText("frmDevice305", "00003"), GetLanguageText("frmDevice305", "00002")});
    }
    for (QComboBox* list : {cboOutCondition, cboOutCondition1}) {
        list->clear();
        list->addItems({GetLanguageText("frmDevice305", "00005"), GetLanguageText("frmDevice305", "00004")});
    }
    cboMovingSensor->clear();
    cboMovingSensor->addItems({GetLanguageText("frmDevice305", "00009"), GetLanguageText("frmDevice305", "00008")});
    // Column 0 is kept free of titles, so title n - 1 belongs to column n. The grid starts with
    // the heading and one empty row; ShowTargets enlarges it.
    strgrdObject->SetColCount(ReceiverTargetColumns + 1);
    strgrdObject->SetRowCount(2);
    const QStringList headers = TargetGridTitles();
    for (int col = 1; col <= ReceiverTargetColumns; ++col)
        strgrdObject->SetCells(col, 0, headers.at(col - 1));
}

void Tfrmremote305::SetFormCaptions()
{
    setWindowTitle(GetLanguageText("frmremote305", "00000"));
    pomnuitemRefreshDevice->setText(GetLanguageText("public", "99830"));
}

void Tfrmremote305::ConnectFields()
{
    // The field signals used here (clicked, activated, textEdited, editingFinished) come from the
    // user, not from setText, setChecked or setCurrentIndex. Filling the window from a reply
    // therefore runs none of these handlers; code that needs one, as ReadSwitches does, calls it
    // directly.
    connect(btnReadAllInfo, &QPushButton::clicked, this, [this] { btnReadAllInfoClick(); });
    connect(pomnuitemRefreshDevice, &QAction::triggered, this, [this] { btnReadAllInfoClick(); });
    connect(btnModifyDetailSet, &QPushButton::clicked, this, [this] { btnModifyDetailSetClick(); });
    connect(btnControlTarget, &QPushButton::clicked, this, [this] { btnControlTargetClick(); });
    connect(btnReadLighten, &QPushButton::clicked, this, [this] { btnReadLightenClick(); });
    connect(bitbtnClose, &QPushButton::clicked, this, [this] { close(); });
    connect(edtZoneIndex, &QLineEdit::textEdited, this, [this] { edtZoneIndexChange(); });
    for (QCheckBox* box : {chbSwitchOne, chbSwitchtwo, chbilluminationSensor, chbMovingSensor, chbOutCondition1,
                           chbOutCondition2})
        connect(box, &QCheckBox::clicked, this, [this] {
            InputBoxClick();
            MarkChanged();
        });
    for (QComboBox* list : {cboSwitchOne, cboSwitchTwo, cboMovingSensor, cboOutCondition, cboOutCondition1})
        connect(list, &QComboBox::activated, this, [this] { MarkChanged(); });
    for (QRadioButton* relation : {RadioButton1, RadioButton2})
        connect(relation, &QRadioButton::clicked, this, [this] { MarkChanged(); });
    connect(SpinEdithour, &QLineEdit::textEdited, this, [this] { DelayChange(SpinEdithour, Remote305MaxDelayHours); });
    connect(spineditMinute, &QLineEdit::textEdited, this, [this] { DelayChange(spineditMinute, 59); });
    connect(spineditSecond, &QLineEdit::textEdited, this, [this] { DelayChange(spineditSecond, 59); });
    for (QLineEdit* limit : {edtLowLimit, edtHighLimit, edtRemark1, edtRemark2})
        connect(limit, &QLineEdit::textEdited, this, [this] { MarkChanged(); });
    // The limits are checked when the field is left or Enter is pressed, not on each keystroke,
    // because a half-typed high limit is often below the low one: typing 300 passes through 3 and
    // 30.
    connect(edtLowLimit, &QLineEdit::editingFinished, this, [this] { edtLowLimitExit(); });
    connect(edtHighLimit, &QLineEdit::editingFinished, this, [this] { edtHighLimitExit(); });
    connect(edtswitchNo1, &QLineEdit::textEdited, this, [this] { SwitchNoChange(1); });
    connect(edtswitchNo2, &QLineEdit::textEdited, this, [this] { SwitchNoChange(2); });
}

void Tfrmremote305::MarkChanged()
{
    // ReadSwitches goes through SwitchNoChange, which also ends here; filling_ keeps such a fill
    // from counting as the user's edit.
    if (!filling_)
        changed_ = true;
}

std::optional<int> Tfrmremote305::LogicNumber() const
{
    // Gives the number as shown, 1 to 32, or nothing; callers must test it before subtracting 1.
    return NumberIn(edtZoneIndex->text(), 1, Functions);
}

// ---- Entry and read ------------------------------------------------------------------------------------------------

bool Tfrmremote305::OpenLogicFunction(int logicNo, const QString& deviceText)
{
    // The result tells whether the number and the device text were usable, not whether the device
    // answered: a failed read still returns true and leaves the window open on that function.
    if (logicNo < 1 || logicNo > Functions || !ParseRemoteDeviceText(deviceText))
        return false;
    Edit1->setText(deviceText);
    edtZoneIndex->setText(QString::number(logicNo));
    btnReadAllInfoClick();
    return true;
}

bool Tfrmremote305::btnReadAllInfoClick()
{
    const std::optional<TRemoteDeviceText> device = ParseRemoteDeviceText(Edit1->text());
    const std::optional<int> logicNo = LogicNumber();
    // Refused while another request runs, since the replies share their buffers.
    // btnModifyDetailSetClick must therefore clear the flag before it calls this method.
    if (!device || !logicNo || IsRemoteFormBusy)
        return false;
    const TWaitCursor hourglass;
    IsRemoteFormBusy = 1;
    filling_ = true;
    // Runs on every way out below, so a failed read cannot leave the window locked or deaf to
    // edits. It also clears changed_, whether the read succeeded or broke off.
    const auto done = qScopeGuard([this] {
        filling_ = false;
        IsRemoteFormBusy = 0;
        changed_ = false;
    });
    CurIRDeviceText = Edit1->text();
    deviceType_ = GetDeviceTypeFrmModel(device->Model, device->SubNetID, device->DeviceID, true);
    // An unknown model is treated as type 305. The type is kept in a member because ReadSwitches
    // and SwitchRemark pass it on with their requests.
    if (deviceType_ == 0)
        deviceType_ = 305;
    // Without a description the caption set by SetFormCaptions stays.
    if (const QString description = GetDescribeFrmDeviceType(deviceType_); !description.isEmpty())
        setWindowTitle(description);
    const quint8 logic = quint8(*logicNo - 1);
    // The order matters: ReadSwitches settles which inputs are available, and the last step
    // enables fields from that and from the boxes ReadCondition ticked. The chain stops at the
    // first failure, leaving what the earlier parts filled in.
    return ReadCondition(device->SubNetID, device->DeviceID, logic)
           && ReadSwitches(device->SubNetID, device->DeviceID, logic)
           && ReadRangeAndState(device->SubNetID, device->DeviceID, logic);
}

bool Tfrmremote305::ReadCondition(quint8 subNetID, quint8 deviceID, quint8 logic)
{
    // The D982 block has to be the later request, because its reply is what is taken from RecBuf
    // below.
    if (!ReadRemoteBlockD986(subNetID, deviceID, logic, 1, true)
        || !ReadRemoteBlockD982(subNetID, deviceID, ConditionPart, logic))
        return false;
    // The record follows three leading payload bytes, so it starts at RecBuf[12]. QByteArray
    // copies the bytes here, which keeps the record independent of later replies.
    const QByteArray record(reinterpret_cast<const char*>(RecBuf.data()) + PayloadStart + 3,
                            Remote305ConditionBytes);
    // A record that cannot be decoded ends the read before any control has been changed.
    const std::optional<TRemote305Condition> condition = DecodeRemote305Condition(record);
    if (!condition)
        return false;
    // Both arrays follow the order of Uses and States, as do those in ConditionBytes and
    // InputBoxClick; a change of order must be made in all of them. Illumination has limits in
    // place of a list, hence the nullptr.
    const std::array<QCheckBox*, 6> boxes{chbSwitchOne,    chbSwitchtwo,     chbilluminationSensor,
                                          chbMovingSensor, chbOutCondition1, chbOutCondition2};
    const std::array<QComboBox*, 6> states{cboSwitchOne,    cboSwitchTwo,    nullptr,
                                           cboMovingSensor, cboOutCondition, cboOutCondition1};
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        boxes[i]->setChecked(condition->Uses[i]);
        // An unused input shows no choice (-1). ConditionBytes turns that into state 0, so the
        // state the device kept for an unused input is not carried through a save.
        if (states[i])
            states[i]->setCurrentIndex(condition->Uses[i] ? condition->States[i] : -1);
    }
    (condition->IsOr ? RadioButton2 : RadioButton1)->setChecked(true);
    // The device holds one number of seconds; JoinRemote305Delay puts the three fields together
    // again on saving.
    const TRemote305Delay delay = SplitRemote305Delay(condition->DelaySeconds);
    SpinEdithour->setText(QString::number(delay.Hours));
    spineditMinute->setText(QString::number(delay.Minutes));
    spineditSecond->setText(QString::number(delay.Seconds));
    return true;
}

bool Tfrmremote305::ReadSwitches(quint8 subNetID, quint8 deviceID, quint8 logic)
{
    // Fills Remote305Enables, whose order differs from that of the boxes: box 0 (chbSwitchOne)
    // looks at byte 4, box 4 (chbOutCondition1) at byte 0. A byte of 0 marks the input as
    // unavailable.
    if (!Remote305InTotalD994(subNetID, deviceID, deviceType_))
        return false;
    // An input once reported unavailable stays off: a later read does not enable it again.
    for (std::size_t i = 0; i < unavailable_.size(); ++i)
        unavailable_[i] = unavailable_[i] || Remote305Enables[std::size_t(EnableByteOf[i])] == 0;
    if (!ReadRemoteBlockD982(subNetID, deviceID, SwitchPart, logic))
        return false;
    // Three bytes describe each switch: number, subnet, device. The first switch lies at
    // RecBuf[12] to [14], the second at [15] to [17]; SwitchBytes sends them back in the same
    // order.
    const auto byte = [](int i) { return QString::number(RecBuf[std::size_t(PayloadStart + 3 + i)]); };
    edtswitchNo1->setText(byte(0));
    edtSubID1->setText(byte(1));
    edtDevID1->setText(byte(2));
    edtswitchNo2->setText(byte(3));
    edtSubID2->setText(byte(4));
    edtDevID2->setText(byte(5));
    // Called directly because setText does not emit textEdited. The call replaces a number outside
    // 1 to 249 by 1 and fetches the remark. That fetch may send further requests whose replies
    // land in RecBuf, so all six bytes must have been taken out before it.
    SwitchNoChange(1);
    SwitchNoChange(2);
    return true;
}

bool Tfrmremote305::ReadRangeAndState(quint8 subNetID, quint8 deviceID, quint8 logic)
{
    if (!Remote305InTotalD990(subNetID, deviceID, logic))
        return false;
    // The result is kept rather than returned at once: the limits are already here, and they and
    // the enabling of the fields should be shown even when the state cannot be read.
    const bool stateRead = ReadRemote305State(subNetID, deviceID, logic);
    // Byte 0 names the function the limits belong to; limits of another function are not shown.
    // The high limit comes first, each with its upper byte leading: bytes 1 and 44 give 1 * 256 +
    // 44 = 300.
    if (Remote305Limits[0] == logic) {
        edtLowLimit->setText(QString::number(Remote305Limits[3] * 256 + Remote305Limits[4]));
        edtHighLimit->setText(QString::number(Remote305Limits[1] * 256 + Remote305Limits[2]));
    }
    // The boxes were ticked by code, which does not emit clicked, so the dependent fields are
    // brought into line here.
    InputBoxClick();
    return stateRead;
}

// ---- What the device reports -------------------------------------------------------------------------------------

void Tfrmremote305::ShowCurrentLight(int level)
{
    Edit5->setText(QString::number(level));
}

void Tfrmremote305::ShowRemote305Config(const TRemote305State& state)
{
    // The labels go by position with InputStates and with the texts below, so the three must keep
    // one order.
    const std::array<QLabel*, 4> labels{Label12, labelbutton2, Label22, Label17};
    // The text of each input when it is on, then when it is off.
    const std::array<std::pair<QString, QString>, 4> texts{
        {{GetLanguageText("frmDevice305", "00036"), GetLanguageText("frmDevice305", "00035")},
         {GetLanguageText("frmDevice305", "00038"), GetLanguageText("frmDevice305", "00037")},
         {GetLanguageText("frmDevice305", "00042"), GetLanguageText("frmDevice305", "00041")},
         {GetLanguageText("frmDevice305", "00044"), GetLanguageText("frmDevice305", "00043")}}};
    for (std::size_t i = 0; i < labels.size(); ++i)
        labels[i]->setText(state.InputStates[i] ? texts[i].first : texts[i].second);
    const QStringList externalTexts{GetLanguageText("frmDevice305", "00039"), GetLanguageText("frmDevice305", "00040"),
                                    GetLanguageText("frmDevice305", "00056")};
    const QString unused = GetLanguageText("frmDevice305", "00057");
    // Whether an external condition is used is taken from the window's box and not from the
    // report, so the boxes and switch numbers should be filled before a state is shown. The text
    // is copied first because replace() changes the string it is called on; "%" in it stands for
    // the switch number. A value past the three texts leaves the label as it was.
    const auto external = [&](QLabel* label, bool used, quint8 value, const QString& switchNo) {
        if (!used)
            label->setText(unused);
        else if (value < externalTexts.size())
            label->setText(QString(externalTexts.at(value)).replace(QLatin1Char('%'), switchNo));
    };
    external(Label18, chbOutCondition1->isChecked(), state.OutCondition1, edtswitchNo1->text());
    external(Label3, chbOutCondition2->isChecked(), state.OutCondition2, edtswitchNo2->text());
    Label15->setText(GetLanguageText("frmDevice305", "00045") + " " + QString::number(state.DepartSeconds)
                     + " Seconds");
}

// ---- Fields --------------------------------------------------------------------------------------------------------

void Tfrmremote305::InputBoxClick()
{
    // Enabling depends on two things: whether the device offers the input (unavailable_) and
    // whether its box is ticked. Nothing is unticked or emptied here, so a value survives its box
    // being switched off and on again.
    const std::array<QCheckBox*, 6> boxes{chbSwitchOne,    chbSwitchtwo,     chbilluminationSensor,
                                          chbMovingSensor, chbOutCondition1, chbOutCondition2};
    for (std::size_t i = 0; i < boxes.size(); ++i)
        boxes[i]->setEnabled(!unavailable_[i]);
    // Must follow the loop above, since it asks for the enabled state just set there: a ticked box
    // of an unavailable input keeps its fields disabled.
    const auto on = [](QCheckBox* box) { return box->isEnabled() && box->isChecked(); };
    cboSwitchOne->setEnabled(on(chbSwitchOne));
    cboSwitchTwo->setEnabled(on(chbSwitchtwo));
    edtLowLimit->setEnabled(on(chbilluminationSensor));
    edtHighLimit->setEnabled(on(chbilluminationSensor));
    cboMovingSensor->setEnabled(on(chbMovingSensor));
    // The external conditions own more than a list: the switch number, its remark and its hidden
    // address are enabled together.
    for (QWidget* w : std::initializer_list<QWidget*>{cboOutCondition, edtswitchNo1, edtRemark1, edtSubID1, edtDevID1})
        w->setEnabled(on(chbOutCondition1));
    for (QWidget* w : std::initializer_list<QWidget*>{cboOutCondition1, edtswitchNo2, edtRemark2, edtSubID2, edtDevID2})
        w->setEnabled(on(chbOutCondition2));
}

void Tfrmremote305::edtZoneIndexChange()
{
    // A new number does not load that function. The settings on show stay, and saving writes them
    // to the function now named, unless the user reads first.
    MarkChanged();
    const QString text = edtZoneIndex->text().trimmed();
    // An empty field is a normal stage of typing a new number, so it brings no message, and
    // CurLogicNo keeps its last value.
    if (text.isEmpty())
        return;
    if (!IsNumericOrNA(text, true, 1, Functions, true) || !LogicNumber()) {
        ShowMessageBox(GetLanguageText("frmremote305", "00047"), windowTitle());
        return;
    }
    // Counted from 0. ShowTargets and the target editor work with this shared number, whereas
    // reading and saving take theirs from the field.
    CurLogicNo = quint8(*LogicNumber() - 1);
}

void Tfrmremote305::DelayChange(QLineEdit* edit, int maximum)
{
    MarkChanged();
    const QString text = edit->text().trimmed();
    // Empty is accepted while typing. On saving, however, one empty delay field means that no
    // delay was given, and the conditions are then not written.
    if (text.isEmpty() || NumberIn(text, 0, maximum))
        return;
    IsNumericOrNA(text, true, 0, maximum, true);
    // The "%" of the translated text is replaced by the limit of this field, for instance 59 for
    // minutes and seconds.
    ShowMessageBox(GetLanguageText("frmSensorTouchPoint", "03340").replace('%', QString::number(maximum)),
                   windowTitle());
    // setText does not emit textEdited, so the correction does not call this method again.
    edit->setText(QStringLiteral("1"));
    FocusAndSelect(edit);
}

// A limit must be a number 0..5000 and the high one not below the low one; a refused value becomes 1.
bool Tfrmremote305::edtLowLimitExit()
{
    const std::optional<int> low = NumberIn(edtLowLimit->text(), 0, MaxLimit);
    // The other limit is compared only if it is itself a valid number; an empty or wrong high
    // limit does not hold up the low one. With high 300, a low of 400 is refused while 300 passes,
    // as equal limits are allowed.
    const std::optional<int> high = NumberIn(edtHighLimit->text(), 0, MaxLimit);
    if (!low) {
        ShowMessageBox(GetLanguageText("public", "99931"), windowTitle());
    } else if (high && *high < *low) {
        ShowMessageBox(LimitOrderText, windowTitle());
    } else {
        return true;
    }
    // The caller learns from the false result that the value was refused; btnModifyDetailSetClick
    // then sends nothing.
    edtLowLimit->setText(QStringLiteral("1"));
    FocusAndSelect(edtLowLimit);
    return false;
}

bool Tfrmremote305::edtHighLimitExit()
{
    // The mirror of edtLowLimitExit: the same comparison, but here the high limit is the field
    // that is reset and given the focus.
    const std::optional<int> low = NumberIn(edtLowLimit->text(), 0, MaxLimit);
    const std::optional<int> high = NumberIn(edtHighLimit->text(), 0, MaxLimit);
    if (!high) {
        ShowMessageBox(GetLanguageText("public", "99931"), windowTitle());
    } else if (low && *high < *low) {
        ShowMessageBox(LimitOrderText, windowTitle());
    } else {
        return true;
    }
    edtHighLimit->setText(QStringLiteral("1"));
    FocusAndSelect(edtHighLimit);
    return false;
}

void Tfrmremote305::SwitchNoChange(int which)
{
    MarkChanged();
    QLineEdit* number = which == 1 ? edtswitchNo1 : edtswitchNo2;
    QLineEdit* remark = which == 1 ? edtRemark1 : edtRemark2;
    // Applies to an emptied field too: it becomes 1 at once. The 1 is left selected, so the next
    // digit typed replaces it instead of being added to it.
    if (!NumberIn(number->text(), FirstSwitch, LastSwitch)) {
        number->setText(QString::number(FirstSwitch));
        number->selectAll();
    }
    // The old remark goes first, so it does not stand beside the new number if the lookup below
    // comes back empty.
    remark->clear();
    // Runs on each keystroke and may ask the device each time: typing 25 looks up switch 2 and
    // then switch 25.
    remark->setText(SwitchRemark(number->text().toInt(), which == 1));
}

// A switch that is a key with a learned code is named by its key remark; any other by the device's remark of
// that index.
QString Tfrmremote305::SwitchRemark(int switchNo, bool checkEcho)
{
    const std::optional<TRemoteDeviceText> device = ParseRemoteDeviceText(Edit1->text());
    // The range is checked again here because the next line narrows the number to a byte; switch 1
    // is key 0, switch 249 is key 248.
    if (!device || switchNo < FirstSwitch || switchNo > LastSwitch)
        return {};
    const quint8 key = quint8(switchNo - 1);
    QString dIndex;
    GetTmpDIndexFrmSubNetIDAndDeviceID(QString::number(device->SubNetID), QString::number(device->DeviceID),
                                       device->Model, dIndex);
    // Two sources can say that the key has a learned code: the key list, as long as it is valid,
    // or a row for the key in tmpRemoteKeyInfo, which is looked up next.
    bool learned = IsRemoteKeyListValid && std::find(RemoteKeyList.begin(), RemoteKeyList.end(), key)
                                               != RemoteKeyList.end();
    QString updatedRemark;
    bool updated = false;
    if (!dIndex.isEmpty()) {
        QSqlQuery row(PublicConnection);
        row.prepare(QStringLiteral("select Remark, IsHadUpdatedRemark from tmpRemoteKeyInfo "
                                   "where DIndex=? and KeyIndex=?"));
        row.addBindValue(DIndexParam(dIndex));
        row.addBindValue(key);
        if (row.exec() && row.next()) {
            // The row's existence is enough to count as learned; its second column only tells
            // whether the remark in it is up to date.
            learned = true;
            updated = row.value(1).toBool();
            updatedRemark = row.value(0).toString().trimmed();
        }
    }
    if (learned) {
        // An up-to-date remark from the table saves asking the device, and it is returned even
        // when it is empty.
        if (updated)
            return updatedRemark;
        // The text is gathered in the shared IRCodeText by two reads, 0 and 1. It is cleared first
        // to keep an earlier key's text out, and if one read fails no half remark is returned.
        IRCodeText.clear();
        if (!ReadRemoteKeyRemark(device->SubNetID, device->DeviceID, deviceType_, key, 0, 255)
            || !ReadRemoteKeyRemark(device->SubNetID, device->DeviceID, deviceType_, key, 1, 255))
            return {};
        return IRCodeText.trimmed();
    }
    if (!ReadRemoteRemark(device->SubNetID, device->DeviceID, key, 0))
        return {};
    // The first payload byte repeats the index asked for, so a reply about another index gives no
    // remark. SwitchNoChange asks for this check for the first switch and not for the second.
    if (checkEcho && RecBuf[std::size_t(PayloadStart)] != key)
        return {};
    // The reply names the index first; the remark follows it.
    return GetRemark(RecBuf, 1, RemarkBusBytes);
}

// ---- Write ---------------------------------------------------------------------------------------------------------

QByteArray Tfrmremote305::ConditionBytes() const
{
    // The reverse of ReadCondition: the same order of boxes and lists, read from the window.
    TRemote305Condition condition;
    const std::array<QCheckBox*, 6> boxes{chbSwitchOne,    chbSwitchtwo,     chbilluminationSensor,
                                          chbMovingSensor, chbOutCondition1, chbOutCondition2};
    const std::array<QComboBox*, 6> states{cboSwitchOne,    cboSwitchTwo,    nullptr,
                                           cboMovingSensor, cboOutCondition, cboOutCondition1};
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        // The tick counts, not whether the box is enabled. The user cannot click an unavailable
        // input, so its use goes back as it was read.
        condition.Uses[i] = boxes[i]->isChecked();
        // A list without a choice counts as state 0.
        condition.States[i] = states[i] && states[i]->currentIndex() == 1 ? 1 : 0;
    }
    condition.IsOr = RadioButton2->isChecked();
    const std::optional<quint16> delay = JoinRemote305Delay({SpinEdithour->text().trimmed().toInt(),
                                                             spineditMinute->text().trimmed().toInt(),
                                                             spineditSecond->text().trimmed().toInt()});
    // On saving, the 0 is not reached: btnModifyDetailSetClick refuses a delay that cannot be
    // joined and skips this record when a delay field is empty.
    condition.DelaySeconds = delay.value_or(0);
    return ComposeRemote305Condition(condition);
}

QByteArray Tfrmremote305::SwitchBytes() const
{
    QByteArray bytes;
    // The order must match the one ReadSwitches unpacks. Text that is no number counts as 0, and a
    // value above 255 is sent as 255, so that the cast to a byte does not wrap.
    for (QLineEdit* edit : {edtswitchNo1, edtSubID1, edtDevID1, edtswitchNo2, edtSubID2, edtDevID2})
        bytes += char(quint8(qBound(0, edit->text().trimmed().toInt(), 255)));
    return bytes;
}

bool Tfrmremote305::btnModifyDetailSetClick()
{
    const std::optional<TRemoteDeviceText> device = ParseRemoteDeviceText(Edit1->text());
    // CanModify comes last, so the user's rights are asked about only when a write is possible at
    // all.
    if (!device || IsRemoteFormBusy || !CanModify())
        return false;
    // Every field is checked before anything is sent.
    const std::optional<int> logicNo = LogicNumber();
    if (!logicNo) {
        ShowMessageBox(GetLanguageText("frmremote305", "00047"), windowTitle());
        return false;
    }
    // One empty field is enough to leave the delay, and with it the whole condition record, out of
    // the write below; the other parts are still sent.
    const bool delayGiven = !SpinEdithour->text().trimmed().isEmpty() && !spineditMinute->text().trimmed().isEmpty()
                            && !spineditSecond->text().trimmed().isEmpty();
    if (delayGiven && !JoinRemote305Delay({SpinEdithour->text().trimmed().toInt(),
                                           spineditMinute->text().trimmed().toInt(),
                                           spineditSecond->text().trimmed().toInt()})) {
        ShowMessageBox(GetLanguageText("frmSensorTouchPoint", "03340").replace('%', QStringLiteral("59")),
                       windowTitle());
        return false;
    }
    const bool limitsGiven = !edtLowLimit->text().trimmed().isEmpty() || !edtHighLimit->text().trimmed().isEmpty();
    // Both checks show their own message and correct the field, so nothing more is reported here.
    // Limits the user has not touched are neither checked nor sent, which lets a device's own
    // values outside 0 to 5000 stand.
    if (limitsGiven && changed_ && (!edtLowLimitExit() || !edtHighLimitExit()))
        return false;
    // Guards the subtraction further down: number - 1 must fit the remark's byte index.
    for (QLineEdit* number : {edtswitchNo1, edtswitchNo2})
        if (!NumberIn(number->text(), FirstSwitch, LastSwitch))
            return false;
    const TWaitCursor hourglass;
    const quint8 logic = quint8(*logicNo - 1);
    bool written = false;
    {
        // The flag is held only inside this block. It has to be released before
        // btnReadAllInfoClick, which would otherwise refuse to run.
        IsRemoteFormBusy = 1;
        const auto idle = qScopeGuard([] { IsRemoteFormBusy = 0; });
        const quint8 subNetID = device->SubNetID;
        const quint8 deviceID = device->DeviceID;
        // The steps run from left to right and stop at the first failure; what was sent before it
        // stays in the device. A part that is left out counts as done. Remarks are addressed by
        // switch number minus 1, as in SwitchRemark.
        written = (!delayGiven || ModifyRemote305Condition(subNetID, deviceID, true, ConditionPart, logic,
                                                           ConditionBytes()))
                  && ModifyRemote305Condition(subNetID, deviceID, true, SwitchPart, logic, SwitchBytes())
                  && (!changed_ || !limitsGiven
                      || Remote305InTotalD98E(subNetID, deviceID, logic, edtLowLimit->text().trimmed(),
                                              edtHighLimit->text().trimmed()))
                  && ModifyDeviceRemarkDB36(subNetID, deviceID, quint8(edtswitchNo1->text().toInt() - 1),
                                            edtRemark1->text().trimmed())
                  && ModifyDeviceRemarkDB36(subNetID, deviceID, quint8(edtswitchNo2->text().toInt() - 1),
                                            edtRemark2->text().trimmed());
    }
    // What the window shows afterwards is what the device holds, whether or not every step went through.
    btnReadAllInfoClick();
    // The read clears the mark itself once it gets past its own checks; this line covers the case
    // where it returns before that.
    changed_ = false;
    return written;
}

// ---- Targets -------------------------------------------------------------------------------------------------------

void Tfrmremote305::btnControlTargetClick()
{
    const TWaitCursor hourglass;
    // Emptied before reading, so rows from another device or function cannot turn up in the query
    // of ShowTargets.
    ClearTable(QStringLiteral("tmpSensorObjectInfo"));
    if (const std::optional<TRemoteDeviceText> device = ParseRemoteDeviceText(Edit1->text())) {
        CurIRDeviceText = Edit1->text();
        // The result is not looked at: the editor opens with whatever targets could be read.
        ShowTargets(device->SubNetID, device->DeviceID);
    }
    bitbtnEditObjectInReceiverClick();
}

bool Tfrmremote305::ShowTargets(quint8 subNetID, quint8 deviceID)
{
    // Ten targets and the heading row: 10 - 1 + 2 = 11.
    strgrdObject->SetRowCount(LastTarget - FirstTarget + 2);
    QString dIndex;
    GetTmpDIndexFrmSubNetIDAndDeviceID(QString::number(subNetID), QString::number(deviceID), QString(), dIndex);
    // One of two fixed column names, which is why it can be put into the statement as text; the
    // values are bound as parameters.
    const QString note = LanguageType == 1 ? QStringLiteral("NoteInEng") : QStringLiteral("NoteInChn");
    // Targets count from 0 on the bus and from 1 in the grid, so target t belongs in row t + 1,
    // below the heading.
    for (int t = FirstTarget - 1; t <= LastTarget - 1; ++t) {
        // The first target that cannot be read ends the loop; the rows already filled stay.
        if (!ReadSensorBlockObjectInfo(subNetID, deviceID, CurLogicNo, quint8(t)))
            return false;
        QSqlQuery row(PublicConnection);
        row.prepare(QStringLiteral("select o.*, d.%1 as TypeNote from tmpSensorObjectInfo o inner join "
                                   "defGroupMemberType d on o.Kind=d.ID where o.DIndex=? and o.SensorType=305 "
                                   "and o.BlockID=? and o.IsHadUpdated=1 and o.Is305ReceiveTarget=0 and "
                                   "o.ObjectID=?")
                        .arg(note));
        row.addBindValue(DIndexParam(dIndex));
        row.addBindValue(CurLogicNo);
        row.addBindValue(t);
        // A target without a matching row, for example one whose Kind is not in
        // defGroupMemberType, is passed over and the next one is read.
        if (!row.exec() || !row.next())
            continue;
        const auto field = [&row](const char* name) { return row.value(QLatin1String(name)).toInt(); };
        // A universal switch target (10) reads like a scene's (2), a counter (12) like a universal switch.
        const int kind = field("Kind");
        // The kinds are translated once and not in a chain: 12 becomes 10 and stays 10, while a
        // stored 10 becomes 2. The translation is for the grid texts; the table keeps the stored
        // kind.
        const TReceiverTarget target{.ObjectID = field("ObjectID"),
                                     .SubNetID = field("SubNetID"),
                                     .DeviceID = field("DeviceID"),
                                     .Kind = kind == 10 ? 2 : kind == 12 ? 10 : kind,
                                     .FirstParameter = field("FirstParameter"),
                                     .SecondParameter = field("SecondParameter"),
                                     .RunTimeMinute = field("RunTimeMinute"),
                                     .RunTimeSecond = field("RunTimeSecond"),
                                     .KindNote = row.value(QStringLiteral("TypeNote")).toString()};
        const QStringList cells = ReceiverTargetCells(target);
        for (int col = 1; col <= ReceiverTargetColumns; ++col)
            strgrdObject->SetCells(col, t + 1, cells.at(col - 1));
    }
    return true;
}

void Tfrmremote305::bitbtnEditObjectInReceiverClick()
{
    const std::optional<TRemoteDeviceText> device = ParseRemoteDeviceText(Edit1->text());
    if (!device)
        return;
    // Stays set until OpenTargetEditor returns, which keeps this window from starting a read or a
    // save in the meantime.
    IsRemoteFormBusy = 1;
    const auto idle = qScopeGuard([] { IsRemoteFormBusy = 0; });
    CurIRSubNetID = device->SubNetID;
    CurIRDeviceID = device->DeviceID;
    CurIRDeviceType = 305;
    Quietly([&] {
        TTargetEditorEntry entry;
        entry.WayOfData = TWayOfData::Device;
        entry.ModelText = CurIRModel;
        entry.SubNetID = CurIRSubNetID;
        entry.DeviceID = CurIRDeviceID;
        entry.DeviceType = 305;
        entry.BlockNo = CurLogicNo;
        // The targets of a logic function, not a receiver key's.
        entry.IsAssembledKey = 1;
        // A negative row is raised to 0, because -1 as a quint16 would become 65535.
        entry.RowToSelect = quint16(std::max(strgrdObject->Row(), 0));
        OpenTargetEditor(this, entry);
    });
}

TTargetGridRows Tfrmremote305::TargetGridRows(TTargetCallerGrid grid) const
{
    // This window has one target grid; a request for another one gets no rows.
    return grid == TTargetCallerGrid::Objects ? GridRowTexts(strgrdObject) : TTargetGridRows{};
}

void Tfrmremote305::TakeTargetGridRows(TTargetCallerGrid grid, const TTargetGridRows& rows, const QList<int>& columns)
{
    if (grid != TTargetCallerGrid::Objects)
        return;
    // Row 0 of the data goes below the heading, and rows or cells beyond the grid or the column
    // list are dropped. With columns {4, 5}, rows[0][1] lands in column 5 of grid row 1.
    for (int r = 0; r < rows.size() && r + 1 < strgrdObject->RowCount(); ++r)
        for (int c = 0; c < rows[r].size() && c < columns.size(); ++c)
            strgrdObject->SetCells(columns[c], r + 1, rows[r][c]);
}

void Tfrmremote305::RefreshTargets(TTargetCallerGrid grid)
{
    // Reads the targets from the device again instead of relying on what the editor last showed.
    if (grid == TTargetCallerGrid::Objects)
        if (const std::optional<TRemoteDeviceText> device = ParseRemoteDeviceText(Edit1->text()))
            ShowTargets(device->SubNetID, device->DeviceID);
}

// ---- Brightness ----------------------------------------------------------------------------------------------------

void Tfrmremote305::btnReadLightenClick()
{
    const std::optional<TRemoteDeviceText> device = ParseRemoteDeviceText(Edit1->text());
    const std::optional<int> logicNo = LogicNumber();
    // The same conditions as for a full read. changed_ is left alone here, since no editable field
    // is refilled.
    if (!device || !logicNo || IsRemoteFormBusy)
        return;
    const TWaitCursor hourglass;
    IsRemoteFormBusy = 1;
    const auto idle = qScopeGuard([] { IsRemoteFormBusy = 0; });
    // The state is asked for only when the brightness was read; the function number goes out
    // counted from 0.
    if (ReadDevicelight_v(device->SubNetID, device->DeviceID, false, true))
        ReadRemote305State(device->SubNetID, device->DeviceID, quint8(*logicNo - 1));
}

// ---- Closing -------------------------------------------------------------------------------------------------------

void Tfrmremote305::closeEvent(QCloseEvent* event)
{
    // While a request runs, the decision is left to CloseUnlessBusy, and neither the question nor
    // the save below is reached.
    if (IsRemoteFormBusy) {
        CloseUnlessBusy(this, event, true, windowTitle());
        return;
    }
    // A "no" drops the edits. After a "yes" the window closes whatever the save returns.
    if (changed_ && AskYesNo(this, GetLanguageText("public", "99910"), windowTitle()))
        btnModifyDetailSetClick();
    // Cleared before the dialog ends, so a further close event does not ask again.
    changed_ = false;
    event->accept();
    // Calls the base version directly, which hides the dialog and ends a modal run with the result
    // Rejected.
    QDialog::reject();
}

void RegisterRemote305Window()
{
    // Has to run before the window is first asked for by its form name; each request then builds a
    // new window for the given owner.
    RegisterFormFactory(RemoteSensorFormName, [](QWidget* owner) -> QWidget* { return new Tfrmremote305(owner); });
}
