// The ultrasonic sensor's logic page: a block's conditions in the controls and back, the condition boxes and
// the universal switch conditions.

#include "devices/sensor/ultrasonic/unitsonicLogicPage.h"

#include "devices/sensor/area30/pages/unitSensorsHLogicKit.h"
#include "devices/sensor/area30/pages/unitSensorsHPageKit.h"
#include "devices/sensor/area30/protocol/zanSensorHState.h"
#include "foundation/text/zanCheck.h"
#include "foundation/text/zanConvert.h"
#include "foundation/text/zanLanguage.h"
#include "foundation/text/zanMessage.h"
#include "foundation/state/zanTransportState.h"
#include "mainwindow/accounts/zanUserRights.h"
#include "ui/events/zanWaitCursor.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSpinBox>

namespace {

// Moves a block's conditions between their decoded form and the controls, and keeps the records of
// the two universal switches. ShowConditions fills the controls from a decoded block and replaces
// values its lists cannot show; TypedConditions goes back, checks ranges and switch numbers, and
// yields nothing after the first refusal. The lists carry values by item position, so both
// directions depend on the order in which the lists were filled. Switch records go their own way:
// they are shown from RecBuf and written as soon as one of their editors is left, not with the
// block.
constexpr quint16 WriteSwitchRecord = 0x164E;
// The temperature lists start at minus the offset, so the item whose position equals the offset is
// 0 degrees.
constexpr int ZeroDegreesItem = UltrasonicTemperatureOffset;
// The simulated sensors the range checks name.
constexpr int UltrasonicTemperatureSensor = 1;
constexpr int UltrasonicBrightnessSensor = 2;

// The item, or none when the list lacks it.
int ItemOrNone(const QComboBox* list, int item)
{
    // -1 leaves a combo box with no selection, which callers can test for or replace with a
    // default.
    return item >= 0 && item < list->count() ? item : -1;
}

TLogicDelay DelayOf(const QSpinBox* h, const QSpinBox* m, const QSpinBox* s)
{
    return {h->value(), m->value(), s->value()};
}

void ShowDelay(int seconds, QSpinBox* h, QSpinBox* m, QSpinBox* s)
{
    const TLogicDelay delay = SplitLogicDelay(seconds);
    h->setValue(delay.Hours);
    m->setValue(delay.Minutes);
    s->setValue(delay.Seconds);
}

} // namespace

// ---- A block shown -----------------------------------------------------------------------------------------------

void TUltrasonicLogicPage::ShowBlockConditions(int block)
{
    ShowConditions(DecodeUltrasonicConditions(SensorLogics[std::size_t(block)].Conditions));
}

void TUltrasonicLogicPage::ShowConditions(const TUltrasonicConditions& c)
{
    // The relation is used directly as an index, 0 for OR and 1 for AND, so the decoded value has
    // to be one of the two.
    RagRelationItems[std::size_t(c.Relation)]->setChecked(true);
    for (int i = 0; i < UltrasonicConditions; ++i)
        chbLogic[std::size_t(i)]->setChecked(c.Uses(UltrasonicCondition(i)));
    ShowDelay(c.DelayTrue, speH, speM, speS);
    ShowDelay(c.DelayFalse, speh1, spem1, spes1);
    // A temperature outside the list falls back to 0 degrees. The first item would be the coldest
    // one and not a neutral choice.
    cbologic11->setCurrentIndex(ItemOrNone(cbologic11, c.TemperatureFrom) < 0 ? ZeroDegreesItem : c.TemperatureFrom);
    cbologic12->setCurrentIndex(ItemOrNone(cbologic12, c.TemperatureTo) < 0 ? ZeroDegreesItem : c.TemperatureTo);
    // The brightness lists hold the values themselves from 0: the item is the value.
    cbologic21->setCurrentIndex(ItemOrFirst(cbologic21, c.BrightnessFrom));
    // An upper limit that the list lacks gives -1 here; the loop further down turns it into the
    // first item.
    cbologic22->setCurrentIndex(ItemOrNone(cbologic22, c.BrightnessTo));
    cbologic31->setCurrentIndex(ItemOrFirst(cbologic31, c.IRSensor));
    cbologic41->setCurrentIndex(ItemOrFirst(cbologic41, c.Ultrasonic));
    cbologic51->setCurrentIndex(ItemOrNone(cbologic51, c.DryContact1));
    cbologic61->setCurrentIndex(ItemOrNone(cbologic61, c.DryContact2));
    cbologic71->setCurrentIndex(ItemOrNone(cbologic71, c.Switch1Condition));
    cbologic81->setCurrentIndex(ItemOrNone(cbologic81, c.Switch2Condition));
    // Looked up by text because the items count from 1: block 5 is item 4. A number not in the
    // list gives -1 and ends up as block 1 through the loop below.
    cbologic91->setCurrentIndex(cbologic91->findText(QString::number(c.StateBlock)));
    cbologic92->setCurrentIndex(ItemOrFirst(cbologic92, c.StateCondition));
    for (QComboBox* list : ConditionLists())
        if (list->currentIndex() < 0)
            list->setCurrentIndex(0);
    // Each number set reads its switch when it is another than the one shown.
    edtNo1Inlogic->setText(QString::number(c.Switch1));
    edtNo2Inlogic->setText(QString::number(c.Switch2));
    // Comes last, so that it works on the ticks and list choices just set.
    FollowSensorEnables();
}

// ---- The controls as a block ------------------------------------------------------------------------------------

std::optional<TUltrasonicConditions> TUltrasonicLogicPage::TypedConditions()
{
    // The temperature and brightness ranges are checked whether or not their boxes are ticked.
    // Equal limits are accepted; only a lower limit above the upper one is refused.
    TUltrasonicConditions c;
    c.Relation = RagRelationItems[1]->isChecked() ? 1 : 0;
    // Exactly the conditions whose box is ticked and enabled: a sensor switched off drops its condition.
    for (int i = 0; i < UltrasonicConditions; ++i) {
        const QCheckBox* box = chbLogic[std::size_t(i)];
        if (box->isChecked() && box->isEnabled())
            c.Mask |= quint16(1u << i);
    }
    c.DelayTrue = quint16(LogicDelaySeconds(DelayOf(speH, speM, speS)));
    c.TemperatureFrom = ListByte(cbologic11);
    c.TemperatureTo = ListByte(cbologic12);
    // A list without a selection has index -1, which would become 65535 as a quint16; max() makes
    // it 0.
    c.BrightnessFrom = quint16(std::max(cbologic21->currentIndex(), 0));
    c.BrightnessTo = quint16(std::max(cbologic22->currentIndex(), 0));
    c.IRSensor = ListByte(cbologic31);
    c.Ultrasonic = ListByte(cbologic41);
    const QString title = host_.Window()->windowTitle();
    // Names the sensor in the message, puts the focus on the control to correct and returns
    // nullopt, so each check can refuse in a single return.
    const auto refuse = [&](int sensor, const QString& text, QWidget* control) {
        ShowMessageBox(window_.SensorCaption(sensor) + QLatin1Char(' ') + text, title);
        FocusAndSelect(control);
        return std::nullopt;
    };
    // Both lists hold the same temperatures in rising order, so comparing item positions is the
    // same as comparing degrees.
    if (c.TemperatureFrom > c.TemperatureTo)
        return refuse(UltrasonicTemperatureSensor, GetLanguageText("other", "00093"), cbologic12);
    if (c.BrightnessFrom > c.BrightnessTo)
        return refuse(UltrasonicBrightnessSensor, GetLanguageText("other", "00094"), cbologic22);
    c.DryContact1 = ListByte(cbologic51);
    c.DryContact2 = ListByte(cbologic61);
    // An empty or non-numeric field falls back to the first universal switch.
    c.Switch1 = quint8(StrToIntDef(edtNo1Inlogic->text().trimmed(), UltrasonicFirstSwitch));
    c.Switch1Condition = ListByte(cbologic71);
    c.Switch2 = quint8(StrToIntDef(edtNo2Inlogic->text().trimmed(), UltrasonicFirstSwitch));
    c.Switch2Condition = ListByte(cbologic81);
    // The same number twice is refused only while both switch conditions are ticked; an unused
    // condition may keep a matching number.
    if (chbLogic[std::size_t(UltrasonicCondition::Switch1)]->isChecked()
        && chbLogic[std::size_t(UltrasonicCondition::Switch2)]->isChecked()
        && edtNo1Inlogic->text() == edtNo2Inlogic->text()) {
        ShowMessageBox(GetLanguageText("other", "00097"), title);
        FocusAndSelect(edtNo2Inlogic);
        return std::nullopt;
    }
    c.DelayFalse = quint16(LogicDelaySeconds(DelayOf(speh1, spem1, spes1)));
    // Undoes the lookup in ShowConditions: item 4 is block 5.
    c.StateBlock = quint8(cbologic91->currentIndex() + 1);
    c.StateCondition = ListByte(cbologic92);
    return c;
}

// ---- Universal switch conditions ---------------------------------------------------------------------------------

void TUltrasonicLogicPage::SwitchNumberTyped(int condition)
{
    // Auto-off and delay belong to the switch shown before, so they go back to off and 1 until
    // ShowSwitchRecord fills in the record of the new number.
    const TSwitchOff off = SwitchOff(condition);
    off.AutoOff->setChecked(false);
    off.Delay->setText(QStringLiteral("1"));
}

void TUltrasonicLogicPage::ShowSwitchRecord(int condition)
{
    // RecBuf is a shared buffer, so this has to run while it still holds the reply for this
    // condition's switch.
    const TUltrasonicSwitchRecord record = DecodeUltrasonicSwitchRecord(RecBuf);
    const TSwitchOff off = SwitchOff(condition);
    SwitchControls(condition).Remark->setText(record.Remark);
    off.AutoOff->setChecked(record.AutoOff);
    off.Delay->setText(QString::number(record.OffDelay));
}

void TUltrasonicLogicPage::SwitchRecordExit(int condition)
{
    const TSwitchControls c = SwitchControls(condition);
    const TSwitchOff off = SwitchOff(condition);
    // A delay out of range is put back to 1 and nothing is written on this exit; the corrected
    // value goes out the next time one of the editors is left.
    if (!IsNumericInRange(off.Delay->text(), true, 1, UltrasonicSwitchOffDelayMax, true)) {
        off.Delay->setText(QStringLiteral("1"));
        off.Delay->selectAll();
        return;
    }
    // Text that is no number becomes 0, which is not a universal switch, so no record is written
    // for it.
    const int number = StrToIntDef(c.Number->text().trimmed(), 0);
    if (!CanModify() || !HasDevice() || !IsUltrasonicSwitch(number))
        return;
    // The record is taken from the controls before the action starts and copied into it, so later
    // typing cannot change what is sent.
    const TUltrasonicSwitchRecord record{quint8(number), c.Remark->text(), off.AutoOff->isChecked(),
                                         quint16(StrToIntDef(off.Delay->text().trimmed(), 1))};
    // What the sensor answers is not waited on by anything else: a failure has said so already.
    RunSensorsHAction(host_, nullptr, [this, record] {
        SensorsHRequest(host_, WriteSwitchRecord, UltrasonicSwitchRecordPayload(record), grpsetInLogic->title());
    });
}

void TUltrasonicLogicPage::edtPonDelayExit()
{
    // Only corrects the field. The delay itself is sent with the save, together with the power-on
    // states.
    if (IsNumericInRange(edtPonDelay->text(), true, 0, UltrasonicPowerOnDelayMax, true))
        return;
    edtPonDelay->setText(QStringLiteral("0"));
    edtPonDelay->selectAll();
}
