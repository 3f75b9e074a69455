/*
 * Keeps one process-wide table from device area to backup handler, and one dialog callback beside
 * it. Registration fills both, lookups read them, and the closing restore window walks the table
 * to run the refresh steps. Areas registered in one call point to the same handler object, which
 * the refresh relies on to run it once.
 */
#include "backup/zanBackupHandlers.h"

#include <map>
#include <memory>
#include <set>

namespace {

// Shared so that the areas registered together keep one handler.
std::map<quint8, std::shared_ptr<const TBackupHandler>>& HandlersByArea()
{
    static std::map<quint8, std::shared_ptr<const TBackupHandler>> handlers;
    return handlers;
}

TBackupChoiceDialog& ChoiceDialog()
{
    static TBackupChoiceDialog open;
    return open;
}

} // namespace

void RegisterBackupHandler(std::initializer_list<quint8> deviceAreas, const TBackupHandler& handler)
{
    const auto shared = std::make_shared<const TBackupHandler>(handler);
    for (quint8 area : deviceAreas)
        HandlersByArea()[area] = shared;
}

// The pointer is borrowed from the table: it stays valid only while some area still holds that
// handler, so a later registration can end it.
const TBackupHandler* BackupHandlerOf(quint8 deviceArea)
{
    const auto found = HandlersByArea().find(deviceArea);
    return found == HandlersByArea().end() ? nullptr : found->second.get();
}

void RegisterBackupChoiceDialog(TBackupChoiceDialog open)
{
    ChoiceDialog() = std::move(open);
}

void OpenBackupChoiceDialog(const TBackupDevice& device, const QString& model)
{
    // Calling an empty std::function would throw, so an unregistered dialog is skipped here.
    if (ChoiceDialog())
        ChoiceDialog()(device, model);
}

void RefreshAfterRestoreWindow()
{
    std::set<const TBackupHandler*> refreshed;
    // With areas 1 and 2 registered together, the second insert finds the same pointer and the
    // refresh is not run again.
    for (const auto& [area, handler] : HandlersByArea())
        if (handler->RefreshAfterRestore && refreshed.insert(handler.get()).second)
            handler->RefreshAfterRestore();
}
