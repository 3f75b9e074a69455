#pragma once
// The codes of the IR senders', IR receivers' and remote sensors' writes (zanRequestKind): learned keys and their
// remarks, the commands that send or stop a code, receiver keys, logic functions and remote-sensor settings.
// Registered by RegisterRemoteFamily().

void RegisterRemoteWriteCodes();
