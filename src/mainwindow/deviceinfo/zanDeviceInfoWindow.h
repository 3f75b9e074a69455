#pragma once
// What a device page asks of the editor window that holds it: the window itself (the owner of its dialogs and
// messages) and the caption of its messages. A family editor's host interface derives from it, so that the page
// reaches its window through the host it already has.

#include <QString>

class QWidget;

class IDeviceInfoWindow {
public:
    virtual ~IDeviceInfoWindow() = default;
    virtual QWidget* Window() = 0;
    virtual QString Caption() const = 0;
};
