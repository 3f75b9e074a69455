#pragma once
// The codes of the logic controllers' writes (zanRequestKind): location, holidays, logic tables and their blocks,
// controlled groups, remarks, object counts, the broadcast time and the device's enable. Registered by
// RegisterLogicFamily().

void RegisterLogicWriteCodes();
