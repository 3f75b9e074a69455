// The key-function dialog's types and target controls: what each type shows, the device list of a type, loading
// a function from tmpKeyFun or tblKeyFun, the read's filling (IKeyFunConfigDialogLink), the zone list and the
// scene remark.

#include "devices/panel/dialogs/unitEditPanelKeyFunConfig.h"

#include "comm/requests/zanDeviceRequests.h"
#include "foundation/text/zanCheck.h"
#include "foundation/text/zanConvert.h"
#include "foundation/database/zanDBAccess.h"
#include "foundation/catalogue/zanDeviceAreas.h"
#include "foundation/text/zanLanguage.h"
#include "foundation/state/zanLanguageState.h"
#include "foundation/catalogue/zanLookup.h"
#include "foundation/text/zanMessage.h"
#include "foundation/state/zanProgramState.h"
#include "foundation/database/zanPublicConnection.h"
#include "foundation/state/zanTransportState.h"
#include "foundation/database/zanWorkTable.h"
#include "familylinks/zanDimmerTargetRequests.h"
#include "ui/controls/zanComboHelpers.h"
#include "ui/deviceviews/zanDeviceTables.h"
#include "ui/controls/zanDropDownCombo.h"
#include "ui/events/zanQuietly.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QSqlQuery>
#include <vector>

namespace {

// These numbers go along with the reads as their context. ZoneConfigContext is used twice, for the
// configuration read and for decoding its buffer in ShowTargetQueCtrlConfig, so both uses have to
// keep the same value. The two zone remark contexts tell a read that fills the zone list from one
// for the single zone of a function just read.
constexpr quint16 ZoneConfigContext = 19;
constexpr quint16 ZoneListRemarkContext = 20;
constexpr quint16 ReadZoneRemarkContext = 21;
constexpr quint16 SceneRemarkContext = 182;
// FillObjDeviceList adds these areas to the area of the type itself: DimmerArea whenever the
// device way fills the list, ExtraSwitchArea just for UniversalSwitch.
constexpr quint8 DimmerArea = 6;
constexpr quint8 ExtraSwitchArea = 23;

bool IsSequenceType(quint8 type)
{
    return type == TfrmEditPanelKeyFunConfig::Sequence || type == TfrmEditPanelKeyFunConfig::ExtendedSequence;
}

// The device type and DIndex of a working-table device; 0 / empty when it has none.
quint16 TmpDeviceType(quint8 subNetID, quint8 deviceID, QString* dIndex = nullptr)
{
    TCachedQuery query;
    if (!RunStatement(query, QStringLiteral("select DIndex, DeviceType from tmpDevice where SubNetID=? and DeviceID=?"),
                      {subNetID, deviceID})
        || !query.next())
        return 0;
    // Without a row the caller's dIndex stays untouched. A row whose DeviceType is 0 still fills
    // it although the result is 0, so callers that need the index test the string as well.
    if (dIndex)
        *dIndex = query.value(0).toString();
    return quint16(query.value(1).toUInt());
}

// The device area a function type's targets belong to, without a message for types that name none.
quint8 AreaOfKeyFunType(quint8 type)
{
    if (!IsExsitData(QStringLiteral("select * from rlsKeyFunTypeDeviceArea where KeyFunType=?"), {type}))
        return 0;
    return quint8(GetDeviceAreaFrmKeyFunType(type));
}

} // namespace

// The type is looked up from the text shown in the combo box, so it follows the language of the
// list. With nothing chosen it is NoFunction, which callers treat like a function without a
// target.
quint8 TfrmEditPanelKeyFunConfig::SelectedType() const
{
    if (cboKeyFunType->currentIndex() < 0)
        return NoFunction;
    return quint8(GetKeyFunTypeFrmKeyFunTypeNote(cboKeyFunType->currentText().trimmed()));
}

// Empties the target fields before another type's values go in. The device and zone lists lose
// their items, while the time sequence and switch lists keep theirs and lose just the choice,
// because the loading code looks values up in them with findText and does not refill them.
void TfrmEditPanelKeyFunConfig::ClearTargetCtrls()
{
    cboObjDevice->clear();
    cboObjZone->clear();
    editObjQue->clear();
    editSeries->clear();
    lblObjZoneRemarkValue->clear();
    lblObjQueRemarkValue->clear();
    cboTimeSeries->setCurrentIndex(-1);
    cboObjSwitchID->setCurrentIndex(-1);
    editObjSubNetID->clear();
    editObjDeviceID->clear();
}

// Starts from everything hidden and then shows the controls of one type, so nothing of the type
// shown before stays behind. The two labels lblObjDevice and lblObjZone work the other way round:
// they start visible and are hidden for types without a target.
void TfrmEditPanelKeyFunConfig::SetCtrlsVisibleForKeyFunType(quint8 keyFunType)
{
    lblObjDevice->setVisible(true);
    lblObjZone->setVisible(true);
    for (QWidget* control : std::initializer_list<QWidget*>{
             cboObjZone, lblObjZoneRemark, lblObjZoneRemarkValue, cboTimeSeries, cboObjSwitchID, editSeries,
             cboObjDevice, lblObjQue, editObjQue, lblObjQueRemark, lblObjQueRemarkValue, btnShowObjQueRemark,
             lblObjSubNetID, editObjSubNetID, lblObjDeviceID, editObjDeviceID})
        control->setVisible(false);
    std::vector<QWidget*> shown;
    switch (keyFunType) {
    case NoFunction:
        lblObjDevice->setVisible(false);
        lblObjZone->setVisible(false);
        return;
    case Scene:
        shown = {cboObjZone, lblObjZoneRemark, lblObjZoneRemarkValue, cboObjDevice, lblObjQue, editObjQue,
                 lblObjQueRemark, lblObjQueRemarkValue, btnShowObjQueRemark};
        break;
    case Sequence:
    case ExtendedSequence:
        shown = {cboObjZone, lblObjZoneRemark, lblObjZoneRemarkValue, cboObjDevice, editSeries, lblObjQue};
        break;
    // lblObjZone stays visible here although the zone list does not. It then serves as the caption
    // of cboTimeSeries, and for UniversalSwitch as that of cboObjSwitchID;
    // SetCtrlsCaptionForKeyFunType gives it the matching text.
    case TimeSequence:
        shown = {cboObjDevice, cboTimeSeries};
        break;
    case UniversalSwitch:
        shown = {cboObjSwitchID, lblObjSubNetID, editObjSubNetID, lblObjDeviceID, editObjDeviceID};
        break;
    default:
        // A type without target controls: its labels would name another type's values.
        lblObjDevice->setVisible(false);
        lblObjZone->setVisible(false);
        return;
    }
    for (QWidget* control : shown)
        control->setVisible(true);
}

// One label serves several types, so its text has to be set again whenever the type changes.
// lblObjQue, for instance, gets text 00410 for a scene and 00411 for a sequence. Types without a
// case keep the old texts, but SetCtrlsVisibleForKeyFunType hides their labels.
void TfrmEditPanelKeyFunConfig::SetCtrlsCaptionForKeyFunType(quint8 type)
{
    switch (type) {
    case Scene:
        lblObjZone->setText(GetLanguageText("frmEditPanelKeyFunConfig", "00409"));
        lblObjQue->setText(GetLanguageText("frmEditPanelKeyFunConfig", "00410"));
        lblObjQueRemark->setText(GetLanguageText("frmEditPanelKeyFunConfig", "00416"));
        btnShowObjQueRemark->setText(GetLanguageText("frmEditPanelKeyFunConfig", "00419"));
        break;
    case Sequence:
    case ExtendedSequence:
        lblObjZone->setText(GetLanguageText("frmEditPanelKeyFunConfig", "00409"));
        lblObjQue->setText(GetLanguageText("frmEditPanelKeyFunConfig", "00411"));
        break;
    case TimeSequence:
        lblObjZone->setText(GetLanguageText("frmEditPanelKeyFunConfig", "00417"));
        break;
    case UniversalSwitch:
        lblObjZone->setText(GetLanguageText("frmEditPanelKeyFunConfig", "00418"));
        break;
    default:
        break;
    }
}

// In key modes 3 and 5 a scene target has the fixed number 0 and the field is locked. The field is
// enabled first so that a change to another type or mode lifts the lock again.
void TfrmEditPanelKeyFunConfig::ApplySceneNumberRule()
{
    editObjQue->setEnabled(true);
    if ((keyModeID_ == 3 || keyModeID_ == 5) && SelectedType() == Scene) {
        editObjQue->setText(QStringLiteral("0"));
        editObjQue->setEnabled(false);
    }
}

// Fills the target devices that suit a type. The device way takes them from the shared combo
// helper and adds further areas; the database way lists the project's devices of the type's own
// area.
void TfrmEditPanelKeyFunConfig::FillObjDeviceList(quint8 type)
{
    const quint8 area = AreaOfKeyFunType(type);
    if (way_ == 0) {
        // The added question marks and params have to stay in the same order. For UniversalSwitch
        // the clause ends with three of them, filled with 6, ShowController and 23.
        QString clause = QStringLiteral(" or defDeviceType.DeviceArea=? or defDeviceType.DeviceArea=?");
        TSqlParams params{DimmerArea, DeviceArea::ShowController};
        if (type == UniversalSwitch) {
            clause += QStringLiteral(" or defDeviceType.DeviceArea=?");
            params << ExtraSwitchArea;
        }
        TCachedQuery query;
        FillDeviceComboByAreaOnQuery(query, cboObjDevice, area, clause, params);
        return;
    }
    cboObjDevice->clear();
    // An item starts with subnet, device and model joined by hyphens, such as "1-12-Model
    // Remark:Hall". SelectDeviceByAddress and ObjAddress take the address back out of fields 1 and
    // 2, so a change of this layout has to be made there too.
    const QString remark = LanguageType == 0 ? QStringLiteral("备注:") : QStringLiteral("Remark:");
    TCachedQuery query;
    if (RunStatement(query,
                     QStringLiteral("select tblDevice.SubNetID, tblDevice.DeviceID, tblDevice.Model, tblDevice.Remark "
                                    "from tblDevice inner join defDeviceType on "
                                    "tblDevice.DeviceType=defDeviceType.DeviceType where defDeviceType.DeviceArea=? "
                                    "order by tblDevice.SubNetID, tblDevice.DeviceID"),
                     {area}))
        while (query.next())
            cboObjDevice->addItem(QStringLiteral("%1-%2-%3  %4%5")
                                      .arg(query.value(0).toString(), query.value(1).toString(),
                                           query.value(2).toString(), remark, query.value(3).toString()));
}

// Runs when the user picks a type and also, through SelectKeyFunType, when a stored or read
// function is loaded. It needs a chosen key, because the function belongs to one.
void TfrmEditPanelKeyFunConfig::cboKeyFunTypeClick()
{
    if (cboKey->currentIndex() < 0) {
        ShowMessageBox(GetLanguageText("frmEditPanelKeyFunConfig", "00450"), windowTitle());
        return;
    }
    // Picking the type that is already shown must not wipe the target the user has entered, so an
    // unchanged note ends here.
    const QString note = cboKeyFunType->currentText().trimmed();
    if (cboKeyFunType->currentIndex() < 0 || note == remembered_.TypeNote)
        return;
    const quint8 type = SelectedType();
    // NoFunction skips the clearing and the device list, because SetCtrlsVisibleForKeyFunType
    // hides its target controls anyway.
    if (type != NoFunction) {
        ClearTargetCtrls();
        FillObjDeviceList(type);
        // A Qt combo box that is not editable selects the first item added to it. The choice is
        // taken back so that the first device does not become the target unasked.
        cboObjDevice->setCurrentIndex(-1);
    }
    SetCtrlsVisibleForKeyFunType(type);
    SetCtrlsCaptionForKeyFunType(type);
    // Has to follow ClearTargetCtrls, which would otherwise erase the fixed scene number 0.
    ApplySceneNumberRule();
    MarkKeyFunChanged();
    // The remembered texts are what the change handlers compare with. With device and zone
    // forgotten, the next device picked counts as a change in cboObjDeviceChange, even if it is
    // the one chosen under the former type.
    remembered_.TypeNote = note;
    remembered_.DeviceItem.clear();
    remembered_.ZoneItem.clear();
    // Way 0 works on the device and way 1 on the database, so a change enables the save button of
    // the current way and disables the other.
    bitbtnModifyDevice->setEnabled(way_ == 0);
    bitbtnModifyDB->setEnabled(way_ == 1);
}

// ---- What a read fills (context 186) ------------------------------------------------------------------------------

void TfrmEditPanelKeyFunConfig::SelectKeyFunType(const QString& note)
{
    // The first matching note wins, compared without outer spaces. An unknown note leaves -1, and
    // the click handler then returns before it touches the target controls.
    int index = -1;
    for (int i = 0; i < cboKeyFunType->count() && index < 0; ++i)
        if (cboKeyFunType->itemText(i).trimmed() == note.trimmed())
            index = i;
    cboKeyFunType->setCurrentIndex(index);
    // The handler is called directly so that a loaded type goes through the same clearing, device
    // list and captions as one picked by hand. Target values must therefore be set after this
    // call, not before it.
    Quietly([this] { cboKeyFunTypeClick(); });
}

// Compares subnet and device alone, so a stored text still finds its device when model or remark
// have changed since. For "1-12-Old" the address is "1-12", which matches an item starting
// "1-12-New".
void TfrmEditPanelKeyFunConfig::SelectDeviceByAddress(const QString& text)
{
    const QString address = ItemField(text, 1) + "-" + ItemField(text, 2);
    // A target that is not in the list leaves the box without a choice instead of keeping the one
    // of the function shown before.
    cboObjDevice->setCurrentIndex(-1);
    for (int i = 0; i < cboObjDevice->count(); ++i)
        if (ItemField(cboObjDevice->itemText(i), 1) + "-" + ItemField(cboObjDevice->itemText(i), 2) == address) {
            cboObjDevice->setCurrentIndex(i);
            return;
        }
}

void TfrmEditPanelKeyFunConfig::SelectObjDevice(const QString& subNetAndDevice)
{
    SelectDeviceByAddress(subNetAndDevice);
}

// A read delivers just the zone number, so the list is reduced to that one item.
// ShowZoneRemarkOfReadScene can later replace it by number and remark, and cboObjZoneDropDown
// fills the whole list when needed.
void TfrmEditPanelKeyFunConfig::SetObjZone(quint8 zone)
{
    cboObjZone->clear();
    cboObjZone->addItem(QString::number(zone));
    cboObjZone->setCurrentIndex(0);
}

void TfrmEditPanelKeyFunConfig::SetObjQue(quint8 scene)
{
    editObjQue->setText(QString::number(scene));
}

void TfrmEditPanelKeyFunConfig::SetObjSeries(quint8 sequence)
{
    editSeries->setText(QString::number(sequence));
}

void TfrmEditPanelKeyFunConfig::SelectTimeSeries(quint8 sequence)
{
    // findText gives -1 for a number the list does not hold, which leaves the box without a
    // choice.
    cboTimeSeries->setCurrentIndex(cboTimeSeries->findText(QString::number(sequence)));
}

// The target of a universal switch is typed as an address and not picked from the device list, so
// it goes into the two edit fields that ObjAddress reads for this type.
void TfrmEditPanelKeyFunConfig::SetObjSwitch(quint8 subNetID, quint8 deviceID, quint8 switchNo)
{
    editObjSubNetID->setText(QString::number(subNetID));
    editObjDeviceID->setText(QString::number(deviceID));
    cboObjSwitchID->setCurrentIndex(cboObjSwitchID->findText(QString::number(switchNo)));
}

// ---- Loading a function -------------------------------------------------------------------------------------------

bool TfrmEditPanelKeyFunConfig::ShowInfoFrmTmpForKeyFunConfig(const QString& key, const QString& fun)
{
    // Shows a function from the working table. False means there was nothing to show: no working
    // DIndex, no matching row, a null type note, or an exception, which is reported in a box.
    try {
        const QString dIndex = WorkingDIndex();
        if (dIndex.isEmpty())
            return false;
        TCachedQuery query;
        // PanelKeyOf turns the chosen key's text into the stored key index, and a function text
        // that is not a number counts as 0. remoteIndex_ belongs to the key as well, since the
        // same key index can occur under several remote addresses.
        if (!RunStatement(query,
                          QStringLiteral("select KeyFunTypeNote, ObjDeviceInfo, ObjFirstLevelInfo, ObjSecondLevelInfo, "
                                         "KeyFunType from tmpKeyFun where DIndex=? and KeyIndex=? and KeyFunIndex=? "
                                         "and RemodeAddrIndex=? and DMXOnOffStatus=0"),
                          {DIndexParam(dIndex), PanelKeyOf(key), StrToIntDef(fun, 0), remoteIndex_})
            || !query.next() || query.value(0).isNull())
            return false;
        const QString note = query.value(0).toString().trimmed();
        const QString device = query.value(1).toString();
        const QString first = query.value(2).toString();
        const QString second = query.value(3).toString();
        // The note names the type in the language it was stored in; the code is kept beside it.
        quint8 type = quint8(GetKeyFunTypeFrmKeyFunTypeNote(note));
        // NoFunction from the lookup can also mean that the note was not recognised. If the text
        // differs from the current NoFunction note, the stored KeyFunType decides.
        if (type == NoFunction && note != GetKeyFunTypeNoteFrmKeyFunType(NoFunction).trimmed())
            type = quint8(query.value(4).toUInt());
        // The row's values are copied before this point because the result is gone after finish(),
        // and the calls below run queries of their own to fill the lists.
        query.finish();
        // Visibility and captions are set here as well as in the click handler, because that
        // handler returns early when the note equals the remembered one.
        SetCtrlsVisibleForKeyFunType(type);
        SetCtrlsCaptionForKeyFunType(type);
        // The note is built anew from the type so that it matches the list in the current
        // language. This step refills the device list and clears the targets, so the device and
        // the stored values have to come after it.
        SelectKeyFunType(GetKeyFunTypeNoteFrmKeyFunType(type));
        // UniversalSwitch is left out because ShowStoredTarget puts its address into the edit
        // fields.
        if (type != NoFunction && type != UniversalSwitch)
            SelectDeviceByAddress(device);
        ShowStoredTarget(type, device, first, second);
        return true;
    } catch (const std::exception& e) {
        ShowErrorBox(e, QStringLiteral("(TfrmEditPanelKeyFunConfig.ShowInfoFrmTmpForKeyFunConfig)"));
        return false;
    }
}

// The counterpart of ShowInfoFrmTmpForKeyFunConfig for the project's tables. The inner join means
// a function row counts just when its device is still in tblDevice. Without a row the target
// controls are hidden, while the chosen type stays as it was.
void TfrmEditPanelKeyFunConfig::ShowInfoFrmDBForKeyFunConfig(const QString& key, const QString& fun)
{
    TCachedQuery query;
    if (!RunStatement(query,
                      QStringLiteral("select tblKeyFun.KeyFunType, tblKeyFun.ObjDeviceInfo, tblKeyFun.ObjFirstLevelInfo, "
                                     "tblKeyFun.ObjSecondLevelInfo from tblKeyFun inner join tblDevice on "
                                     "tblKeyFun.DIndex=tblDevice.DIndex where tblKeyFun.DIndex=? and "
                                     "tblKeyFun.KeyIndex=? and tblKeyFun.KeyFunIndex=?"),
                      {DIndexParam(dIndex_), StrToIntDef(key, 0), StrToIntDef(fun, 0)})
        || !query.next()) {
        SetCtrlsVisibleForKeyFunType(NoFunction);
        return;
    }
    const quint8 type = quint8(query.value(0).toUInt());
    const QString device = query.value(1).toString();
    const QString first = query.value(2).toString();
    const QString second = query.value(3).toString();
    query.finish();
    SelectKeyFunType(GetKeyFunTypeNoteFrmKeyFunType(type));
    // An empty device text must not leave the previous function's device chosen.
    if (!device.trimmed().isEmpty())
        SelectDeviceByAddress(device);
    else
        cboObjDevice->setCurrentIndex(-1);
    SetCtrlsVisibleForKeyFunType(type);
    SetCtrlsCaptionForKeyFunType(type);
    ShowStoredTarget(type, device, first, second);
}

// The two level texts change their meaning with the type. For scenes and sequences, first is the
// zone item and second the scene or sequence; for a time sequence they form one number together;
// for a universal switch first holds the switch number and device the address.
void TfrmEditPanelKeyFunConfig::ShowStoredTarget(quint8 type, const QString& device, const QString& first,
                                                 const QString& second)
{
    switch (type) {
    case NoFunction:
    case Scene:
    case Sequence:
    case ExtendedSequence:
        // The zone list holds the stored zone item alone, chosen.
        cboObjZone->clear();
        if (!first.isEmpty()) {
            cboObjZone->addItem(first);
            cboObjZone->setCurrentIndex(0);
        }
        if (type == Sequence || type == ExtendedSequence) {
            editSeries->setText(second.trimmed());
            break;
        }
        // "scene-remark" (the working table) or the scene alone (the project).
        editObjQue->setText(ItemField(second, 1));
        // A second text of "5-Evening" puts 5 into the scene field and Evening beside it. A bare
        // "5" has no hyphen, so the remark of the scene shown before is cleared.
        lblObjQueRemarkValue->setText(second.contains('-') ? GetSubString(second, 2, QStringLiteral("-"), true)
                                                           : QString());
        break;
    case TimeSequence:
        // With an empty second text the number stands alone in first. Otherwise the two are
        // joined: "2" and "3" look for the item "2-3".
        cboTimeSeries->setCurrentIndex(cboTimeSeries->findText(second.isEmpty() ? ItemField(first, 1)
                                                                                : first + "-" + second));
        break;
    case UniversalSwitch:
        editObjSubNetID->setText(ItemField(device, 1));
        editObjDeviceID->setText(ItemField(device, 2));
        cboObjSwitchID->setCurrentIndex(cboObjSwitchID->findText(ItemField(first, 1)));
        break;
    default:
        break;
    }
}

// ---- Zones ----------------------------------------------------------------------------------------------------------

bool TfrmEditPanelKeyFunConfig::ShowObjZoneRemarkFrmTmp(quint8 subNetID, quint8 deviceID, quint8 zone)
{
    // Appends "zone-remark" to the list, for example "3-Hall", if the working table has a remark
    // marked as updated. False tells the caller that nothing was added, so it has to ask the
    // device. The existing items are not touched.
    try {
        TCachedQuery query;
        if (!RunStatement(query,
                          QStringLiteral("select tmpZone.Remark from tmpZone inner join tmpDevice on "
                                         "tmpZone.DIndex=tmpDevice.DIndex where tmpDevice.SubNetID=? and "
                                         "tmpDevice.DeviceID=? and tmpZone.ZoneIndex=? and tmpZone.IsUpdatedRemark=1"),
                          {subNetID, deviceID, zone})
            || !query.next())
            return false;
        cboObjZone->addItem(QStringLiteral("%1-%2").arg(zone).arg(query.value(0).toString().trimmed()));
        return true;
    } catch (const std::exception& e) {
        ShowErrorBox(e, QStringLiteral("(TfrmEditPanelKeyFunConfig.ShowObjZoneRemarkFrmTmp)"));
        return false;
    }
}

// Adds the remark to the plain zone number that SetObjZone left, from the working table if it is
// there and otherwise by asking the module.
void TfrmEditPanelKeyFunConfig::ShowZoneRemarkOfReadScene()
{
    quint8 subNetID = 0;
    quint8 deviceID = 0;
    if (!ObjAddress(subNetID, deviceID))
        return;
    const quint8 zone = quint8(StrToIntDef(ItemField(cboObjZone->currentText(), 1), 0));
    // The item count before the append is also the index of the appended item. With the single
    // item "3" it is 1: "3-Hall" lands at index 1, is copied to the first place and then removed
    // from index 1.
    const int before = cboObjZone->count();
    if (ShowObjZoneRemarkFrmTmp(subNetID, deviceID, zone)) {
        // The remark's item takes the plain number's place.
        SetFirstObjZoneItem(cboObjZone->itemText(before));
        cboObjZone->removeItem(before);
        return;
    }
    // reading_ is raised just while the request is running, as in the other reads of this dialog,
    // and lowered whatever the result.
    reading_ = true;
    ReadTargetZoneRemark(zone, subNetID, deviceID, ReadZoneRemarkContext, true);
    reading_ = false;
}

// The zone list is filled when the user opens it, so choosing a device costs no bus traffic. Other
// types have no zone list, and without a valid address there is nothing to ask.
void TfrmEditPanelKeyFunConfig::cboObjZoneDropDown()
{
    const quint8 type = SelectedType();
    if ((type != Scene && !IsSequenceType(type)) || cboObjDevice->currentIndex() < 0)
        return;
    quint8 subNetID = 0;
    quint8 deviceID = 0;
    if (!ObjAddress(subNetID, deviceID))
        return;
    const quint16 deviceType = TmpDeviceType(subNetID, deviceID);
    if (deviceType == 0)
        return;
    if (way_ == 1)
        FillZonesFrmDB(subNetID, deviceID);
    else
        FillZonesFrmDevice(subNetID, deviceID, deviceType);
}

void TfrmEditPanelKeyFunConfig::FillZonesFrmDB(quint8 subNetID, quint8 deviceID)
{
    // The choice is kept by zone number and not by text, because the item may change from "3" to
    // "3-Hall" when the list is filled again.
    const QString shown = ItemField(cboObjZone->currentText(), 1);
    cboObjZone->clear();
    TCachedQuery query;
    if (RunStatement(query,
                     QStringLiteral("select tblZone.ZoneIndex, tblZone.Remark from tblZone inner join tblDevice on "
                                    "tblZone.DIndex=tblDevice.DIndex where tblDevice.SubNetID=? and "
                                    "tblDevice.DeviceID=? order by tblZone.ZoneIndex"),
                     {subNetID, deviceID}))
        while (query.next())
            cboObjZone->addItem(query.value(0).toString() + "-" + query.value(1).toString());
    for (int i = 0; i < cboObjZone->count(); ++i)
        if (ItemField(cboObjZone->itemText(i), 1) == shown)
            cboObjZone->setCurrentIndex(i);
}

// Reads the module's configuration for its number of zones, then adds one item per zone, with the
// remark from the working table or from the module. The user can cancel or close the dialog during
// these reads, so both flags are tested after them.
void TfrmEditPanelKeyFunConfig::FillZonesFrmDevice(quint8 subNetID, quint8 deviceID, quint16 deviceType)
{
    QString dIndex;
    TmpDeviceType(subNetID, deviceID, &dIndex);
    TCachedQuery query;
    int stored = 0;
    if (RunStatement(query, QStringLiteral("select count(*) from tmpZone where DIndex=?"), {DIndexParam(dIndex)})
        && query.next())
        stored = query.value(0).toInt();
    query.finish();
    // The list already holds the module's zones 1..n in order.
    if (stored > 0 && cboObjZone->count() == stored) {
        bool listed = true;
        for (int i = 0; i < stored && listed; ++i)
            listed = ItemField(cboObjZone->itemText(i), 1) == QString::number(i + 1);
        if (listed)
            return;
    }
    const QString shown = ItemField(cboObjZone->currentText(), 1);
    const quint8 area = GetDeviceAreaFrmDeviceType(deviceType);
    // The device box is locked during the reads, since another choice would mix two modules' zones
    // in one list. It is enabled again at the end, after a failed or cancelled read too.
    cboObjDevice->setEnabled(false);
    // Clears the count of the module asked before. If it stays at -1, the loop over the zones
    // makes no pass.
    moduleZones_ = -1;
    reading_ = true;
    const bool read = ReadDeviceConfig(subNetID, deviceID, ZoneConfigContext, area == DeviceArea::ShowController,
                                       int(GetMaxValueFrmDeviceType(deviceType)));
    reading_ = false;
    // A failed or cancelled read leaves the old list in place, because the list is not cleared
    // until the configuration has arrived.
    if (read && !IsCancelRead && !closing_) {
        // Decoding the configuration comes before the loop, which needs the number of zones as its
        // end.
        ShowTargetQueCtrlConfig(std::span<const quint8>(RecBuf.data(), RecBuf.size()), ZoneConfigContext);
        cboObjZone->clear();
        zoneRemarkFailed_ = false;
        for (int zone = 1; zone <= moduleZones_ && !IsCancelRead && !closing_; ++zone) {
            if (ShowObjZoneRemarkFrmTmp(subNetID, deviceID, quint8(zone)))
                continue;
            reading_ = true;
            // The last argument is true until one remark read has failed and false for the zones
            // after it. A plain number is added below after a failure; after a successful read
            // this loop adds no item itself.
            const bool remark = ReadTargetZoneRemark(quint8(zone), subNetID, deviceID, ZoneListRemarkContext,
                                                     !zoneRemarkFailed_);
            reading_ = false;
            // Tested before the failure branch, so that a cancelled read does not count as a
            // silent module.
            if (IsCancelRead || closing_)
                break;
            if (!remark) {
                // A silent module: its zones stay plain numbers, told once.
                zoneRemarkFailed_ = true;
                cboObjZone->addItem(QString::number(zone));
            }
        }
        for (int i = 0; i < cboObjZone->count(); ++i)
            if (ItemField(cboObjZone->itemText(i), 1) == shown)
                cboObjZone->setCurrentIndex(i);
    }
    cboObjDevice->setEnabled(true);
}

// ---- The scene remark -----------------------------------------------------------------------------------------------

bool TfrmEditPanelKeyFunConfig::ShowFrmTmpForObjQueRemark(quint8 subNetID, quint8 deviceID, quint8 zone, quint8 scene)
{
    try {
        QString dIndex;
        // A device whose type is 0 but which has a DIndex is still looked up; just a missing
        // device ends here.
        if (TmpDeviceType(subNetID, deviceID, &dIndex) == 0 && dIndex.isEmpty())
            return false;
        TCachedQuery query;
        if (!RunStatement(query,
                          QStringLiteral("select Remark from tmpQue where DIndex=? and ZoneIndex=? and QueIndex=?"),
                          {DIndexParam(dIndex), zone, scene})
            || !query.next())
            return false;
        lblObjQueRemarkValue->setText(query.value(0).toString().trimmed());
        return true;
    } catch (const std::exception& e) {
        ShowErrorBox(e, QStringLiteral("(TfrmEditPanelKeyFunConfig.ShowFrmTmpForObjQueRemark)"));
        return false;
    }
}

// Keeps a scene remark that was read from the module, so that the next click on the same scene is
// answered by ShowFrmTmpForObjQueRemark. The remark is taken from the label, which means the reply
// has to be shown before this runs. An existing row is left as it is.
void TfrmEditPanelKeyFunConfig::SaveTmpQueRemark(quint8 subNetID, quint8 deviceID, quint8 zone, quint8 scene)
{
    QString dIndex;
    TmpDeviceType(subNetID, deviceID, &dIndex);
    if (dIndex.isEmpty()
        || IsExsitData(QStringLiteral("select * from tmpQue where DIndex=? and ZoneIndex=? and QueIndex=?"),
                       {DIndexParam(dIndex), zone, scene}))
        return;
    ExecSQL(QStringLiteral("insert into tmpQue (QueIndex, ZoneIndex, DIndex, Remark) values (?, ?, ?, ?)"),
            {scene, zone, DIndexParam(dIndex), lblObjQueRemarkValue->text()});
}

void TfrmEditPanelKeyFunConfig::btnShowObjQueRemarkClick()
{
    btnShowObjQueRemark->setEnabled(false);
    // The guard enables the button again on whichever return is taken, so new early exits need no
    // extra code.
    const auto enableAgain = qScopeGuard([this] { btnShowObjQueRemark->setEnabled(true); });
    const QString sceneText = editObjQue->text().trimmed();
    // A scene number from 0 to 99 is required before the device and the zone are checked, each of
    // which has its own message.
    if (!IsNumeric(sceneText, true, 0, 99, true))
        return;
    quint8 subNetID = 0;
    quint8 deviceID = 0;
    if (cboObjDevice->currentIndex() < 0 || !ObjAddress(subNetID, deviceID)) {
        ShowMessageBox(GetLanguageText("frmEditPanelKeyFunConfig", "00459"), windowTitle());
        return;
    }
    const QString zoneText = ItemField(cboObjZone->currentText(), 1);
    if (zoneText.isEmpty()) {
        ShowMessageBox(GetLanguageText("frmEditPanelKeyFunConfig", "00460"), windowTitle());
        return;
    }
    const quint8 zone = quint8(StrToIntDef(zoneText, 0));
    const quint8 scene = quint8(StrToIntDef(sceneText, 0));
    // The database way finds the remark in the project's tables and returns without asking the
    // module.
    if (way_ == 1) {
        QString targetDIndex;
        GetDIndexFrmSubNetIDAndDeviceID(subNetID, deviceID, targetDIndex);
        QString remark;
        GetSearchResultFrmDB(QStringLiteral("select Remark from tblQue where DIndex=? and ZoneIndex=? and QueIndex=?"),
                             QStringLiteral("Remark"), QString(), remark, {DIndexParam(targetDIndex), zone, scene});
        lblObjQueRemarkValue->setText(remark);
        return;
    }
    // The working table comes first; the bus is used just for a remark it does not hold.
    if (ShowFrmTmpForObjQueRemark(subNetID, deviceID, zone, scene))
        return;
    const quint16 deviceType = TmpDeviceType(subNetID, deviceID);
    reading_ = true;
    const bool read = ReadTargetQueRemark(zone, scene, subNetID, deviceID, SceneRemarkContext, true,
                                          GetDeviceAreaFrmDeviceType(deviceType) == DeviceArea::ShowController);
    reading_ = false;
    // After a cancel or while the dialog closes, the label may not hold this scene's remark, so
    // nothing is stored.
    if (read && !IsCancelRead && !closing_)
        SaveTmpQueRemark(subNetID, deviceID, zone, scene);
}

// Gives the target's address from the typed fields for a universal switch and from the chosen
// device item otherwise. Both parts must be numbers from 0 to 255. They are checked before either
// output is written, so on false the caller's values stay as they were.
bool TfrmEditPanelKeyFunConfig::ObjAddress(quint8& subNetID, quint8& deviceID) const
{
    const bool typed = SelectedType() == UniversalSwitch;
    const QString subText = typed ? editObjSubNetID->text().trimmed() : ItemField(cboObjDevice->currentText(), 1);
    const QString devText = typed ? editObjDeviceID->text().trimmed() : ItemField(cboObjDevice->currentText(), 2);
    if (!IsNumeric(subText, true, 0, 255, false) || !IsNumeric(devText, true, 0, 255, false))
        return false;
    subNetID = quint8(StrToIntDef(subText, 0));
    deviceID = quint8(StrToIntDef(devText, 0));
    return true;
}

// ---- Edits of the target -------------------------------------------------------------------------------------------

void TfrmEditPanelKeyFunConfig::cboObjDeviceChange()
{
    // Choosing the same device again keeps its zone and sequence. A different device makes them
    // invalid, because zones and their sequences belong to one module, so they are cleared below.
    if (cboObjDevice->currentText() == remembered_.DeviceItem)
        return;
    bitbtnModifyDevice->setEnabled(way_ == 0);
    bitbtnModifyDB->setEnabled(way_ == 1);
    cboObjZone->clear();
    editSeries->clear();
    lblObjZoneRemarkValue->clear();
    remembered_.DeviceItem = cboObjDevice->currentText();
    MarkKeyFunChanged();
}

void TfrmEditPanelKeyFunConfig::cboObjZoneChange()
{
    // A sequence number counts within its zone, so it is dropped when the zone item changes. The
    // comparison has to come before ZoneItem is updated.
    if (cboObjZone->currentText() != remembered_.ZoneItem)
        editSeries->clear();
    remembered_.ZoneItem = cboObjZone->currentText();
    // From "3-Hall" the label gets Hall.
    lblObjZoneRemarkValue->setText(GetSubString(cboObjZone->currentText(), 2, QStringLiteral("-"), true));
    bitbtnModifyDevice->setEnabled(way_ == 0);
    bitbtnModifyDB->setEnabled(way_ == 1);
    MarkKeyFunChanged();
}

// The common reaction to an edited target value: it enables the save button of the current way and
// marks the function as changed. The time sequence, switch and sequence handlers use it too.
void TfrmEditPanelKeyFunConfig::editObjQueChange()
{
    bitbtnModifyDevice->setEnabled(way_ == 0);
    bitbtnModifyDB->setEnabled(way_ == 1);
    MarkKeyFunChanged();
}

void TfrmEditPanelKeyFunConfig::cboTimeSeriesChange()
{
    editObjQueChange();
}

void TfrmEditPanelKeyFunConfig::cboObjSwitchIDChange()
{
    editObjQueChange();
}

void TfrmEditPanelKeyFunConfig::editSeriesChange()
{
    editObjQueChange();
    const QString text = editSeries->text().trimmed();
    // An empty field is accepted so that the user can clear it before typing. Anything else
    // outside 0 to 99 that is not the NA entry becomes 1: 120, for example, turns into 1, which
    // passes this check should the new text lead back here.
    if (!text.isEmpty() && !IsNumericOrNA(text, true, 0, 99, true))
        editSeries->setText(QStringLiteral("1"));
}

// Works on whichever address field is passed in. A value above 254 becomes 0, and the 0 is
// selected so that the next digit typed replaces it.
void TfrmEditPanelKeyFunConfig::editObjSubNetIDChange(QLineEdit* edit)
{
    const QString text = edit->text().trimmed();
    if (!text.isEmpty() && !IsNumericOrNA(text, true, 0, 254, true)) {
        edit->setText(QStringLiteral("0"));
        edit->selectAll();
    }
}
