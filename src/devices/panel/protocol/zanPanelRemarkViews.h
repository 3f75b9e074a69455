#pragma once
// The panel family's views of a device's remark reply (RegisterRemarkContextView, mainwindow/zanReplyDisplay.h),
// registered by RegisterPanelFamily(). Each answers whether the device's row is stored afterwards: not while its
// window is closed.
//   177: frmPanel's key-function grid, the target device of the function CurKeyFunIndex names, as
//        "sub-net-device-model(remark)" (IPanelKeyFunTargetLink).
//   187: frmEditPanelKeyFunConfig's target device box: its text trimmed, then "-model  Remark:remark"
//        (IKeyFunConfigDeviceLink).

#include <QtGlobal>
#include <span>

bool ShowKeyFunTargetRemark(std::span<const quint8> frame);
bool ShowKeyFunConfigRemark(std::span<const quint8> frame);

void RegisterPanelRemarkViews();
