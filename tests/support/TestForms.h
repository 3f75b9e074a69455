#pragma once
// A small laid-out window for the tests of window layout, the layout checks and the gallery, and its layout
// files (written into a program folder given by the test).

#include "ui/forms/zanForm.h"

#include <QDialog>
#include <QStringList>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;
class QTabWidget;
class TGauge;
class TZanStringGrid;

class TfrmLayoutSample : public TZanFormOf<QDialog> {
    Q_OBJECT
public:
    explicit TfrmLayoutSample(QWidget* owner = nullptr, const QString& formName = QStringLiteral("frmLayoutSample"));

    QGroupBox* grpMain;
    QLabel* lblName;
    QLineEdit* editName;
    QCheckBox* chkEnable;
    QSpinBox* spnCount;
    QTabWidget* pageMain;
    QWidget* tabsheetKeys;
    TZanStringGrid* strgrdKey;
    QPushButton* bitbtnSave;
    TGauge* gaSend;

    // What each creation step saw, in order: "font <family>" (after InitForm), "captions" (SetFormCaptions).
    QStringList Steps;

protected:
    void SetFormCaptions() override;
};

// Writes Chn/frmLayoutSample.ini and Eng/frmLayoutSample.ini (designed for 1024x768) into programDir.
void WriteLayoutSampleFiles(const QString& programDir);
// Writes one layout file.
void WriteTextFile(const QString& path, const QString& text);
