#pragma once
// Steps the device pages of the panel family's editors share beyond the shared device-information page: the
// wall-panel editor's and the DMX input editor's. Both hold their window the same way while a device answers and
// forget a device's reads on the refresh.

#include <QString>

// The device page's refresh: in the device way the working row of the listed device ("SubNetID-DeviceID-Model")
// forgets its remark, MAC and levels, so that choosing the device reads them again. False when that failed.
bool ForgetDeviceHeaderReads(const QString& deviceText, bool deviceWay);

// A device page's wait: the window busy (TBusy over THost) and the page's controls off meanwhile; after it they
// follow the window's rules of the page again.
template <typename THost, typename TBusy>
class TDevicePageBusy {
public:
    TDevicePageBusy(THost& host, int page) : host_(host), page_(page), busy_(host) { host_.SetCtrlsEnable(page_, false); }
    ~TDevicePageBusy() { host_.SetCtrlsEnable(page_, true); }
    TDevicePageBusy(const TDevicePageBusy&) = delete;
    TDevicePageBusy& operator=(const TDevicePageBusy&) = delete;

private:
    THost& host_;
    int page_;
    TBusy busy_;
};
