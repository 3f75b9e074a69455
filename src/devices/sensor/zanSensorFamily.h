#pragma once
// The sensor family (device areas 8, 15 and 16): its start-up registration.

// Registers what the family adds to the shared layers; called once from RegisterAllFamilies().
void RegisterSensorFamily();
