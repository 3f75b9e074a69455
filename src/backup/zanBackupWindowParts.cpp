/*
 * Fills the area and device lists of the backup and restore windows, turns the chosen items into a
 * device address, type and capacity, and builds and moves the progress bar. The area number
 * travels as item data, while a device is known only by its item text, which is split again
 * whenever its parts are needed. A change to the format of that text therefore affects both
 * DeviceTypeOfItem and TakeChosenDevice.
 */
#include "backup/zanBackupWindowParts.h"

#include "foundation/text/zanConvert.h"
#include "foundation/text/zanLanguage.h"
#include "foundation/state/zanLanguageState.h"
#include "foundation/catalogue/zanLookup.h"
#include "foundation/text/zanMessage.h"
#include "foundation/database/zanPublicConnection.h"
#include "ui/deviceviews/zanDeviceTables.h"
#include "ui/forms/zanForm.h"
#include "ui/events/zanWaitCursor.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QFontMetrics>
#include <QFrame>
#include <QStyle>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QSqlQuery>
#include <QStringList>
#include <QTabWidget>
#include <algorithm>

namespace {

// The drop-down list as wide as its longest kind: a name longer than the closed box is read whole there.
void ListEveryItemWhole(QComboBox* combo)
{
    // Measured from the texts: a list view not shown yet has no size hints for its items.
    QAbstractItemView* list = combo->view();
    const QFontMetrics metrics(list->font());
    int widest = 0;
    for (int i = 0; i < combo->count(); ++i)
        widest = std::max(widest, metrics.horizontalAdvance(combo->itemText(i)));
    const int scrollBar = combo->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, list);
    constexpr int ItemMargins = 16;
    // With a widest text of 200, a frame of 1 and a scroll bar of 17 pixels, the list gets at
    // least 200 + 16 + 2 + 17 = 235.
    list->setMinimumWidth(widest + ItemMargins + 2 * list->frameWidth() + scrollBar);
}

} // namespace

void FillBackupAreaCombos(std::initializer_list<QComboBox*> combos)
{
    QStringList areas;
    for (int area : BackupRestoreAreas)
        areas << QString::number(area);
    const QString note = LanguageNoteColumn();
    TCachedQuery query;
    if (!query.exec(QStringLiteral("select DeviceArea,%1 as DeviceNote from defDeviceArea where DeviceArea in (%2) "
                                   "order by DeviceArea")
                        .arg(note, areas.join(','))))
        return;
    // The result is walked once, so each row goes to all the combos before the next is fetched.
    while (query.next())
        for (QComboBox* combo : combos)
            combo->addItem(query.value(1).toString(), query.value(0).toInt());
    for (QComboBox* combo : combos) {
        // Qt selects the first item added to an empty combo; this takes that choice back.
        combo->setCurrentIndex(-1);
        ListEveryItemWhole(combo);
    }
}

void FillDownloadAreaCombo(QComboBox* combo)
{
    const QString note = LanguageNoteColumn();
    TCachedQuery query;
    if (!query.exec(QStringLiteral("select DeviceArea,%1 as DeviceNote from defDeviceArea where DeviceArea<>10 "
                                   "order by DeviceArea")
                        .arg(note)))
        return;
    while (query.next())
        combo->addItem(query.value(1).toString(), query.value(0).toInt());
    combo->setCurrentIndex(-1);
    ListEveryItemWhole(combo);
}

void FillDevicesOfArea(const QComboBox* area, QComboBox* devices)
{
    // Without a chosen area the device list stays as it was, old items included.
    if (area->currentIndex() < 0)
        return;
    TWaitCursor wait;
    FillDeviceComboWithRemark(devices, true, quint8(area->currentData().toInt()), true);
    devices->setCurrentIndex(-1); // a device is chosen by the user, never by the fill
}

quint16 DeviceTypeOfItem(const QString& item)
{
    const quint8 subNetID = quint8(GetSubString(item, 1, QStringLiteral("-")).toUInt());
    const quint8 deviceID = quint8(GetSubString(item, 2, QStringLiteral("-")).toUInt());
    // The remark is cut off at the first bracket: a third part "ABC6(Hall)" gives the model
    // "ABC6".
    const QString model = GetSubString(item, 3, QStringLiteral("-"), true).section(QLatin1Char('('), 0, 0).trimmed();
    return GetDeviceTypeFrmModel(model, subNetID, deviceID, true);
}

void KeepDevicesOfType(QComboBox* devices, quint16 deviceType)
{
    // Runs from the end because removing an item shifts the ones after it, and a forward loop
    // would step over the next item.
    for (int i = devices->count() - 1; i >= 0; --i)
        if (DeviceTypeOfItem(devices->itemText(i)) != deviceType)
            devices->removeItem(i);
}

// Both choices are tested before the first field is written, so a false return leaves `chosen`
// untouched.
bool TakeChosenDevice(const QComboBox* area, const QComboBox* device, const QString& caption, TChosenDevice& chosen)
{
    if (area->currentIndex() < 0) {
        ShowMessageBox(GetLanguageText("frmDBToNet", "03111"), caption);
        return false;
    }
    if (device->currentIndex() < 0) {
        ShowMessageBox(GetLanguageText("frmDBToNet", "03112"), caption);
        return false;
    }
    const QString item = device->currentText();
    chosen.SubNetID = quint8(GetSubString(item, 1, QStringLiteral("-")).toUInt());
    chosen.DeviceID = quint8(GetSubString(item, 2, QStringLiteral("-")).toUInt());
    chosen.Model = GetSubString(item, 3, QStringLiteral("-"), true).section(QLatin1Char('('), 0, 0).trimmed();
    chosen.DeviceType = DeviceTypeOfItem(item);
    chosen.DeviceArea = quint8(area->currentData().toInt());
    // By the type: the list names the model in the language of the search, the catalogue's Model column only in
    // Chinese.
    chosen.Capacity = GetMaxValueFrmDeviceType(chosen.DeviceType);
    return true;
}

void PlaceProgressBeside(QProgressBar* bar, const QLabel* value)
{
    const QRect place = value->geometry();
    // A label at left 400 with height 20 gives a bar from 10, 380 wide, ending at 390: half a
    // label height stays free on both sides. A label closer to the edge than its own height gives
    // width 0, not a negative one.
    bar->setGeometry(place.height() / 2, place.top(), std::max(0, place.left() - place.height()), place.height());
}

void PlaceProgressUnder(QProgressBar* bar, const QLabel* status)
{
    const QRect place = status->geometry();
    // QRect::bottom() is top + height - 1, so a status line at top 100 with height 20 puts the bar
    // at 119 + 10 = 129.
    bar->setGeometry(place.left(), place.bottom() + place.height() / 2, place.width(), place.height());
}

TProgressPanel NewProgressPanel(QWidget* window)
{
    TProgressPanel progress;
    progress.Panel = NewControl<QFrame>("Panel1", window);
    progress.Bar = NewControl<QProgressBar>("probarLoadData", progress.Panel);
    progress.Bar->setRange(0, 100);
    progress.Bar->setTextVisible(false);
    progress.Value = NewControl<QLabel>("lblProgressValue", progress.Panel);
    // Its parent is the window, not the panel, so its position is counted from the window.
    progress.Close = NewControl<QPushButton>("bitbtnClose", window);
    CloseOnButton(window, progress.Close);
    return progress;
}

void ShowProgressEmpty(const TProgressPanel& progress)
{
    progress.Bar->setValue(0);
    progress.Value->setText(QStringLiteral("0%"));
}

void ShowProgressFull(const TProgressPanel& progress)
{
    progress.Bar->setValue(progress.Bar->maximum());
    progress.Value->setText(QStringLiteral("100%"));
}

void StepProgress(const TProgressPanel& progress, int step)
{
    const int value = std::min(progress.Bar->maximum(), progress.Bar->value() + step);
    progress.Bar->setValue(value);
    // Whole-number division rounds down, and the lower bound of 1 keeps a bar with maximum 0 from
    // dividing by zero.
    progress.Value->setText(QString::number(value * 100 / std::max(1, progress.Bar->maximum())) + QLatin1Char('%'));
}

QWidget* NewTabPage(QTabWidget* pages, const char* name)
{
    // Made without a parent; addTab hands it to the page control, which then owns it.
    auto* page = new QWidget;
    page->setObjectName(QLatin1String(name));
    pages->addTab(page, QString());
    return page;
}

void CloseOnButton(QWidget* window, QPushButton* closeButton)
{
    // The window is also the connection's context object, so the captured pointer is not used
    // after the window is gone.
    QObject::connect(closeButton, &QPushButton::clicked, window, [window] { window->close(); });
}
