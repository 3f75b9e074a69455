#pragma once
// How the shared values are declared and reset. They are plain globals touched only on the GUI thread; every one
// of them is zero (or empty) at program start and after ResetPublicVariants(), which tests call between cases.
//
// Each value is declared once, in the list of the header that owns it: the program-wide ones by topic in the
// foundation (zanReplyState.h, zanTransportState.h, zanPCIdentity.h, zanLanguageState.h, zanUserState.h,
// zanProgramState.h, zanHandBackState.h, zanBlockTransferState.h, zanBusToolState.h; zanPublicVariantList.h joins
// them into ZAN_PUBLIC_VARIANTS), a family's in the state header of its folder (devices/<family>/.../
// zan<Family>State.h or, for its backup, zan<Family>BackupState.h). A list expands into the extern declarations in its
// header, and into the definitions and the reset in one source file, so a value cannot be defined without
// being reset. A file includes the header of the values it uses, never all of them: a family's values then
// rebuild only the files that use them.

#include "foundation/catalogue/zanArray1.h"

#include <QtGlobal>
#include <array>

template <std::size_t N> using TByteArray1 = TArray1<quint8, N>;
using TBytes8From0 = std::array<quint8, 8>;      // numbered from 0

// X-macros that turn a list X(type, name) into declarations, definitions and the reset.
#define ZAN_DECLARE_PUBLIC_VARIANT(type, name) extern type name;
#define ZAN_DEFINE_PUBLIC_VARIANT(type, name) type name{};
#define ZAN_RESET_PUBLIC_VARIANT(type, name) name = type{};
// A value that two families share from a header of familylinks/, which has no source file: defined in the header.
#define ZAN_INLINE_PUBLIC_VARIANT(type, name) inline type name{};

// Puts every shared value back to its program-start state (zero, empty): the program-wide ones and those of
// every family (and of backup) whose state is linked in. The database connection is left as it is;
// CloseDatabase() in zanDBAccess closes it.
void ResetPublicVariants();
// A family's state file registers the reset of its values (run by ResetPublicVariants()); returns true.
bool RegisterStateReset(void (*reset)());
