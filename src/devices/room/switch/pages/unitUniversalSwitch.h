#pragma once
// The universal switch tool ("frmUniversalSwitch"): while it is open the PC plays the holder of 24 universal
// switches for the devices on the bus (the frame handling in zanUniversalSwitch answers them) and shows each
// switch as a circle, lime when on and grey when off. The states outlive the window in tmpUniversalSwitch; a
// right click on a circle stores the state it shows. Not modal, one at a time.

#include "familylinks/zanUniversalSwitchStatus.h"
#include "ui/forms/zanForm.h"
#include "ui/controls/zanRoundLamp.h"

#include <QWidget>
#include <array>

class QGroupBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;

inline constexpr int UniversalSwitchCount = 24;

// One switch's circle (a frame, so that the layout file places it as it places shapes); a right click asks
// the tool to store what it shows.
class TSwitchShape final : public TRoundLamp {
    Q_OBJECT
public:
    explicit TSwitchShape(QWidget* parent = nullptr);

signals:
    void ContextPopup();

protected:
    void contextMenuEvent(QContextMenuEvent* event) override;
};

class TfrmUniversalSwitch final : public TZanFormOf<QWidget>, public IUniversalSwitchLink {
    Q_OBJECT
public:
    explicit TfrmUniversalSwitch(QWidget* owner = nullptr);

    // IUniversalSwitchLink
    QColor SwitchShapeColor(int switchNo) const override;
    void ShowUniversalSwitchStatus(quint8 switchNo, quint8 state) override;

    // Circle N lime for a status other than 0, grey for 0; numbers outside 1..24 change nothing.
    void ShowSwitchState(int switchNo, int status);
    void ShapeContextPopup(int switchNo);
    void BitBtn1Click();

    QGroupBox* GroupBox2;
    std::array<TSwitchShape*, UniversalSwitchCount> Shape{};   // Shape1 .. Shape24
    std::array<QLabel*, UniversalSwitchCount> Label{};          // the switch numbers under the circles
    QGroupBox* GroupBox1;
    QPlainTextEdit* Memo1;
    QPushButton* BitBtn1;
    QPushButton* bitbtnClose;

protected:
    void SetFormCaptions() override;
};

void RegisterUniversalSwitchTool();
