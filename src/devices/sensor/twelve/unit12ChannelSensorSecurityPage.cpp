/*
 * Builds the controls of the page and carries one key's record between them and the device. A read
 * runs from ReadSecurity into Read, where the bytes in MultiSensorSettingBuf are decoded to a
 * T12SensorKeySecurity that ShowSecurity puts on the controls. A save takes the opposite way,
 * through SecurityOfControls and the encoder into the same buffer. The click handlers keep
 * enabling and visibility in step with the ticks and choices; ShowSecurity calls them itself,
 * since the connected signals fire for user actions only. Entry, key change and refresh clear the
 * page before they read.
 */
#include "devices/sensor/twelve/unit12ChannelSensorSecurityPage.h"

#include "devices/sensor/area30/pages/unitSensorsHPageKit.h"
#include "devices/sensor/protocol/unitUDPSentconstDeviceAreaMutlCHNSSensor.h"
#include "devices/sensor/protocol/zanSensorBusValues.h"
#include "foundation/catalogue/zanBusConstants.h"
#include "foundation/text/zanCheck.h"
#include "foundation/text/zanLanguage.h"
#include "foundation/text/zanMessage.h"
#include "mainwindow/accounts/zanUserRights.h"
#include "ui/controls/zanContextMenu.h"
#include "ui/forms/zanForm.h"
#include "ui/forms/zanFormLayout.h"
#include "ui/controls/zanRemarkEdit.h"
#include "ui/controls/zanChoiceKind.h"

#include <QAction>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

namespace {

// The radio items of a group, named after it with their index, in one exclusive button group.
template <std::size_t N>
void NewRadioItems(QGroupBox* group, std::array<QRadioButton*, N>& items, QButtonGroup* buttons)
{
    // The index serves both as the name's suffix and as the button's id, so item 2 of rgbDelay is
    // named rgbDelay2 and has id 2. The records rely on this: their item fields are these ids, and
    // checkedId() gives them back.
    for (std::size_t i = 0; i < N; ++i) {
        const QByteArray name = group->objectName().toLatin1() + QByteArray::number(qulonglong(i));
        items[i] = NewControl<QRadioButton>(name.constData(), group);
        buttons->addButton(items[i], int(i));
    }
}

// The item chosen; -1 chooses none.
void CheckRadioItem(QButtonGroup* buttons, int item)
{
    // An id without a button, such as -1, gives null here and falls through to the unticking
    // below.
    if (QAbstractButton* button = buttons->button(item)) {
        button->setChecked(true);
        return;
    }
    // An exclusive group refuses to untick its checked button, so exclusivity is lifted while all
    // of them are cleared and restored afterwards.
    buttons->setExclusive(false);
    for (QAbstractButton* button : buttons->buttons())
        button->setChecked(false);
    buttons->setExclusive(true);
}

} // namespace

// Creates the controls, brings them into a consistent first state and only then connects the
// signals. The item captions stay empty until SetTexts fills them.
T12ChannelSensorSecurityPage::T12ChannelSensorSecurityPage(I12ChannelSensorHost& host, QTabWidget* pages)
    : host_(host)
{
    AddSensorsHPage(pages, this, "tabsheetSetsecurityModule");
    grpCurDevice = NewControl<QGroupBox>("grpCurDevice", this);
    lbSuBID = NewLabel("lbSuBID", grpCurDevice);
    lbSuBIDValue = NewLabel("lbSuBIDValue", grpCurDevice);
    lbDevID = NewLabel("lbDevID", grpCurDevice);
    lbDevIDValue = NewLabel("lbDevIDValue", grpCurDevice);
    lbModel = NewLabel("lbModel", grpCurDevice);
    lbModeValue = NewLabel("lbModeValue", grpCurDevice);
    grpKey = NewControl<QGroupBox>("grpKey", this);
    lbButtonIndex = NewLabel("lbButtonIndex", grpKey);
    cboButtonIndex = NewControl<QComboBox>("cboButtonIndex", grpKey);
    MarkChoosesNoSetting(cboButtonIndex);
    // The items run from 1 upwards while the protocol calls take the index from 0, so item "1" is
    // key index 0; KeyIndex relies on this order.
    for (int key = 1; key <= SecurityKeyCount; ++key)
        cboButtonIndex->addItem(QString::number(key));
    grpStatus = NewControl<QGroupBox>("grpStatus", this);
    lbKeyStatus = NewLabel("lbKeyStatus", grpStatus);
    lbKeyStatus->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    btnReadStatusAgain = NewControl<QPushButton>("btnReadStatusAgain", grpStatus);

    grpSecurity = NewControl<QGroupBox>("grpSecurity", this);
    chbSecurityModule = NewControl<QCheckBox>("chbSecurityModule", grpSecurity);
    rbcondition = NewControl<QGroupBox>("rbcondition", grpSecurity);
    // The button group belongs to the page and not to the group box; it only handles exclusivity
    // and ids, while the box holds the radio buttons on screen.
    conditions_ = new QButtonGroup(this);
    NewRadioItems(rbcondition, rbconditionItems, conditions_);
    lbSubIDSM = NewLabel("lbSubIDSM", grpSecurity);
    editSubIDSM = NewControl<QLineEdit>("editSubIDSM", grpSecurity);
    lbDevIDSM = NewLabel("lbDevIDSM", grpSecurity);
    editDevIDSM = NewControl<QLineEdit>("editDevIDSM", grpSecurity);
    for (QLineEdit* address : {editSubIDSM, editDevIDSM})
        address->setMaxLength(3);
    lbAreaNo = NewLabel("lbAreaNo", grpSecurity);
    CboAreaNo = NewControl<QComboBox>("CboAreaNo", grpSecurity);
    for (int area = 1; area <= SecurityModuleAreas; ++area)
        CboAreaNo->addItem(QString::number(area));
    lbZoneLevel = NewLabel("lbZoneLevel", grpSecurity);
    cboMode = NewControl<QComboBox>("cboMode", grpSecurity);
    rgp24securityMode = NewControl<QGroupBox>("rgp24securityMode", grpSecurity);
    zoneKinds_ = new QButtonGroup(this);
    NewRadioItems(rgp24securityMode, rgp24securityModeItems, zoneKinds_);
    grpOtherSet = NewControl<QGroupBox>("grpOtherSet", grpSecurity);
    vacation = NewControl<QCheckBox>("vacation", grpOtherSet);
    away = NewControl<QCheckBox>("away", grpOtherSet);
    Night = NewControl<QCheckBox>("Night", grpOtherSet);
    NightwithGuest = NewControl<QCheckBox>("NightwithGuest", grpOtherSet);
    day = NewControl<QCheckBox>("day", grpOtherSet);
    Delay = NewControl<QCheckBox>("Delay", grpOtherSet);
    rgbDelay = NewControl<QGroupBox>("rgbDelay", grpOtherSet);
    delays_ = new QButtonGroup(this);
    NewRadioItems(rgbDelay, rgbDelayItems, delays_);
    lbRemarkSM = NewLabel("lbRemarkSM", grpSecurity);
    EditSecurityModuleRemark = NewControl<QLineEdit>("EditSecurityModuleRemark", grpSecurity);
    FitRemarkWhileTyping(EditSecurityModuleRemark, RemarkBusBytes);
    btnSave = NewControl<QPushButton>("btnSave", this);
    LoadButtonGlyph(btnSave, QStringLiteral("SAVE.bmp"));
    btnClose = NewControl<QPushButton>("btnClose", this);
    LoadButtonGlyph(btnClose, QStringLiteral("Close.bmp"));
    pomuSecurityModule = NewControl<QMenu>("pomuSecurityModule", this);
    N1 = pomuSecurityModule->addAction(QString());
    N1->setObjectName(QStringLiteral("N1"));
    // Without this, Enter in one of the edits could press a button when the page sits in a dialog.
    // It has to come after the last button is made, because findChildren finds only those that
    // exist.
    for (QPushButton* button : findChildren<QPushButton*>())
        button->setAutoDefault(false);
    // The two zone levels share one place: one of them is shown at a time.
    cboMode->addItems({QString(), QString()});
    // setCurrentIndex does not emit activated, and setChecked does not emit clicked, so the three
    // handlers are called by hand to give the groups their first visibility and enabling.
    cboMode->setCurrentIndex(0);
    cboModeChange();
    DelayClick();
    chbSecurityModuleClick();

    // activated and clicked, unlike currentIndexChanged and toggled, stay silent when code sets a
    // control. Filling the page from a record therefore starts no further read.
    connect(cboButtonIndex, &QComboBox::activated, this, [this] { cboButtonIndexChange(); });
    connect(chbSecurityModule, &QCheckBox::clicked, this, [this] { chbSecurityModuleClick(); });
    connect(cboMode, &QComboBox::activated, this, [this] { cboModeChange(); });
    connect(Delay, &QCheckBox::clicked, this, [this] { DelayClick(); });
    connect(btnSave, &QPushButton::clicked, this, [this] { btnSaveClick(); });
    connect(btnReadStatusAgain, &QPushButton::clicked, this, [this] { btnReadStatusAgainClick(); });
    connect(btnClose, &QPushButton::clicked, this, [this] { host_.Window()->close(); });
    PopUpOnRightClick(this, pomuSecurityModule);
    connect(N1, &QAction::triggered, this, [this] { N1Click(); });
}

void T12ChannelSensorSecurityPage::SetTexts()
{
    rbconditionItems[0]->setText(GetLanguageText("frm12ChannelSensor", "00100"));
    rbconditionItems[1]->setText(GetLanguageText("frm12ChannelSensor", "00101"));
    // setItemText changes items that are already there, so the two empty ones added in the
    // constructor are needed first. The level chosen stays chosen when the language changes.
    cboMode->setItemText(0, GetLanguageText("frm12ChannelSensor", "00103"));
    cboMode->setItemText(1, GetLanguageText("frm12ChannelSensor", "00104"));
    const QString kinds[SecurityKeyZoneKinds] = {
        GetLanguageText("frm12ChannelSensor", "00105"), GetLanguageText("frm12ChannelSensor", "00106"),
        GetLanguageText("frm12ChannelSensor", "00107"), GetLanguageText("frm12ChannelSensor", "00108"),
        GetLanguageText("frm12ChannelSensor", "00109")};
    for (int i = 0; i < SecurityKeyZoneKinds; ++i)
        rgp24securityModeItems[std::size_t(i)]->setText(kinds[i]);
    vacation->setText(GetLanguageText("frm12ChannelSensor", "00110"));
    away->setText(GetLanguageText("frm12ChannelSensor", "00111"));
    Night->setText(GetLanguageText("frm12ChannelSensor", "00112"));
    NightwithGuest->setText(GetLanguageText("frm12ChannelSensor", "00113"));
    day->setText(GetLanguageText("frm12ChannelSensor", "00114"));
    Delay->setText(GetLanguageText("frm12ChannelSensor", "00115"));
    const char* factors[SecurityKeyDelays] = {"1X", "2X", "4X"};
    for (int i = 0; i < SecurityKeyDelays; ++i)
        rgbDelayItems[std::size_t(i)]->setText(QLatin1String(factors[i]));
    N1->setText(GetLanguageText("public", "99830"));
}

void T12ChannelSensorSecurityPage::ApplyRights()
{
    btnSave->setEnabled(CanModify());
}

std::array<QCheckBox*, SecurityKeyArmModes> T12ChannelSensorSecurityPage::ArmModeBoxes() const
{
    // The order is the bit order of ArmModes: vacation is bit 0, away 1, Night 2, NightwithGuest 3
    // and day 4. Reading and saving both go through this list, so a change of order changes the
    // meaning of the stored bits.
    return {vacation, away, Night, NightwithGuest, day};
}

quint8 T12ChannelSensorSecurityPage::KeyIndex() const
{
    // With nothing chosen currentIndex() is -1, which would become 255 as a quint8; the lower
    // bound turns it into key index 0.
    return quint8(qMax(0, cboButtonIndex->currentIndex()));
}

// ---- Control states ---------------------------------------------------------------------------------------------

void T12ChannelSensorSecurityPage::chbSecurityModuleClick()
{
    // Disabling a group box disables what it contains, so the radio items, the arm modes and the
    // delay follow their boxes. The remark is not in the list and can be edited with the module
    // off.
    const bool on = chbSecurityModule->isChecked();
    for (QWidget* control : std::initializer_list<QWidget*>{rbcondition, editSubIDSM, editDevIDSM, CboAreaNo,
                                                             cboMode, grpOtherSet, rgp24securityMode})
        control->setEnabled(on);
}

void T12ChannelSensorSecurityPage::cboModeChange()
{
    // Level 0 shows the zone kinds and level 1 the arm modes with the delay. With no level chosen
    // (-1) the group shown last stays in place.
    const int level = cboMode->currentIndex();
    if (level < 0)
        return;
    rgp24securityMode->setVisible(level == 0);
    grpOtherSet->setVisible(level == 1);
}

void T12ChannelSensorSecurityPage::DelayClick()
{
    // A delay ticked always has a factor.
    if (Delay->isChecked() && delays_->checkedId() < 0)
        rgbDelayItems[0]->setChecked(true);
    // The factor group is only hidden when the delay is unticked; its chosen item is kept and
    // comes back with the next tick.
    rgbDelay->setVisible(Delay->isChecked());
}

// ---- The record on the controls --------------------------------------------------------------------------------

void T12ChannelSensorSecurityPage::ShowSecurity(const T12SensorKeySecurity& security)
{
    // The handler follows at once, because setChecked does not reach it through the clicked
    // signal.
    chbSecurityModule->setChecked(security.Enabled);
    chbSecurityModuleClick();
    CheckRadioItem(conditions_, security.ConditionItem);
    editSubIDSM->setText(security.SubNetID);
    editDevIDSM->setText(security.DeviceID);
    // The area is held as an item index, one below the number shown: AreaItem 0 shows area 1. An
    // index of -1 leaves the box without a choice.
    CboAreaNo->setCurrentIndex(security.AreaItem);
    cboMode->setCurrentIndex(security.ZoneLevel);
    cboModeChange();
    // Only the fields of the record's own level are put on the controls; those of the other level
    // keep what they had, in a group that cboModeChange has just hidden.
    if (security.ZoneLevel == 1) {
        const auto boxes = ArmModeBoxes();
        // Bit i ticks box i. ArmModes 18, which is 2 + 16, ticks away (bit 1) and day (bit 4) and
        // unticks the other three.
        for (int i = 0; i < SecurityKeyArmModes; ++i)
            boxes[std::size_t(i)]->setChecked((security.ArmModes >> i) & 1);
        Delay->setChecked(security.Delay);
        // The factor is set before DelayClick runs: if the record has none, DelayClick finds no
        // item checked and takes the first, 1X.
        if (security.Delay)
            CheckRadioItem(delays_, security.DelayItem);
        DelayClick();
    } else if (security.ZoneLevel == 0 && security.ZoneKindItem >= 0) {
        CheckRadioItem(zoneKinds_, security.ZoneKindItem);
    }
}

T12SensorKeySecurity T12ChannelSensorSecurityPage::SecurityOfControls() const
{
    // Collects the fields of both levels whichever is shown, so ZoneLevel tells which of them
    // count. Choices not made come out as -1, from checkedId() as well as from currentIndex().
    T12SensorKeySecurity security;
    security.Enabled = chbSecurityModule->isChecked();
    security.ConditionItem = conditions_->checkedId();
    security.SubNetID = editSubIDSM->text();
    security.DeviceID = editDevIDSM->text();
    security.AreaItem = CboAreaNo->currentIndex();
    security.ZoneLevel = cboMode->currentIndex();
    security.ZoneKindItem = zoneKinds_->checkedId();
    const auto boxes = ArmModeBoxes();
    // The reverse of the loop in ShowSecurity: vacation and Night ticked give 1 + 4 = 5.
    for (int i = 0; i < SecurityKeyArmModes; ++i)
        if (boxes[std::size_t(i)]->isChecked())
            security.ArmModes |= quint8(1 << i);
    security.Delay = Delay->isChecked();
    security.DelayItem = delays_->checkedId();
    return security;
}

// ---- Reading ----------------------------------------------------------------------------------------------------

void T12ChannelSensorSecurityPage::ClearPage()
{
    chbSecurityModule->setChecked(false);
    chbSecurityModuleClick();
    // Passing -1 is the way to leave neither condition chosen; unticking the items one by one
    // would fail in the exclusive group.
    CheckRadioItem(conditions_, -1);
    for (QLineEdit* edit : {editSubIDSM, editDevIDSM, EditSecurityModuleRemark})
        edit->clear();
    CboAreaNo->setCurrentIndex(-1);
    cboMode->setCurrentIndex(-1);
    lbKeyStatus->clear();
}

bool T12ChannelSensorSecurityPage::ShowDevice()
{
    // The address and model are parsed from the host's device text. If that does not parse, the
    // labels are left as they were and the caller stops before it clears or reads anything.
    const TSensorsHDevice device = ParseSensorsHDevice(host_.DevText());
    if (!device.Valid)
        return false;
    lbSuBIDValue->setText(QString::number(device.SubNetID));
    lbDevIDValue->setText(QString::number(device.DeviceID));
    lbModeValue->setText(device.Model);
    return true;
}

void T12ChannelSensorSecurityPage::EnterPage()
{
    if (!ShowDevice())
        return;
    // Has to be set before ReadSecurity, because Read takes the key from this box. Setting it here
    // does not trigger cboButtonIndexChange, so the key is read once.
    cboButtonIndex->setCurrentIndex(0);
    // What another device or key showed must not be taken for this one's.
    ClearPage();
    ReadSecurity();
}

void T12ChannelSensorSecurityPage::cboButtonIndexChange()
{
    ClearPage();
    ReadSecurity();
}

void T12ChannelSensorSecurityPage::N1Click()
{
    // The busy test comes before ClearPage, so a refresh asked for during a running action does
    // not empty the page that action is filling.
    if (host_.IsBusy() || !ShowDevice())
        return;
    ClearPage();
    ReadSecurity();
}

void T12ChannelSensorSecurityPage::ReadSecurity()
{
    if (host_.DevText().trimmed().isEmpty())
        return;
    RunSensorsHAction(host_, cboButtonIndex, [this] { Read(); });
}

void T12ChannelSensorSecurityPage::Read()
{
    // Address and key are taken once, so the setting and the remark belong to the same key of the
    // same device even if the choice changes between the two requests.
    const quint8 subNetID = host_.DevSubNetID();
    const quint8 deviceID = host_.DevDeviceID();
    const quint8 key = KeyIndex();
    // Emptied first so that no bytes of an earlier reply are left in the shared buffer when the
    // new one is decoded.
    MultiSensorSettingBuf.fill(0);
    if (!Read12SensorSecurity(subNetID, deviceID, key))
        return;
    ShowSecurity(Decode12SensorKeySecurity(MultiSensorSettingBuf));
    if (!ReadKeyStatus())
        return;
    // Cleared before the request, so a remark that cannot be read shows as empty.
    EditSecurityModuleRemark->clear();
    // Key index 3, the fourth key, asks for input 4 + 3 = 7. The context constant sets this reply
    // apart from other remark replies, and the text is taken from Reply12SensorRemark once the
    // call succeeded.
    if (Read12SensorOnOffRemark(subNetID, deviceID, quint8(TwelveSensorFirstKeyInput + key), 0,
                                TwelveSensorKeyRemarkContext))
        EditSecurityModuleRemark->setText(Reply12SensorRemark);
}

bool T12ChannelSensorSecurityPage::ReadKeyStatus()
{
    // The status of all keys comes with one request, so it does not depend on the key chosen. Read
    // uses the result to decide whether to go on to the remark.
    if (!Read12SensorKeyStatus(host_.DevSubNetID(), host_.DevDeviceID(), SecurityKeyCount))
        return false;
    lbKeyStatus->setText(KeyStatusLines(MultiSensorKeyStatus).join(QLatin1Char('\n')));
    return true;
}

void T12ChannelSensorSecurityPage::btnReadStatusAgainClick()
{
    if (host_.DevText().trimmed().isEmpty())
        return;
    RunSensorsHAction(host_, btnReadStatusAgain, [this] {
        // The old lines go first, so after a failed read the label is empty and does not show an
        // outdated state.
        lbKeyStatus->clear();
        ReadKeyStatus();
    });
}

// ---- Writing ----------------------------------------------------------------------------------------------------

void T12ChannelSensorSecurityPage::btnSaveClick()
{
    // Checked here as well as in ApplyRights, since the method is public and can be called without
    // the button.
    if (!CanModify())
        return;
    if (host_.DevText().trimmed().isEmpty()) {
        ShowMessageBox(GetLanguageText("public", "99839"), host_.Window()->windowTitle());
        return;
    }
    // The module's address is checked before anything is sent.
    for (QLineEdit* address : {editSubIDSM, editDevIDSM})
        if (!IsNumeric(address->text().trimmed(), true, 0, LastDeviceAddress, true)) {
            // The first address that fails gets the focus with its text selected, ready to be
            // typed over, and the save ends there.
            address->setFocus();
            address->selectAll();
            return;
        }
    RunSensorsHAction(host_, btnSave, [this] {
        const quint8 subNetID = host_.DevSubNetID();
        const quint8 deviceID = host_.DevDeviceID();
        const quint8 key = KeyIndex();
        // The encoder starts from the bytes already in the shared buffer and puts the key index
        // and the record of the controls into them; the result replaces the buffer and is what
        // gets sent.
        MultiSensorSettingBuf = Encode12SensorKeySecurity(MultiSensorSettingBuf, key, SecurityOfControls());
        if (!Modify12SensorSecurity(subNetID, deviceID, MultiSensorSettingBuf))
            return;
        // Reached only after the device took the setting, so a refused setting leaves the remark
        // unchanged too. The input is worked out as in Read, which keeps both on the same remark.
        Modify12SensorOnOffRemark(subNetID, deviceID, quint8(TwelveSensorFirstKeyInput + key), 0,
                                  EditSecurityModuleRemark->text());
    });
}
