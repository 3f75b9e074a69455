#pragma once
// The kind of a family's target write: the request that writes one control target into one of its devices, as
// the control-target editor calls it. The kind carries the request's signature, so that the family registering
// the request (RegisterTargetWriter, familylinks/zanTargetWriters.h) and the editor calling it agree on
// the arguments at compile time; its name is the request's, which the "not available yet" message shows.
//
// A family declares the kinds it offers in familylinks/zan<Family>TargetWriteKinds.h, in namespace TargetWrite:
//   inline constexpr TTargetWriteKind<bool(quint8, quint8, const TKeyTarget&)> ModifyPanelKeyFunConfig{
//       "ModifyPanelKeyFunConfig"};

template <typename TSignature>
struct TTargetWriteKind {
    const char* Name;
};
