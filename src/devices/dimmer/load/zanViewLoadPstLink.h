#pragma once
// frmViewLoadPst, the load output test, as the dimmer editor's load test button and the dimmer's step for the
// channel remark answers reach it (a test puts a stand-in of its own under the name).

#include <QString>
#include <QtGlobal>

inline const QString ViewLoadPstFormName = QStringLiteral("frmViewLoadPst");

class IViewLoadPstLink {
public:
    virtual ~IViewLoadPstLink() = default;
    virtual QString ChannelText() const = 0;                  // its channel field as typed
    virtual void ShowChannelRemark(const QString& remark) = 0;
    // The module to test, into its boxes editSubNetID and editDeviceID (the dimmer editor's load test button).
    virtual void SetTestedDevice(quint8 subNetID, quint8 deviceID) = 0;
};
