#pragma once
// The logic controllers' start-up registration, as far as the family is built: the reply entry of area 51
// (RecLogicReply) and the group-remark and member writes the control-target editor sends
// (RegisterTargetWriter, familylinks/zanLogicTargetWriteKinds.h).
void RegisterLogicFamily();
