/*
 * Helpers that the logic block pages call to check typed block ranges, convert delays, word states
 * and flags, and carry a block's targets from the device to the screen. Targets pass through
 * shared globals: the read stores the list number in CurSensorLogicNo and sends one request per
 * slot, and the grid function shows what SensorLogicTargets holds. A list therefore has to be read
 * before it is shown.
 */
#include "devices/sensor/unitSensorsHLogicKit.h"

#include "devices/sensor/unitSensorsHPageKit.h"
#include "devices/sensor/zanSensorHState.h"
#include "foundation/zanCheck.h"
#include "foundation/zanConvert.h"
#include "foundation/zanDBAccess.h"
#include "foundation/zanLanguage.h"
#include "foundation/zanLookup.h"
#include "mainwindow/zanTargetEditorLinks.h"
#include "ui/zanGridHelpers.h"
#include "ui/zanStringGrid.h"
#include "ui/zanTargetDisplay.h"

#include <QLineEdit>
#include <QSqlQuery>
#include <QWidget>

namespace {

constexpr int SecondsPerHour = 3600;
constexpr int SecondsPerMinute = 60;
constexpr quint8 SwitchOn = 255;

std::optional<int> BlockOf(QLineEdit* edit, int last)
{
    const QString text = edit->text().trimmed();
    if (text.isEmpty())
        return std::nullopt;
    // Wrong input is corrected in the edit and then read back from it: with last = 24, a typed 30
    // turns into 1 on screen and in the result.
    if (!IsNumericInRange(text, true, 1, last, false)) {
        edit->setText(QStringLiteral("1"));
        edit->selectAll();
    }
    return StrToIntDef(edit->text().trimmed(), 1);
}

} // namespace

std::optional<std::pair<int, int>> SensorsHBlockRange(QLineEdit* from, QLineEdit* to, int last)
{
    const std::optional<int> first = BlockOf(from, last);
    // Both edits are read before either result is tested, so a wrong second edit is corrected even
    // when the first is empty.
    const std::optional<int> final = BlockOf(to, last);
    if (!first || !final || *final < *first)
        return std::nullopt;
    return std::pair{*first, *final};
}

TLogicDelay SplitLogicDelay(int seconds)
{
    // 3725 seconds give 3725 / 3600 = 1 hour, 125 / 60 = 2 minutes and 3725 % 60 = 5 seconds.
    // Hours are not wrapped at 24.
    return {seconds / SecondsPerHour, seconds % SecondsPerHour / SecondsPerMinute, seconds % SecondsPerMinute};
}

int LogicDelaySeconds(const TLogicDelay& delay)
{
    return delay.Hours * SecondsPerHour + delay.Minutes * SecondsPerMinute + delay.Seconds;
}

QString UniversalSwitchStatusText(int number, quint8 status)
{
    return GetLanguageText("frmLogicDevice", "00113") + QString::number(number) + QLatin1Char(' ')
           + GetUniversalSwitchStatusNoteFrmID(status != 0 ? SwitchOn : 0);
}

bool ReadSensorsHLogicTargets(ISensorsHEditorHost& host, quint16 op, quint8 list, int slotCount, const QString& text)
{
    CurSensorLogicNo = list;
    for (int slot = 1; slot <= slotCount; ++slot) {
        // The 1 is a length: this builds a single byte holding the list number. With the slot
        // appended, list 5 and slot 2 send the bytes 5, 2.
        const QByteArray payload{1, char(list)};
        if (!SensorsHRequest(host, op, payload + char(slot), text))
            return false;
    }
    return true;
}

void ShowSensorsHLogicTargets(TZanStringGrid* grid, quint8 list, int slotCount)
{
    grid->SetRowCount(slotCount + 1);
    ClearGridCells(grid);
    std::vector<quint8> records;
    for (int slot = 1; slot <= slotCount; ++slot)
        for (const quint8 byte : SensorLogicTargets[std::size_t(list)][std::size_t(slot)])
            records.push_back(byte);
    ShowTargetsInGrid(grid, records, slotCount - 1, 1, 1);
}

TTargetEditorEntry SensorsHTargetEditorEntry(ISensorsHEditorHost& host)
{
    TTargetEditorEntry entry;
    entry.WayOfData = TWayOfData::Device;
    entry.ModelText = ParseSensorsHDevice(host.DevText()).Model;
    entry.SubNetID = host.DevSubNetID();
    entry.DeviceID = host.DevDeviceID();
    entry.DeviceType = host.DevType();
    return entry;
}

void OpenSensorsHTargetEditor(ISensorsHEditorHost& host, quint8 list)
{
    TTargetEditorEntry entry = SensorsHTargetEditorEntry(host);
    entry.BlockNo = list;
    OpenTargetEditor(host.Window(), entry);
}

QString SensorLogicValidText(quint8 valid)
{
    QString note;
    GetNoteFrmIDInTable(QStringLiteral("defValid"), valid, note);
    return note.trimmed();
}

std::optional<quint8> SensorLogicValidOfText(const QString& text)
{
    QSqlQuery query(PublicConnection);
    // A column name cannot be a bound parameter, so it is put into the statement text, while the
    // note is bound.
    const QString sql = QStringLiteral("select ID from defValid where %1=?").arg(LanguageNoteColumn());
    if (!RunStatement(query, sql, {text.trimmed()}) || !query.next())
        return std::nullopt;
    return quint8(query.value(0).toInt());
}

QStringList SensorLogicValidTexts()
{
    QStringList texts;
    // The position in the returned list equals the flag value.
    for (int valid = 0; valid <= 1; ++valid)
        texts << SensorLogicValidText(quint8(valid));
    return texts;
}
