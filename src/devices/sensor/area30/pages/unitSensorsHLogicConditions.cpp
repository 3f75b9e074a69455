// The multi-function sensor's logic page: a block's conditions in the controls and back, the condition boxes and
// the universal switches.

#include "devices/sensor/area30/pages/unitSensorsHLogicPage.h"

#include "devices/sensor/area30/pages/unitSensorsHLogicKit.h"
#include "devices/sensor/area30/pages/unitSensorsHPageKit.h"
#include "devices/sensor/area30/protocol/zanSensorHState.h"
#include "foundation/text/zanCheck.h"
#include "foundation/text/zanConvert.h"
#include "foundation/text/zanLanguage.h"
#include "foundation/text/zanMessage.h"
#include "foundation/state/zanTransportState.h"
#include "mainwindow/accounts/zanUserRights.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSpinBox>


namespace {

constexpr quint16 WriteSwitchRemark = 0x160C;
// Lowest valid switch number, and also the one used when an edit holds no usable number.
constexpr int FirstSwitch = 1;
constexpr int SwitchRemarkBytes = 20;

// Takes the value from the item's text and not from its position; a list with nothing chosen gives
// 0.
int ListValue(const QComboBox* list)
{
    return StrToIntDef(list->currentText().trimmed(), 0);
}

quint8 SwitchNumber(const QLineEdit* edit)
{
    const int number = StrToIntDef(edit->text().trimmed(), FirstSwitch);
    // The range is tested on the int before the narrowing, so a number above 255 is not cut down
    // to its low byte. Empty or out-of-range text becomes switch 1.
    return quint8(number >= FirstSwitch && number <= MultiSensorLastSwitch ? number : FirstSwitch);
}

// The simulation page's sensor a range message names (its check box chbTest1..5) and the message.
struct TRangeCheck {
    int Sensor;
    QString Message;
};

TRangeCheck RangeCheckOf(MultiSensorCondition condition)
{
    // The sensor numbers are not the enum's values, so each pair is spelled out. Temperature takes
    // the default branch as sensor 1, and 4 is not returned.
    switch (condition) {
    case MultiSensorCondition::Brightness: return {2, GetLanguageText("other", "00094")};
    case MultiSensorCondition::Humidity: return {3, GetLanguageText("other", "00095")};
    case MultiSensorCondition::Gas: return {5, GetLanguageText("other", "00096")};
    default: return {1, GetLanguageText("other", "00093")};
    }
}

} // namespace

// ---- A block shown -----------------------------------------------------------------------------------------------

void TSensorsHLogicPage::ShowBlockConditions(int block)
{
    // The block is an index counted from 0; it is not checked here, so the caller must pass one
    // that exists.
    ShowConditions(DecodeMultiSensorConditions(SensorLogics[std::size_t(block)].Conditions));
}

void TSensorsHLogicPage::ShowConditions(const TMultiSensorConditions& c)
{
    // The relation byte is used directly as the button's index, so it must be below the number of
    // relation buttons.
    RagRelationItems[std::size_t(c.Relation)]->setChecked(true);
    // Box i stands for the enum value i, here and in TypedConditions, so chbLogic must keep the
    // order of MultiSensorCondition.
    for (int i = 0; i < MultiSensorConditions; ++i)
        chbLogic[std::size_t(i)]->setChecked(c.Uses(MultiSensorCondition(i)));
    // The delay is kept as one count of seconds: 3725 shows as 1 hour, 2 minutes and 5 seconds.
    const TLogicDelay delay = SplitLogicDelay(c.Delay);
    speH->setValue(delay.Hours);
    speM->setValue(delay.Minutes);
    speS->setValue(delay.Seconds);
    // The range lists hold the values themselves: the item is the one showing the byte's value.
    const auto showRange = [this](MultiSensorCondition condition, int from, int to) {
        // The last argument of MultiSensorRangeIndex tells the lower list (false) from the upper
        // one (true), so the two lookups must not be swapped.
        const auto [fromList, toList] = RangeLists(condition);
        fromList->setCurrentIndex(MultiSensorRangeIndex(condition, from, false));
        toList->setCurrentIndex(MultiSensorRangeIndex(condition, to, true));
    };
    showRange(MultiSensorCondition::Temperature, c.TemperatureFrom, c.TemperatureTo);
    showRange(MultiSensorCondition::Brightness, c.BrightnessFrom, c.BrightnessTo);
    showRange(MultiSensorCondition::Humidity, c.HumidityFrom, c.HumidityTo);
    showRange(MultiSensorCondition::Gas, c.GasFrom, c.GasTo);
    // From here on the lists are set through ItemOrFirst instead of the range lookup, and
    // TypedConditions reads them back with ListByte instead of ListValue.
    cbologic41->setCurrentIndex(ItemOrFirst(cbologic41, c.AirFrom));
    cbologic6->setCurrentIndex(ItemOrFirst(cbologic6, c.DryContact1));
    cbologic7->setCurrentIndex(ItemOrFirst(cbologic7, c.DryContact2));
    cbologic8->setCurrentIndex(ItemOrFirst(cbologic8, c.Switch1Condition));
    cbologic9->setCurrentIndex(ItemOrFirst(cbologic9, c.Switch2Condition));
    // Each number set reads its switch when it is another than the one shown.
    edtNo1Inlogic->setText(QString::number(c.Switch1));
    edtNo2Inlogic->setText(QString::number(c.Switch2));
    FollowSensorEnables();
}

// ---- The controls as a block ------------------------------------------------------------------------------------

std::optional<TMultiSensorConditions> TSensorsHLogicPage::TypedConditions()
{
    // An empty result means that the user has seen a message and the focus is on the control to
    // change, so the caller has nothing to write. The ranges are checked before the contacts and
    // switches are read, so a reversed range is reported first and one call shows at most one
    // message.
    TMultiSensorConditions c;
    for (std::size_t i = 0; i < RagRelationItems.size(); ++i)
        if (RagRelationItems[i]->isChecked())
            c.Relation = quint8(i);
    // Exactly the conditions whose box is ticked and enabled: a sensor switched off drops its condition.
    for (int i = 0; i < MultiSensorConditions; ++i) {
        const QCheckBox* box = chbLogic[std::size_t(i)];
        c.SetUsed(MultiSensorCondition(i), box->isChecked() && box->isEnabled());
    }
    c.Delay = quint16(LogicDelaySeconds({speH->value(), speM->value(), speS->value()}));
    // Brightness is kept in 16 bits while the other ranges are single bytes.
    c.TemperatureFrom = quint8(ListValue(cbologic11));
    c.TemperatureTo = quint8(ListValue(cbologic12));
    c.BrightnessFrom = quint16(ListValue(cbologic21));
    c.BrightnessTo = quint16(ListValue(cbologic22));
    c.HumidityFrom = quint8(ListValue(cbologic31));
    c.HumidityTo = quint8(ListValue(cbologic32));
    c.AirFrom = ListByte(cbologic41);
    c.GasFrom = quint8(ListValue(cbologic51));
    c.GasTo = quint8(ListValue(cbologic52));
    const QString title = host_.Window()->windowTitle();
    // A reversed temperature range, for instance, is reported with the caption of sensor 1 and
    // text 00093. The focus goes to the second list of the pair, the upper bound.
    if (const std::optional<MultiSensorCondition> reversed = FirstReversedRange(c)) {
        const TRangeCheck check = RangeCheckOf(*reversed);
        ShowMessageBox(window_.SensorCaption(check.Sensor) + QLatin1Char(' ') + check.Message, title);
        FocusAndSelect(RangeLists(*reversed).second);
        return std::nullopt;
    }
    c.DryContact1 = ListByte(cbologic6);
    c.DryContact2 = ListByte(cbologic7);
    c.Switch1 = SwitchNumber(edtNo1Inlogic);
    c.Switch1Condition = ListByte(cbologic8);
    c.Switch2 = SwitchNumber(edtNo2Inlogic);
    c.Switch2Condition = ListByte(cbologic9);
    // Both boxes must be ticked for this to apply: number 5 in both edits is accepted while one of
    // the conditions is unticked. Blanks around the numbers do not count.
    if (chbLogic[std::size_t(MultiSensorCondition::Switch1)]->isChecked()
        && chbLogic[std::size_t(MultiSensorCondition::Switch2)]->isChecked()
        && edtNo1Inlogic->text().trimmed() == edtNo2Inlogic->text().trimmed()) {
        ShowMessageBox(GetLanguageText("other", "00097"), title);
        FocusAndSelect(edtNo2Inlogic);
        return std::nullopt;
    }
    return c;
}

// ---- Universal switches ------------------------------------------------------------------------------------------

void TSensorsHLogicPage::ShowSwitchRecord(int which)
{
    // The remark is read from the start of the shared RecBuf, so this must run while the buffer
    // still holds that switch's record.
    SwitchControls(which).Remark->setText(GetBufferRemark(RecBuf, 0, SwitchRemarkBytes));
}

void TSensorsHLogicPage::SwitchRemarkExit(int which)
{
    const TSwitchControls c = SwitchControls(which);
    const QString number = c.Number->text().trimmed();
    // Leaves without sending when the right, the device or a valid number is missing. Since the
    // number has passed the range check, the default given to StrToIntDef below is not reached.
    if (!CanModify() || !HasDevice() || !IsNumericInRange(number, true, FirstSwitch, MultiSensorLastSwitch, false))
        return;
    // Number and remark are packed before the action starts and the lambda holds a copy, so later
    // typing does not alter what is sent.
    const QByteArray payload = MultiSensorNumberedRemarkPayload(quint8(StrToIntDef(number, FirstSwitch)),
                                                                c.Remark->text());
    const QString text =
        chbLogic[std::size_t(MultiSensorCondition::Switch1)]->text() + QLatin1Char(' ') + Label30->text();
    // What the sensor answers is not waited on by anything else: a failure has said so already.
    RunSensorsHAction(host_, nullptr,
                      [this, payload, text] { SensorsHRequest(host_, WriteSwitchRemark, payload, text); });
}
