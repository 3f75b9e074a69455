/*
 * Lets the user edit the thresholds of a DMX input module's channels and sends them to the module.
 * The rows come from the open editor's channel grid, and a typed value passes through the change
 * and exit handlers into the dialog's own grid. Saving builds one message from the start address
 * in tmpDevice and the thresholds in that grid, sends it, and then records the thresholds in
 * tmpKey. Refreshing the editor reads tmpKey and not the dialog, so new values show there only
 * after a successful save. Only the device way is served.
 */
#include "devices/panel/dmx/unitEditTarryValue.h"

#include "devices/panel/protocol/zanPanelDMXStore.h"
#include "devices/panel/protocol/zanPanelSettingsRequests.h"
#include "foundation/text/zanCheck.h"
#include "foundation/text/zanConvert.h"
#include "foundation/database/zanDBAccess.h"
#include "foundation/text/zanLanguage.h"
#include "foundation/text/zanMessage.h"
#include "foundation/database/zanPublicConnection.h"
#include "foundation/database/zanWorkTable.h"
#include "mainwindow/tools/zanBusToolHelpers.h"
#include "familylinks/zanPanelKeyPageLinks.h"
#include "ui/forms/zanFormRegistry.h"
#include "ui/grids/zanStringGrid.h"

#include <QLineEdit>
#include <QSqlQuery>

namespace {

// The threshold put in place of a typed text that is none.
const QString FallbackThresholdText = QStringLiteral("1");

bool IsThresholdText(const QString& text, bool show)
{
    return IsNumericOrNA(text, true, TfrmEditTarryValue::MinThreshold, TfrmEditTarryValue::MaxThreshold, show);
}

} // namespace

TfrmEditTarryValue::TfrmEditTarryValue(QWidget* owner)
    : TZanDialogFrame(owner, QString::fromLatin1(EditTarryValueFormName),
                      {.GridName = "strgrd", .EditorName = "editValue", .ColumnParts = {0.20, 0.79},
                       .EditorNarrower = 2}),
      strgrd(ValueGrid), editValue(ValueEditor)
{
    // The object is a TfrmEditTarryValue by now, so virtual calls made inside CreateFrame reach
    // this class's overrides, which they would not do from the base's constructor.
    CreateFrame();
}

void TfrmEditTarryValue::SetFormCaptions()
{
    setWindowTitle(GetLanguageText("frmDMX", "00011"));
    strgrd->SetCells(1, 0, GetLanguageText("frmEditTarryValue", "00004"));
    strgrd->SetCells(2, 0, GetLanguageText("frmEditTarryValue", "00005"));
}

bool TfrmEditTarryValue::ReceiveValueFrmSrcForm(quint8 wayOfData, const QString& model, quint8 subNetID,
                                                quint8 deviceID, const QString&, const QString&, bool, quint8)
{
    IsLoading = true;
    try {
        if (wayOfData == DatabaseWay) {
            // The project keeps no thresholds: there is nothing to edit there.
            ShowMessageBox(GetLanguageText("frmEditTarryValue", "00001"), windowTitle());
            return false;
        }
        FillDeviceHeader(wayOfData, 14, model, subNetID, deviceID);
        QList<QStringList> rows;
        // The values start as the texts shown in the editor's channel grid, not as a fresh read
        // from the module. If the editor is not open, `page` is null and the dialog gets no rows.
        if (const IPanelKeyPageLink* page = FindFormAs<IPanelKeyPageLink>(DMXKeyPageFormName))
            for (const TPanelKeyRow& row : page->KeyRows())
                rows << QStringList{row.Key, row.ModeNote};
        ShowRows(rows);
        FinishEntry();
    } catch (...) {
        IsLoading = false;
    }
    return true;
}

void TfrmEditTarryValue::ValueEditorChange()
{
    try {
        const QString text = editValue->text().trimmed();
        // An empty field is left alone so that a number can be retyped. The exit handler makes no
        // such exception.
        if (!text.isEmpty() && !IsThresholdText(text, true)) {
            editValue->setText(FallbackThresholdText);
            return;
        }
        // Only a text that differs from the cell touches the save button. The cell itself is
        // written on leaving the field.
        if (text != ValueOf(EditorRow()).trimmed())
            ApplySaveButtonRule();
    } catch (...) {
    }
}

void TfrmEditTarryValue::ValueEditorExit()
{
    try {
        const int row = EditorRow();
        if (row < 1 || row > LastDataRow())
            return;
        QString text = editValue->text().trimmed();
        if (!IsThresholdText(text, false)) {
            text = FallbackThresholdText;
            editValue->setText(text);
        }
        // Leaving the field without a change must not mark the row as edited.
        if (text == ValueOf(row).trimmed())
            return;
        MarkRow(row);
        strgrd->SetCells(2, row, text);
        ApplySaveButtonRule();
    } catch (...) {
    }
}

// Matches by the number before the dash and not by position, so a key text such as 3-Hall is found
// for channel 3 in whatever row it stands. 0 means not found; it is the header row, so it cannot
// be mistaken for a channel's.
int TfrmEditTarryValue::RowOfChannel(int channel) const
{
    for (int row = 1; row <= LastDataRow(); ++row)
        if (GetSubString(strgrd->Cells(1, row), 1, QStringLiteral("-")).trimmed().toInt() == channel)
            return row;
    return 0;
}

// Builds the same layout the device page sends: the start address, high byte first, then one byte
// per channel. Address 260 (0x0104) begins the message with 0x01, 0x04. When it answers nullopt,
// the user has already been told why and nothing may be sent.
std::optional<QByteArray> TfrmEditTarryValue::ThresholdPayload(const QString& tmpDIndex)
{
    // Stays 0 when the row cannot be read and then goes through the same range check as a stored
    // value.
    int startAddr = 0;
    TCachedQuery query;
    if (RunStatement(query, QStringLiteral("select DMXChannelStartAddr from tmpDevice where DIndex=?"),
                     {DIndexParam(tmpDIndex)})
        && query.next())
        startAddr = query.value(0).toInt();
    if (startAddr < FirstDMXStartAddr || startAddr > LastDMXStartAddr) {
        // Sending it would move the module's DMX address.
        ShowMessageBox(
            GetLanguageText("frmEditTarryValue", "00003").replace(QLatin1Char('%'), QString::number(startAddr)),
            windowTitle());
        return std::nullopt;
    }
    QByteArray payload;
    payload.append(char(startAddr >> 8));
    payload.append(char(startAddr & 0xFF));
    // The channel number decides the byte order, not the grid order: channel c lands at index c +
    // 1, so channel 1 is byte 2. SaveToDevice relies on this when it reads the bytes back.
    for (int channel = 1; channel <= ChannelCount; ++channel) {
        const int row = RowOfChannel(channel);
        bool ok = false;
        // Row 0 skips the parsing and leaves `ok` false, so a missing channel is refused in the
        // same way as an unreadable or out-of-range text.
        const int threshold = row ? ValueOf(row).trimmed().toInt(&ok) : 0;
        if (!ok || threshold < MinThreshold || threshold > MaxThreshold) {
            ShowMessageBox(
                GetLanguageText("frmEditTarryValue", "00002").replace(QLatin1Char('%'), QString::number(channel)),
                windowTitle());
            return std::nullopt;
        }
        payload.append(char(threshold));
    }
    return payload;
}

bool TfrmEditTarryValue::SaveToDevice()
{
    if (!MayModifyDevices(windowTitle()))
        return false;
    const QString tmpDIndex = HeaderWorkingDIndex();
    if (tmpDIndex.isEmpty())
        return false;
    const std::optional<QByteArray> payload = ThresholdPayload(tmpDIndex);
    // The module is written before tmpKey, so a failed send leaves the working rows as they were.
    if (!payload || !ModifyDMXStartAddr(HeaderSubNetID(), HeaderDeviceID(), *payload))
        return false;
    return RunInTransaction([&] {
        // Index channel + 1 skips the two address bytes. The quint8 cast matters where char is
        // signed: a byte of 200 would otherwise be stored as -56. One failing update answers false
        // for the whole set.
        for (int channel = 1; channel <= ChannelCount; ++channel) {
            TCachedQuery update;
            if (!RunStatement(update,
                              QStringLiteral("update tmpKey set TarryValue=?, IsHadUpdatedTarryValue=1 where DIndex=? "
                                             "and KeyIndex=? and RemodeAddrIndex=0"),
                              {quint8((*payload)[channel + 1]), DIndexParam(tmpDIndex), channel}))
                return false;
        }
        return true;
    });
}

bool TfrmEditTarryValue::SaveToDatabase()
{
    return false;   // never reached: the entry refuses the database way
}

void TfrmEditTarryValue::RefreshEditor()
{
    IPanelKeyPageLink* page = FindFormAs<IPanelKeyPageLink>(DMXKeyPageFormName);
    if (!page)
        return;
    // The editor shows what the module holds, the values of the last store that reached it: an edit whose store
    // failed, or that was not stored on closing, stays in the dialog.
    const QString tmpDIndex = HeaderWorkingDIndex();
    QStringList thresholds;
    // Exactly one text per grid row must be added, in the grid's order, because SetKeyColumn
    // matches them by position and a skipped row would shift the later ones. A channel with no
    // known threshold gets its present text back.
    for (const TPanelKeyRow& row : page->KeyRows()) {
        const int channel = GetSubString(row.Key, 1, QStringLiteral("-")).trimmed().toInt();
        thresholds << StoredThreshold(tmpDIndex, channel).value_or(row.ModeNote);
    }
    page->SetKeyColumn(KeyGridThresholdCol, thresholds);
}

// nullopt stands for a threshold that is not known: no working row, no mark or a failed statement.
// A stored 0 is a value and is returned as such.
std::optional<QString> TfrmEditTarryValue::StoredThreshold(const QString& tmpDIndex, int channel)
{
    QSqlQuery query(PublicConnection);
    if (tmpDIndex.isEmpty()
        || !RunStatement(query, QStringLiteral("select TarryValue from tmpKey where DIndex=? and KeyIndex=? and "
                                               "RemodeAddrIndex=0 and IsHadUpdatedTarryValue=1"),
                         {DIndexParam(tmpDIndex), channel})
        || !query.next())
        return std::nullopt;
    return query.value(0).toString();
}

void RegisterEditTarryValueDialog()
{
    // Only the factory is stored here. Each run of it creates a new dialog with the owner it is
    // given.
    RegisterFormFactory(QString::fromLatin1(EditTarryValueFormName),
                        [](QWidget* owner) -> QWidget* { return new TfrmEditTarryValue(owner); });
}
