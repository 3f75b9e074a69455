#pragma once
// What the pages of the area-24 converter window ("frmSumSungConvertToZanBus") use of their window: the converter
// they share, the busy guard, the status text with the gauge, and the pages shown by the converter's type and
// mode. A page reaches the window only here; the window reaches a page only through IConverterPage.

#include "mainwindow/deviceinfo/zanDeviceInfoWindow.h"

#include <QString>
#include <optional>

class TGauge;

inline constexpr quint8 ConverterArea = 24;

// The converter the pages work on, taken from the device list of the page last used.
struct TConverterChoice {
    quint8 SubNetID = 0;
    quint8 DeviceID = 0;
    QString Model;
    quint16 DeviceType = 0;
    int MaxValue = 0;          // the type's string bytes N (defDeviceType.MaxValue)
    QString DeviceText;        // "sub-net-device-model", carried from page to page
    quint8 KeyModeID = 0;      // the key mode of the Samsung command chosen on the command page
};

// The window's pages; a page the window does not have yet is simply not shown.
enum class TConverterPageRole : quint8 { Device, Commands, BusToRs232, Rs485ToBus, BusToRs485 };

// A page as the window drives it.
class IConverterPage {
public:
    virtual ~IConverterPage() = default;
    virtual TConverterPageRole Role() const = 0;
    // Its grids laid out for the type (on every page change).
    virtual void LayOutGrids(quint16 /*deviceType*/) {}
    // The page shown: the window's converter chosen (and read) when its list shows another.
    virtual void EnterPage(const QString& deviceText) = 0;
    // The text of the page's device list, which becomes the window's converter when the page is left; nothing
    // for a page that does not hand its converter on.
    virtual std::optional<QString> LeftDeviceText() const { return std::nullopt; }
};

class IConverterEditorHost : public IDeviceInfoWindow {
public:
    virtual TConverterChoice& Converter() = 0;
    // Held around every read and write of a page: the tab bar off and closing refused meanwhile.
    virtual void EnterBusy() = 0;
    virtual void LeaveBusy() = 0;
    virtual void SetStatusText(const QString& text) = 0;
    virtual TGauge* Gauge() const = 0;
    // The pages and captions of the type just chosen, then those its mode leaves.
    virtual void ShowPagesOfType(quint16 deviceType) = 0;
    virtual void ShowPagesByMode(quint8 mode, quint16 deviceType) = 0;
    virtual void SetCaption(const QString& caption) = 0;
    // The converter a page's own list chose (now Converter()) is of another type than the one before: the window
    // takes its caption, the pages of its type and those of the mode it reports. When the page that chose it is
    // not among them, or is another page for it (the Samsung commands and the RS232 strings share the command
    // page), the window shows it on the device page, which reads it. False then, or when its mode did not answer:
    // the page asks it nothing.
    virtual bool KeepsPageForType(QWidget* shownPage, quint16 typeBefore) = 0;
};

class TConverterBusy {
public:
    explicit TConverterBusy(IConverterEditorHost& host) : host_(host) { host_.EnterBusy(); }
    ~TConverterBusy() { host_.LeaveBusy(); }
    TConverterBusy(const TConverterBusy&) = delete;
    TConverterBusy& operator=(const TConverterBusy&) = delete;

private:
    IConverterEditorHost& host_;
};

// The sub-net, device and model of a device list's entry "sub-net-device-model"; nothing when the address is no
// pair of bytes.
std::optional<TConverterChoice> ConverterOfEntry(const QString& entry);
