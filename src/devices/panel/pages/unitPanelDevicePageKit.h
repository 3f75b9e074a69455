#pragma once
// Steps the device pages of the panel family's editors share beyond the shared device-information page: the
// wall-panel editor's and the DMX input editor's. Both move a stored device in the database way, hold their window
// the same way while a device answers and forget a device's reads on the refresh.

#include "mainwindow/deviceinfo/zanDeviceInfoShape.h"

#include <QString>

// The shapes' move in the database way: the stored device (its tblDevice row and its tblPic pictures, in one
// transaction) moves to the new address. frmPanel/00293 (no stored row) or frmPanel/00298 then 00310 (another
// stored device has the new address) under `caption`, and nothing changes. After the move the main window's stored
// list and the active window's device lists name the new address. True when moved.
bool MoveStoredDevice(TDeviceAddress from, TDeviceAddress to, const QString& model, const QString& picTitle,
                      const QString& caption);

// The device page's refresh: in the device way the working row of the listed device ("SubNetID-DeviceID-Model")
// forgets its remark, MAC and levels, so that choosing the device reads them again. False when that failed.
bool ForgetDeviceHeaderReads(const QString& deviceText, bool deviceWay);

// A device page's wait: the window busy (TBusy over THost) and the page's controls off meanwhile; after it they
// follow the window's rules of the page again.
template <typename THost, typename TBusy>
class TDevicePageBusy {
public:
    TDevicePageBusy(THost& host, int page) : host_(host), page_(page), busy_(host)
    {
        host_.SetCtrlsEnable(page_, false);
    }
    ~TDevicePageBusy() { host_.SetCtrlsEnable(page_, true); }
    TDevicePageBusy(const TDevicePageBusy&) = delete;
    TDevicePageBusy& operator=(const TDevicePageBusy&) = delete;

private:
    THost& host_;
    int page_;
    TBusy busy_;
};
