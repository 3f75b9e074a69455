// TfrmEditModeContent's writes: the content block to the timer, then the mode's working rows; and the groups
// window, after which the group pickers offer a group it added.

#include "devices/timer/dialogs/unitEditModeContent.h"

#include "devices/timer/dialogs/unitConditionSlots.h"
#include "devices/timer/protocol/zanTimerGroupRequests.h"
#include "devices/timer/protocol/zanTimerTables.h"
#include "foundation/text/zanCheck.h"
#include "foundation/text/zanConvert.h"
#include "foundation/database/zanDBAccess.h"
#include "foundation/text/zanLanguage.h"
#include "foundation/text/zanMessage.h"
#include "foundation/database/zanPublicConnection.h"
#include "mainwindow/accounts/zanUserRights.h"
#include "ui/forms/zanFamilyDialog.h"
#include "ui/events/zanWaitCursor.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlQuery>
#include <QVariant>

// The list follows the order of GroupPickers(), so a group's place in it is its slot in the block
// and in the stored rows.
QList<quint16> TfrmEditModeContent::PickedGroups() const
{
    QList<quint16> groups;
    for (const QComboBox* picker : GroupPickers())
        groups << ModeContentGroupOf(picker->currentText());
    return groups;
}

QByteArray TfrmEditModeContent::ContentBlock() const
{
    // Text that is no number would become 0 here; the save checks the field's range before it asks
    // for the block.
    return TimerModeContentBlock(Condition->Texts(), chkIsEnable->isChecked(), PickedGroups(),
                                 quint16(editRelayStart->text().toUInt()));
}

// Checks everything the user can leave incomplete before anything is sent: the group pickers, the
// relay start and the mode. The first failed check shows its own message and ends the save with
// the button untouched.
void TfrmEditModeContent::bitbtnModifyDeviceSave()
{
    if (WayOfGetData != DeviceWay || dIndex_.isEmpty() || !CanModify())
        return;
    const QStringList emptyGroupTexts{GetLanguageText("frmEditModeContent", "00002"),
                                      GetLanguageText("frmEditModeContent", "00003"),
                                      GetLanguageText("frmEditModeContent", "00004")};
    // Picker i is paired with message i, so GroupSlots must not exceed the three texts listed
    // above.
    for (int i = 0; i < GroupSlots; ++i)
        if (GroupPickers()[i]->currentText().isEmpty()) {
            ShowMessageBox(emptyGroupTexts[i], windowTitle());
            return;
        }
    if (!IsNumeric(editRelayStart->text(), true, 0, MaxRelayStart, false)) {
        ShowMessageBox(GetLanguageText("frmEditModeContent", "00005") + QString::number(MaxRelayStart)
                           + QStringLiteral("s"),
                       windowTitle());
        editRelayStart->setFocus();
        return;
    }
    bool numeric = false;
    // The picker's text starts with a one-based mode number ahead of a dash, while the timer and
    // the tables count from 0: a text starting with 3 is saved as mode 2.
    const int picked = GetSubString(cboCurMode->currentText(), 1, QStringLiteral("-")).toInt(&numeric);
    // A 0 has to stop here, because picked - 1 would wrap to 255 in the quint8 below.
    if (!numeric || picked < 1) {
        ShowMessageBox(GetLanguageText("frmEditModeContent", "00001"), windowTitle());
        return;
    }
    const TWaitCursor hourglass;
    bitbtnModifyDevice->setEnabled(false);
    bool saved = false;
    try {
        const auto mode = quint8(picked - 1);
        // The && keeps the order: the working rows are touched only after the timer accepted the
        // block, so a refused write leaves them as they were.
        saved = ModifyTimerDayModeContent(subNetID_, deviceID_, day_.DayType, day_.Channel, day_.Season, day_.Day,
                                          mode, 0, ContentBlock())
                && StoreTimerModeContent({dIndex_, day_, mode}, Condition->Texts(), chkIsEnable->isChecked(),
                                         editRelayStart->text().toInt(), PickedGroups());
    } catch (const std::exception&) {
        saved = false;
    }
    // A save that reached both the timer and the tables waits for the next edit.
    bitbtnModifyDevice->setEnabled(!saved);
}

// Opens the groups window for this device and, if that changed the groups, refills the pickers
// while keeping what each one showed.
void TfrmEditModeContent::bitbtnSetGroupClick()
{
    if (WayOfGetData != DeviceWay)
        return;
    // The groups window needs the device type, which this dialog does not hold, so it is looked up
    // by address and model; without a matching row the window does not open.
    QSqlQuery row(PublicConnection);
    if (!RunStatement(row, QStringLiteral("select DeviceType from tmpDevice where SubNetID=? and DeviceID=? and Model=?"),
                      {subNetID_, deviceID_, model_})
        || !row.next())
        return;
    const auto deviceType = quint16(row.value(0).toUInt());
    // Cleared first, so that a change left over from an earlier visit does not count for this one.
    IsGroupsChanged = false;
    RunFamilyDialog<ITimerSetGroupEntry>("frmSetGroup", this, [&](ITimerSetGroupEntry& dialog) {
        return dialog.ReceiveValueFrmSrcForm(WayOfGetData, model_, subNetID_, deviceID_, deviceType, QString());
    });
    if (!IsGroupsChanged)
        return;
    // The choices are read before the refill replaces the lists, and put back by group number
    // rather than by index, since an added group can shift the positions.
    const QList<quint16> shown = PickedGroups();
    FillGroupPickers();
    for (int i = 0; i < GroupSlots; ++i)
        SelectGroup(GroupPickers()[i], shown[i]);
    IsGroupsChanged = false;
}
