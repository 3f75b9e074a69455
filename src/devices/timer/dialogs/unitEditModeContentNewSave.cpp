// TfrmEditModeContentNew's save: the 56-byte content block to the timer, then the mode's working rows.

#include "devices/timer/dialogs/unitEditModeContentNew.h"

#include "devices/timer/dialogs/unitConditionSlots.h"
#include "devices/timer/protocol/zanTimerGroupRequests.h"
#include "devices/timer/protocol/zanTimerTables.h"
#include "foundation/text/zanCheck.h"
#include "foundation/text/zanConvert.h"
#include "foundation/database/zanDBAccess.h"
#include "foundation/text/zanLanguage.h"
#include "foundation/text/zanMessage.h"
#include "mainwindow/accounts/zanUserRights.h"
#include "ui/grids/zanStringGrid.h"
#include "ui/events/zanWaitCursor.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>

namespace {

// An emptied spin box has an empty cleanText, which toInt turns into 0, so the save refuses empty
// fields before it relies on this sum. 59 minutes and 30 seconds give 3570.
int DelaySeconds(const QSpinBox* minute, const QSpinBox* second)
{
    return minute->cleanText().toInt() * 60 + second->cleanText().toInt();
}

} // namespace

// Column 2 decides first: unless its text stands for code 1, whatever group column 3 still shows
// is ignored. Otherwise the part before the dash is parsed, and text that is not an unsigned
// number also ends as 65535.
quint16 TfrmEditModeContentNew::SlotGroup(int row) const
{
    if (ValidityCode(strgrdGroup->Cells(2, row)) != 1)
        return InvalidGroup;
    bool numeric = false;
    const uint group = GetSubString(strgrdGroup->Cells(3, row), 1, QStringLiteral("-")).toUInt(&numeric);
    // A valid slot holds a group 0-3000; anything else cannot reach the timer as a group.
    return numeric && group <= MaxGroupNumber ? quint16(group) : InvalidGroup;
}

QList<quint16> TfrmEditModeContentNew::SlotGroups() const
{
    QList<quint16> groups;
    for (int row = 1; row <= GroupSlots; ++row)
        groups << SlotGroup(row);
    return groups;
}

QByteArray TfrmEditModeContentNew::ContentBlock() const
{
    return TimerModeContentBlock(Condition->Texts(), chkIsEnable->isChecked(), SlotGroups(),
                                 quint16(DelaySeconds(spineditMinute, spineditSecond)));
}

void TfrmEditModeContentNew::bitbtnModifyDeviceSave()
{
    if (WayOfGetData != DeviceWay || dIndex_.isEmpty() || !CanModify())
        return;
    // Runs before the grid is read, so that a cell it changes is already part of the block built
    // below.
    editGroupExit();
    // Emptied fields hold no number: said, and the button stays usable.
    for (QSpinBox* spin : {spineditMinute, spineditSecond})
        if (!IsNumeric(spin->cleanText(), true, spin->minimum(), spin->maximum(), true)) {
            spin->setFocus();
            return;
        }
    // The limit applies to the sum, not to each field: 60 minutes and 0 seconds make 3600 and
    // pass, 60 minutes and 1 second make 3601 and are refused.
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
            // Set once the timer has confirmed and before the rows are written, so it stays true
            // even when storing them fails or throws.
            IsHadSaved = true;
            saved = StoreTimerModeContent(ModeKey(), Condition->Texts(), chkIsEnable->isChecked(),
                                          DelaySeconds(spineditMinute, spineditSecond), SlotGroups());
        }
    } catch (const std::exception&) {
        saved = false;
    }
    // After a failure the button is usable again for another try.
    bitbtnModifyDevice->setEnabled(!saved);
}
