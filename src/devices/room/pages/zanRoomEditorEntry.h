#pragma once
// What the two-page room editors (card reader, HVAC) do alike when another window opens them on a device and
// when their page tab changes, so both answer the installer the same way.

#include <QString>
#include <QTabWidget>
#include <QtGlobal>

#include <exception>
#include <functional>

class TRoomDevicePage;

struct TRoomEditorEntry {
    QString Caption;                         // the busy message's caption
    QTabWidget* Pages = nullptr;
    TRoomDevicePage* DevicePage = nullptr;
    std::function<void()> FillDeviceLists;   // the editor refills every list of its area
    QString ErrorTag;                        // the error box's tag, e.g. "(TfrmCard.ReceiveValueFrmSrcForm)"
};

// An entry from another window: refused with the busy message while a page waits for the device; otherwise the
// lists are refilled, the named device chosen on the device page, that page shown and the device read.
void EnterRoomEditorDevice(const TRoomEditorEntry& editor, bool busy, quint8 subNetID, quint8 deviceID,
                           const QString& model);

// The page now at `index` (one of `candidates`) entered with the editor's current device; a failed read never
// stops a page change.
template <typename... Page>
void EnterRoomEditorPage(const QTabWidget* pages, int index, const QString& deviceText, Page*... candidates)
{
    try {
        const QWidget* shown = pages->widget(index);
        ((shown == candidates ? candidates->Enter(deviceText) : void()), ...);
    } catch (const std::exception&) {
    }
}
