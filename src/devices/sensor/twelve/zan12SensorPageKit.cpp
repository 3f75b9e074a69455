/*
 * Sets up and wires the controls that two editor pages have in common, and guards their actions. A
 * page first prepares its grids and range edits, then passes its controls and callbacks to the
 * connecting function, which decides when a signal counts as a user's choice. Choosing a device
 * goes through Take12SensorPageDevice, which updates the shared Cur12Sensor values and the host
 * window. The three checks are meant to run before an action: each returns true silently or shows
 * one message and returns false.
 */
#include "devices/sensor/twelve/zan12SensorPageKit.h"

#include "devices/sensor/pages/unitSensorDevicePageSteps.h"
#include "devices/sensor/twelve/unit12ChannelSensorHost.h"
#include "devices/sensor/twelve/zan12ChannelSensorState.h"
#include "foundation/text/zanLanguage.h"
#include "foundation/catalogue/zanLookup.h"
#include "foundation/text/zanMessage.h"
#include "foundation/database/zanTargetCells.h"
#include "ui/controls/zanContextMenu.h"
#include "ui/controls/zanSettingControls.h"
#include "ui/grids/zanStringGrid.h"

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>

void Prepare12SensorPageGrids(TZanStringGrid* list, int listCols, int listRows, TZanStringGrid* targets,
                              int targetCols)
{
    for (TZanStringGrid* grid : {list, targets}) {
        grid->SetEditing(false);
        grid->setSelectionBehavior(QAbstractItemView::SelectRows);
        grid->setSelectionMode(QAbstractItemView::SingleSelection);
    }
    list->SetColCount(listCols);
    list->SetRowCount(listRows);
    targets->SetColCount(targetCols);
    // Row 0 carries the titles, so two rows mean one empty target row until targets are shown.
    targets->SetRowCount(2);
}

void Connect12SensorPageControls(QWidget* page, I12ChannelSensorHost& host, const T12SensorPageControls& c,
                                 const T12SensorPageActions& a)
{
    // Qt makes buttons inside a dialog auto-default, and Enter in a number edit would then also
    // press one of them. Only buttons that exist at this moment are found.
    for (QPushButton* button : page->findChildren<QPushButton*>())
        button->setAutoDefault(false);
    QObject::connect(c.Device, &QComboBox::activated, page, a.DeviceChosen);
    TZanStringGrid* list = c.List;
    QObject::connect(list, &QTableWidget::currentCellChanged, page,
                     [&host, list, rowChosen = a.RowChosen](int row, int, int previousRow) {
                         // Moving within a row changes the cell but not the row, and a busy host
                         // is filling the grid itself; without these tests either would start
                         // another read. GridRow turns the table's row into the grid's own
                         // numbering, which RowChosen expects.
                         if (row >= 0 && row != previousRow && !host.IsBusy())
                             rowChosen(list->GridRow(row));
                     });
    QObject::connect(c.Enter, &QPushButton::clicked, page, a.ReadTargets);
    // textEdited fires for typing but not for setText, so filling in the default range does not
    // call the edit callbacks.
    QObject::connect(c.First, &QLineEdit::textEdited, page, a.FirstEdited);
    QObject::connect(c.Last, &QLineEdit::textEdited, page, a.LastEdited);
    QObject::connect(c.First, &QLineEdit::returnPressed, page, [last = c.Last] { last->setFocus(); });
    QObject::connect(c.Last, &QLineEdit::returnPressed, page, a.ReadTargets);
    QObject::connect(c.EditTargets, &QPushButton::clicked, page, a.EditTargets);
    QObject::connect(c.Targets, &QTableWidget::cellDoubleClicked, page,
                     [button = c.EditTargets, edit = a.EditTargets] {
                         // The grid still reports double clicks while the button is disabled, so
                         // the button's state has to be asked here.
                         if (button->isEnabled())
                             edit();
                     });
    PopUpOnRightClick(page, c.Popup);
    QObject::connect(c.Refresh, &QAction::triggered, page, a.Refresh);
}

void Prepare12SensorTargetRange(QLineEdit* first, QLineEdit* last)
{
    ReadsLeaveAlone({first, last});
    for (QLineEdit* edit : {first, last})
        edit->setMaxLength(3);
    first->setText(QStringLiteral("1"));
    last->setText(QStringLiteral("10"));
}

void Set12SensorTargetTitles(TZanStringGrid* targets)
{
    // The titles start at column 1, so column 1 takes titles[0]; the loop stops at whichever ends
    // first, the columns or the titles.
    const QStringList titles = TargetGridTitles();
    for (int col = 1; col < targets->ColCount() && col <= titles.size(); ++col)
        targets->SetCells(col, 0, titles[col - 1]);
}

QString Take12SensorPageDevice(I12ChannelSensorHost& host, const QString& text, quint16& deviceType)
{
    TSensorsHDevice device;
    const QString dIndex = TakeChosenSensorDevice(host, text, device);
    // Leaving here keeps deviceType, the shared values and the window as they were.
    if (dIndex.isEmpty())
        return {};
    deviceType = host.DevType();
    // These shared values are set before ApplyDeviceType, so whatever it triggers already finds
    // the new module in them.
    Cur12SensorDevice = device.Text;
    Cur12SensorDIndex = dIndex;
    Cur12SensorType = deviceType;
    host.Window()->setWindowTitle(GetDescribeFrmDeviceType(deviceType));
    host.ApplyDeviceType(deviceType);
    return dIndex;
}

bool Is12SensorDeviceChosen(const QComboBox* list, const QString& dIndex, const QString& caption)
{
    if (!list->currentText().trimmed().isEmpty() && !dIndex.isEmpty())
        return true;
    ShowMessageBox(GetLanguageText("public", "99839"), caption);
    return false;
}

bool Is12SensorTargetChosen(const QString& currentInput, const TZanStringGrid* targets, const QString& caption)
{
    if (currentInput.trimmed().isEmpty()) {
        ShowMessageBox(GetLanguageText("frm12ChannelSensor", "00027"), caption);
        return false;
    }
    const int row = targets->Row();
    // Row 0 is the title row and a negative row means no selection; a row with an empty number
    // column holds no target.
    if (row < 1 || targets->Cells(1, row).trimmed().isEmpty()) {
        ShowMessageBox(GetLanguageText("frm12ChannelSensor", "00028"), caption);
        return false;
    }
    return true;
}

bool Is12SensorListRowChosen(const TZanStringGrid* list, int col, const QString& caption)
{
    const int row = list->Row();
    if (row >= 1 && !list->Cells(col, row).trimmed().isEmpty())
        return true;
    ShowMessageBox(GetLanguageText("frm12ChannelSensor", "00026"), caption);
    return false;
}
