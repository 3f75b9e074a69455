#pragma once
// The codes of the security family's writes (zanRequestKind): the security modules (older and newer), the GPRS
// module and the energy meters. Registered by RegisterSecurityFamily().

void RegisterSecurityWriteCodes();
