/*
 * Edits the highest level allowed for the channels of a zone. Nearly all the work is done by
 * TChnsLevelDialog; this code supplies the control names, the query, the editor's column and the
 * request. ReceiveValueFrmSrcForm loads the rows and has to run before a save, since the saves
 * take the module and the rows from what it filled in.
 */
#include "devices/dimmer/dialogs/unitEditChnsMaxLevel.h"

#include "devices/dimmer/pages/unitQueEditorDialogHost.h"
#include "devices/dimmer/protocol/unitRecQueTexts.h"
#include "devices/dimmer/protocol/zanChannelRequests.h"
#include "devices/dimmer/protocol/zanDimmerState.h"
#include "foundation/text/zanLanguage.h"
#include "foundation/text/zanMessage.h"
#include "ui/grids/zanStringGrid.h"

#include <QCheckBox>

namespace {

// One column number for both directions: the rows are loaded from this column of the editor's
// channel grid and a device save writes back to it.
constexpr int EditorMaxLevelColumn = 7;

} // namespace

TfrmEditChnsMaxLevel::TfrmEditChnsMaxLevel(QWidget* owner)
    : TChnsLevelDialog(owner, {.FormName = EditChnsMaxLevelFormName, .GridName = "strgrdChnsMaxLevel",
                               .SyncBox = "chkSynChns", .ColumnParts = {0.15, 0.15, 0.3, 0.39},
                               .EditorNarrower = 0}),
      strgrdChnsMaxLevel(ValueGrid), editValue(ValueEditor), chkSynChns(chkSyn)
{
    // Called here and not in the base constructor, because virtual calls such as SetFormCaptions
    // reach this class's overrides only after the base is built.
    CreateFrame();
    HideSyncBoxForHotel();
}

void TfrmEditChnsMaxLevel::SetFormCaptions()
{
    setWindowTitle(GetLanguageText("frmEditChnsMaxLevel", "01606"));
    strgrdChnsMaxLevel->SetCells(1, 0, GetLanguageText("frmEditChnsLoadType", "01505"));
    strgrdChnsMaxLevel->SetCells(2, 0, GetLanguageText("frmEditChnsLoadType", "01506"));
    strgrdChnsMaxLevel->SetCells(3, 0, GetLanguageText("frmEditChnsLoadType", "01507"));
    SetValueTitle(GetLanguageText("frmEditChnsMaxLevel", "01605"));
}

bool TfrmEditChnsMaxLevel::ReceiveValueFrmSrcForm(quint8 way, quint8 deviceArea, const QString& model,
                                                  const QString& zoneText, quint8 subNetID, quint8 deviceID,
                                                  int channels, const QString& dIndex)
{
    try {
        ShowLevelRows(way, deviceArea, model, zoneText, subNetID, deviceID, channels, dIndex, ChnsShowStyle,
                      QStringLiteral("select ChnsNO,ChnsIndex,Remark,QtyMaxLevel from tblChns where DIndex=? and "
                                     "ZoneIndex=? order by ChnsNO"),
                      EditorMaxLevelColumn);
        SetFormCaptions();   // the value column follows the device
        return true;
    } catch (const std::exception& e) {
        ShowErrorBox(e, QStringLiteral("(TfrmEditChnsMaxLevel.ReceiveValueFrmSrcForm)"));
    } catch (...) {
    }
    return false;
}

bool TfrmEditChnsMaxLevel::SaveToDevice()
{
    // Read once and copied into Send, so a request goes to the module shown when the save began.
    const quint8 subNetID = HeaderSubNetID();
    const quint8 deviceID = HeaderDeviceID();
    // A channel marked not applicable counts as MaxPercent both in the table sent and in the
    // stored setting, so that the two agree.
    return SaveLevelsToDevice(
        {.Setting = {QStringLiteral("QtyMaxLevel"), QStringLiteral("IsHadUpdatedMaxLevel")},
         .Lead = {},
         .NotApplicableSent = MaxPercent,
         .NotApplicableStored = MaxPercent,
         .Send = [=, this](const QByteArray& table, int channelCount) {
             return ModifyChnsMaxLevel(subNetID, deviceID, channelCount, table, IsArea7);
         },
         .EditorColumn = EditorMaxLevelColumn});
}

bool TfrmEditChnsMaxLevel::SaveToDatabase()
{
    return SaveLevelsToProject(QStringLiteral("QtyMaxLevel"));
}
