#pragma once
// The remote family's start: the reply entry of area 13 (the write confirmations, then the IR reply unit), its
// item requests for the families whose devices answer them (familylinks/zanRemoteSensorLinks.h) and its view of the
// IR receivers' remarks (context 1810, zanRemoteReceiverRemark).
void RegisterRemoteFamily();
