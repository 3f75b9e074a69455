#pragma once
// What the layers below the windows (the communication layer, the core) need of the main window's device lists.
// The window library fills the slots at start-up (InstallUiLinks, ui/forms/zanInstallUiLinks.h); an empty slot does
// nothing, as the lists do while their window is closed.

#include <QString>
#include <functional>
#include <optional>

struct TUiLinks {
    // Whether the main window's on-line list has the device with that model (and remark, when given): the
    // list's keyed index (ui/deviceviews/zanOnlineList.h, IsDeviceInOnlineList); false while the window is closed.
    std::function<bool(quint8 subNetID, quint8 deviceID, const QString& model, const std::optional<QString>& remark)>
        IsDeviceInOnlineList;
    // ui/deviceviews/zanOnlineList.h: a device's remark and model in the on-line list, and the rows and combo items of a
    // device whose address changed.
    std::function<void(quint8 subNetID, quint8 deviceID, bool setRemark, const QString& remark, bool checkModel,
                       const QString& model)>
        UpdateDeviceInOnlineList;
    std::function<void(bool onlineList, const QString& newSubNetID, const QString& newDeviceID,
                       const QString& oldSubNetID, const QString& oldDeviceID, const QString& model)>
        EditDeviceInfoForCtrl;
};

TUiLinks& UiLinks();
