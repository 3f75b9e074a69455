#pragma once
// The protocol converters' start-up registration, as far as the family is built: the reply entry of areas 24
// and 34 (ReceiveUDPOfSumSung) and 27 (ReceiveUDPOfEibNew), and the converter object write with its command
// records, the HAI converter's object write and the EIB entry write, which the control-target editor sends
// (RegisterTargetWriter,
// familylinks/zanConverterTargetWriteKinds.h).
void RegisterConverterFamily();
