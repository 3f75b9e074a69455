#pragma once
// The GPRS editor (frmGPRS) as the GPRS reply entry writes into it, reached by its form name among the open
// windows (FindOpenWindowAs). The entry hands it typed, already corrected results; while the window is closed
// (or not built yet) they reach nobody, and the caches still take what is theirs.

#include "devices/security/links/zanSecurityWindowLinks.h"

#include <QString>
#include <array>

inline const QString GPRSFormName = QStringLiteral("frmGPRS");

class IGPRSEditorLink {
public:
    virtual ~IGPRSEditorLink() = default;
    // 0xC01E: the first characters of scene, sequence, switch, single channel, broadcast scene, broadcast channel.
    virtual void ShowGPRSFirstChars(const std::array<QChar, 6>& chars) = 0;
    // 0xC023: the query words of single channel, switch, scene, sequence.
    virtual void ShowGPRSQueryWords(const std::array<QString, 4>& words) = 0;
    // 0xC04F: the message centre always; the clock only when it is a calendar date.
    virtual void ShowGPRSMessageCentre(const QString& centre) = 0;
    virtual void ShowGPRSDateTime(const TSecurityDateTime& clock) = 0;
    virtual void ShowGPRSAreaCode(const QString& areaCode) = 0;                 // 0xC073
    virtual void ShowGPRSTransferFlags(bool broadcast, bool verifyPhone) = 0;   // 0xC085
};
