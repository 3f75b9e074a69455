#pragma once
// Families that keep shared values of their own (beside ZAN_PUBLIC_VARIANTS) register how to put them back to
// their program-start state; ResetPublicVariants() runs every registered reset after its own values. Registering
// the same function again has no further effect.
void RegisterSharedValuesReset(void (*reset)());
