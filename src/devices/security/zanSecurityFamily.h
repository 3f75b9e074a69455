#pragma once
// The security module, GPRS module and energy meter family's start-up registration, as far as the family is
// built: the reply entries of areas 9 and 19 and the target writes the control-target editor sends
// (RegisterTargetWriter, links/zanSecurityTargetWriteKinds.h).
void RegisterSecurityFamily();
