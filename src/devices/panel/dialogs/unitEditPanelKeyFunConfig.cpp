/*
 * Edits what one function of a panel key acts on. Choosing a key fills the list of its functions,
 * and choosing a function loads its target: from the database in the database way, otherwise from
 * the temporary store or, failing that, from the panel. The target lives in the controls
 * themselves; replies from the panel fill them through the small link methods at the end, and the
 * values are then read back from there. Before another key or function is loaded, or the dialog
 * closes, the user may be asked to save, with the remembered selection naming what was shown.
 * Closing raises the shared cancel flag, which ends a waiting read.
 */
#include "devices/panel/dialogs/unitEditPanelKeyFunConfig.h"

#include "devices/panel/protocol/zanPanelKeyRequests.h"
#include "devices/panel/protocol/zanPanelKeyTargets.h"
#include "foundation/text/zanConvert.h"
#include "foundation/database/zanDBAccess.h"
#include "foundation/catalogue/zanDeviceAreas.h"
#include "foundation/text/zanLanguage.h"
#include "foundation/catalogue/zanLookup.h"
#include "foundation/text/zanMessage.h"
#include "foundation/state/zanProgramState.h"
#include "foundation/database/zanPublicConnection.h"
#include "foundation/database/zanWorkTable.h"
#include "mainwindow/zanFamilyHelpers.h"
#include "familylinks/zanPanelKeyPageLinks.h"
#include "ui/grids/zanCellEditors.h"
#include "ui/controls/zanComboHelpers.h"
#include "ui/deviceviews/zanDeviceTables.h"
#include "ui/controls/zanDropDownCombo.h"
#include "ui/forms/zanFormLayout.h"
#include "ui/forms/zanFormRegistry.h"
#include "ui/events/zanQuietly.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlQuery>
#include <functional>

namespace {

// Length of both the time sequence list and the universal switch list, numbered 1 to 24.
constexpr int TimeSequences = 24;
// Used in the device way only; in the database way the number of functions of a combined key comes
// from the model.
constexpr int FunctionsOfCombinedKey = 8;

// Enter in the scene box asks for the scene's remark.
class TEnterFilter final : public QObject {
public:
    // The parent owns the filter, which therefore lives as long as the widget it is created for
    // and needs no delete.
    TEnterFilter(QObject* parent, std::function<void()> onEnter) : QObject(parent), onEnter_(std::move(onEnter)) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent*>(event)->key();
            if (key == Qt::Key_Return || key == Qt::Key_Enter) {
                onEnter_();
                // Consumed here, as a line edit lets Enter go on to its dialog, where it would
                // press the default button.
                return true;
            }
        }
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> onEnter_;
};

} // namespace

// Fields count from one and are trimmed: for "2 - Hall", field 1 is "2" and field 2 is "Hall".
QString ItemField(const QString& text, int n)
{
    return GetSubString(text.trimmed(), n, QStringLiteral("-")).trimmed();
}

TfrmEditPanelKeyFunConfig::TfrmEditPanelKeyFunConfig(QWidget* owner)
    : TZanFormOf<QDialog>(owner, KeyFunConfigDialogName)
{
    grpDeviceInfo = NewControl<QGroupBox>("grpDeviceInfo", this);
    lblWayOfData = NewControl<QLabel>("lblWayOfData", grpDeviceInfo);
    lblWayOfDataValue = NewControl<QLabel>("lblWayOfDataValue", grpDeviceInfo);
    lblModel = NewControl<QLabel>("lblModel", grpDeviceInfo);
    lblModelValue = NewControl<QLabel>("lblModelValue", grpDeviceInfo);
    lblSubNetID = NewControl<QLabel>("lblSubNetID", grpDeviceInfo);
    lblSubNetIDValue = NewControl<QLabel>("lblSubNetIDValue", grpDeviceInfo);
    lblDeviceID = NewControl<QLabel>("lblDeviceID", grpDeviceInfo);
    lblDeviceIDValue = NewControl<QLabel>("lblDeviceIDValue", grpDeviceInfo);
    lblRemark = NewControl<QLabel>("lblRemark", grpDeviceInfo);
    lblRemarkValue = NewControl<QLabel>("lblRemarkValue", grpDeviceInfo);
    grpKey = NewControl<QGroupBox>("grpKey", this);
    lblKey = NewControl<QLabel>("lblKey", grpKey);
    cboKey = NewControl<QComboBox>("cboKey", grpKey);
    lblKeyMode = NewControl<QLabel>("lblKeyMode", grpKey);
    lblKeyModeValue = NewControl<QLabel>("lblKeyModeValue", grpKey);
    lblKeyFun = NewControl<QLabel>("lblKeyFun", grpKey);
    cboKeyFun = NewControl<QComboBox>("cboKeyFun", grpKey);
    lblKeyFunType = NewControl<QLabel>("lblKeyFunType", grpKey);
    cboKeyFunType = NewControl<QComboBox>("cboKeyFunType", grpKey);
    grpObj = NewControl<QGroupBox>("grpObj", this);
    lblObjDevice = NewControl<QLabel>("lblObjDevice", grpObj);
    cboObjDevice = NewControl<QComboBox>("cboObjDevice", grpObj);
    lblObjSubNetID = NewControl<QLabel>("lblObjSubNetID", grpObj);
    editObjSubNetID = NewControl<QLineEdit>("editObjSubNetID", grpObj);
    lblObjDeviceID = NewControl<QLabel>("lblObjDeviceID", grpObj);
    editObjDeviceID = NewControl<QLineEdit>("editObjDeviceID", grpObj);
    lblObjZone = NewControl<QLabel>("lblObjZone", grpObj);
    cboObjZone = NewControl<TDropDownCombo>("cboObjZone", grpObj);
    cboTimeSeries = NewControl<QComboBox>("cboTimeSeries", grpObj);
    cboObjSwitchID = NewControl<QComboBox>("cboObjSwitchID", grpObj);
    lblObjZoneRemark = NewControl<QLabel>("lblObjZoneRemark", grpObj);
    lblObjZoneRemarkValue = NewControl<QLabel>("lblObjZoneRemarkValue", grpObj);
    lblObjQue = NewControl<QLabel>("lblObjQue", grpObj);
    editObjQue = NewControl<QLineEdit>("editObjQue", grpObj);
    editSeries = NewControl<QLineEdit>("editSeries", grpObj);
    btnShowObjQueRemark = NewControl<QPushButton>("btnShowObjQueRemark", grpObj);
    lblObjQueRemark = NewControl<QLabel>("lblObjQueRemark", grpObj);
    lblObjQueRemarkValue = NewControl<QLabel>("lblObjQueRemarkValue", grpObj);
    bitbtnModifyDevice = NewDialogButton("bitbtnModifyDevice", this);
    bitbtnModifyDB = NewDialogButton("bitbtnModifyDB", this);
    bitbtnClose = NewDialogButton("bitbtnClose", this);

    // The target controls of the types share their places; only those of the chosen type are shown.
    for (QWidget* address : {static_cast<QWidget*>(lblObjSubNetID), static_cast<QWidget*>(editObjSubNetID),
                             static_cast<QWidget*>(lblObjDeviceID), static_cast<QWidget*>(editObjDeviceID)})
        DeclareOverlap(cboObjDevice, address);
    DeclareOverlap(cboObjZone, cboTimeSeries);
    DeclareOverlap(cboObjZone, cboObjSwitchID);
    DeclareOverlap(cboTimeSeries, cboObjSwitchID);
    DeclareOverlap(editObjQue, editSeries);

    // Comes after all controls and their declared overlaps exist, and before anything below fills
    // or hides them.
    CreateForm();
    Quietly([this] {
        LoadButtonGlyph(bitbtnModifyDevice, QStringLiteral("SAVE.bmp"));
        LoadButtonGlyph(bitbtnModifyDB, QStringLiteral("SAVE.bmp"));
    });
    // No function has been loaded yet, so the dialog starts with the controls for no function
    // type.
    SetCtrlsVisibleForKeyFunType(NoFunction);

    // The activated signal comes only from a choice by the user, not from setCurrentIndex. Code
    // that sets an index must therefore call the matching click method itself, as
    // ReceiveValueFrmSrcForm does.
    connect(cboKey, &QComboBox::activated, this, [this] { Quietly([this] { cboKeyClick(); }); });
    connect(cboKeyFun, &QComboBox::activated, this, [this] { cboKeyFunClick(); });
    connect(cboKeyFunType, &QComboBox::activated, this, [this] { Quietly([this] { cboKeyFunTypeClick(); }); });
    connect(cboObjDevice, &QComboBox::activated, this, [this] { Quietly([this] { cboObjDeviceChange(); }); });
    connect(cboObjZone, &QComboBox::activated, this, [this] { Quietly([this] { cboObjZoneChange(); }); });
    cboObjZone->BeforeDropDown = [this] {
        Quietly([this] { cboObjZoneDropDown(); });
        return true;
    };
    connect(btnShowObjQueRemark, &QPushButton::clicked, this,
            [this] { Quietly([this] { btnShowObjQueRemarkClick(); }); });
    // Enter goes through the button, so it does the same as a click and nothing while the button
    // is disabled.
    editObjQue->installEventFilter(new TEnterFilter(editObjQue, [this] { btnShowObjQueRemark->click(); }));
    // The textEdited signal reports typing only, so a setText while a target is being loaded does
    // not count as an edit.
    connect(editObjQue, &QLineEdit::textEdited, this, [this] { editObjQueChange(); });
    connect(cboTimeSeries, &QComboBox::activated, this, [this] { cboTimeSeriesChange(); });
    connect(cboObjSwitchID, &QComboBox::activated, this, [this] { cboObjSwitchIDChange(); });
    connect(editSeries, &QLineEdit::textEdited, this, [this] { Quietly([this] { editSeriesChange(); }); });
    connect(editObjSubNetID, &QLineEdit::textEdited, this, [this] { editObjSubNetIDChange(editObjSubNetID); });
    connect(editObjDeviceID, &QLineEdit::textEdited, this, [this] { editObjSubNetIDChange(editObjDeviceID); });
    connect(bitbtnModifyDevice, &QPushButton::clicked, this, [this] { Quietly([this] { bitbtnModifyDeviceClick(); }); });
    connect(bitbtnModifyDB, &QPushButton::clicked, this, [this] { bitbtnModifyDBClick(); });
    connect(bitbtnClose, &QPushButton::clicked, this, [this] { bitbtnCloseClick(); });
}

TfrmEditPanelKeyFunConfig::~TfrmEditPanelKeyFunConfig()
{
    // The reads of this dialog stop waiting once it is gone.
    IsCancelRead = true;
}

void TfrmEditPanelKeyFunConfig::SetFormCaptions()
{
    setWindowTitle(GetLanguageText("frmEditPanelKeyFunConfig", "00400"));
}

bool TfrmEditPanelKeyFunConfig::ReceiveValueFrmSrcForm(quint8 wayOfData, const QString& model, quint8 subNetID,
                                                       quint8 deviceID, const QString& keyText,
                                                       const QString& funText, const QString& dIndex)
{
    // While this is set, cboKeyClick and cboKeyFunClick ask nothing about saving, and cboKeyClick
    // does not load function 1 by itself. The function asked for is thus the only one loaded.
    opening_ = true;
    try {
        // The flag is shared by the program and left set when this dialog closes or is destroyed;
        // without the reset the first read would count as cancelled.
        IsCancelRead = false;
        closing_ = false;
        // Only 1 means the database way; every other value is treated as the device way.
        way_ = wayOfData == 1 ? 1 : 0;
        model_ = model;
        subNetID_ = subNetID;
        deviceID_ = deviceID;
        dIndex_ = dIndex;
        bitbtnModifyDevice->setEnabled(way_ == 0);
        bitbtnModifyDB->setEnabled(way_ == 1);
        // The keys of the page shown in the panel editor: its page and remote address (device way).
        pageKeyOffset_ = 0;
        wireless_ = false;
        remoteIndex_ = 0;
        if (way_ == 0) {
            if (const auto* page = FindFormAs<IPanelKeyPageLink>(PanelKeyPageFormName)) {
                pageKeyOffset_ = page->PageKeyOffset();
                wireless_ = page->IsWirelessKeyPage();
                remoteIndex_ = page->KeyPageRemoteIndex();
            }
        }
        lblWayOfDataValue->setText(GetWayOfGetData(way_));
        lblModelValue->setText(model);
        lblSubNetIDValue->setText(QString::number(subNetID));
        lblDeviceIDValue->setText(QString::number(deviceID));
        lblRemarkValue->setText(GetDeviceRemark(way_ == 1, subNetID, deviceID));
        // The type and key lists must be filled before the key is chosen, because cboKeyClick
        // works on both.
        InitKeyFunTypeList();
        FillKeyList();
        // Searched by the number alone: from "3-Lamp" only "3" is used, so a changed remark does
        // not hide the key.
        const int keyIndex = GetItemIndexIncbo(cboKey, GetSubString(keyText.trimmed(), 1, QStringLiteral("-")), false, 1);
        cboKey->setCurrentIndex(keyIndex);
        cboKeyClick();
        const int funIndex = GetItemIndexIncbo(cboKeyFun, funText.trimmed(), true, 0);
        if (funIndex >= 0) {
            cboKeyFun->setCurrentIndex(funIndex);
            cboKeyFunClick();
        }
        // What has just been loaded becomes the state that later changes are measured against.
        RememberSelection();
        changed_ = false;
    } catch (const std::exception& e) {
        ShowErrorBox(e, QStringLiteral("(TfrmEditPanelKeyFunConfig.ReceiveValueFrmSrcForm)"));
    }
    // Placed after the catch block so that a failed opening also ends the opening state; left set,
    // it would suppress every later question about saving.
    opening_ = false;
    return true;
}

// Fills the lists that do not depend on the key. A model flagged in defDeviceType as having only
// scenes gets just types 0 and 85 and no sequence or switch numbers.
void TfrmEditPanelKeyFunConfig::InitKeyFunTypeList()
{
    SetFormIcon(this, DeviceArea::Panel);
    setWindowTitle(GetLanguageText("frmEditPanelKeyFunConfig", "00400"));
    cboKeyFunType->clear();
    cboTimeSeries->clear();
    cboObjSwitchID->clear();
    const bool onlyScenes = IsExsitData(
        QStringLiteral("select * from defDeviceType where Model=? and IsOnlyHasQueFun=1 limit 1"), {model_});
    TCachedQuery query;
    const QString note = LanguageNoteColumn();
    const QString sql = onlyScenes ? QStringLiteral("select %1 as Remark from defKeyFunType where KeyFunType=85 or "
                                                    "KeyFunType=0 order by KeyFunType")
                                   : QStringLiteral("select %1 as Remark from defKeyFunType order by KeyFunType");
    // The column name is inserted into the statement text because SQL parameters can stand for
    // values, not for column names.
    if (RunStatement(query, sql.arg(note), {}))
        while (query.next())
            cboKeyFunType->addItem(query.value(0).toString());
    if (onlyScenes)
        return;
    for (int n = 1; n <= TimeSequences; ++n) {
        cboTimeSeries->addItem(QString::number(n));
        cboObjSwitchID->addItem(QString::number(n));
    }
}

// Both ways build items of the form "number-remark", the form SelectedKey takes apart again. The
// database way lists the stored keys, the device way the rows of the key page, leaving out those
// with no key.
void TfrmEditPanelKeyFunConfig::FillKeyList()
{
    cboKey->clear();
    if (way_ == 1) {
        TCachedQuery query;
        if (RunStatement(query, QStringLiteral("select KeyIndex, Remark from tblKey where DIndex=? order by KeyIndex"),
                         {DIndexParam(dIndex_)}))
            while (query.next())
                cboKey->addItem(query.value(0).toString() + "-" + query.value(1).toString());
        return;
    }
    if (const auto* page = FindFormAs<IPanelKeyPageLink>(PanelKeyPageFormName))
        for (const TPanelKeyRow& row : page->KeyRows())
            if (!row.Key.trimmed().isEmpty())
                cboKey->addItem(GetSubString(row.Key.trimmed(), 1, QStringLiteral("-")) + "-" + row.Remark.trimmed());
}

// Gives the key as numbered in the list. It is an empty string when nothing is chosen, so callers
// need no index test of their own.
QString TfrmEditPanelKeyFunConfig::SelectedKey() const
{
    return cboKey->currentIndex() < 0 ? QString()
                                      : GetSubString(cboKey->currentText().trimmed(), 1, QStringLiteral("-")).trimmed();
}

QString TfrmEditPanelKeyFunConfig::SelectedFun() const
{
    return cboKeyFun->currentIndex() < 0 ? QString() : cboKeyFun->currentText().trimmed();
}

// The key page numbers its keys from its own start, the panel counts through: key 3 with an offset
// of 8 is panel key 11. Database keys get no offset. Text that is no number counts as 0.
int TfrmEditPanelKeyFunConfig::PanelKeyOf(const QString& key) const
{
    return StrToIntDef(key, 0) + (way_ == 0 ? pageKeyOffset_ : 0);
}

void TfrmEditPanelKeyFunConfig::cboKeyClick()
{
    if (cboKey->currentIndex() < 0)
        return;
    // Must come before the clearing below: the target controls still show the previous function
    // and remembered_ still names it, although cboKey already shows the new key.
    if (!opening_)
        AskSaveKeyFunConfig();
    const QString key = SelectedKey();
    ClearTargetCtrls();
    // Filling a combo box can make its first entry current, so no choice has to be set explicitly.
    cboKeyFunType->setCurrentIndex(-1);
    SetCtrlsVisibleForKeyFunType(NoFunction);
    cboKeyFun->clear();
    lblKeyModeValue->clear();
    remembered_ = {};
    if (FillKeyFunList(key) == 0)
        ShowMessageBox(GetLanguageText("frmEditPanelKeyFunConfig", "00464"), windowTitle());
    else if (!opening_) {
        // Selecting by code sends no activated signal, hence the direct call that loads function
        // 1.
        cboKeyFun->setCurrentIndex(0);
        cboKeyFunClick();
    }
    // Needed where cboKeyFunClick did not run, during opening or for a key without functions;
    // remembered_ would otherwise be left without a key.
    remembered_.Key = key;
}

// Returns how many functions were listed: one for modes 1 to 3, several for modes 4 and 5, none
// for the rest. It also returns 0 when the key page or the key's record cannot be found.
int TfrmEditPanelKeyFunConfig::FillKeyFunList(const QString& key)
{
    int count = 0;
    // Reset first, so that an early return does not leave the mode of the previous key behind.
    keyModeID_ = 0;
    if (way_ == 0) {
        const auto* page = FindFormAs<IPanelKeyPageLink>(PanelKeyPageFormName);
        if (!page)
            return 0;
        for (const TPanelKeyRow& row : page->KeyRows()) {
            if (GetSubString(row.Key.trimmed(), 1, QStringLiteral("-")).trimmed() != key)
                continue;
            const QString note = row.ModeNote.trimmed();
            lblKeyModeValue->setText(note);
            // The key page gives the mode as a note, so it is translated back to its number; an
            // empty note is mode 0 and has no functions.
            keyModeID_ = note.isEmpty() ? 0 : quint8(GetKeyModeIDFrmNote(note));
            break;
        }
        count = keyModeID_ >= 1 && keyModeID_ <= 3 ? 1 : keyModeID_ == 4 || keyModeID_ == 5 ? FunctionsOfCombinedKey : 0;
    } else {
        TCachedQuery query;
        if (!RunStatement(query, QStringLiteral("select KeyMode from tblKey where DIndex=? and KeyIndex=?"),
                          {DIndexParam(dIndex_), StrToIntDef(key, 0)})
            || !query.next())
            return 0;
        keyModeID_ = quint8(query.value(0).toUInt());
        lblKeyModeValue->setText(GetKeyModeNoteFrmID(keyModeID_));
        count = keyModeID_ >= 1 && keyModeID_ <= 3 ? 1
                : keyModeID_ == 4 || keyModeID_ == 5 ? int(GetMaxValueFrmModel(model_))
                                                     : 0;
    }
    for (int n = 1; n <= count; ++n)
        cboKeyFun->addItem(QString::number(n));
    return count;
}

void TfrmEditPanelKeyFunConfig::cboKeyFunClick()
{
    try {
        if (cboKey->currentIndex() < 0) {
            ShowMessageBox(GetLanguageText("frmEditPanelKeyFunConfig", "00450"), windowTitle());
            return;
        }
        if (cboKeyFun->currentIndex() < 0)
            return;
        if (!opening_)
            AskSaveKeyFunConfig();
        const QString key = SelectedKey();
        const QString fun = SelectedFun();
        cboKeyFunType->setCurrentIndex(-1);
        ClearTargetCtrls();
        SetCtrlsVisibleForKeyFunType(NoFunction);
        // Emptied before loading, so a read that is broken off leaves nothing of the previous
        // function behind.
        remembered_ = {};
        remembered_.Key = key;
        if (way_ == 1) {
            // In the device way the temporary store is tried first, and the panel is asked only if
            // that shows nothing. A successful panel read is put into the store, so coming back to
            // the function need not wait for the bus.
            ShowInfoFrmDBForKeyFunConfig(key, fun);
            changed_ = false;
        } else if (ShowInfoFrmTmpForKeyFunConfig(key, fun)) {
            changed_ = false;
        } else if (ReadKeyFunFromPanel(key, fun)) {
            changed_ = false;
        } else if (closing_ || IsCancelRead) {
            // The dialog closed while it waited: nothing more is shown, read or stored.
            return;
        }
        // Runs after the controls are filled, since it copies their texts. A read that failed
        // without the dialog closing also gets here and remembers the controls as they stand.
        RememberSelection();
        ApplySceneNumberRule();
    } catch (const std::exception& e) {
        ShowErrorBox(e, QStringLiteral("(in TfrmEditPanelKeyFunConfig.cboKeyFunClick)"));
    }
}

// Reads one function from the panel and stores it. The reply fills the controls, from which the
// target is then collected. False means no answer or a closed dialog, and nothing is stored in
// either case.
bool TfrmEditPanelKeyFunConfig::ReadKeyFunFromPanel(const QString& key, const QString& fun)
{
    // Tells FormClose that a read is waiting, so closing the dialog now asks nothing about a
    // target that is only half loaded.
    reading_ = true;
    const TKeyFunReadExtra extra{.WithRemote = wireless_, .RemoteIndex = remoteIndex_};
    const bool read = ReadPanelKeyFunConfig(subNetID_, deviceID_, quint8(PanelKeyOf(key)), quint8(StrToIntDef(fun, 0)),
                                            KeyFunDialogContext, extra);
    reading_ = false;
    // A read that the dialog's closing ended is a cancel, not an answer.
    if (!read || IsCancelRead || closing_)
        return false;
    if (SelectedType() == Scene && !cboObjZone->currentText().trimmed().isEmpty())
        ShowZoneRemarkOfReadScene();
    // Checked a second time because the dialog may also have been closed while the zone remark was
    // fetched.
    if (IsCancelRead || closing_)
        return false;
    quint8 subNetID = 0;
    quint8 deviceID = 0;
    ObjAddress(subNetID, deviceID);
    const quint8 type = SelectedType();
    quint8 first = 0;
    quint8 second = 0;
    if (type == Scene || type == Sequence || type == ExtendedSequence) {
        // A zone item such as "5-Kitchen" gives 5. A scene takes its second number from
        // editObjQue, both sequence types from editSeries; types not handled here keep 0 for both.
        first = quint8(StrToIntDef(GetSubString(cboObjZone->currentText().trimmed(), 1, QStringLiteral("-")), 0));
        second = quint8(StrToIntDef((type == Scene ? editObjQue : editSeries)->text().trimmed(), 0));
    } else if (type == TimeSequence) {
        first = quint8(StrToIntDef(cboTimeSeries->currentText(), 0));
    } else if (type == UniversalSwitch) {
        first = quint8(StrToIntDef(cboObjSwitchID->currentText(), 0));
    }
    // Stored under the key number of the list, not the panel number with its offset that was used
    // for the read.
    SaveTmpKeyFunConfig(key, fun, subNetID, deviceID, first, second);
    return true;
}

// An empty string stands for no choice, for type and device even if the combo box still shows some
// text.
void TfrmEditPanelKeyFunConfig::RememberSelection()
{
    remembered_.Key = SelectedKey();
    remembered_.Fun = SelectedFun();
    remembered_.TypeNote = cboKeyFunType->currentIndex() < 0 ? QString() : cboKeyFunType->currentText().trimmed();
    remembered_.DeviceItem = cboObjDevice->currentIndex() < 0 ? QString() : cboObjDevice->currentText();
    remembered_.ZoneItem = cboObjZone->currentText();
}

void TfrmEditPanelKeyFunConfig::MarkKeyFunChanged()
{
    changed_ = true;
}

void TfrmEditPanelKeyFunConfig::bitbtnCloseClick()
{
    close();
}

// Reached from closeEvent and from done, and closing a QDialog can pass through both. The closing_
// test makes sure the question about saving comes once.
void TfrmEditPanelKeyFunConfig::FormClose()
{
    if (closing_)
        return;
    // While a read waits nothing is asked: the read stops and keeps nothing.
    if (!reading_)
        Quietly([this] { AskSaveKeyFunConfig(); });
    // Set only after the question, so a save chosen there does not start with the cancel flag
    // already raised.
    closing_ = true;
    IsCancelRead = true;
}

void TfrmEditPanelKeyFunConfig::closeEvent(QCloseEvent* event)
{
    FormClose();
    TZanFormOf<QDialog>::closeEvent(event);
}

// Escape ends a dialog through done without a close event, so the closing steps are needed here
// too.
void TfrmEditPanelKeyFunConfig::done(int result)
{
    FormClose();
    TZanFormOf<QDialog>::done(result);
}

// ---- Links of the replies ---------------------------------------------------------------------------------------

QString TfrmEditPanelKeyFunConfig::ObjDeviceText() const
{
    return cboObjDevice->currentText();
}

// Changes the text of the chosen item in place, so index and list length stay the same. With
// nothing chosen the text is dropped.
void TfrmEditPanelKeyFunConfig::SetObjDeviceText(const QString& text)
{
    const int index = cboObjDevice->currentIndex();
    if (index >= 0)
        cboObjDevice->setItemText(index, text);
}

void TfrmEditPanelKeyFunConfig::SetModuleZoneCount(quint8 zones)
{
    moduleZones_ = zones;
}

void TfrmEditPanelKeyFunConfig::AddObjZoneItem(const QString& item)
{
    cboObjZone->addItem(item);
}

// Overwrites the first item instead of inserting one, so repeated replies do not lengthen the
// list. Selecting it by code does not run cboObjZoneChange.
void TfrmEditPanelKeyFunConfig::SetFirstObjZoneItem(const QString& item)
{
    if (cboObjZone->count() == 0)
        cboObjZone->addItem(item);
    else
        cboObjZone->setItemText(0, item);
    cboObjZone->setCurrentIndex(0);
}

void TfrmEditPanelKeyFunConfig::SetObjQueRemark(const QString& remark)
{
    lblObjQueRemarkValue->setText(remark.trimmed());
}

// Ties the dialog's name to a function that builds it, so no dialog is created until one is
// requested.
void RegisterEditPanelKeyFunConfigDialog()
{
    RegisterFormFactory(KeyFunConfigDialogName,
                        [](QWidget* owner) -> QWidget* { return new TfrmEditPanelKeyFunConfig(owner); });
}
