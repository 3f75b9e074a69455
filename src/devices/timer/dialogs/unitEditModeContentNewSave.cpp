// TfrmEditModeContentNew's save: the 56-byte content block to the timer, then the mode's working rows.

#include "devices/timer/dialogs/unitEditModeContentNew.h"

#include "devices/timer/dialogs/unitConditionSlots.h"
#include "devices/timer/protocol/zanTimerGroupRequests.h"
#include "devices/timer/protocol/zanTimerTables.h"
#include "foundation/zanCheck.h"
#include "foundation/zanConvert.h"
#include "foundation/zanDBAccess.h"
#include "foundation/zanLanguage.h"
#include "foundation/zanMessage.h"
#include "mainwindow/accounts/zanUserRights.h"
#include "ui/zanStringGrid.h"
#include "ui/zanWaitCursor.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>

namespace {

void AppendWord(QByteArray& bytes, quint16 value)
{
    bytes.append(char(value >> 8));
    bytes.append(char(value & 0xFF));
}

int DelaySeconds(const QSpinBox* minute, const QSpinBox* second)
{
    return minute->cleanText().toInt() * 60 + second->cleanText().toInt();
}

} // namespace

quint16 TfrmEditModeContentNew::SlotGroup(int row) const
{
    if (ValidityCode(strgrdGroup->Cells(2, row)) != 1)
        return InvalidGroup;
    bool numeric = false;
    const uint group = GetSubString(strgrdGroup->Cells(3, row), 1, QStringLiteral("-")).toUInt(&numeric);
    // A valid slot holds a group 0-3000; anything else cannot reach the timer as a group.
    return numeric && group <= MaxGroupNumber ? quint16(group) : InvalidGroup;
}

QByteArray TfrmEditModeContentNew::ContentBlock() const
{
    QByteArray block = ConditionBlock(Condition->Texts());
    block.append(char(chkIsEnable->isChecked() ? 1 : 0));
    for (int row = 1; row <= GroupSlots; ++row)
        AppendWord(block, SlotGroup(row));
    AppendWord(block, quint16(DelaySeconds(spineditMinute, spineditSecond)));
    return block;
}

bool TfrmEditModeContentNew::UpdateTmpModeContentNew()
{
    const TTimerColumns key{{"DIndex", dIndex_.toLongLong()}, {"ChannelIndex", day_.Channel},
                            {"SeasonIndex", day_.Season},     {"DayType", day_.DayType},
                            {"DayDtl", day_.Day},             {"Mode", mode_}};
    const QStringList texts = Condition->Texts();
    // The mode's rows change together or not at all; a mode without a condition row gets one.
    return RunInTransaction([&] {
        if (!StoreTimerRow(QStringLiteral("tmpDayMode"), key,
                           {{"RelayStart", DelaySeconds(spineditMinute, spineditSecond)}, {"IsHadUpdateRelayStart", 1},
                            {"IsEnable", chkIsEnable->isChecked() ? 1 : 0}, {"IsHadUpdateEnable", 1}}))
            return false;
        TTimerColumns tokens;
        for (int i = 0; i < ConditionSlots; ++i)
            tokens.push_back({QStringLiteral("Condition%1").arg(i + 1), texts.value(i)});
        tokens.push_back({"IsHadUpdated", 1});
        TTimerColumns conditionKey = key;
        conditionKey.push_back({"ConditionIndex", 0});
        if (!StoreTimerRow(QStringLiteral("tmpCondition"), conditionKey, tokens))
            return false;
        for (int row = 1; row <= GroupSlots; ++row) {
            TTimerColumns slotKey = key;
            slotKey.push_back({"GroupIndex", row - 1});
            if (!StoreTimerRow(QStringLiteral("tmpGroupInDayMode"), slotKey, {{"GroupName", SlotGroup(row)}}))
                return false;
        }
        return true;
    });
}

void TfrmEditModeContentNew::bitbtnModifyDeviceSave()
{
    if (WayOfGetData != DeviceWay || dIndex_.isEmpty() || !CanModify())
        return;
    editGroupExit();
    // Emptied fields hold no number: said, and the button stays usable.
    for (QSpinBox* spin : {spineditMinute, spineditSecond})
        if (!IsNumeric(spin->cleanText(), true, spin->minimum(), spin->maximum(), true)) {
            spin->setFocus();
            return;
        }
    if (DelaySeconds(spineditMinute, spineditSecond) > MaxDelaySeconds) {
        ShowMessageBox(GetLanguageText("frmEditModeContentNew", "05069").replace(QLatin1Char('%'), QStringLiteral("60")),
                       windowTitle());
        return;
    }
    const TWaitCursor hourglass;
    bitbtnModifyDevice->setEnabled(false);
    bool saved = false;
    try {
        if (ModifyTimerDayModeContent(subNetID_, deviceID_, day_.DayType, day_.Channel, day_.Season, day_.Day, mode_,
                                      0, ContentBlock())) {
            IsHadSaved = true;
            saved = UpdateTmpModeContentNew();
        }
    } catch (const std::exception&) {
        saved = false;
    }
    bitbtnModifyDevice->setEnabled(!saved);
}
