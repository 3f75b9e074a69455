#pragma once
// The two security module editors as the module reply entry writes into them, reached by their form names
// among the open windows (FindOpenWindowAs): the 3055 editor (frmsecurityModule) and the newer-module editor
// (frmNewSecu). The entry hands them typed results; the windows put them into their controls. While a window is
// closed (or not built yet) what is meant for it reaches nobody.

#include <QDate>
#include <QString>
#include <array>

inline const QString SecurityModuleFormName = QStringLiteral("frmsecurityModule");
inline const QString NewSecurityFormName = QStringLiteral("frmNewSecu");

// The module's clock as its read (0xDA01) reports it, already corrected: month above 12 or day above 31 give
// 1 January; hour above 23, minute or second above 59 give 0.
struct TSecurityDateTime {
    QDate Date;   // dtpDate (its change handler runs)
    int Hour = 0; // spineditHour, spineditMinute, spineditSecond
    int Minute = 0;
    int Second = 0;
};

class ISecurityEditorLink {
public:
    virtual ~ISecurityEditorLink() = default;
    // ShowSecurityDateTime: the date picker and the three time spin edits.
    virtual void ShowSecurityDateTime(const TSecurityDateTime& clock) = 0;
};

// The GPRS editor (frmGPRS) as the GPRS reply entry writes into it: typed, already corrected results; while the
// window is closed (or not built yet) they reach nobody, and the caches still take what is theirs.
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
