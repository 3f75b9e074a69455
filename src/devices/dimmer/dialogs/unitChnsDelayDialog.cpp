/*
 * Lets the user edit one delay per channel of a zone and saves the column to the module or to the
 * project. ReceiveValueFrmSrcForm fills the grid, OwnEditorChosen lays panChns over the chosen
 * value cell and loads it, and ValueEditorExit hands the panel's value on through PanelLeft. Both
 * saves read the grid and not the panel, so a value must have reached its row before it can be
 * saved. Derived dialogs supply the panel's controls, the cell check and the conversions between
 * cell text, sent byte and kept value.
 */
#include "devices/dimmer/dialogs/unitChnsDelayDialog.h"

#include "devices/dimmer/protocol/unitRecQueStore.h"
#include "devices/dimmer/protocol/unitRecQueTexts.h"
#include "foundation/catalogue/zanLookup.h"
#include "foundation/text/zanMessage.h"
#include "foundation/database/zanWorkTable.h"
#include "mainwindow/tools/zanBusToolHelpers.h"
#include "ui/grids/zanCellEditors.h"
#include "ui/deviceviews/zanDeviceTables.h"
#include "ui/events/zanQuietly.h"
#include "ui/grids/zanStringGrid.h"

#include <QCheckBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>

// The label and check box members are second names for widgets the base constructor has already
// created, so both names always point to the same control. No editor name is passed because
// panChns takes the place of the frame's own line editor.
TChnsDelayDialog::TChnsDelayDialog(QWidget* owner, const TChnsDelayKind& kind)
    : TChnsZoneSettingDialog(owner, QString::fromLatin1(kind.FormName),
                             {.GridName = kind.GridName, .EditorName = nullptr, .ColumnParts = kind.ColumnParts},
                             {"lblQtyChns", "lblQtyChnsValue", "chkSynChns"}),
      lblCurZoneInfo(lblCurZone), lblCurZoneInfoValue(lblCurZoneValue), lblQtyChns(lblCount),
      lblQtyChnsValue(lblCountValue), chkSynChns(chkSyn), kind_(kind)
{
    grpZoneInfo = PutZoneInBox();
    // The viewport is the parent, so the panel shares the coordinates of the cells it is laid
    // over.
    panChns = NewControl<QFrame>("panChns", ValueGrid->viewport());
    panChns->setFrameShape(QFrame::NoFrame);
    panChns->hide();
}

bool TChnsDelayDialog::ReceiveValueFrmSrcForm(quint8 way, quint8 deviceArea, const QString& model,
                                              const QString& zoneText, quint8 subNetID, quint8 deviceID,
                                              int channels, const QString& dIndex)
{
    try {
        // Hidden before the rows change, because ValueEditorExit passes a value on only while the
        // panel is visible.
        panChns->hide();
        CurDeviceType = GetDeviceTypeFrmModel(model, subNetID, deviceID, true);
        // A type of 0 means the first lookup found nothing, so the second table is asked.
        if (CurDeviceType == 0)
            CurDeviceType = GetDeviceTypeFrmModel(model, subNetID, deviceID, false);
        if (ShowZoneRows(way, deviceArea, model, subNetID, deviceID, zoneText, channels, dIndex, ProjectSelect(),
                         kind_.EditorColumn, [](const QVariant& value) { return value.toString(); })) {
            lblQtyChnsValue->setText(QString::number(LastDataRow()));
        } else {
            // The project has no rows of the zone: its rows stay empty.
            FinishEntry();
            // ShowZoneRows returns early when it finds no rows and skips its own closing steps, so
            // they are done here.
            IsModified = false;
        }
        panChns->hide();
        return true;
    } catch (const std::exception& e) {
        ShowErrorBox(e, QStringLiteral("(T%1.ReceiveValueFrmSrcForm)").arg(QString::fromLatin1(kind_.FormName)));
    } catch (...) {
    }
    return false;
}

bool TChnsDelayDialog::PlacesEditorOn(int row) const
{
    const QString value = ValueOf(row).trimmed();
    return row >= 1 && row <= LastDataRow() && !value.isEmpty() && value != NotApplicableText();
}

void TChnsDelayDialog::OwnEditorChosen(int row)
{
    Quietly([&] {
        if (row < 1 || row > LastDataRow())
            return panChns->hide();
        const QString value = ValueOf(row).trimmed();
        if (value.isEmpty())
            return;   // the panel stays as it is
        if (EditorRow() != row)
            return panChns->hide();   // "N/A"
        PlaceOverCell(panChns, ValueGrid, ValueCol, row, 0, kind_.EditorNarrower);
        // The parts are laid out only after PlaceOverCell has given the panel its place and size.
        LayOutPanel();
        // Loading sets the panel's controls, and their change handlers must not take that for
        // input by the user.
        LoadingPanel = true;
        LoadPanel(value);
        LoadingPanel = false;
        panChns->show();
    });
}

void TChnsDelayDialog::ValueEditorExit()
{
    // A hidden panel may still hold the value of an earlier row, which must not be passed on.
    if (panChns->isVisible() && EditorRow() >= 1)
        Quietly([this] { PanelLeft(); });
}

bool TChnsDelayDialog::AreAllRowsValid() const
{
    // The first refused cell ends the check, so the user gets the message for one cell at a time.
    for (int row = 1; row <= LastDataRow(); ++row) {
        const QString value = ValueOf(row).trimmed();
        if (value != NotApplicableText() && !IsValidCell(value))
            return false;
    }
    return true;
}

// Compares the number of flagged channels with the module's channel count: with 4 of 6 channels
// flagged the result is false, and SaveToDevice reads the whole module first.
bool TChnsDelayDialog::KnowsEveryChannel(const QString& dIndex, int channelCount) const
{
    // A column name cannot be a bound parameter, so it is put into the text, while the key is
    // bound.
    const QString sql = QStringLiteral("select count(*) from tmpChns where %1=1 and DIndex=?").arg(kind_.Setting.FlagColumn);
    return ReadQueRows(sql, {DIndexParam(dIndex)}).front().value(0).toInt() == channelCount;
}

bool TChnsDelayDialog::SaveToDevice()
{
    panChns->hide();
    if (!AreAllRowsValid() || !MayModifyDevices(windowTitle()))
        return false;
    const std::optional<QString> dIndex = WorkingDIndexOrSay();
    if (!dIndex)
        return false;
    const quint8 subNetID = HeaderSubNetID();
    const quint8 deviceID = HeaderDeviceID();
    const int channelCount = ModelChannelCount();
    // The channels of other zones keep their delays: what tmpChns does not know is read first.
    if (!KnowsEveryChannel(*dIndex, channelCount) && !ReadAllDelays(subNetID, deviceID))
        return false;
    TWholeDeviceChannelWrite write{.Setting = kind_.Setting};
    for (int row = 1; row <= LastDataRow(); ++row) {
        const QString value = ValueOf(row).trimmed();
        const bool missing = value == NotApplicableText();
        // Both lists get one entry per row in the same pass, so entry 0 of each belongs to row 1.
        write.SentValues << (missing ? quint8(0) : SentByte(value));
        write.StoredValues << (missing ? QVariant(0) : StoredValue(value));
    }
    // The grid holds the rows of one zone only, so bytes for other channels have to come from the
    // values kept in tmpChns.
    write.StoredByte = [this](const QVariant& stored) { return StoredByte(stored); };
    write.Send = [&](const QByteArray& table) { return SendDelays(subNetID, deviceID, channelCount, table); };
    if (!WriteWholeDeviceChannels(write, *dIndex, channelCount, Zone()))
        return false;
    ShowInEditor(kind_.EditorColumn);
    return true;
}

bool TChnsDelayDialog::SaveToDatabase()
{
    if (!AreAllRowsValid() || !MayModifyDevices(windowTitle()))
        return false;
    // "N/A" becomes a real 0 here because SaveRowsToProject treats a null value as a failure and
    // gives up the whole save.
    return SaveRowsToProject(QString::fromLatin1(kind_.ProjectColumn), [this](int row) {
        const QString value = ValueOf(row).trimmed();
        return value == NotApplicableText() ? QVariant(0) : StoredValue(value);
    });
}
