#pragma once
// The remote family's start: its item requests join the shared layer for the families whose devices answer them.
void RegisterRemoteFamily();
