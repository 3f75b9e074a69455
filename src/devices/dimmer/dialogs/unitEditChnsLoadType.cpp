/*
 * Lets the user pick a load type by name for the channel rows of a zone and writes the choice to
 * the module or to the project database. ReceiveValueFrmSrcForm fills the grid with names, one
 * drop-down list is moved over whichever row is current, and the chosen name goes back into the
 * grid. The grid holds names and not numbers, so both save paths translate them back through
 * GetLoadTypeFrmLoadTypeNote.
 */
#include "devices/dimmer/dialogs/unitEditChnsLoadType.h"

#include "devices/dimmer/pages/unitQueEditorDialogHost.h"
#include "devices/dimmer/protocol/unitRecQueStore.h"
#include "devices/dimmer/protocol/unitRecQueTexts.h"
#include "devices/dimmer/protocol/unitUDPSentconstDeviceAreaQue.h"
#include "foundation/catalogue/zanDeviceAreas.h"
#include "foundation/text/zanLanguage.h"
#include "foundation/catalogue/zanLookup.h"
#include "foundation/text/zanMessage.h"
#include "mainwindow/tools/zanBusToolHelpers.h"
#include "ui/grids/zanCellEditors.h"
#include "ui/controls/zanComboHelpers.h"
#include "ui/grids/zanStringGrid.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>

namespace {

constexpr int EditorLoadTypeColumn = 4;

} // namespace

TfrmEditChnsLoadType::TfrmEditChnsLoadType(QWidget* owner)
    : TChnsZoneSettingDialog(owner, QString::fromLatin1(EditChnsLoadTypeFormName),
                             {.GridName = "strgrdChnsLoadType", .EditorName = nullptr,
                              .ColumnParts = {0.12, 0.17, 0.15, 0.54}},
                             {"lblCountChns", "lblCountChnsValue", "chkSynChnsLoadType"}),
      strgrdChnsLoadType(ValueGrid), lblCountChns(lblCount), lblCountChnsValue(lblCountValue),
      chkSynChnsLoadType(chkSyn)
{
    // The viewport is the parent, so the list is positioned in the same coordinates as the cells
    // and clipped with them.
    cboChnsLoadType = NewControl<QComboBox>("cboChnsLoadType", strgrdChnsLoadType->viewport());
    CreateFrame();
    cboChnsLoadType->hide();
    FillLoadTypeList();
    HideSyncBoxForHotel();
    connect(strgrdChnsLoadType, &QTableWidget::currentCellChanged, this,
            [this](int row) { PlaceLoadTypeList(strgrdChnsLoadType->GridRow(row)); });
    // A click on the cell that is already current does not emit currentCellChanged, so without
    // this second signal a list hidden by a save could not be brought back by clicking the same
    // cell.
    connect(strgrdChnsLoadType, &QTableWidget::cellClicked, this,
            [this](int row) { PlaceLoadTypeList(strgrdChnsLoadType->GridRow(row)); });
    // activated fires only for a choice made by the user, so selecting an entry from code while
    // the list is being placed writes nothing to the rows.
    connect(cboChnsLoadType, &QComboBox::activated, this, [this] { cboChnsLoadTypeClick(); });
}

void TfrmEditChnsLoadType::SetFormCaptions()
{
    setWindowTitle(GetLanguageText("frmEditChnsLoadType", "01509"));
    strgrdChnsLoadType->SetCells(1, 0, GetLanguageText("frmEditChnsLoadType", "01505"));
    strgrdChnsLoadType->SetCells(2, 0, GetLanguageText("frmEditChnsLoadType", "01506"));
    strgrdChnsLoadType->SetCells(3, 0, GetLanguageText("frmEditChnsLoadType", "01507"));
    strgrdChnsLoadType->SetCells(4, 0, GetLanguageText("frmEditChnsLoadType", "01508"));
}

void TfrmEditChnsLoadType::FillLoadTypeList()
{
    // The column name cannot be a bound parameter, so arg() puts it in at both %1 marks. Load
    // types with an empty or null name in that language fail the length test and cannot be chosen.
    FillNameList(cboChnsLoadType,
                 QStringLiteral("select %1 from defChnsLoadType where length(%1)>0 order by LoadType").arg(LanguageNoteColumn()));
}

bool TfrmEditChnsLoadType::ReceiveValueFrmSrcForm(quint8 way, const QString& model, quint8 subNetID,
                                                  quint8 deviceID, int channels, quint8 deviceArea,
                                                  const QString& zoneText, quint16, const QString& dIndex)
{
    try {
        cboChnsLoadType->hide();
        const bool shown = ShowZoneRows(
            way, deviceArea, model, subNetID, deviceID, zoneText, channels, dIndex,
            QStringLiteral("select ChnsNO,ChnsIndex,Remark,LoadType from tblChns where DIndex=? and ZoneIndex=? "
                           "order by ChnsNO"),
            EditorLoadTypeColumn, [](const QVariant& loadType) { return GetLoadTypeNoteFrmLoadType(loadType.toInt()); });
        // Filling the grid can move the current cell, and currentCellChanged then puts the list
        // over a row, so it is hidden again once the rows stand.
        cboChnsLoadType->hide();
        return shown;
    } catch (const std::exception& e) {
        ShowErrorBox(e, QStringLiteral("()"));
    } catch (...) {
    }
    return false;
}

bool TfrmEditChnsLoadType::PlacesEditorOn(int row) const
{
    return HasValue(row);
}

void TfrmEditChnsLoadType::PlaceLoadTypeList(int row)
{
    ShowNameListOn(cboChnsLoadType, row);
}

void TfrmEditChnsLoadType::cboChnsLoadTypeClick()
{
    GiveChosenName(cboChnsLoadType);
}

bool TfrmEditChnsLoadType::SaveToDevice()
{
    cboChnsLoadType->hide();
    return SaveZoneRowsToDevice(
        {QStringLiteral("QtyLoadType"), QStringLiteral("IsHadUpdatedLoadType")}, EditorLoadTypeColumn,
        [](const QString& value) {
            // The name is looked up once: the byte is for the table sent to the module, the full
            // number for the stored setting.
            const int loadType = GetLoadTypeFrmLoadTypeNote(value);
            return std::pair{quint8(loadType), QVariant(loadType)};
        },
        [this](const QByteArray& table, int channelCount) {
            return ModifyChnsLoadType(HeaderSubNetID(), HeaderDeviceID(), channelCount, table,
                                      CurDeviceArea == DeviceArea::ShowController);
        });
}

bool TfrmEditChnsLoadType::SaveToDatabase()
{
    if (!MayModifyDevices(windowTitle()))
        return false;
    return SaveRowsToProject(QStringLiteral("LoadType"),
                             [this](int row) { return QVariant(GetLoadTypeFrmLoadTypeNote(ValueOf(row).trimmed())); });
}
