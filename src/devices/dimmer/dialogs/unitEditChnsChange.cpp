/*
 * Lets the user choose a change attribute for each channel of a zone from a list laid over the
 * grid, and writes the result to the module. The rows come from the open editor page and the names
 * from defChnsChange in the current language; on saving, the names are turned back into codes. The
 * base dialog collects and stores the rows, while this class supplies the list and the two
 * functions that convert a value and send the table. Only the device way is served.
 */
#include "devices/dimmer/dialogs/unitEditChnsChange.h"

#include "devices/dimmer/pages/unitQueEditorDialogHost.h"
#include "devices/dimmer/protocol/unitRecQueStore.h"
#include "devices/dimmer/protocol/unitUDPSentconstDeviceAreaQue.h"
#include "foundation/text/zanLanguage.h"
#include "foundation/catalogue/zanLookup.h"
#include "foundation/text/zanMessage.h"
#include "mainwindow/tools/zanBusToolHelpers.h"
#include "mainwindow/zanFamilyHelpers.h"
#include "ui/grids/zanCellEditors.h"
#include "ui/controls/zanComboHelpers.h"
#include "ui/grids/zanStringGrid.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>

namespace {

constexpr int ChangeCol = 3;
// Column numbers in the editor page's channel grid, counted from 1. The rows it returns are
// indexed from 0, hence the - 1 where they are read.
constexpr int EditorChannelColumn = 2;
constexpr int EditorRemarkColumn = 3;
constexpr int EditorChangeColumn = 10;

} // namespace

TfrmEditChnsChange::TfrmEditChnsChange(QWidget* owner)
    : TChnsZoneSettingDialog(owner, QString::fromLatin1(EditChnsChangeFormName),
                             {.GridName = "strgrdChnsChange", .EditorName = nullptr, .ColumnParts = {0.2, 0.4, 0.36}},
                             {"lblCountChns", "lblCountChnsValue", "chkSynChnsChange"}, ChangeCol),
      strgrdChnsChange(ValueGrid), lblCountChns(lblCount), lblCountChnsValue(lblCountValue),
      chkSynChnsChange(chkSyn)
{
    // A child of the viewport, so its position is given in the same coordinates as the grid's
    // cells.
    cboChnsChange = NewControl<QComboBox>("cboChnsChange", strgrdChnsChange->viewport());
    // Without a focus policy the list does not take the keyboard focus away from the grid.
    cboChnsChange->setFocusPolicy(Qt::NoFocus);
    CreateFrame();
    cboChnsChange->hide();
    FillChangeList();
    // The activated signal comes only from a choice by the user, so setting the current entry from
    // code does not write into the grid.
    connect(cboChnsChange, &QComboBox::activated, this, [this] { cboChnsChangeClick(); });
}

void TfrmEditChnsChange::SetFormCaptions()
{
    setWindowTitle(GetLanguageText("frmEditChnsChange", "03250"));
    strgrdChnsChange->SetCells(1, 0, GetLanguageText("frmEditChnsLoadType", "01506"));
    strgrdChnsChange->SetCells(2, 0, GetLanguageText("frmEditChnsLoadType", "01507"));
    strgrdChnsChange->SetCells(3, 0, GetLanguageText("frmQueControl", "00660"));
}

void TfrmEditChnsChange::FillChangeList()
{
    // The column name depends on the language, so the list shows names in the same language that
    // SaveToDevice has to translate back.
    FillNameList(cboChnsChange, QStringLiteral("select %1 from defChnsChange order by ID").arg(LanguageNoteColumn()));
}

bool TfrmEditChnsChange::ReceiveValueFrmSrcForm(quint8 way, quint8 deviceArea, const QString& model,
                                               const QString& zoneText, quint8 subNetID, quint8 deviceID,
                                               int channels, const QString&)
{
    try {
        // A list left open from an earlier use would lie over the new rows.
        cboChnsChange->hide();
        // Refused before anything is filled in; the false result tells the caller that the dialog
        // has no data.
        if (way == DatabaseWay) {
            ShowMessageBox(GetLanguageText("frmEditChnsChange", "03253"), windowTitle());
            return false;
        }
        FillDeviceHeader(way, deviceArea, model, subNetID, deviceID, zoneText);
        SetFormIcon(this, deviceArea);
        lblCountChnsValue->setText(QString::number(channels));
        QList<QStringList> rows;
        // A row shorter than expected gives empty texts, because value() returns a default instead
        // of failing on a missing index.
        if (IQueEditorDialogHost* editor = FindQueEditorDialogHost())
            for (const QStringList& row : editor->GridRows(TQueGrid::Channels))
                rows << QStringList{row.value(EditorChannelColumn - 1), row.value(EditorRemarkColumn - 1),
                                    row.value(EditorChangeColumn - 1)};
        ShowRows(rows);
        FinishEntry();
        // Cleared last, so that filling the grid does not count as a change by the user.
        IsModified = false;
        return true;
    } catch (const std::exception& e) {
        ShowErrorBox(e, QStringLiteral("(TfrmEditChnsChange.ReceiveValueFrmSrcForm)"));
    } catch (...) {
    }
    // Reached only after an exception.
    return false;
}

bool TfrmEditChnsChange::PlacesEditorOn(int row) const
{
    return HasValue(row);
}

void TfrmEditChnsChange::OwnEditorChosen(int row)
{
    ShowNameListOn(cboChnsChange, row);
}

void TfrmEditChnsChange::cboChnsChangeClick()
{
    GiveChosenName(cboChnsChange);
}

bool TfrmEditChnsChange::SaveToDevice()
{
    cboChnsChange->hide();
    // Every channel of the module counts, read or not (an unread one keeps 0).
    return SaveZoneRowsToDevice(
        {QStringLiteral("QtyChnsChangeAttribute"), QStringLiteral("IsHadUpdatedChangeAttribute"), true},
        EditorChangeColumn,
        [](const QString& value) {
            // The pair holds the byte for the module, which is just 0 or 1, and the full code
            // beside it: code 0 gives 0 and 0, code 3 gives 1 and 3.
            const int code = GetChnsChangeAttributeFrmChnsChangeAttributeNote(value);
            return std::pair{quint8(code == 0 ? 0 : 1), QVariant(code)};
        },
        [this](const QByteArray& table, int channelCount) {
            // One request carries the whole table, so the channels succeed or fail together.
            return ModifyChnsChange(HeaderSubNetID(), HeaderDeviceID(), table, channelCount);
        });
}
