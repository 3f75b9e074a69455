#pragma once
// The windows of the IR family that its reply unit writes into, each found by its form name among the open
// windows (FindFormAs): the IR editor (frmRemoteSender) and the remote-sensor window (frmremote305). The reply
// unit hands them typed results and the window puts them into its controls; a window that is closed gets
// nothing. The editor's receiver-key remark column is reached through the panel family's
// IRemoteSenderKeyRemarkLink (familylinks/zanPanelKeyRemarkLinks.h), which the key-remark reply uses
// for the same cells.

#include <QString>
#include <array>

inline const QString RemoteSensorFormName = QStringLiteral("frmremote305");

// frmRemoteSender, the IR editor.
class IRemoteSenderReplyLink {
public:
    virtual ~IRemoteSenderReplyLink() = default;
    // Edit6: the depart time (or the delay a write confirmed), in seconds.
    virtual void ShowDepartTime(int seconds) = 0;
    // edtsensity: the sensitivity as the user sees it (115 minus the device's byte).
    virtual void ShowSensitivity(int sensitivity) = 0;
    // strgrdRemoterKey, column 3 of row `row`: the receiver key's mode as its note in the current language.
    virtual void ShowReceiverKeyMode(int row, const QString& modeText) = 0;
    // lbReadCPUValue: the memory in use, "12.50%".
    virtual void ShowMemoryUse(const QString& percentText) = 0;
    // edtCurrentLighten: the light level a read asked for the editor.
    virtual void ShowCurrentLight(int level) = 0;
    // chbEnable: whether the device's IR function is on.
    virtual void ShowFunctionEnabled(bool enabled) = 0;
};

// frmRemoteSender, the IR editor, as the key-mode dialog sees it: the receiver page reads its keys again once the
// dialog changed a mode.
class IRemoteReceiverKeysLink {
public:
    virtual ~IRemoteReceiverKeysLink() = default;
    virtual void ReadReceiverKeysAgain() = 0;
};

// What a remote sensor reports of its inputs (the reply to its state read), byte for byte: the window turns
// each into its label's text.
struct TRemote305State {
    std::array<quint8, 4> InputStates{};   // payload bytes 0..3: nonzero on, zero off
    quint8 OutCondition1 = 0;              // byte 4: external condition 1 (0, 1 or 2)
    quint8 OutCondition2 = 0;              // byte 5: external condition 2
    int DepartSeconds = 0;                 // bytes 6 and 7, high byte first
};

// frmremote305, the remote-sensor window.
class IRemoteSensorReplyLink {
public:
    virtual ~IRemoteSensorReplyLink() = default;
    // Edit5: the light level.
    virtual void ShowCurrentLight(int level) = 0;
    // The current-state labels (its ShowRemote305Config).
    virtual void ShowRemote305Config(const TRemote305State& state) = 0;
};
