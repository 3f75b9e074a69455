/*
 * Puts fixture records where the small logic dialogs look for them, in global tables or in a
 * database table, and then starts each dialog through its receiving call. The records are written
 * first and even when the window turns out to be of another class; in that case only the call is
 * left out. They also stay behind after the view is done.
 */
#include "tools/gallery/zanGalleryLogicSmallDialogs.h"

#include "devices/logic/pages/unitLogicDrawingDialogEntries.h"
#include "devices/logic/pages/zanLogicCanvas.h"
#include "devices/logic/protocol/zanLogicState.h"
#include "devices/logic/dialogs/unitSaveState.h"
#include "devices/logic/pages/unitLogicDialogEntries.h"
#include "foundation/database/zanDBAccess.h"
#include "foundation/state/zanLanguageState.h"

#include <QWidget>

namespace {

std::function<void(QWidget*)> LinkLine(quint16 deviceType)
{
    return [deviceType](QWidget* window) {
        LogicImages = {};
        // The code for a link depends on the type: 1 from 1105 upwards, 5 below. So a 1106 gets 1
        // and a 1102 gets 5, which on a 1106 would be a time.
        const quint8 kind = deviceType >= 1105 ? 1 : 5;
        LogicImages[3].Inputs[2] = {.InputType = kind, .Para2 = 1};
        LogicImages[3].Inputs[4] = {.InputType = kind, .Para2 = 255};
        if (auto* entry = dynamic_cast<ILogicLinkLineEntry*>(window))
            entry->ReceiveValueFrmSrcForm(1, 2, deviceType);
    };
}

std::function<void(QWidget*)> TableRemark(quint16 deviceType)
{
    return [deviceType](QWidget* window) {
        const bool english = LanguageType == 1;
        // Only the remark is replaced; the rest of block 3 keeps what an earlier view left. The
        // second 2 in the call counts blocks from 0 and so means index 3.
        LogicImages[3].PartRemark = english ? QStringLiteral("Door open") : QStringLiteral("门开");
        LogicGroupRemarks[23] = english ? QStringLiteral("Hall lights") : QStringLiteral("门厅灯");
        if (auto* entry = dynamic_cast<ILogicTableRemarkEntry*>(window))
            entry->ReceiveValueFrmSrcForm(1, 92, 2, 2, deviceType);
    };
}

// Objects of kinds 4, 12 and 8 as a 1104 answers them, the lists laid over the object of kind 12.
void SaveStates(QWidget* window)
{
    // The table outlives a view, so without this a second run would add the same three objects
    // again.
    ClearTable(QStringLiteral("tmpObjState"));
    // The subnet is fixed at 1 in the statement and the id is bound twice, as ID and as
    // SampleArea. The second entry thus becomes object 2 of kind 12 on device 21, with area 2,
    // state 1, remote state 0 and not saved.
    for (auto [id, type, device, state, second, save] :
         {std::tuple(1, 4, 30, 0, 0, 1), {2, 12, 21, 1, 0, 0}, {3, 8, 32, 0, 0, 1}})
        ExecSQL(QStringLiteral("insert into tmpObjState (ID, Type, SubNetID, DeviceID, SampleArea, SampleState, "
                               "RemoteState, HasSave) values (?, ?, 1, ?, ?, ?, ?, ?)"),
                {id, type, device, id, state, second, save});
    if (auto* dialog = dynamic_cast<TFrmSaveState*>(window)) {
        dialog->ReceiveValueFrmSrcForm(1, 91, 3);
        // Row 2 is the object of kind 12. The dialog must have received its arguments before a row
        // can be selected.
        dialog->strObjSelectCell(2);
    }
}

// A 1104's Tuesday of day type 3 running logic number 12 with its remark.
void WeekdayLogicNo(QWidget* window)
{
    // A reference into the global table, so the lines below change the stored weekday itself. The
    // indexes 3 and 2 must match the day type text "3:Summer" and the weekday passed to the
    // dialog.
    TarayWeekTypeFor1102& week = HolidayModes[3].Weeks[2];
    week.Flag = 1;
    week.LogicTableNo = 12;
    week.LogicRemark = LanguageType == 1 ? QStringLiteral("Morning lights") : QStringLiteral("早晨灯光");
    if (auto* entry = dynamic_cast<IModifyLogicNoEntry*>(window))
        entry->ReceiveValueFrmSrcForm(1, 91, QStringLiteral("1104"), QStringLiteral("3:Summer"), 2, 1104, 2);
}

} // namespace

std::vector<TGalleryView> LogicSmallDialogViews()
{
    // The type stands twice in the entries that take one, in the caption and as the argument, and
    // nothing checks that the two agree.
    return {{"frmLinKLineLogic", "1106", LinkLine(1106)},
            {"frmLinKLineLogic", "1102", LinkLine(1102)},
            {LogicTableRemarkFormName, "1106", TableRemark(1106)},
            {LogicTableRemarkFormName, "1104", TableRemark(1104)},
            {SaveStateFormName, "1104", SaveStates},
            {ModifyLogicNoFormName, "1104", WeekdayLogicNo}};
}
