/*
 * Shows the channels of one source with their remarks and writes the marked rows to the module or
 * to the project. ReceiveValueFrmSrcForm picks the source from the way, the device area and
 * FromSceneDialog, and RefreshEditor later uses the same facts to return the remarks to the grid
 * they came from. An import, or one remark typed for all rows, marks the rows itself, and the
 * saves touch only marked rows. Is512 is set on entry and passed on with the remark requests.
 */
#include "devices/dimmer/dialogs/unitEditChnsRemark.h"
#include "comm/requests/zanChannelRemarkRequests.h"

#include "devices/dimmer/protocol/zanChannelRequests.h"
#include "devices/dimmer/pages/unitQueEditorDialogHost.h"
#include "devices/dimmer/dialogs/unitQueRemarkDialogs.h"
#include "foundation/text/zanConvert.h"
#include "foundation/database/zanDBAccess.h"
#include "foundation/catalogue/zanDeviceCaps.h"
#include "ui/deviceviews/zanDeviceTables.h"
#include "ui/forms/zanFormRegistry.h"
#include "foundation/text/zanLanguage.h"
#include "foundation/program/zanProfileIni.h"
#include "ui/grids/zanStringGrid.h"
#include "foundation/database/zanWorkTable.h"
#include "foundation/text/zanMessage.h"
#include "mainwindow/tools/zanBusToolHelpers.h"
#include "mainwindow/zanFamilyHelpers.h"
#include "ui/forms/zanFileDialog.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

constexpr quint8 GroupPageArea = 17;
constexpr quint16 DMX96Type = 851;
constexpr quint16 HotelType = 603;
constexpr int RelayChannelsFrom = 51;
constexpr int RelayChannelShift = 2;
constexpr int ImportKeyShiftAbove = 48;

// Takes the second field of a text such as "1-3", here 3, and the whole text when there is no
// dash.
QString ChannelText(const QString& column1)
{
    return column1.contains(QLatin1Char('-')) ? GetSubString(column1, 2, QStringLiteral("-")).trimmed()
                                               : column1.trimmed();
}

IQueBrightChannelRows* SceneLevelsDialog()
{
    return FindFormAs<IQueBrightChannelRows>(QString::fromLatin1(EditQueBrightFormName));
}

} // namespace

TfrmEditChnsRemark::TfrmEditChnsRemark(QWidget* owner)
    : TZanDialogFrame(owner, QString::fromLatin1(EditChnsRemarkFormName),
                      {.GridName = "strgrdRemark", .EditorName = "editRemark", .ColumnParts = {0.25, 0.74},
                       .HasZoneLabel = true}),
      strgrdRemark(ValueGrid), editRemark(ValueEditor)
{
    grpModifyRemark = NewControl<QGroupBox>("grpModifyRemark", this);
    chbSameRemarks = NewControl<QCheckBox>("chbSameRemarks", grpModifyRemark);
    btnLoad = NewControl<QPushButton>("btnLoad", grpModifyRemark);
    btnLoad->setAutoDefault(false);
    // SetFormCaptions sets the title of grpModifyRemark, so the group box has to exist before the
    // frame is built.
    CreateFrame();
    connect(btnLoad, &QPushButton::clicked, this, [this] { btnLoadClick(); });
}

void TfrmEditChnsRemark::SetFormCaptions()
{
    setWindowTitle(GetLanguageText("frmEditChnsRemark", "01400"));
    grpModifyRemark->setTitle(GetLanguageText("frmEditChnsRemark", "01402"));
    strgrdRemark->SetCells(1, 0, GetLanguageText("frmEditChnsRemark", "01403"));
    strgrdRemark->SetCells(2, 0, GetLanguageText("frmEditChnsRemark", "01404"));
}

int TfrmEditChnsRemark::ChannelOfRow(const QString& column1, quint16 deviceType)
{
    const int channel = ChannelText(column1).toInt();
    // For type 851 a shown 51 becomes 49 and 52 becomes 50, while 48 stays 48; other types keep
    // the number shown.
    return deviceType == DMX96Type && channel >= RelayChannelsFrom ? channel - RelayChannelShift : channel;
}

bool TfrmEditChnsRemark::ReceiveValueFrmSrcForm(quint8 way, quint8 deviceArea, const QString& model, quint8 subNetID,
                                                quint8 deviceID, const QString&, const QString& zoneText, int,
                                                const QString& dIndex, quint8 fromSceneDialog, quint8 rowToSelect)
{
    try {
        FromSceneDialog = fromSceneDialog != 0;
        Is512 = DeviceTypeIs512(GetDeviceTypeFrmModel(model, subNetID, deviceID, true));
        FillDeviceHeader(way, deviceArea, model, subNetID, deviceID, zoneText);
        SetFormIcon(this, deviceArea);
        IQueEditorDialogHost* editor = FindQueEditorDialogHost();
        const QString zone = HeaderZone();
        // The database is used only when both the index and the zone are known; otherwise the
        // grids of the open forms are tried, the group page before the scene dialog and that
        // before the channel page.
        if (IsDatabaseWay() && !dIndex.trimmed().isEmpty() && !zone.isEmpty()) {
            ShowRows(TextRowsOf(
                QStringLiteral("select ChnsIndex,Remark from tblChns where DIndex=? and ZoneIndex=? order by ChnsIndex"),
                {DIndexParam(dIndex), zone.toInt()}));
        } else if (deviceArea == GroupPageArea) {
            // A group is not a zone, so the zone labels go and the group box's caption, set
            // earlier by SetFormCaptions, serves as the window title.
            lblCurZone->hide();
            lblCurZoneValue->hide();
            setWindowTitle(grpModifyRemark->title());
            if (editor)
                ShowRows(ColumnsOf(editor->GridRows(TQueGrid::GroupChannels), {1, 2}));
        } else if (FromSceneDialog) {
            if (IQueBrightChannelRows* scene = SceneLevelsDialog())
                ShowRows(ColumnsOf(scene->ChannelRows(), {1, 2}));
        } else if (editor) {
            // The channel page keeps channel and remark one column further right than the other
            // two sources, hence 2 and 3 here and column 3 in RefreshEditor.
            ShowRows(ColumnsOf(editor->GridRows(TQueGrid::Channels), {2, 3}));
        }
        FinishEntry(rowToSelect);
    } catch (...) {
        // The dialog opens with what it could fill.
    }
    return true;
}

void TfrmEditChnsRemark::RemarkTyped(const QString& text)
{
    if (!chbSameRemarks->isChecked())
        return;
    // Column 2 is written in the rows directly, so they have to be marked afterwards or the saves
    // would pass them over.
    for (int row = 1; row <= LastDataRow(); ++row)
        strgrdRemark->SetCells(2, row, text);
    MarkAllRows();
    ApplySaveButtonRule();
}

bool TfrmEditChnsRemark::StoreWorkingRemark(const QString& dIndex, int channel, const QString& remark)
{
    const QVariant device = DIndexParam(dIndex);
    // Looking first keeps one row per channel: a repeated save updates the row that the first one
    // inserted. The flag IsHadUpdatedChnsName is set on both paths.
    if (HasRows(QStringLiteral("select 1 from tmpChns where DIndex=? and ChnsIndex=?"), {device, channel}))
        return ExecSQL(
            QStringLiteral("update tmpChns set Remark=?,IsHadUpdatedChnsName=1 where DIndex=? and ChnsIndex=?"),
            {remark, device, channel});
    return ExecSQL(QStringLiteral("insert into tmpChns(ChnsIndex,ZoneIndex,DIndex,Remark,IsHadUpdatedChnsName) "
                                  "values(?,1,?,?,1)"),
                   {channel, device, remark});
}

bool TfrmEditChnsRemark::SaveToDevice()
{
    if (!MayModifyDevices(windowTitle()))
        return false;
    const quint8 subNetID = HeaderSubNetID();
    const quint8 deviceID = HeaderDeviceID();
    const quint16 deviceType = GetDeviceTypeFrmModel(HeaderModel(), subNetID, deviceID, true);
    if (IQueEditorDialogHost* editor = FindQueEditorDialogHost())
        editor->SetChosenDeviceType(deviceType);
    bool stored = true;
    for (const int row : MarkedRows()) {
        const int channel = ChannelOfRow(strgrdRemark->Cells(1, row), deviceType);
        const QString remark = StripQuoteChars(ValueOf(row)).trimmed();
        // The module is written before the working table, so tmpChns does not get a remark whose
        // request failed. A failed request ends the save at once; rows sent earlier stay written.
        if (!ModifyChnsRemark(subNetID, deviceID, quint16(channel), remark, Is512))
            return false;
        const QString dIndex = HeaderWorkingDIndex();
        // A row the working table refuses fails the save, but the module still gets the remaining remarks.
        if (!dIndex.isEmpty() && !StoreWorkingRemark(dIndex, channel, remark))
            stored = false;
    }
    return stored;
}

bool TfrmEditChnsRemark::SaveToDatabase()
{
    if (!MayModifyDevices(windowTitle()))
        return false;
    const std::optional<QString> dIndex = StoredDIndexOrSay(HeaderSubNetID(), HeaderDeviceID(), windowTitle());
    if (!dIndex)
        return false;
    IQueEditorDialogHost* editor = FindQueEditorDialogHost();
    const bool hotel = editor && editor->ChosenDeviceType() == HotelType;
    const int zone = HeaderZone().toInt();
    const QList<int> rows = MarkedRows();
    return RunInTransaction([&] {
        for (const int row : rows) {
            QString channel = strgrdRemark->Cells(1, row).trimmed();
            // For type 603 the channel index is the first dash-separated field, so "3-1" updates
            // ChnsIndex 3.
            if (hotel)
                channel = GetSubString(channel, 1, QStringLiteral("-")).trimmed();
            if (!ExecSQL(QStringLiteral("update tblChns set Remark=? where ChnsIndex=? and DIndex=? and ZoneIndex=?"),
                         {StripQuoteChars(ValueOf(row)).trimmed(), channel.toInt(), DIndexParam(*dIndex), zone}))
                return false;
        }
        return true;
    });
}

void TfrmEditChnsRemark::RefreshEditor()
{
    IQueEditorDialogHost* editor = FindQueEditorDialogHost();
    const QStringList remarks = ValueColumn();
    if (IsDatabaseWay()) {
        // The rows were changed in the project, so the device is chosen again to load them, where
        // the other branches put the texts straight into a grid.
        if (editor)
            editor->ChooseDeviceAgain(TQuePage::Channel);
    } else if (CurDeviceArea == GroupPageArea) {
        if (editor)
            editor->SetGridColumn(TQueGrid::GroupChannels, 2, remarks);
    } else if (FromSceneDialog) {
        // Both the scene dialog and the editor's scene grid show these channels, so each gets the
        // new texts.
        if (IQueBrightChannelRows* scene = SceneLevelsDialog())
            scene->SetChannelRemarks(remarks);
        if (editor)
            editor->SetGridColumn(TQueGrid::SceneLevels, 2, remarks);
    } else if (editor) {
        editor->SetGridColumn(TQueGrid::Channels, 3, remarks);
        editor->ShowChannelsOfChosenZone();
    }
}

void TfrmEditChnsRemark::btnLoadClick()
{
    const QString fileName =
        ChooseOpenFileName(this, QString(), TFileKind::RemarkList, QStringLiteral("*.ini (*.ini)"));
    if (!fileName.isEmpty())
        LoadRemarksFromFile(fileName);
}

void TfrmEditChnsRemark::LoadRemarksFromFile(const QString& fileName)
{
    const TProfileIni ini(fileName);
    if (!ini.ReadRefusal().isEmpty()) {
        ShowMessageBox(ini.ReadRefusal(), windowTitle());
        return;
    }
    // The open cell editor holds the old text of its row, so it is closed before the cells are
    // rewritten.
    HideEditor();
    for (int row = 1; row <= LastDataRow(); ++row) {
        MarkRow(row);
        bool isNumber = false;
        const int channel = ChannelText(strgrdRemark->Cells(1, row)).toInt(&isNumber);
        // A row without a channel number ends the import; the rows before it keep their new
        // remarks.
        if (!isNumber)
            return;
        // Keys follow the row position, not the channel: row 1 showing channel 5 reads key 1, and
        // row 1 showing channel 51 reads key 49.
        const int key = channel > ImportKeyShiftAbove ? row + ImportKeyShiftAbove : row;
        strgrdRemark->SetCells(2, row, ini.ReadString(QStringLiteral("ChnRemark"), QString::number(key)));
    }
}
