#pragma once
// The codes of the protocol converters' writes (zanRequestKind), by kind: RS232/RS485 converters, the Samsung and
// C-BUS converters, the 485-to-232 converter, EIB, HAI and CM converters. Registered by RegisterConverterFamily().

void RegisterConverterWriteCodes();
