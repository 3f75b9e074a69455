/*
 * Gives the converter pages their common steps: taking the converter from a list entry, checking
 * number ranges, filling grids, showing progress and reading commands again. WireRangeEdits tests
 * one field while the user types, but the two range checks decide whether a read may start, since
 * only they compare both ends. The state lies in the pages' controls and in the host's converter
 * record, which TakeConverterOfEntry overwrites.
 */
#include "devices/converter/pages/zanConverterPageParts.h"

#include "devices/converter/pages/unitSumSungConvertHost.h"
#include "foundation/text/zanCheck.h"
#include "foundation/database/zanDBAccess.h"
#include "foundation/catalogue/zanDeviceCaps.h"
#include "foundation/database/zanDeviceInfoStore.h"
#include "foundation/text/zanLanguage.h"
#include "foundation/catalogue/zanLookup.h"
#include "foundation/text/zanMessage.h"
#include "ui/grids/zanCellEditors.h"
#include "ui/grids/zanColumnWidths.h"
#include "ui/controls/zanComboHelpers.h"
#include "ui/controls/zanGauge.h"
#include "ui/controls/zanSettingControls.h"
#include "ui/grids/zanStringGrid.h"
#include "ui/events/zanWaitCursor.h"

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <optional>
#include <utility>
#include <vector>

namespace {

// The number of a command range field in 1..top; "N/A" and anything else that is no such number is none.
std::optional<int> CommandRangeValue(QLineEdit* edit, int top, bool show)
{
    const QString text = edit->text().trimmed();
    // IsNumericOrNA lets "N/A" pass, so that text goes to IsNumeric, which can refuse it with a
    // message when `show` is set.
    const bool valid = text != QLatin1String("N/A") ? IsNumericOrNA(text, true, 1, top, show)
                                                    : IsNumeric(text, true, 1, top, show);
    if (!valid || text == QLatin1String("N/A"))
        return std::nullopt;
    return text.toInt();
}

// Asks without messages, because CheckConverterObjectRange words its own for each field.
std::optional<int> ObjectRangeValue(const QLineEdit* edit, int top)
{
    const QString text = edit->text().trimmed();
    if (text == QLatin1String("N/A") || !IsNumericOrNA(text, true, 1, top, false))
        return std::nullopt;
    return text.toInt();
}

} // namespace

void SelectAllOf(QLineEdit* edit)
{
    edit->setFocus();
    edit->selectAll();
}

void WireRangeEdits(QLineEdit* from, QLineEdit* to, QPushButton* read, const std::function<int()>& top)
{
    ReadsLeaveAlone({from, to});
    // textEdited comes from typing and not from setText, so values set by the program raise no
    // message. The top is asked for at each edit; a top of 0 switches the test off, and an empty
    // field is allowed so that it can be cleared and retyped.
    for (QLineEdit* edit : {from, to})
        QObject::connect(edit, &QLineEdit::textEdited, edit, [edit, top] {
            const int last = top();
            const QString text = edit->text().trimmed();
            if (last > 0 && !text.isEmpty() && !IsNumericOrNA(text, true, 1, last, true))
                SelectAllOf(edit);
        });
    // Enter moves from the first field to the second, and from there to the button, which it
    // presses.
    QObject::connect(from, &QLineEdit::returnPressed, to, [to] { SelectAllOf(to); });
    QObject::connect(to, &QLineEdit::returnPressed, read, [read] {
        read->setFocus();
        read->click();
    });
}

// True means that the list was told to move to another entry. An empty text clears the choice, and
// an entry already shown is left alone; both give false, so the caller can tell that there is no
// new choice.
bool ChoosePageConverter(QComboBox* devices, const QString& deviceText)
{
    if (deviceText.isEmpty()) {
        devices->setCurrentIndex(-1);
        return false;
    }
    if (devices->currentText().trimmed() == deviceText)
        return false;
    devices->setCurrentIndex(GetItemIndexIncboCtrl(devices, deviceText, true, 0));
    return true;
}

bool CheckConverterCommandRange(QLineEdit* fromEdit, QLineEdit* toEdit, int top, bool show, const QString& caption)
{
    // The first field is settled before the second is looked at, so two bad fields give one
    // message at a time.
    const std::optional<int> from = CommandRangeValue(fromEdit, top, show);
    if (!from) {
        SelectAllOf(fromEdit);
        return false;
    }
    const std::optional<int> to = CommandRangeValue(toEdit, top, show);
    // Equal ends are a range of one command. With 5 and 3 both numbers are valid, so the order
    // message is shown here; a field that is no valid number has had its message from
    // CommandRangeValue. The field is selected even when `show` is false.
    if (!to || *to < *from) {
        if (to && show)
            ShowMessageBox(GetLanguageText("frmSumSungConvertToZanBus", "00028"), caption);
        SelectAllOf(toEdit);
        return false;
    }
    return true;
}

bool CheckConverterObjectRange(QLineEdit* fromEdit, QLineEdit* toEdit, int top, bool show, const QString& caption)
{
    const std::optional<int> from = ObjectRangeValue(fromEdit, top);
    const std::optional<int> to = ObjectRangeValue(toEdit, top);
    // The second field is also the one to correct when the order is wrong: 8 to 4 selects the 4.
    QLineEdit* failing = !from ? fromEdit : toEdit;
    QString message;
    if (!from)
        message = GetLanguageText("frmSensorTouchPoint", "03340").replace('%', QString::number(top));
    else if (!to)
        message = GetLanguageText("frmSensorTouchPoint", "03341").replace('%', QString::number(top));
    else if (*to < *from)
        message = GetLanguageText("frmSensorTouchPoint", "03342");
    if (message.isEmpty())
        return true;
    // Without `show` the fields keep their focus and selection, unlike in the command check.
    if (show) {
        ShowMessageBox(message, caption);
        SelectAllOf(failing);
    }
    return false;
}

void PutCells(TZanStringGrid* grid, int row, const QStringList& cells)
{
    // The first text goes to column 1. The shorter side ends the loop: five texts in a grid of
    // five columns fill columns 1 to 4 and the fifth is dropped, while columns without a text keep
    // what they had.
    for (int col = 1; col <= cells.size() && col < grid->ColCount(); ++col)
        grid->SetCells(col, row, cells[col - 1]);
}

QAction* NewGridMenuItem(const char* name, TZanStringGrid* grid)
{
    // The grid owns the action; it appears as a menu only where the grid's context menu policy is
    // ActionsContextMenu.
    auto* item = new QAction(grid);
    item->setObjectName(QLatin1String(name));
    grid->addAction(item);
    return item;
}

void LayOutObjectGrid(TZanStringGrid* grid)
{
    const QStringList titles = {
        GetLanguageText("frmSensorTouchPoint", "03312"), GetLanguageText("frmSensorTouchPoint", "03313"),
        GetLanguageText("frmSensorTouchPoint", "03314"), GetLanguageText("frmSensorTouchPoint", "03315"),
        GetLanguageText("frmSensorTouchPoint", "03316"), GetLanguageText("frmSensorTouchPoint", "03317"),
        GetLanguageText("frmSensorTouchPoint", "03319"),
    };
    // The columns must exist before their headings are written, and the widening comes last so
    // that the widths by part do not undo it.
    grid->SetColCount(ObjectGridColumns);
    for (int col = 1; col <= titles.size(); ++col)
        grid->SetCells(col, 0, titles[col - 1]);
    LayOutGridColumns(grid, {0.1, 0.1, 0.1, 0.2, 0.15, 0.185, 0.3});
    WidenColumnsToCaptions(grid);
}

bool TakeConverterOfEntry(IConverterEditorHost& host, QWidget* page, QComboBox* list)
{
    const QString entry = list->currentText().trimmed();
    const std::optional<TConverterChoice> chosen = ConverterOfEntry(entry);
    // An entry that names no converter leaves the host's record untouched.
    if (entry.isEmpty() || !chosen)
        return false;
    TConverterChoice& converter = host.Converter();
    // Kept before the record is overwritten, to tell below whether the type has changed.
    const quint16 typeBefore = converter.DeviceType;
    converter.DeviceText = entry;
    converter.SubNetID = chosen->SubNetID;
    converter.DeviceID = chosen->DeviceID;
    converter.Model = chosen->Model;
    TCachedQuery query;
    converter.DeviceType =
        GetDeviceTypeFrmModelOnQuery(query, converter.SubNetID, converter.DeviceID, converter.Model, true);
    converter.MaxValue = GetMaxValueFrmDeviceType(converter.DeviceType);
    // True lets the page go on with the new converter: its type is the same, or the host keeps the
    // page for the new type. On false the host's record has changed all the same.
    if (converter.DeviceType == typeBefore || host.KeepsPageForType(page, typeBefore))
        return true;
    // What the page shows is another converter's: it reads the window's converter afresh when it is shown again.
    list->setCurrentIndex(-1);
    return false;
}

void ShowConverterProgress(IConverterEditorHost& host, bool shown)
{
    host.SetStatusText(shown ? GetLanguageText("frmQueControl", "00611") : QString());
    ShowGauge(host.Gauge(), shown);
    // A host may have no gauge; the status text is set in either case.
    if (shown && host.Gauge())
        host.Gauge()->SetProgress(0);
}

// Reads again only the grid's commands that are no longer marked as read, for example just row 2
// when rows 1 to 3 hold commands 3 to 5 and 4 is forgotten. It stops at the first failure, and the
// rows shown before it stay.
bool ReadForgottenCommands(IConverterEditorHost& host, const TShownCommands& commands)
{
    std::vector<std::pair<int, int>> forgotten;   // row, command
    for (int row = 1; row < commands.Grid->RowCount(); ++row) {
        const int n = commands.Grid->Cells(1, row).trimmed().toInt();
        // An empty cell reads as 0 and is passed over.
        if (n >= 1 && n <= commands.LastCommand && !commands.IsRead(n))
            forgotten.emplace_back(row, n);
    }
    // Collecting first means that the busy state and the wait cursor appear only when there is
    // something to read.
    if (forgotten.empty())
        return true;
    const TConverterBusy busy(host);
    const TWaitCursor hourglass;
    for (const auto& [row, n] : forgotten) {
        if (!commands.Read(n))
            return false;
        commands.Show(row, n);
    }
    return true;
}
