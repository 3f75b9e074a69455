#pragma once
// The "History Log" group of the newer security module editor's device page: the module's alarm history of a
// period read into a list (the count first, then each entry by its position in the period), the history cleared
// and the module's password changed. Both changes need the module's current password, typed into the masked
// `Edit1` and forgotten (the edit emptied) after use; the program stores none.
//
// The clear is one frame answered by progress frames; its wait ends at 100 %, at once on a refusal, and after
// NewSecuClearQuietMs without any progress, so a module that stops answering does not keep the window busy.

#include "devices/security/module/pages/unitSecurityModuleHost.h"

#include <QGroupBox>
#include <optional>

class QDateEdit;
class QLineEdit;
class QPushButton;
class QTreeWidget;
class TGauge;

inline constexpr int NewSecuClearQuietMs = 10000;

class TNewSecuHistoryBox final : public QGroupBox {
public:
    TNewSecuHistoryBox(ISecurityModuleHost& host, QWidget* page, TGauge* gauge);

    void SetCaptions();
    void SetControlsEnabled(bool enabled);
    void BitBtnReadHistoryClick();
    void BitBtnClearAllClick();
    void BitBtnNewPasswordClick();

    QDateEdit* DateStart;
    QDateEdit* DateEnd;
    QPushButton* BitBtnReadHistory;
    QLineEdit* Edit1;
    QPushButton* BitBtnClearAll;
    QPushButton* BitBtnNewPassword;
    QTreeWidget* listHistory;

private:
    QByteArray PeriodBytes() const;
    // The new password asked twice; none when the user cancelled or the answers do not do.
    std::optional<QString> AskNewPassword();

    ISecurityModuleHost& host_;
    TGauge* gauge_;
};
