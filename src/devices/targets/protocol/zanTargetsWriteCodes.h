#pragma once
// The codes the control-target editor writes targets with itself (zanRequestKind): the newer security modules'
// target lists and the multi-function and ultrasonic sensors' targets. The targets it hands to the owning families'
// writers are their codes. Registered by RegisterTargetsFamily().

void RegisterTargetsWriteCodes();
