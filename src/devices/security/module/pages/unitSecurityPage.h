#pragma once
// One page of the basic security module editor after the device page. The window knows its pages by kind, not
// by caption (the captions differ by language), fills their device lists and opens each with the area the area
// page has chosen.

#include "devices/security/module/pages/unitSecurityModuleHost.h"

#include <QWidget>

class QComboBox;
class QTabWidget;

enum class TSecurityPageKind : int { Basic, Dial, Arming, Alarm, Vacation, Bypass, Advanced };

class TSecurityPage : public QWidget {
public:
    TSecurityPage(ISecurityModuleHost& host, QTabWidget* pages, const char* tabName, TSecurityPageKind kind);

    TSecurityPageKind Kind() const { return kind_; }
    // The page's own list of the area-9 modules; the page change chooses the device page's module in it.
    virtual QComboBox* DeviceCombo() const = 0;
    virtual void SetCaptions() = 0;
    virtual void SetControlsEnabled(bool enabled) = 0;
    // The page is shown with the area text of the area page (never empty: the window says so first).
    virtual void Enter(const QString& areaText) = 0;

protected:
    void SetTabCaption(const QString& caption);

    ISecurityModuleHost& host_;

private:
    QTabWidget* pages_;
    TSecurityPageKind kind_;
};
