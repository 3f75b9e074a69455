/*
 * Takes a lamp from the scene editor, lists the materials stored for its sub-type and writes the
 * detail the user clicks into the edit copy of the scene. ReceiveValueFrmSrcForm has to run before
 * the dialog is shown, because it sets the fields from which Scene() builds the key for reading
 * and writing. From there control runs down a chain: the material list fills the detail list, and
 * that selects the detail matching the scene. A click on a detail stores it, marks the scene as
 * changed and, with the box ticked, sends the scene to the module. Apart from
 * ReceiveValueFrmSrcForm, the steps that catch exceptions end without a message.
 */
#include "devices/dimmer/dmx/unitSelectMaterial.h"

#include "devices/dimmer/dmx/unitDMXCellEditors.h"
#include "devices/dimmer/dmx/unitDMXLampLinks.h"
#include "devices/dimmer/protocol/zanQueLevels.h"
#include "devices/dimmer/protocol/zanQueRequests.h"
#include "foundation/database/zanDBAccess.h"
#include "foundation/text/zanError.h"
#include "foundation/text/zanLanguage.h"
#include "foundation/catalogue/zanLookup.h"
#include "foundation/text/zanMessage.h"
#include "mainwindow/zanFamilyHelpers.h"
#include "ui/forms/zanFormLayout.h"
#include "ui/forms/zanFormRegistry.h"
#include "ui/events/zanWaitCursor.h"
#include "devices/dimmer/dmx/zanDMXLampLibrary.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScopeGuard>

TfrmSelectMaterial::TfrmSelectMaterial(QWidget* owner)
    : TZanFormOf<QDialog>(owner, QLatin1String(SelectMaterialFormName))
{
    lblCurLampType = NewControl<QLabel>("lblCurLampType", this);
    lblCurLampTypeValue = NewControl<QLabel>("lblCurLampTypeValue", this);
    lblCurLampSubType = NewControl<QLabel>("lblCurLampSubType", this);
    lblCurLampSubTypeValue = NewControl<QLabel>("lblCurLampSubTypeValue", this);
    lblDMXStartAddr = NewControl<QLabel>("lblDMXStartAddr", this);
    lblDMXStartAddrValue = NewControl<QLabel>("lblDMXStartAddrValue", this);
    lblQtyChns = NewControl<QLabel>("lblQtyChns", this);
    lblQtyChnsValue = NewControl<QLabel>("lblQtyChnsValue", this);
    grpMaterial = NewControl<QGroupBox>("grpMaterial", this);
    lstMaterial = NewControl<QListWidget>("lstMaterial", grpMaterial);
    grpMaterialDtl = NewControl<QGroupBox>("grpMaterialDtl", this);
    lstMaterialDtl = NewControl<QListWidget>("lstMaterialDtl", grpMaterialDtl);
    chkIsOutputLamp = NewControl<QCheckBox>("chkIsOutputLamp", this);
    bitbtnClose = NewDialogButton("bitbtnClose", this);
    LoadFormIcon(this, QStringLiteral("ShowController.ico"));
    CreateForm();
    // The live output stands out in blue.
    chkIsOutputLamp->setStyleSheet(QStringLiteral("QCheckBox { color: blue; }"));

    // itemClicked comes from the mouse, not from setCurrentRow, so selecting a row in code runs
    // neither handler. The pre-selection of a detail relies on this: with a signal for the changed
    // row it would write to the scene as soon as the dialog opens.
    connect(lstMaterial, &QListWidget::itemClicked, this, [this] { lstMaterialClick(); });
    connect(lstMaterialDtl, &QListWidget::itemClicked, this, [this] { lstMaterialDtlClick(); });
    connect(chkIsOutputLamp, &QCheckBox::clicked, this, [this] { chkIsOutputLampClick(); });
    connect(bitbtnClose, &QPushButton::clicked, this, [this] { close(); });
}

void TfrmSelectMaterial::SetFormCaptions()
{
    setWindowTitle(GetLanguageText("frmSelectMaterial", "04250"));
}

TDMXSceneKey TfrmSelectMaterial::Scene() const
{
    return {.DIndex = CurDIndex, .ZoneNo = CurZoneNo, .QueNo = CurQueNo};
}

// The fields are set before the lists are filled, since filling them already reads the scene
// through Scene(). After an exception the fields may be partly set, so on false the caller should
// not show the dialog.
bool TfrmSelectMaterial::ReceiveValueFrmSrcForm(quint8 subNetID, quint8 deviceID, quint8 zoneNo, quint16 queNo,
                                                int lampType, int lampSubType, int qtyChns, int startAddr,
                                                int chnsCount)
{
    try {
        SubNetID = subNetID;
        DeviceID = deviceID;
        CurZoneNo = zoneNo;
        CurQueNo = queNo;
        CurLampType = lampType;
        CurLampSubType = lampSubType;
        CurQtyChns = qtyChns;
        CurDMXStartAddr = startAddr;
        ChnsCount = chnsCount;
        // CurDIndex is filled in here and is part of the key that Scene() returns, so this has to
        // come before lstMaterialClick looks for a matching detail.
        GetTmpDIndexFrmSubNetIDAndDeviceID(QString::number(subNetID), QString::number(deviceID), QString(), CurDIndex);
        lblCurLampTypeValue->setText(GetLampTypeNoteFrmLampType(quint8(lampType)));
        lblCurLampSubTypeValue->setText(GetLampSubTypeNoteFrmLampSubType(quint8(lampType), quint8(lampSubType)));
        lblDMXStartAddrValue->setText(QString::number(startAddr));
        lblQtyChnsValue->setText(QString::number(qtyChns));
        lstMaterial->clear();
        // The code is dropped here; lstMaterialClick finds the material's ID again from the name
        // shown.
        for (const auto& [code, name] : MaterialsOfSubType(lampType, lampSubType))
            lstMaterial->addItem(name);
        if (lstMaterial->count() > 0) {
            lstMaterial->setCurrentRow(0);
            // Called by hand, because setCurrentRow raises no itemClicked and the details would
            // stay empty.
            lstMaterialClick();
        }
        return true;
    } catch (const std::exception& e) {
        ShowErrorBox(ExceptionMessage(e), QStringLiteral("(TfrmSelectMaterial.ReceiveValueFrmSrcForm)"));
        return false;
    }
}

void TfrmSelectMaterial::lstMaterialClick()
{
    try {
        // The list and details_ are cleared and filled together, so that row i of the list is
        // details_[i]. lstMaterialDtlClick turns the clicked row into a code on this rule; sorting
        // or filtering the list alone would apply the wrong detail.
        lstMaterialDtl->clear();
        details_.clear();
        const QListWidgetItem* material = lstMaterial->currentItem();
        if (!material)
            return;
        CurMaterialID = GetMaterialIDFrmRemark(material->text());
        details_ = MaterialDtlsOfSubType(CurLampType, CurLampSubType, CurMaterialID);
        for (const auto& [code, name] : details_)
            lstMaterialDtl->addItem(name);
        SelectMatchingMaterialDtl();
    } catch (...) {
    }
}

// Turns the matching detail's code into its row and selects it. This is display only: nothing is
// written, and CurMaterialDtlID stays as it was until a click. Without a match no row is chosen
// here.
void TfrmSelectMaterial::SelectMatchingMaterialDtl()
{
    try {
        const std::optional<int> match =
            MatchingMaterialDtl(Scene(), CurLampType, CurLampSubType, CurMaterialID, CurDMXStartAddr);
        if (!match)
            return;
        for (int i = 0; i < details_.size(); ++i)
            if (details_[i].first == *match) {
                lstMaterialDtl->setCurrentRow(i);
                return;
            }
    } catch (...) {
    }
}

void TfrmSelectMaterial::lstMaterialDtlClick()
{
    const TWaitCursor wait;
    lstMaterial->setEnabled(false);
    lstMaterialDtl->setEnabled(false);
    // The guard enables both lists again on every way out, including the early returns and an
    // exception.
    const auto enable = qScopeGuard([this] {
        lstMaterial->setEnabled(true);
        lstMaterialDtl->setEnabled(true);
    });
    try {
        if (!lstMaterial->currentItem()) {
            ShowMessageBox(GetLanguageText("frmSelectMaterial", "04256"), windowTitle());
            return;
        }
        // currentRow is -1 when nothing is selected, so the range check also covers that case.
        const int row = lstMaterialDtl->currentRow();
        if (row < 0 || row >= details_.size()) {
            ShowMessageBox(GetLanguageText("frmSelectMaterial", "04257"), windowTitle());
            return;
        }
        CurMaterialDtlID = details_[row].first;
        const TDMXMaterialDtlKey detail{.LampType = CurLampType, .LampSubType = CurLampSubType,
                                        .MaterialID = CurMaterialID, .MaterialDtlID = CurMaterialDtlID};
        // If the detail is not applied, the scene is neither marked nor previewed.
        if (!ApplyMaterialDtl(Scene(), detail, CurDMXStartAddr))
            return;
        // Without an open scene editor that offers this interface the mark is skipped, and the
        // preview still follows.
        if (auto* sceneEditor = FindFormAs<IDMXSceneMarkLink>(QLatin1String(EditDMXChnsLevelFormName)))
            sceneEditor->MarkQueModified(CurQueNo);
        PreviewCurQue();
    } catch (...) {
    }
}

void TfrmSelectMaterial::PreviewCurQue()
{
    try {
        if (!chkIsOutputLamp->isChecked() || lstMaterial->count() == 0)
            return;
        // Reads the whole scene from the edit copy, not just this lamp's channels, so a detail
        // must be applied before this runs to be seen.
        const std::map<int, int> levels = DMXSceneLevels(TDMXSceneTable::EditCopy, Scene());
        if (levels.empty())
            return;
        QByteArray bytes;
        // The map runs in ascending channel order and the bytes carry no channel numbers. Channels
        // 1, 2 and 5 at levels 255, 0 and 128 become the three bytes 255, 0, 128. The cast keeps
        // the low eight bits, so a level of 256 would go out as 0.
        for (const auto& [channel, level] : levels)
            bytes.append(char(quint8(level)));
        PreviewQue(SubNetID, DeviceID, ShowControllerPreviewPayload(CurZoneNo, CurQueNo, bytes), true, ChnsCount);
    } catch (...) {
    }
}

// Uses the same test on the material list as PreviewCurQue: with no materials no preview was
// started from here, so there is none to end.
void TfrmSelectMaterial::StopPreviewQue()
{
    if (lstMaterial->count() > 0)
        EndPreviewQue(CurZoneNo, CurQueNo, SubNetID, DeviceID, false, true, ChnsCount);
}

void TfrmSelectMaterial::chkIsOutputLampClick()
{
    // clicked arrives after the box has changed, so isChecked is already the new state.
    if (chkIsOutputLamp->isChecked())
        PreviewCurQue();
    else
        StopPreviewQue();
}
