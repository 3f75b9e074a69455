#pragma once
// The sensor requests the control-target editor's writers send, registered as the family's target writers
// (RegisterTargetWriter, familylinks/zanSensorTargetWriteKinds.h): the block record 0xD808, a block's target 0xD80A, the
// remote-305 receiver's target 0xD98C (the new-layout record, IsObjectNewLayout set for that one write), an
// object's valid flag 0xE01C and a 12-channel list's target 0xD21E.
void RegisterSensorTargetWrites();
