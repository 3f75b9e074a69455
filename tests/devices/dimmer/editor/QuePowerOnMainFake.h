#pragma once
// The main window as far as the dispatcher needs it for the power-on restore replies: it hands them to the
// dimmer family's stores. Create it with new; it is freed with the other open windows.

#include "comm/zanCommWindows.h"
#include "devices/dimmer/protocol/zanPowerOnResumeStore.h"
#include "ui/zanForm.h"

#include <QWidget>

class TPowerOnMain final : public TZanFormOf<QWidget>, public IMainWindowLink {
public:
    TPowerOnMain() : TZanFormOf<QWidget>(nullptr, MainFormName) {}
    void SetStatusPanel(int, const QString&) override {}
    bool IsActiveForm() const override { return false; }
    bool RefreshOnLineDeviceList(bool, quint8, quint8) override { return true; }
    void SavePowerOnResumeType(const QByteArray& frame, quint16 context) override
    {
        ::SavePowerOnResumeType(frame, context);
    }
    void SavePowerOnResumeQue(const QByteArray& frame, quint16 context) override
    {
        ::SavePowerOnResumeQue(frame, context);
    }
};
