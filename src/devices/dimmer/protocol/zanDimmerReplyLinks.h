#pragma once
// Windows of other families that the dimmer reply decoders write into when the context code of a request names
// them. Each window implements its link; the decoders find the open window by its form name in the form
// registry (FindFormAs) and leave it alone while it is closed. The curtain window's grid link is shared with the
// curtain reply entry (mainwindow/zanChannelRemarkLinks.h).

#include "mainwindow/zanChannelRemarkLinks.h"
#include "mainwindow/zanDeviceInfoLinks.h"
#include "familylinks/zanPanelDialogLinks.h"
#include "familylinks/zanPanelKeyPageLinks.h"

#include <QString>
#include <vector>

// frmDBToNet: the sequence places of a zone and their status bits (1 in use), read after its status request.
class IDBToNetSeriesLink {
public:
    virtual ~IDBToNetSeriesLink() = default;
    virtual void SetSeriesPlaces(quint8 places) = 0;
    virtual void SetSeriesStatus(const std::vector<quint8>& bits) = 0;
};

inline const QString PanelFormName = QStringLiteral("frmPanel");
inline const QString KeyFunConfigFormName = QStringLiteral("frmEditPanelKeyFunConfig");
inline const QString DBToNetFormName = QStringLiteral("frmDBToNet");
