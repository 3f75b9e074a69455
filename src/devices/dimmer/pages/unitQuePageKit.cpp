/*
 * Gives the editor's pages their common helpers for grids, combos, tabs and messages, and keeps no
 * state of its own. A page makes a grid with NewQueStringGrid, lays it out with
 * LayOutQueStringGrid, which sets the widths through SetGridColumnWidths, and may connect its row
 * choice with ConnectQueRowChoice. Modules travel as combo text of the form "subnet-device-model":
 * ChooseModuleOnPage selects such an item and starts the page's handler, and ParseQueModule takes
 * the text apart. The zone helpers build "index-remark" items and fill combos without changing the
 * choice by accident.
 */
#include "devices/dimmer/pages/unitQuePageKit.h"

#include "devices/dimmer/protocol/zanDimmerState.h"
#include "ui/controls/zanComboHelpers.h"
#include "foundation/catalogue/zanLookup.h"
#include "foundation/text/zanLanguage.h"
#include "foundation/database/zanWorkTable.h"
#include "devices/dimmer/protocol/unitRecQueStore.h"
#include "devices/dimmer/protocol/unitRecQueZone.h"
#include "foundation/text/zanMessage.h"
#include "foundation/text/zanConvert.h"
#include "ui/forms/zanForm.h"
#include "ui/grids/zanColumnWidths.h"
#include "ui/grids/zanStringGrid.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QSignalBlocker>
#include <QGroupBox>
#include <QTabWidget>
#include <QTableView>
#include <algorithm>
#include <cmath>

// Each fraction is a share of the width left beside column 0, and a negative one hides its column.
// With a grid 600 wide and column 0 at 20, the room is 580 and 0.2 gives 116.
void SetGridColumnWidths(TZanStringGrid* grid, const std::vector<std::pair<int, double>>& widths)
{
    const int room = grid->width() - grid->ColWidths(0);
    for (const auto& [col, fraction] : widths) {
        // A width for a column the grid does not have is passed over, so a list longer than the
        // grid does no harm.
        if (col >= grid->ColCount())
            continue;
        if (fraction < 0) {
            grid->setColumnHidden(grid->TableCol(col), true);
            continue;
        }
        // Shown again before it is sized, because an earlier call with a negative fraction may
        // have hidden it.
        grid->setColumnHidden(grid->TableCol(col), false);
        grid->SetColWidths(col, int(std::nearbyint(room * fraction)));
    }
    // No column shown is narrower than its title: the grid scrolls rather than cut one.
    WidenColumnsToCaptions(grid);
}

// Both limits are allowed values. With 1 to 96, "96" gives 96, while "97" and text that is no
// number give nothing.
std::optional<int> QueNumberIn(const QString& text, int minimum, int maximum)
{
    const std::optional<int> value = TextToInt(text);
    if (!value || *value < minimum || *value > maximum)
        return std::nullopt;
    return value;
}

// Reads "1-20-X" as sub-net 1, device 20 and model X. A part that is no number becomes 0, so empty
// text gives 0 and 0 rather than an error. Numbers above 255 lose their high bits in the cast: 256
// becomes 0.
TQueModule ParseQueModule(const QString& comboText)
{
    const QString text = comboText.trimmed();
    TQueModule module;
    module.SubNetID = quint8(GetSubString(text, 1, "-").toUInt());
    module.DeviceID = quint8(GetSubString(text, 2, "-").toUInt());
    module.Model = GetSubString(text, 3, "-");
    return module;
}

void ChooseModuleOnPage(QComboBox* combo, const QString& deviceText)
{
    combo->setCurrentIndex(GetItemIndexIncboCtrl(combo, deviceText, false, 2));
    // setCurrentIndex does not send activated, which Qt keeps for the user's choice. It is sent by
    // hand so that the page's handler runs, even when the index stays the same.
    emit combo->activated(combo->currentIndex());
}

void AddComboItemKeepingChoice(QComboBox* combo, const QString& item)
{
    // Qt makes the first item added to an empty combo current. Putting the old index back, -1 in
    // that case, keeps nothing chosen. The new item goes to the end, so the old index still means
    // the same item.
    const int shown = combo->currentIndex();
    combo->addItem(item);
    combo->setCurrentIndex(shown);
}

void SetEnabled(std::initializer_list<QWidget*> controls, bool enabled)
{
    for (QWidget* control : controls)
        control->setEnabled(enabled);
}

QString BeforeBracket(const QString& text)
{
    return GetSubString(text, 1, QStringLiteral("("));
}

QString WithEllipsis(const QString& text)
{
    return text + QStringLiteral("...");
}

void AddQuePage(QTabWidget* pages, QWidget* page, const char* name)
{
    page->setObjectName(QLatin1String(name));
    // The tab widget takes ownership of the page. The tab starts without a title.
    pages->addTab(page, QString());
}

TZanStringGrid* NewQueStringGrid(const char* name, QGroupBox* box)
{
    auto* grid = NewControl<TZanStringGrid>(name, box);
    grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid->setSelectionMode(QAbstractItemView::SingleSelection);
    return grid;
}

void LayOutQueStringGrid(TZanStringGrid* grid, QGroupBox* box, const QStringList& titles,
                         const std::vector<double>& widths, int heightCut)
{
    grid->setGeometry(8, 20, box->width() - 16, box->height() - heightCut);
    // Column 0 gets no title, so five titles need six columns. The columns must exist before the
    // titles and widths are set, since SetGridColumnWidths skips those beyond the count.
    grid->SetColCount(int(titles.size()) + 1);
    // The title row and one empty data row.
    grid->SetRowCount(2);
    for (int col = 1; col <= titles.size(); ++col)
        grid->SetCells(col, 0, titles[col - 1]);
    std::vector<std::pair<int, double>> byColumn;
    int col = 0;
    // The widths go by position, starting at column 1: the first fraction belongs to the first
    // title.
    for (double fraction : widths)
        byColumn.emplace_back(++col, fraction);
    SetGridColumnWidths(grid, byColumn);
}

IQueDataPageHost::TPageDevice ParsePageDevice(const QString& comboText)
{
    const TQueModule module = ParseQueModule(comboText);
    return {module.SubNetID, module.DeviceID, module.Model};
}

// The connections end with context or the grid. The host is held by reference, so it must live as
// long as they do, while choose is copied.
void ConnectQueRowChoice(QObject* context, const IQueEditorHost& host, TZanStringGrid* grid,
                         const std::function<void(int row)>& choose)
{
    // A click chooses on release; the keyboard moves the current cell while no mouse button is down.
    QObject::connect(grid, &QTableWidget::cellClicked, context, [&host, grid, choose](int row, int) {
        if (!host.IsBusy())
            choose(grid->GridRow(row));
    });
    // Only a move to another row by keyboard passes. The focus check leaves out changes made while
    // the user is elsewhere, and the button check leaves a mouse choice to cellClicked, so one
    // click does not choose twice.
    QObject::connect(grid, &QTableWidget::currentCellChanged, context,
                     [&host, grid, choose](int row, int, int previousRow, int) {
                         if (!host.IsBusy() && row >= 0 && row != previousRow && grid->hasFocus()
                             && QApplication::mouseButtons() == Qt::NoButton)
                             choose(grid->GridRow(row));
                     });
}

QString QueRecordText(const QTableView* grid, int col)
{
    const QAbstractItemModel* model = grid->model();
    if (!model || model->rowCount() == 0)
        return QString();
    // Without a current record the row is -1, and the first record is used instead.
    const int row = std::max(grid->currentIndex().row(), 0);
    return model->index(row, col).data().toString();
}

bool HasQueRecords(const QTableView* grid)
{
    return grid->model() && grid->model()->rowCount() > 0;
}

// Errors derived from std::exception end here in a message carrying the tag. Anything else thrown
// passes on to the caller.
void RunQueGuarded(const char* tag, const std::function<void()>& body)
{
    try {
        body();
    } catch (const std::exception& e) {
        ShowErrorBox(e, QString::fromLatin1(tag));
    }
}

// Compares only the part before the first "-", so differing text after it does not matter. Without
// a match the combo keeps its choice.
void SelectQueShowStyle(QComboBox* combo, quint8 style)
{
    QString note;
    GetNoteFrmIDInTable(QStringLiteral("def512ChnsShowStyle"), style, note);
    for (int i = 0; i < combo->count(); ++i)
        if (GetSubString(combo->itemText(i), 1, "-").trimmed() == GetSubString(note, 1, "-").trimmed()) {
            combo->setCurrentIndex(i);
            return;
        }
}

quint8 QueHotelChannelType(int channel)
{
    constexpr int MaxHotelChannels = 9;
    // The range check comes before the lookup, so channel 0 or 10 gives type 0 without touching
    // HotelChns.
    return channel >= 1 && channel <= MaxHotelChannels ? HotelChns[channel].Byte2 : 0;
}

bool IsQueDeviceChosen(const QComboBox* combo, const QString& caption)
{
    if (!combo->currentText().isEmpty())
        return true;
    ShowMessageBox(GetLanguageText("frmQueControl", "00612"), caption);
    return false;
}

bool IsQueZoneChosen(const QComboBox* combo, const QString& caption)
{
    if (!combo->currentText().isEmpty())
        return true;
    ShowMessageBox(GetLanguageText("frmQueControl", "00613"), caption);
    return false;
}

// Adds to what the combo holds without clearing it, so the count shown includes items already
// there.
void FillStoredZones(QComboBox* zones, QLabel* count, const QString& storedDIndex)
{
    const std::vector<QVariantList> rows =
        ReadQueRows(QStringLiteral("select ZoneIndex, Remark from tblZone where DIndex=? order by ZoneIndex"),
                    {DIndexParam(storedDIndex)});
    // Adding the first item to an empty combo would make it current and report a change. The
    // signals stay blocked until the choice is back at -1, so no handler takes a zone nobody
    // chose.
    const QSignalBlocker quiet(zones);
    for (const QVariantList& zone : rows)
        zones->addItem(zone.value(0).toString() + "-" + zone.value(1).toString());
    zones->setCurrentIndex(-1);
    count->setText(QString::number(zones->count()));
}

// "3" with "Hall" gives "3-Hall", and "3" with a blank remark gives "3". Without a zone the result
// is empty even if there is a remark.
QString QueZoneLabel(const QString& zone, const QString& remark)
{
    if (zone.trimmed().isEmpty())
        return QString();
    return remark.trimmed().isEmpty() ? zone.trimmed() : zone.trimmed() + "-" + remark;
}

void AddQueZoneItem(QComboBox* zones, const QString& item)
{
    QStringList items;
    for (int i = 0; i < zones->count(); ++i)
        items << zones->itemText(i);
    // A zone found by IsExistZone is not added again, and adding a new one does not move the
    // user's choice.
    if (!IsExistZone(items, item))
        AddComboItemKeepingChoice(zones, item);
}
