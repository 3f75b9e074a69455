#pragma once
// TfrmLinKLineLogic ("frmLinKLineLogic"): the link from one block's output to an input of another, chosen on the
// graphical logic-table editor's canvas (start block, then the end block's end-pin item). It shows the state of
// the end block's four inputs, records the link in LogicImages and LogicLinkLines (the canvas paints the lines
// from them after the dialog closed) and, on 1105-1107, releases inputs that are linked already.

#include "devices/logic/pages/zanLogicCanvas.h"
#include "ui/forms/zanForm.h"

#include <QDialog>
#include <array>
#include <optional>

class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;

class TfrmLinKLineLogic : public TZanFormOf<QDialog>, public ILogicLinkLineEntry {
    Q_OBJECT
public:
    static constexpr int Inputs = 4;

    explicit TfrmLinKLineLogic(QWidget* owner = nullptr);

    void ReceiveValueFrmSrcForm(int startBlock, int endBlock, quint16 deviceType) override;

    // The line entry (0-23) the link from `start` into input `input` of `end` takes; -1 when none is free. On the
    // 1102 an output feeds one input and an input takes one output, so an old link of either end is released
    // here and its entry reused.
    int FindLinkLineSlot(int start, int end, int input);
    void bibtnLinkClick();
    void rdobtnClick(int input);   // 1-4
    void chbClick(int input);      // 1-4

    QGroupBox* gbSelectEndpoint;
    std::array<QRadioButton*, Inputs> rdobtn{};
    std::array<QLabel*, Inputs> lblHint{};
    std::array<QCheckBox*, Inputs> chb{};
    QPushButton* bibtnLink;
    QPushButton* bitbtnClose;

protected:
    void SetFormCaptions() override;

private:
    // The input (1-4) of the first checked radio.
    std::optional<int> CheckedInput() const;
    void ShowInputState(int input, bool linked, bool canRelease);
    void UncheckRadios();

    int start_ = 0;
    int end_ = 0;
    quint16 deviceType_ = 0;
};

void RegisterLinKLineLogicDialog();
