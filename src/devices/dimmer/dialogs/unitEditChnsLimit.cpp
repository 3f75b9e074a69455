/*
 * Edits either the low or the high limit of a zone's channels in one grid dialog. IsLowLimit, set
 * when the data arrives, chooses the column read, the captions, the lead byte sent and the column
 * saved, so it must be set before any of these are used. Loading and saving run through the shared
 * routines of the base dialog, to which this class hands its choices.
 */
#include "devices/dimmer/dialogs/unitEditChnsLimit.h"

#include "devices/dimmer/pages/unitQueEditorDialogHost.h"
#include "devices/dimmer/protocol/unitRecQueTexts.h"
#include "devices/dimmer/protocol/unitUDPSentconstDeviceAreaQue.h"
#include "foundation/text/zanLanguage.h"
#include "foundation/text/zanMessage.h"
#include "ui/grids/zanStringGrid.h"

#include <QCheckBox>

namespace {

constexpr int EditorLowColumn = 5;
constexpr int EditorHighColumn = 6;
// Stands in the stored data for a channel to which no limit applies; the module is sent 0 or
// MaxPercent instead.
constexpr int NoLimitStored = 255;

} // namespace

TfrmEditChnsLimit::TfrmEditChnsLimit(QWidget* owner)
    : TChnsLevelDialog(owner, {.FormName = EditChnsLimitFormName, .GridName = "strgrdChnsLimit",
                               .SyncBox = "chkSynChnsLimit", .ColumnParts = {0.14, 0.15, 0.3, 0.35},
                               .EditorNarrower = 2}),
      strgrdChnsLimit(ValueGrid), editValue(ValueEditor), chkSynChnsLimit(chkSyn)
{
    CreateFrame();
    HideSyncBoxForHotel();
}

void TfrmEditChnsLimit::SetFormCaptions()
{
    setWindowTitle(IsLowLimit ? GetLanguageText("frmEditChnsLimit", "01550")
                              : GetLanguageText("frmEditChnsLimit", "01551"));
    strgrdChnsLimit->SetCells(1, 0, GetLanguageText("frmEditChnsLoadType", "01505"));
    strgrdChnsLimit->SetCells(2, 0, GetLanguageText("frmEditChnsLoadType", "01506"));
    strgrdChnsLimit->SetCells(3, 0, GetLanguageText("frmEditChnsLoadType", "01507"));
    SetValueTitle(IsLowLimit ? GetLanguageText("frmEditChnsLimit", "01557")
                             : GetLanguageText("frmEditChnsLimit", "01558"));
}

bool TfrmEditChnsLimit::ReceiveValueFrmSrcForm(quint8 way, quint8 deviceArea, const QString& model,
                                               const QString& zoneText, quint8 subNetID, quint8 deviceID, quint16,
                                               int channels, quint8 lower, const QString& dIndex, quint8 showStyle)
{
    try {
        // Any value but 0 means the low limit. The query, the editor column and the captions below
        // all depend on it.
        IsLowLimit = lower != 0;
        // A column name cannot be bound as a parameter, so one of two fixed names is put into the
        // text, while the device and zone stay placeholders.
        const QString select =
            QStringLiteral("select ChnsNO,ChnsIndex,Remark,%1 from tblChns where DIndex=? and ZoneIndex=? "
                           "order by ChnsIndex")
                .arg(IsLowLimit ? QStringLiteral("QtyLowLimit") : QStringLiteral("QtyHighLimit"));
        ShowLevelRows(way, deviceArea, model, zoneText, subNetID, deviceID, channels, dIndex, showStyle, select,
                      IsLowLimit ? EditorLowColumn : EditorHighColumn);
        SetFormCaptions();   // the title and the value column follow the limit and the device
    } catch (const std::exception& e) {
        ShowErrorBox(e, QStringLiteral("()"));
    } catch (...) {
    }
    return true;
}

bool TfrmEditChnsLimit::SaveToDevice()
{
    const quint8 subNetID = HeaderSubNetID();
    const quint8 deviceID = HeaderDeviceID();
    // The lead byte is 0 for the low limit and 1 for the high one. Where no limit applies, the
    // module gets the end of the range that restricts nothing: 0 as low, MaxPercent as high.
    return SaveLevelsToDevice(
        {.Setting = IsLowLimit ? TChannelSetting{QStringLiteral("QtyLowLimit"), QStringLiteral("IsHadUpdatedLowLimit")}
                               : TChannelSetting{QStringLiteral("QtyHighLimit"), QStringLiteral("IsHadUpdatedHighLimit")},
         .Lead = QByteArray(1, char(IsLowLimit ? 0 : 1)),
         .NotApplicableSent = IsLowLimit ? 0 : MaxPercent,
         .NotApplicableStored = NoLimitStored,
         .Send = [=, this](const QByteArray& table, int channelCount) {
             return ModifyChnsLimit(subNetID, deviceID, CurDeviceType, channelCount, table, IsArea7, 0);
         },
         .EditorColumn = IsLowLimit ? EditorLowColumn : EditorHighColumn});
}

// Must name the same column as the select in ReceiveValueFrmSrcForm, or the saved limit would not
// be the one shown.
bool TfrmEditChnsLimit::SaveToDatabase()
{
    return SaveLevelsToProject(IsLowLimit ? QStringLiteral("QtyLowLimit") : QStringLiteral("QtyHighLimit"));
}
