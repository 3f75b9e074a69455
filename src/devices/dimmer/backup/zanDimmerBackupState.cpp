#include "devices/dimmer/backup/zanDimmerBackupState.h"

ZAN_DIMMER_BACKUP_STATE(ZAN_DEFINE_PUBLIC_VARIANT)

namespace {

// Linked in with the values it resets.
const bool dimmerBackupResetRegistered = RegisterStateReset([] { ZAN_DIMMER_BACKUP_STATE(ZAN_RESET_PUBLIC_VARIANT) });

} // namespace
