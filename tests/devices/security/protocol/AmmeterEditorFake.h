/*
 * Keeps the latest reading handed over for each kind of measurement, so a test can compare texts
 * without a real meter window. The link methods write into one map under a plain name for the
 * reading, and a later call with the same name replaces the earlier one. The clock is not text and
 * is held separately. Nothing is checked or formatted here, so what a test reads is exactly what
 * the caller passed.
 */
#pragma once
// A stand-in for the energy meter editor under its real name, recording what the meter reply entry hands it.

#include "familylinks/zanSecurityWindowLinks.h"
#include "ui/forms/zanForm.h"

#include <QMap>
#include <QWidget>
#include <optional>

class TFakeAmmeterEditor final : public TZanFormOf<QWidget>, public IAmmeterEditorLink {
public:
    // Has no parent, so the test that creates it owns it.
    TFakeAmmeterEditor() : TZanFormOf<QWidget>(nullptr, AmmeterEditorFormName) {}

    void ShowAmmeterVoltages(const std::array<QString, 3>& texts, bool onAlarmPage) override
    {
        // The flag picks the key, so voltages meant for the alarm page and those for the main page
        // can both be checked without overwriting each other.
        Shown[onAlarmPage ? "alarm voltages" : "voltages"] = QStringList(texts.begin(), texts.end());
    }
    void ShowAmmeterPowerFactors(const TAmmeterPhaseTexts& texts) override { Put("power factors", texts); }
    void ShowAmmeterCurrents(const std::array<QString, 3>& texts) override
    {
        Shown["currents"] = QStringList(texts.begin(), texts.end());
    }
    void ShowAmmeterPowers(const TAmmeterPhaseTexts& active, const TAmmeterPhaseTexts& reactive,
                           const TAmmeterPhaseTexts& apparent) override
    {
        Put("active power", active);
        Put("reactive power", reactive);
        Put("apparent power", apparent);
    }
    void ShowAmmeterFrequency(const QString& text) override { Shown["frequency"] = {text}; }
    void ShowAmmeterAdjustedVoltage(const QString& text, const QString& phase) override
    {
        Shown["adjusted voltage"] = {text, phase};
    }
    void ShowAmmeterAdjustedCurrent(const QString& text, const QString& phase) override
    {
        Shown["adjusted current"] = {text, phase};
    }
    void ShowAmmeterAdjustResult(int registerNo, const QString& text) override
    {
        // The register number becomes part of the key: number 3 is found under "register 3", and
        // results for different registers stay side by side.
        Shown[QStringLiteral("register %1").arg(registerNo)] = {text};
    }
    void ShowAmmeterEnergies(const TAmmeterPhaseTexts& active, const TAmmeterPhaseTexts& reactive) override
    {
        Put("active energy", active);
        Put("reactive energy", reactive);
    }
    void ShowAmmeterDateTime(const TSecurityDateTime& clock) override { Clock = clock; }

    // A reading that was never shown has no key, which tells it apart from one shown with empty
    // texts.
    QMap<QString, QStringList> Shown;
    // Empty until a clock arrives, so a test can tell "no clock" from any real date.
    std::optional<TSecurityDateTime> Clock;

private:
    // Turns the phase texts into a list in their own order, so a test compares the whole set at
    // once.
    void Put(const char* what, const TAmmeterPhaseTexts& texts)
    {
        Shown[QString::fromLatin1(what)] = QStringList(texts.begin(), texts.end());
    }
};
