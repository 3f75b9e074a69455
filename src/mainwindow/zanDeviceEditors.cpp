/*
 * Keeps one process-wide list of editors, one entry per device area, and runs the steps that open
 * one. OpenDeviceEditor looks the entry up, fills in the row index if needed, prepares, shows the
 * window, then reads and hands over the device; a failure before the hand-over ends the run with
 * its own result. FindDeviceEditor returns a pointer into the list, valid only until the next
 * registration or clear.
 */
#include "mainwindow/zanDeviceEditors.h"

#include "foundation/database/zanDBAccess.h"
#include "mainwindow/zanEditorReadNotice.h"
#include "ui/forms/zanFormRegistry.h"

#include <QPointer>
#include <QWidget>
#include <algorithm>

namespace {

struct TRegisteredEditor {
    int DeviceArea = 0;
    TDeviceEditor Editor;
};

std::vector<TRegisteredEditor>& Editors()
{
    static std::vector<TRegisteredEditor> editors;
    return editors;
}

bool SameTypes(const TDeviceEditor& a, const TDeviceEditor& b)
{
    // Order counts: {5, 6} and {6, 5} are different lists, so registering both for one area keeps
    // both entries.
    return a.DeviceTypes == b.DeviceTypes;
}

bool ServesType(const TDeviceEditor& editor, quint16 deviceType)
{
    return std::find(editor.DeviceTypes.begin(), editor.DeviceTypes.end(), deviceType) != editor.DeviceTypes.end();
}

} // namespace

void RegisterDeviceEditor(std::initializer_list<int> deviceAreas, const TDeviceEditor& editor)
{
    for (const int area : deviceAreas) {
        // Drops the entry with the same area and type list first, so an area holds at most one
        // editor for every type.
        std::erase_if(Editors(), [&](const TRegisteredEditor& entry) {
            return entry.DeviceArea == area && SameTypes(entry.Editor, editor);
        });
        Editors().push_back({area, editor});
    }
}

const TDeviceEditor* FindDeviceEditor(quint8 deviceArea, quint16 deviceType)
{
    const TDeviceEditor* forEveryType = nullptr;
    for (const TRegisteredEditor& entry : Editors()) {
        if (entry.DeviceArea != deviceArea)
            continue;
        if (ServesType(entry.Editor, deviceType))
            return &entry.Editor;
        // Only remembered, since an entry naming the type may still follow.
        if (entry.Editor.DeviceTypes.empty())
            forEveryType = &entry.Editor;
    }
    return forEveryType;
}

void ClearDeviceEditors()
{
    Editors().clear();
}

bool IsDeviceEditorForm(const QString& formName)
{
    // Without the empty check, an unnamed window would match an entry registered without a form
    // name.
    return !formName.isEmpty() && std::any_of(Editors().begin(), Editors().end(), [&](const TRegisteredEditor& entry) {
               return entry.Editor.FormName.compare(formName, Qt::CaseInsensitive) == 0;
           });
}

TOpenEditorResult OpenDeviceEditor(TDeviceToOpen device)
{
    const TDeviceEditor* found = FindDeviceEditor(device.DeviceArea, device.DeviceType);
    if (!found)
        return TOpenEditorResult::NoEditor;
    const TDeviceEditor editor = *found;   // the entry may register or clear editors
    if (editor.NeedsDIndex) {
        GetTmpDIndexFrmSubNetIDAndDeviceID(QString::number(device.SubNetID), QString::number(device.DeviceID),
                                           device.Model, device.DIndex);
        if (device.DIndex.isEmpty())
            return TOpenEditorResult::NotOpened;
    }
    if (editor.Prepare && !editor.Prepare(device))
        return TOpenEditorResult::NotOpened;
    QWidget* window = OpenOrCreateForm(editor.FormName);
    if (!window) {
        ShowFormNotAvailable(editor.FormName);
        return TOpenEditorResult::NotAvailable;
    }
    // On the screen before it reads: a silent device keeps the first read waiting for seconds.
    if (editor.ShowNormal)
        window->showNormal();
    window->show();
    if (editor.BringToFront) {
        window->raise();
        window->activateWindow();
    }
    // The read or entry may run events that free the window; this pointer then turns null.
    const QPointer<QWidget> shown(window);
    {
        const TEditorFirstRead read(window, ReadName(device.SubNetID, device.DeviceID, device.Model));
        if (editor.ReadFirst && !editor.ReadFirst(device)) {
            // The read's watch holds this close back and repeats it when the read's scope ends.
            if (shown)
                shown->close();
            return TOpenEditorResult::NotOpened;
        }
        if (editor.Entry && shown)
            editor.Entry(window, device);
    }
    return TOpenEditorResult::Opened;
}
