// The key-function dialog's checks and saves: to the panel (then into tmpKeyFun), to the project's tblKeyFun,
// the question before a changed function is left, and the panel editor's key page shown again.

#include "devices/panel/dialogs/unitEditPanelKeyFunConfig.h"

#include "devices/panel/protocol/zanPanelKeyRequests.h"
#include "foundation/text/zanCheck.h"
#include "foundation/text/zanConvert.h"
#include "foundation/database/zanDBAccess.h"
#include "foundation/catalogue/zanDeviceAreas.h"
#include "foundation/text/zanLanguage.h"
#include "foundation/catalogue/zanLookup.h"
#include "foundation/text/zanMessage.h"
#include "foundation/database/zanPublicConnection.h"
#include "foundation/database/zanWorkTable.h"
#include "mainwindow/tools/zanBusToolHelpers.h"
#include "familylinks/zanPanelKeyPageLinks.h"
#include "ui/controls/zanDropDownCombo.h"
#include "ui/forms/zanFormRegistry.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlQuery>

namespace {

// Upper limit for both the key number and the function number when the save question writes to the
// panel. The Modify buttons and the database way do not use it.
constexpr int LastKeyOfQuestion = 8;

// The device item's first three fields, "sub-net-device-model"; the remark a project item shows behind its model
// (after two blanks) is not part of them.
QString DeviceInfoOf(QString item)
{
    // The remark is cut off before the text is split, because it follows the model directly and
    // would otherwise stay in field 3: "1-5-1234  Hall" gives "1-5-1234".
    const int remark = item.indexOf(QStringLiteral("  "));
    if (remark >= 0)
        item.truncate(remark);
    return ItemField(item, 1) + "-" + ItemField(item, 2) + "-" + ItemField(item, 3);
}

} // namespace

// Finds the index under which the working tables hold this panel, from its address and model. It
// is separate from dIndex_, which names the project's row, and stays empty when the lookup sets
// nothing; SaveTmpKeyFunConfig tests for that.
QString TfrmEditPanelKeyFunConfig::WorkingDIndex() const
{
    QString dIndex;
    GetTmpDIndexFrmSubNetIDAndDeviceID(QString::number(subNetID_), QString::number(deviceID_), model_, dIndex);
    return dIndex;
}

// Builds the texts from what the controls show now, not from remembered_, so it must run before
// they are refilled for another function. With scene 5 and remark "Dinner", tmpKeyFun gets
// "5-Dinner" as second text and tblKeyFun gets "5".
TfrmEditPanelKeyFunConfig::TFunTexts TfrmEditPanelKeyFunConfig::FunTexts(bool forProject) const
{
    const QString device = DeviceInfoOf(cboObjDevice->currentText());
    const auto shown = [forProject](const QString& text) { return forProject ? text.trimmed() : text; };
    switch (SelectedType()) {
    case NoFunction:
        return {};
    case Scene:
        return {device, shown(cboObjZone->currentText()),
                forProject ? editObjQue->text().trimmed() : editObjQue->text() + "-" + lblObjQueRemarkValue->text()};
    case Sequence:
    case ExtendedSequence:
        return {device, shown(cboObjZone->currentText()), shown(editSeries->text())};
    case TimeSequence: {
        // A time series item "3-7" stays whole as the first text in tmpKeyFun but is split into
        // "3" and "7" for the project. An item without "-" leaves the second text empty.
        const QString item = cboTimeSeries->currentText();
        if (!forProject)
            return {device, item, QString()};
        return {device, ItemField(item, 1), item.contains('-') ? ItemField(item, 2) : QString()};
    }
    // The target comes from the typed boxes, not from the device list, so the device text has just
    // two fields, such as "1-20", and no model.
    case UniversalSwitch:
        return {editObjSubNetID->text().trimmed() + "-" + editObjDeviceID->text().trimmed(),
                forProject ? ItemField(cboObjSwitchID->currentText(), 1) : cboObjSwitchID->currentText(), QString()};
    // A type without a meaning here keeps its device but loses both level texts.
    default:
        return {device, QString(), QString()};
    }
}

// Tests the controls in the order the user fills them: the selections, then the target device,
// then the values of the type. It has to pass before either save, since the saves turn unreadable
// numbers into 0 instead of refusing them. False also means that the user answered No to a
// question.
bool TfrmEditPanelKeyFunConfig::CheckKeyFunConfig()
{
    const QString caption = windowTitle();
    const auto refuse = [&caption](const QString& text) {
        ShowMessageBox(text, caption);
        return false;
    };
    if (cboKey->currentIndex() < 0)
        return refuse(GetLanguageText("frmEditPanelKeyFunConfig", "10100"));
    if (cboKeyFun->currentIndex() < 0)
        return refuse(GetLanguageText("frmEditPanelKeyFunConfig", "10101"));
    if (cboKeyFunType->currentIndex() < 0)
        return refuse(GetLanguageText("frmEditPanelKeyFunConfig", "10102"));
    const quint8 type = SelectedType();
    // These two types are exempt because neither takes its target from the device list: one has no
    // target, the other uses the typed address.
    if (type != NoFunction && type != UniversalSwitch && cboObjDevice->currentIndex() < 0)
        return refuse(GetLanguageText("frmEditPanelKeyFunConfig", "00459"));
    const QString zone = ItemField(cboObjZone->currentText(), 1);
    // A zone counts as listed when its number lies between 1 and the number of items; the item
    // texts are not compared. With four items "3-Hall" is listed and "6" is not, which leads to a
    // question and not to a refusal.
    const bool zoneListed = IsNumeric(zone, true, 1, cboObjZone->count(), false);
    switch (type) {
    case Scene: {
        if (cboObjZone->currentText().trimmed().isEmpty())
            return refuse(GetLanguageText("frmEditPanelKeyFunConfig", "10108"));
        if (!zoneListed && !AskYesNo(this, GetLanguageText("frmEditPanelKeyFunConfig", "10104"), caption))
            return false;
        quint8 subNetID = 0;
        quint8 deviceID = 0;
        QString targetType;
        // The device type is looked up by address because the scene limit below depends on it. If
        // the address or its tmpDevice row is missing, targetType stays empty and the check ends
        // with false.
        if (ObjAddress(subNetID, deviceID))
            GetSearchResultFrmDB(QStringLiteral("select DeviceType from tmpDevice where SubNetID=? and DeviceID=?"),
                                 QStringLiteral("DeviceType"), QString(), targetType, {subNetID, deviceID});
        if (targetType.isEmpty())
            return false;
        // A show controller takes scenes up to 255, other targets up to 99, so scene 120 passes
        // for the first and is refused for the rest. The message shows the range that applied.
        const int maximum =
            GetDeviceAreaFrmDeviceType(quint16(targetType.toUInt())) == DeviceArea::ShowController ? 255 : 99;
        if (!IsNumeric(editObjQue->text().trimmed(), true, 0, maximum, false)) {
            ShowMessageBox(GetLanguageText("frmEditPanelKeyFunConfig", "00454") + QStringLiteral("(0-%1)").arg(maximum), caption);
            return false;
        }
        return true;
    }
    case Sequence:
    case ExtendedSequence:
        if (zone.isEmpty())
            return refuse(GetLanguageText("frmEditPanelKeyFunConfig", "10108"));
        if (!zoneListed && !AskYesNo(this, GetLanguageText("frmEditPanelKeyFunConfig", "10105"), caption))
            return false;
        // Sequences start at 1, whereas a scene number may be 0.
        if (!IsNumeric(editSeries->text().trimmed(), true, 1, 99, false))
            return refuse(GetLanguageText("frmEditPanelKeyFunConfig", "10106"));
        return true;
    case TimeSequence:
        if (cboTimeSeries->currentIndex() < 0)
            return refuse(GetLanguageText("frmEditPanelKeyFunConfig", "10107"));
        return true;
    case UniversalSwitch:
        // Both address parts must lie in 0 to 254, so 255 is refused. The device box is tested
        // only once the sub-net has passed.
        return IsNumeric(editObjSubNetID->text().trimmed(), true, 0, 254, true)
               && IsNumeric(editObjDeviceID->text().trimmed(), true, 0, 254, true);
    default:
        return true;
    }
}

// Key and function are parameters because the save question passes remembered ones, while type and
// target are read from the controls. The panel is written first and tmpKeyFun only after that
// succeeded, so the working table does not take a function the panel did not accept.
bool TfrmEditPanelKeyFunConfig::SaveKeyFunConfigToDevice(const QString& key, const QString& fun)
{
    const quint8 type = SelectedType();
    quint8 subNetID = 0;
    quint8 deviceID = 0;
    if (type != NoFunction)
        ObjAddress(subNetID, deviceID);
    quint8 first = 0;
    quint8 second = 0;
    switch (type) {
    case Scene:
        // Only the number before the remark is sent: "2-Hall" becomes 2. Text that is no number
        // becomes 0.
        first = quint8(StrToIntDef(ItemField(cboObjZone->currentText(), 1), 0));
        second = quint8(StrToIntDef(editObjQue->text().trimmed(), 0));
        break;
    case Sequence:
    case ExtendedSequence:
        first = quint8(StrToIntDef(ItemField(cboObjZone->currentText(), 1), 0));
        second = quint8(StrToIntDef(editSeries->text().trimmed(), 0));
        break;
    case TimeSequence:
        // Just the first field goes to the panel, so "3-7" sends 3 and the second parameter stays
        // 0; tmpKeyFun still keeps the whole text.
        first = quint8(StrToIntDef(ItemField(cboTimeSeries->currentText(), 1), 0));
        break;
    case UniversalSwitch:
        first = quint8(StrToIntDef(ItemField(cboObjSwitchID->currentText(), 1), 0));
        break;
    default:
        break;
    }
    if (type == NoFunction)
        subNetID = deviceID = 0;
    TKeyTarget target;
    // The panel counts keys across pages: key 3 on a page with offset 8 is sent as 11.
    target.Key = quint8(PanelKeyOf(key));
    target.FunIndex = quint8(StrToIntDef(fun, 0));
    target.Type = type;
    target.SubNetID = subNetID;
    target.DeviceID = deviceID;
    target.FirstParameter = first;
    target.SecondParameter = second;
    target.LastByte = wireless_ ? remoteIndex_ : 0;
    // Set during the write as well as during reads, so that closing the dialog while the bus is
    // awaited does not raise the save question.
    reading_ = true;
    const bool written = ModifyPanelKeyFunConfig(subNetID_, deviceID_, target);
    reading_ = false;
    return written && SaveTmpKeyFunConfig(key, fun, subNetID, deviceID, first, second);
}

// Inserts the function or overwrites the row with the same index, key, function, remote address
// and on/off status, so saving twice leaves one row. The key is stored as the panel numbers it, as
// in the write before.
bool TfrmEditPanelKeyFunConfig::SaveTmpKeyFunConfig(const QString& key, const QString& fun, quint8 subNetID,
                                                    quint8 deviceID, quint8 first, quint8 second)
{
    const QString dIndex = WorkingDIndex();
    if (dIndex.isEmpty())
        return false;
    const quint8 type = SelectedType();
    const TFunTexts texts = FunTexts(false);
    // The numbers beside the texts let copy, paste and backups take the new target.
    return ExecSQL(QStringLiteral("insert into tmpKeyFun (DIndex, KeyIndex, KeyFunIndex, RemodeAddrIndex, "
                                  "DMXOnOffStatus, KeyFunTypeNote, ObjDeviceInfo, ObjFirstLevelInfo, "
                                  "ObjSecondLevelInfo, KeyFunType, SubNetID, DeviceID, FirstParameter, "
                                  "SecondParameter, RunTimeMinute, RunTimeSecond, IsHadUpdated) "
                                  "values (?, ?, ?, ?, 0, ?, ?, ?, ?, ?, ?, ?, ?, ?, 0, 0, 1) "
                                  "on conflict (DIndex, KeyIndex, KeyFunIndex, RemodeAddrIndex, DMXOnOffStatus) "
                                  "do update set KeyFunTypeNote=excluded.KeyFunTypeNote, "
                                  "ObjDeviceInfo=excluded.ObjDeviceInfo, ObjFirstLevelInfo=excluded.ObjFirstLevelInfo, "
                                  "ObjSecondLevelInfo=excluded.ObjSecondLevelInfo, KeyFunType=excluded.KeyFunType, "
                                  "SubNetID=excluded.SubNetID, DeviceID=excluded.DeviceID, "
                                  "FirstParameter=excluded.FirstParameter, SecondParameter=excluded.SecondParameter, "
                                  "RunTimeMinute=0, RunTimeSecond=0, IsHadUpdated=1"),
                   {DIndexParam(dIndex), PanelKeyOf(key), StrToIntDef(fun, 0), remoteIndex_,
                    cboKeyFunType->currentText().trimmed(), texts.Device, texts.First, texts.Second, type, subNetID,
                    deviceID, first, second});
}

// Updates the project row only and never inserts one. The key is used as the page shows it,
// without the page offset that the device way adds.
bool TfrmEditPanelKeyFunConfig::SaveTblKeyFunConfig(const QString& key, const QString& fun)
{
    try {
        const quint8 type = SelectedType();
        const TFunTexts texts = FunTexts(true);
        TCachedQuery query;
        if (!RunStatement(query,
                          QStringLiteral("update tblKeyFun set KeyFunType=?, ObjDeviceInfo=?, ObjFirstLevelInfo=?, "
                                         "ObjSecondLevelInfo=? where DIndex=? and KeyIndex=? and KeyFunIndex=?"),
                          {type, texts.Device, texts.First, texts.Second, DIndexParam(dIndex_), StrToIntDef(key, 0),
                           StrToIntDef(fun, 0)}))
            return false;
        // The key mode dialog makes a key's rows: a key without them has nothing to update.
        if (query.numRowsAffected() <= 0) {
            ShowMessageBox(GetLanguageText("frmEditPanelKeyFunConfig", "00465"), windowTitle());
            return false;
        }
        return true;
    } catch (const std::exception& e) {
        // A database exception becomes a message and false, so the caller keeps the function
        // marked as changed where it relies on the result.
        ShowErrorBox(e, QStringLiteral("(TfrmEditPanelKeyFunConfig.bitbtnModifyDBClick)"));
        return false;
    }
}

void TfrmEditPanelKeyFunConfig::bitbtnModifyDeviceClick()
{
    if (!MayModifyDevices(windowTitle()) || !CheckKeyFunConfig())
        return;
    // Disabled before the write so that a second click cannot start another one during the wait.
    // After success it stays disabled.
    bitbtnModifyDevice->setEnabled(false);
    // Read once before the write, so the saved key is also the one refreshed.
    const QString key = SelectedKey();
    if (SaveKeyFunConfigToDevice(key, SelectedFun())) {
        changed_ = false;
        RememberSelection();
        RefreshPanelKeyFunPage(key);
    } else if (!closing_) {
        // Left alone when the dialog began to close during the wait.
        bitbtnModifyDevice->setEnabled(true);
    }
}

void TfrmEditPanelKeyFunConfig::bitbtnModifyDBClick()
{
    if (!MayModifyDevices(windowTitle()) || !CheckKeyFunConfig())
        return;
    if (SaveTblKeyFunConfig(SelectedKey(), SelectedFun())) {
        changed_ = false;
        RememberSelection();
        bitbtnModifyDB->setEnabled(false);
    }
}

// Saves under the remembered key and function, because the lists may already show the next choice:
// after editing key 2 and picking key 3, the question still names key 2. Call it before the target
// controls are refilled, as both saves read them.
void TfrmEditPanelKeyFunConfig::AskSaveKeyFunConfig()
{
    if (!changed_)
        return;
    // A copy, so the question, the write and the refresh name the same function even if
    // remembered_ changes meanwhile.
    const TRemembered function = remembered_;
    const QString question = GetLanguageText("frmEditPanelKeyFunConfig", "00461") + "(" + GetLanguageText("frmEditPanelKeyFunConfig", "00421") + " " + function.Key + "," + GetLanguageText("frmEditPanelKeyFunConfig", "00405") + " "
                             + function.Fun + ")";
    if (AskYesNo(this, question, windowTitle()) && MayModifyDevices(windowTitle()) && CheckKeyFunConfig()) {
        if (way_ == 1) {
            SaveTblKeyFunConfig(function.Key, function.Fun);
        } else if (!IsNumeric(function.Key, true, 1, LastKeyOfQuestion, false)) {
            ShowMessageBox(GetLanguageText("frmEditPanelKeyFunConfig", "00462"), windowTitle());
        } else if (!IsNumeric(function.Fun, true, 1, LastKeyOfQuestion, false)) {
            ShowMessageBox(GetLanguageText("frmEditPanelKeyFunConfig", "00463"), windowTitle());
        } else if (SaveKeyFunConfigToDevice(function.Key, function.Fun)) {
            RefreshPanelKeyFunPage(function.Key);
        }
    }
    // Cleared whatever the answer or the result of the save, so one change is asked about only
    // once.
    changed_ = false;
}

// Does nothing unless the key page is open and already shows this key, so a save does not move the
// user to another key.
void TfrmEditPanelKeyFunConfig::RefreshPanelKeyFunPage(const QString& key)
{
    auto* page = FindFormAs<IPanelKeyPageLink>(PanelKeyPageFormName);
    if (!page || ItemField(page->ShownKeyText(), 1) != key)
        return;
    const std::vector<TPanelKeyRow> rows = page->KeyRows();
    for (int row = 1; row <= int(rows.size()); ++row) {
        // Only the number in the first field is compared. Rows count from 1 for the page but from
        // 0 in the vector.
        if (ItemField(rows[size_t(row - 1)].Key, 1) != key)
            continue;
        page->SelectKeyPageRow(7, row);
        page->SelectKeyPageRow(8, 1);
        page->SetKeyFunParamTitles();
        return;
    }
}
