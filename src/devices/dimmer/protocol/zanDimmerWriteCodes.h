#pragma once
// The codes of the dimmer and relay modules' writes (zanRequestKind): settings and tables written, remarks, scenes
// and sequences, and the commands that make a module act. Registered by RegisterDimmerFamily().

void RegisterDimmerWriteCodes();
