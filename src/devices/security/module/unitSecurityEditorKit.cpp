/*
 * Provides the steps the module editor's window shares with its pages: filling the device lists,
 * choosing a module on the device page and opening the control-target editor for a page's list. It
 * also finds the registered grid for a target list, so rows can be read from it or put into it by
 * key. A depth counter keeps the tab bar disabled until the last of several nested operations has
 * ended.
 */
#include "devices/security/module/unitSecurityEditorKit.h"

#include "devices/security/module/unitSecurityDevicePage.h"
#include "devices/security/module/pages/unitSecurityPageKit.h"
#include "foundation/zanDBAccess.h"
#include "foundation/zanPublicConnection.h"
#include "mainwindow/accounts/zanUserRights.h"
#include "ui/zanComboHelpers.h"
#include "ui/zanDeviceTables.h"
#include "ui/zanGridHelpers.h"

#include <QComboBox>
#include <QLabel>
#include <QTabBar>
#include <QTabWidget>

namespace {

constexpr quint8 SecurityDeviceArea = 9;

} // namespace

void FillSecurityDeviceLists(const std::vector<QComboBox*>& lists)
{
    // With the connection closed the lists keep their items and their choice.
    if (!PublicConnection.isOpen())
        return;
    try {
        TCachedQuery query;
        for (QComboBox* list : lists) {
            FillDeviceComboByAreaOnQuery(query, list, SecurityDeviceArea, QString());
            // Filling must not leave a device chosen; the choice is made separately, as the page
            // change does.
            list->setCurrentIndex(-1);
        }
    } catch (...) {
        // A list that cannot be read stays as it is.
    }
}

void ChooseSecurityModule(TSecurityDevicePage* page, quint8 subNetID, quint8 deviceID, const QString& model)
{
    QComboBox* devices = page->cboDeviceInDevice;
    page->lblSubNetIDValue->setText(QString::number(subNetID));
    page->lblDeviceIDValue->setText(QString::number(deviceID));
    page->ModelValue->setText(model);
    // Built in the form of the list items, such as "1-20-MODEL", to find the module's item.
    const QString key = QStringLiteral("%1-%2-%3").arg(subNetID).arg(deviceID).arg(model);
    devices->setCurrentIndex(GetItemIndexIncboCtrl(devices, key, true, 0));
    // Called directly so that the page also follows when the index was already the right one.
    page->cboDeviceInDeviceClick();
}

void OpenSecurityTargetEditor(QWidget* caller, const TSecurityTargetList& list)
{
    const std::optional<TSecurityModuleAddress> module = SecurityModuleOfText(list.DeviceText);
    if (!module || !CanModify())
        return;
    // Everything after the second dash is the model, which may contain dashes itself: "1-20-AB-C"
    // gives "AB-C".
    const QString model = list.DeviceText.trimmed().split(u'-').mid(2).join(u'-');
    TTargetEditorEntry entry;
    entry.WayOfData = TWayOfData::Device;
    entry.ModelText = model;
    entry.SubNetID = module->SubNetID;
    entry.DeviceID = module->DeviceID;
    entry.DeviceType = GetDeviceTypeFrmModel(model, entry.SubNetID, entry.DeviceID, true);
    entry.ListSelector = list.ListNo;
    // The editor's key fields carry the area and the page's mode; for the vacation page the mode
    // is the time index.
    entry.KeyNo = list.Area;
    entry.KeyMode = list.Mode;
    entry.OnListFlag = list.OnList;
    entry.RowToSelect = list.RowToSelect;
    try {
        OpenTargetEditor(caller, entry);
    } catch (const std::exception&) {
        // The editor has said what went wrong.
    }
}

void TSecurityTargetGrids::Register(TTargetCallerGrid list, TZanStringGrid* grid)
{
    // A second registration under the same key replaces the first. Only the pointer is kept, so
    // the grid must outlive its use here.
    grids_[list] = grid;
}

TTargetGridRows TSecurityTargetGrids::Rows(TTargetCallerGrid list) const
{
    const auto found = grids_.find(list);
    // A key without a grid gives empty rows, and Take ignores such a key.
    return found == grids_.end() ? TTargetGridRows() : GridRowTexts(found->second);
}

void TSecurityTargetGrids::Take(TTargetCallerGrid list, const TTargetGridRows& rows, const QList<int>& columns)
{
    const auto found = grids_.find(list);
    if (found != grids_.end())
        TakeGridRowTexts(found->second, rows, columns);
}

void TSecurityTabsBusy::Enter(QTabWidget* pages)
{
    // Only the step from 0 to 1 disables the tabs; nested calls just count. The count is shared,
    // so Enter and Leave must be given the same tab widget.
    if (depth_++ == 0)
        pages->tabBar()->setEnabled(false);
}

void TSecurityTabsBusy::Leave(QTabWidget* pages)
{
    // A Leave without an Enter changes nothing, so the count cannot go below 0. After two Enters
    // only the second Leave enables the tabs.
    if (depth_ > 0 && --depth_ == 0)
        pages->tabBar()->setEnabled(true);
}
