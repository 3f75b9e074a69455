/*
 * Turns a table of stored inputs into gallery views, one for each row, that open the block editor
 * on the panel for that input. A view empties the shared block table, stores the input in block 1
 * and then calls the editor, which is given the device type but not the input, so the block has to
 * be complete before that call. Since each view starts from empty blocks, they can be shown in any
 * order.
 */
#include "tools/gallery/zanGalleryLogicBlockEditor.h"

#include "devices/logic/dialogs/unitSetLogicPart.h"
#include "devices/logic/protocol/zanLogicState.h"

namespace {

// One row of the table. The device type belongs to the input because it decides what the kind
// means: kind 2 is a point in time on a 1104 and a year on a 1106. Parameters a row leaves out
// keep their defaults.
struct TBlockEditorCase {
    const char* Name;
    quint16 DeviceType;
    LogicInput Input;
};

// One stored input per panel, with bytes that open the panel's choices (a sun time, a radio mode, a list item).
const TBlockEditorCase Cases[] = {
    {"before-point", 1104, {.InputType = 1, .Para2 = 0x85, .Para3 = 30}},
    {"at-point", 1104, {.InputType = 2, .Para2 = 0xC1, .Para3 = 15}},
    {"after-point", 1104, {.InputType = 3, .Para2 = 0x42, .Para3 = 5}},
    {"period", 1104, {.InputType = 4, .Para2 = 0x61, .Para3 = 15, .Para4 = 0x17, .Para5 = 59}},
    {"link", 1104, {.InputType = 5, .Para2 = 3}},
    {"switch", 1104, {.InputType = 6, .Para2 = 1, .Para3 = 20, .Para4 = 5, .Para5 = 255}},
    {"range", 1104, {.InputType = 7, .Para2 = 1, .Para3 = 20, .Para4 = 2, .Para5 = 10, .Para6 = 90}},
    {"curtain", 1104, {.InputType = 12, .Para2 = 1, .Para3 = 21, .Para4 = 1, .Para5 = 1}},
    {"remote", 1104, {.InputType = 13, .Para2 = 1, .Para3 = 30, .Para4 = 4, .Para5 = 7, .Para6 = 2}},
    {"panel", 1104, {.InputType = 14, .Para2 = 1, .Para3 = 40, .Para4 = 1, .Para5 = 1}},
    {"register", 1104, {.InputType = 15, .Para2 = 1, .Para3 = 50, .Para4 = 3, .Para5 = 128}},
    {"ir-group", 1104, {.InputType = 16, .Para2 = 1, .Para3 = 60, .Para4 = 2, .Para5 = 5, .Para6 = 1}},
    {"year", 1106, {.InputType = 2, .Para2 = 3, .Para3 = 10, .Para6 = 11}},
    {"date", 1106, {.InputType = 3, .Para2 = 2, .Para3 = 3, .Para4 = 1, .Para5 = 2, .Para6 = 28}},
    {"weekday", 1106, {.InputType = 4, .Para2 = 2, .Para3 = 1, .Para4 = 5}},
    {"time", 1106, {.InputType = 5, .Para2 = 1, .Para3 = 7, .Para4 = 0x41, .Para5 = 20}},
    {"panel-temperature", 1106, {.InputType = 13, .Para2 = 1, .Para3 = 40, .Para4 = 4, .Para5 = 26}},
    {"security", 1106, {.InputType = 14, .Para2 = 1, .Para3 = 70, .Para4 = 2, .Para5 = 3}},
    {"switch-remark", 1106, {.InputType = 6, .Para4 = 5, .Para5 = 255, .bytActionTime = 1}},
};

} // namespace

std::vector<TGalleryView> LogicBlockEditorViews()
{
    std::vector<TGalleryView> views;
    // The caption joins type and name, as in "1104-period", so a name has to be unique within its
    // type. The row is captured by copy, so the function does not depend on the loop's reference.
    for (const TBlockEditorCase& item : Cases)
        views.push_back({QStringLiteral("frmSetLogicPart"),
                         QStringLiteral("%1-%2").arg(item.DeviceType).arg(QLatin1String(item.Name)),
                         [item](QWidget* window) {
                             auto* editor = dynamic_cast<TfrmSetLogicPart*>(window);
                             if (!editor)
                                 return;
                             LogicImages = {};
                             TLogicImageFor1102& block = LogicImages[1];
                             block.LogicNO = 1;
                             block.LogicTableNo = 1;
                             block.Relation = 1;
                             block.DelayTime = 3725;
                             // Slot 1 is the first input, as in the drawing fixtures. The others
                             // stay empty after the reset above, so the editor has just this one
                             // condition to show.
                             block.Inputs[1] = item.Input;
                             // The 0 is the block's position counted from 0 and goes with index 1
                             // of LogicImages, filled above.
                             editor->ReceiveValueFrmSrcForm(1, 0, 1, 80, QStringLiteral("Logic"), item.DeviceType);
                         }});
    return views;
}
