#pragma once
// The codes of the sensors' writes (zanRequestKind), by kind: switch, motion and linear sensors, 12-channel sensors,
// the multi-function and the ultrasonic sensors. Registered by RegisterSensorFamily().

void RegisterSensorWriteCodes();
