#pragma once
// The protocol converters' start-up registration, as far as the family is built: the reply entries of area 24
// (ReceiveUDPOfSumSung) and of areas 25, 34 and 35 (ReceiveUDPOfEIB), the converter windows (area 27's answers are
// the dispatcher's own cases), and the converter object write with its command records, the HAI converter's object write and the EIB entry write,
// which the control-target editor sends (RegisterTargetWriter, familylinks/zanConverterTargetWriteKinds.h).
void RegisterConverterFamily();
