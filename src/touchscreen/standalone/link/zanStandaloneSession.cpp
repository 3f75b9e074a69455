#include "touchscreen/standalone/link/zanStandaloneSession.h"

TStandaloneSession::TStandaloneSession(TStandaloneScreenLink& link) : link_(link) {}

TStandaloneSession::~TStandaloneSession() = default;
