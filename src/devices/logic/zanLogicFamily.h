#pragma once
// The logic controllers' start-up registration, as far as the family is built: the reply entry of area 51
// (ReceiveUDPOfLogic) and the group-remark write the control-target editor sends (TargetWriteRequests()).
void RegisterLogicFamily();
