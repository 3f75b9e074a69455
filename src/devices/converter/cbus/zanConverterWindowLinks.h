#pragma once
// The converter window (frmSumSungConvertToZanBus) as the area-24 reply unit reaches it: found by its form name
// among the open windows (FindOpenWindowAs); a window that is closed gets nothing.

#include <QList>
#include <QString>

inline const QString ConverterWindowFormName = QStringLiteral("frmSumSungConvertToZanBus");

class IConverterWindowLink {
public:
    virtual ~IConverterWindowLink() = default;
    // The working mode the converter reported, as the note of its mode table in the active language (empty for
    // a type without modes). While its mode group is visible the window selects the cboMode item that is the
    // text, or whose first "-"-separated field is; none such clears the selection.
    virtual void ShowReportedMode(const QString& modeText) = 0;
};

// The converter window as its trigger option dialog reaches it: the commands the bus-to-serial page of a page
// selector (0 bus-to-RS232, 1 bus-to-RS485) shows, in grid order.
class IBusToSerialCommandsLink {
public:
    virtual ~IBusToSerialCommandsLink() = default;
    virtual QList<int> BusToSerialCommandsShown(quint8 page) const = 0;
};
