#pragma once
// The converter window (frmSumSungConvertToZanBus) as the area-24 reply unit reaches it: found by its form name
// among the open windows (FindOpenWindowAs); a window that is closed, or not built yet, gets nothing.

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
