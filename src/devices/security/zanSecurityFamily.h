#pragma once
// The security module, GPRS module and energy meter family's start-up registration, as far as the family is
// built: the reply entries of areas 9 (protocol/zanSecurityReplyEntry.h) and 19, the target writes the
// control-target editor sends (RegisterTargetWriter, familylinks/zanSecurityTargetWriteKinds.h), and the operations
// whose payloads stay out of the command test log.
void RegisterSecurityFamily();
