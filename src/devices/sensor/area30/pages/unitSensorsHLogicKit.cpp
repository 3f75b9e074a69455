/*
 * Serves the logic pages with the small steps between their controls, the device and the shared
 * state. Typed block ranges and grid cells become checked block numbers, and delays and valid
 * flags are converted both ways. A block's targets take a fixed path: ReadSensorsHLogicTargets
 * requests them one by one, ShowSensorsHLogicTargets copies SensorLogicTargets into the page's
 * grid, and OpenSensorsHTargetEditor opens the editor. The read must come first, because the grid
 * step shows whatever the shared array holds for that list.
 */
#include "devices/sensor/area30/pages/unitSensorsHLogicKit.h"

#include "devices/sensor/area30/pages/unitSensorsHPageKit.h"
#include "devices/sensor/area30/protocol/zanSensorHState.h"
#include "devices/sensor/protocol/zanSensorBusValues.h"
#include "foundation/text/zanCheck.h"
#include "foundation/text/zanConvert.h"
#include "foundation/database/zanDBAccess.h"
#include "foundation/text/zanLanguage.h"
#include "foundation/catalogue/zanLookup.h"
#include "foundation/database/zanPublicConnection.h"
#include "foundation/database/zanTargetCells.h"
#include "familylinks/zanTargetEditorLinks.h"
#include "ui/grids/zanCellEditors.h"
#include "ui/forms/zanForm.h"
#include "ui/grids/zanGridHelpers.h"
#include "ui/grids/zanStringGrid.h"
#include "ui/deviceviews/zanTargetDisplay.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QSqlQuery>
#include <QWidget>
#include <algorithm>

namespace {

constexpr int SecondsPerHour = 3600;
constexpr int SecondsPerMinute = 60;

// An empty edit gives none and stays empty, so the user can clear it and type on. Other text that
// is no number in 1..last is replaced by "1", and that 1 is the result.
std::optional<int> BlockOf(QLineEdit* edit, int last)
{
    const QString text = edit->text().trimmed();
    if (text.isEmpty())
        return std::nullopt;
    if (!IsNumericInRange(text, true, 1, last, false)) {
        edit->setText(QStringLiteral("1"));
        edit->selectAll();
    }
    return StrToIntDef(edit->text().trimmed(), 1);
}

} // namespace

bool ShowsSensorsHDevice(const ISensorsHEditorHost& host, const QComboBox* list)
{
    // The empty test comes first: without a device in the window, an empty list would otherwise
    // match the empty text.
    return !host.DevText().isEmpty() && list->currentText().trimmed().compare(host.DevText(), Qt::CaseInsensitive) == 0;
}

int SensorsHBlockOfRow(const TZanStringGrid* grid, int col, int row)
{
    // Row 0 holds the titles, and a grid without a current row can pass -1; both give 0.
    if (row < 1 || row >= grid->RowCount())
        return 0;
    const int block = StrToIntDef(grid->Cells(col, row).trimmed(), 0);
    // With 24 blocks kept, a cell "24" gives 24, while "25" or an empty cell gives 0, which
    // callers take as no block.
    return block >= 1 && block <= SensorLogicBlocks ? block : 0;
}

QSpinBox* NewLogicSpinEdit(const char* name, QWidget* parent, int maximum)
{
    auto* edit = NewControl<QSpinBox>(name, parent);
    edit->setRange(0, maximum);
    return edit;
}

void SetLogicListItems(QComboBox* list, const QStringList& items)
{
    // Clearing the list loses the choice, so its index is taken first. The index is what is kept,
    // so the new items must stand in the same order as the old.
    const int chosen = list->currentIndex();
    list->clear();
    list->addItems(items);
    // Adding items to an empty combo box selects the first one; setting the index again keeps
    // "nothing chosen" (-1) as it was. A choice beyond a shorter new list also becomes -1.
    list->setCurrentIndex(chosen < list->count() ? chosen : -1);
}

int ItemOrFirst(const QComboBox* list, int item)
{
    return item >= 0 && item < list->count() ? item : 0;
}

quint8 ListByte(const QComboBox* list)
{
    // No choice is index -1, which would become 255 as a byte; it is raised to 0 and so reads like
    // the first item.
    return quint8(std::max(list->currentIndex(), 0));
}

void SetSensorsHTargetTitles(TZanStringGrid* grid)
{
    const QStringList titles = TargetGridTitles();
    for (int col = 1; col <= int(titles.size()); ++col)
        grid->SetCells(col, 0, titles[col - 1]);
}

void LayOutSensorsHTargetGrid(TZanStringGrid* grid)
{
    // The parts fill the grid's width without a horizontal scroll bar and leave every title whole.
    LayOutGridColumns(grid, {0.09, 0.11, 0.11, 0.14, 0.17, 0.17, 0.21});
}

std::optional<std::pair<int, int>> SensorsHBlockRange(QLineEdit* from, QLineEdit* to, int last)
{
    // Both edits are evaluated before either result is tested, so both are put right in one call.
    // With last = 32, "5" and "40" leave "5" and "1"; 1 is below 5, so the result is none.
    const std::optional<int> first = BlockOf(from, last);
    const std::optional<int> final = BlockOf(to, last);
    if (!first || !final || *final < *first)
        return std::nullopt;
    return std::pair{*first, *final};
}

TLogicDelay SplitLogicDelay(int seconds)
{
    // 3725 seconds give 3725 / 3600 = 1 hour, 125 / 60 = 2 minutes and 5 seconds;
    // LogicDelaySeconds turns them back into 3725.
    return {seconds / SecondsPerHour, seconds % SecondsPerHour / SecondsPerMinute, seconds % SecondsPerMinute};
}

int LogicDelaySeconds(const TLogicDelay& delay)
{
    return delay.Hours * SecondsPerHour + delay.Minutes * SecondsPerMinute + delay.Seconds;
}

QString UniversalSwitchStatusText(int number, quint8 status)
{
    return GetLanguageText("frmLogicDevice", "00113") + QString::number(number) + QLatin1Char(' ')
           + GetUniversalSwitchStatusNoteFrmID(status != 0 ? UniversalSwitchOn : 0);
}

bool ReadSensorsHLogicTargets(ISensorsHEditorHost& host, quint16 op, quint8 list, int slotCount, const QString& text)
{
    // Set before the first request, since the replies are matched against this list number.
    CurSensorLogicNo = list;
    for (int slot = 1; slot <= slotCount; ++slot) {
        // The braces choose the size-and-character constructor, so this is one byte holding the
        // list. Each pass appends its slot to a copy: list 3, slot 2 sends 03 02.
        const QByteArray payload{1, char(list)};
        if (!SensorsHRequest(host, op, payload + char(slot), text))
            return false;
    }
    return true;
}

void ShowSensorsHLogicTargets(TZanStringGrid* grid, quint8 list, int slotCount)
{
    // One row more than there are targets, for the titles in row 0.
    grid->SetRowCount(slotCount + 1);
    ClearGridCells(grid);
    std::vector<quint8> records;
    // Lists and slots count from 1 in SensorLogicTargets; the records are joined in slot order
    // into one run of bytes.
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
    // The list number goes in, not always a block number: a block's second list has a number above
    // the blocks.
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
    // The note is looked up in the active language's column, so the text must come from the same
    // language. A column name cannot be bound and is put into the statement; the text itself is
    // bound.
    TCachedQuery query;
    const QString sql = QStringLiteral("select ID from defValid where %1=?").arg(LanguageNoteColumn());
    if (!RunStatement(query, sql, {text.trimmed()}) || !query.next())
        return std::nullopt;
    return quint8(query.value(0).toInt());
}

QStringList SensorLogicValidTexts()
{
    QStringList texts;
    // The position in the list equals the flag, 0 then 1.
    for (int valid = 0; valid <= 1; ++valid)
        texts << SensorLogicValidText(quint8(valid));
    return texts;
}

TTargetGridRows TSensorsHTargetCaller::TargetGridRows(TTargetCallerGrid grid) const
{
    // The page offers the editor one grid; a request for another kind gets no rows.
    return grid == TTargetCallerGrid::Objects ? GridRowTexts(TargetGrid()) : TTargetGridRows();
}

void TSensorsHTargetCaller::TakeTargetGridRows(TTargetCallerGrid grid, const TTargetGridRows& rows,
                                               const QList<int>& columns)
{
    if (grid == TTargetCallerGrid::Objects)
        TakeGridRowTexts(TargetGrid(), rows, columns);
}

QString TSensorsHTargetCaller::TargetCallerText(TTargetCallerText which) const
{
    return which == TTargetCallerText::TargetButton ? TargetButton()->text() : QString();
}
