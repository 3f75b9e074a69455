#pragma once
// A stand-in for a security module editor under its real name, recording the clock the reply entry hands it.

#include "familylinks/zanSecurityWindowLinks.h"
#include "ui/forms/zanForm.h"

#include <QWidget>
#include <optional>

class TFakeSecurityEditor final : public TZanFormOf<QWidget>, public ISecurityEditorLink {
public:
    explicit TFakeSecurityEditor(const QString& name) : TZanFormOf<QWidget>(nullptr, name) {}

    void ShowSecurityDateTime(const TSecurityDateTime& clock) override { Clock = clock; }

    std::optional<TSecurityDateTime> Clock;
};
