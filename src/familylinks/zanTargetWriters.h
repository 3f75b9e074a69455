#pragma once
// The families' target writers: the requests that write one control target into a device of a family, which the
// control-target editor's save paths (zanTargetSave.h) call without linking that family. Each family registers
// the writes it offers when it registers at start-up (RegisterAllFamilies):
//   RegisterTargetWriter(TargetWrite::ModifyTimerGroupMember, ModifyTimerGroupMember);
// and the editor calls them by the same kind:
//   RunTargetWriter(TargetWrite::ModifyTimerGroupMember, subNetID, deviceID, change);
// The kinds (comm/frames/zanTargetWriteKind.h) are declared for the family that writes them beside this registry
// (zan<Family>TargetWriteKinds.h), so the editor and the families need not link each other. A kind no family
// registered (its family left out of the program, as in a test that registers only some) sends nothing: running it
// shows "This window is not available." and fails.
//
// Not to be confused with the editor's own save path of a caller kind (RegisterTargetWriter(TTargetWriterId, ...),
// zanTargetSave.h), which works on the editor's grid and runs these writers row by row.

#include "comm/frames/zanTargetWriteKind.h"
#include "ui/forms/zanFormRegistry.h"

#include <QString>
#include <any>
#include <functional>
#include <map>
#include <string>
#include <type_traits>
#include <utility>

namespace TargetWriterRegistry {

// Each registered writer as a std::function of its kind's signature, by the kind's name.
inline std::map<std::string, std::any>& Writers()
{
    static std::map<std::string, std::any> writers;
    return writers;
}

template <typename TSignature>
const std::function<TSignature>* Find(TTargetWriteKind<TSignature> kind)
{
    const auto found = Writers().find(kind.Name);
    return found == Writers().end() ? nullptr : std::any_cast<std::function<TSignature>>(&found->second);
}

} // namespace TargetWriterRegistry

// Registers (or, with an empty writer, removes) the family's writer of a kind; a later one replaces it.
template <typename TSignature>
void RegisterTargetWriter(TTargetWriteKind<TSignature> kind, std::type_identity_t<std::function<TSignature>> writer)
{
    if (writer)
        TargetWriterRegistry::Writers()[kind.Name] = std::move(writer);
    else
        TargetWriterRegistry::Writers().erase(kind.Name);
}

template <typename TSignature>
void UnregisterTargetWriter(TTargetWriteKind<TSignature> kind)
{
    TargetWriterRegistry::Writers().erase(kind.Name);
}

template <typename TSignature>
bool IsTargetWriterRegistered(TTargetWriteKind<TSignature> kind)
{
    return TargetWriterRegistry::Find(kind) != nullptr;
}

// Every family's writer forgotten (tests).
inline void ClearFamilyTargetWriters()
{
    TargetWriterRegistry::Writers().clear();
}

// Runs the writer of the kind: its answer, or "This window is not available." and false when no family registered it.
template <typename... TParams, typename... TArgs>
bool RunTargetWriter(TTargetWriteKind<bool(TParams...)> kind, TArgs&&... args)
{
    const std::function<bool(TParams...)>* writer = TargetWriterRegistry::Find(kind);
    if (!writer) {
        ShowFormNotAvailable(QString::fromLatin1(kind.Name));
        return false;
    }
    return (*writer)(std::forward<TArgs>(args)...);
}
