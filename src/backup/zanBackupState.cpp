#include "backup/zanBackupState.h"

ZAN_BACKUP_STATE(ZAN_DEFINE_PUBLIC_VARIANT)

namespace {

// Linked in with the values it resets.
const bool resetRegistered = RegisterStateReset([] { ZAN_BACKUP_STATE(ZAN_RESET_PUBLIC_VARIANT) });

} // namespace
