#pragma once
// The universal switch tool as the reply-path walks open it, and how they name a frame the program sent.

#include "tests/support/FramePayload.h"
#include "tests/endtoend/RegisteredReplies.h"
#include "tests/support/CommTestSupport.h"
#include "comm/frames/zanFrame.h"
#include "familylinks/zanUniversalSwitchStatus.h"
#include "foundation/database/zanDBAccess.h"
#include "ui/forms/zanForm.h"

#include <QColor>
#include <QString>
#include <QWidget>

#include <functional>
#include <set>

// A frame the program sent (from its length byte on): code, target and payload.
inline QString Fingerprint(const QByteArray& frame)
{
    const TFrameView view(frame);
    const QByteArray payload = PayloadOf(view);
    return QStringLiteral("%1 %2/%3 %4")
        .arg(HexCode(view.OperationCode()))
        .arg(view.TargetSubNetID())
        .arg(view.TargetDeviceID())
        .arg(QString::fromLatin1(payload.toHex()));
}

// How the walks list the program's frame of this code, target and payload.
inline QString SentEvent(quint16 op, quint8 targetSub, quint8 targetDevice, const QByteArray& payload)
{
    return Fingerprint(DeviceFrame(PCSubNetID, PCDeviceID, 0, op, payload, targetSub, targetDevice));
}

// The universal switch tool as a walk opens it: it shows each switch's state as the program tells it, and the program's
// answers to a state question read it back; its table holds a row for each of its 24 switches, as a user who stored
// them leaves it.
class TSwitchToolStandIn final : public TZanFormOf<QWidget>, public IUniversalSwitchLink {
public:
    TSwitchToolStandIn() : TZanFormOf<QWidget>(nullptr, UniversalSwitchFormName)
    {
        ExecSQL(QStringLiteral("delete from tmpUniversalSwitch"));
        for (int switchNo = 1; switchNo <= Switches; ++switchNo)
            ExecSQL(QStringLiteral("insert into tmpUniversalSwitch (SwitchID, Status) values (?, 0)"), {switchNo});
    }
    QColor SwitchShapeColor(int switchNo) const override
    {
        return on_.count(switchNo) ? QColor(0x00, 0xFF, 0x00) : QColor(0x80, 0x80, 0x80);
    }
    void ShowUniversalSwitchStatus(quint8 switchNo, quint8 state) override
    {
        if (OnShow)
            OnShow(switchNo, state);
        if (state != 0)
            on_.insert(switchNo);
        else
            on_.erase(switchNo);
    }
    // The switches shown on.
    std::set<int> Shown() const { return on_; }
    void Show(std::set<int> on) { on_ = std::move(on); }
    std::function<void(quint8 switchNo, quint8 state)> OnShow;   // told of each state the program shows

private:
    static constexpr int Switches = 24;
    std::set<int> on_;
};

