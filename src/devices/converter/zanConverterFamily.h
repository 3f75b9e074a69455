#pragma once
// The protocol converters' start-up registration, as far as the family is built: the reply entry of areas 24
// and 34 (ReceiveUDPOfSumSung) and the converter object write with its command records, which the
// control-target editor sends (TargetWriteRequests()).
void RegisterConverterFamily();
