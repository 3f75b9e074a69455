#pragma once
// The fade table tool: writes defFadeTime (T = 0.5 x sqrt(2^X) s) or defFadeRate (F = 506 / sqrt(2^X) steps/s)
// anew for X = 1..15, each value computed in single precision and kept as text with two decimals and a point
// (halves away from zero), and shows what it wrote. The shipped rows equal its output; no menu opens it.

#include "ui/forms/zanForm.h"

#include <QDialog>
#include <QStringList>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

inline constexpr char QebToolFormName[] = "frmQebTool";

// The two tables' texts for X = 1..15, in X order.
QStringList FadeTimeTexts();
QStringList FadeRateTexts();

class TfrmQebTool final : public TZanFormOf<QDialog> {
    Q_OBJECT
public:
    explicit TfrmQebTool(QWidget* owner);

    // Each writes its whole table in one transaction and shows the lines "X=<X> T=<T> s" / "X=<X> F=<F> steps/s".
    void bitbtnOKForTClick();
    void bitbtnOKForFClick();

    QGroupBox* GroupBox1;
    QLineEdit* editXForT;
    QLabel* Label2;
    QPushButton* bitbtnOKForT;
    QGroupBox* GroupBox2;
    QLineEdit* editXForF;
    QLabel* Label4;
    QPushButton* bitbtnOKForF;
    QPushButton* bitbtnClose;

protected:
    void SetFormCaptions() override;
};
