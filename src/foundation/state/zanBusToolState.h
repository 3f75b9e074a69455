#pragma once
// The bus tools' answers: the advanced search's results, the new-address tool's reply, the panel test window's
// key modes and targets.

#include "foundation/state/zanPublicVariant.h"
#include "foundation/catalogue/zanRecordTypes.h"

#include <vector>

#define ZAN_BUS_TOOL_STATE(X)                                                                                  \
    X(std::vector<TAdvSearchResult>, AdvSearchResults) X(quint8, NewAddrReplyNo) X(bool, IsNewAddrDone)        \
    X(TByteArray1<8>, TestPanelKeyModes) X(TByteArray1<8>, TestPanelKeyTargets)

ZAN_BUS_TOOL_STATE(ZAN_DECLARE_PUBLIC_VARIANT)
