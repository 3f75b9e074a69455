/*
 * Builds a small dialog whose label text is set from several places, and writes the layout files
 * that go with it. The constructor creates the named widgets and then calls CreateForm;
 * SetFormCaptions supplies texts by LanguageType and logs to Steps. The two layout files come from
 * one template, so they differ only in their captions.
 */
#include "tests/support/TestForms.h"

#include "foundation/state/zanLanguageState.h"
#include "ui/controls/zanGauge.h"
#include "ui/grids/zanStringGrid.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>

namespace {

// Forwards the remaining arguments to the widget's constructor, so a parent passed there owns the
// result; without one the caller must give it an owner.
template <typename T, typename... Args>
T* Named(const char* name, Args&&... args)
{
    T* widget = new T(std::forward<Args>(args)...);
    widget->setObjectName(QLatin1String(name));
    return widget;
}

// The section names match the object names set in the constructor. %1 to %4 are the captions;
// tabsheetKeys and gaSend have no section.
const char* const sampleLayout = R"([frmLayoutSample]
Width=400
Height=300

[grpMain]
Left=8
Top=8
Width=384
Height=120
Caption=%1

[lblName]
Left=12
Top=26
Width=80
Height=22
Caption=%2

[editName]
Left=100
Top=24
Width=150
Height=24

[chkEnable]
Left=12
Top=56
Width=150
Height=24
Caption=%3

[spnCount]
Left=100
Top=88
Width=80
Height=24

[pageMain]
Left=8
Top=136
Width=384
Height=116

[strgrdKey]
Left=4
Top=4
Width=360
Height=70

[bitbtnSave]
Left=300
Top=260
Width=90
Height=30
Caption=%4
)";

} // namespace

TfrmLayoutSample::TfrmLayoutSample(QWidget* owner, const QString& formName)
    : TZanFormOf<QDialog>(owner, formName)
{
    grpMain = Named<QGroupBox>("grpMain", this);
    lblName = Named<QLabel>("lblName", grpMain);
    editName = Named<QLineEdit>("editName", grpMain);
    chkEnable = Named<QCheckBox>("chkEnable", grpMain);
    spnCount = Named<QSpinBox>("spnCount", grpMain);
    pageMain = Named<QTabWidget>("pageMain", this);
    // Created without a parent because addTab reparents it into the tab widget.
    tabsheetKeys = Named<QWidget>("tabsheetKeys");
    pageMain->addTab(tabsheetKeys, QString());
    strgrdKey = Named<TZanStringGrid>("strgrdKey", tabsheetKeys);
    bitbtnSave = Named<QPushButton>("bitbtnSave", this);
    gaSend = Named<TGauge>("gaSend", this);
    gaSend->setGeometry(12, 264, 200, 20); // placed by the window itself, not by the layout file
    // A starting text distinct from the layout's caption and from SetFormCaptions, so the label
    // shows which was applied last.
    lblName->setText("from code");
    // Must stay last: SetFormCaptions dereferences lblName, pageMain and strgrdKey.
    CreateForm();
}

void TfrmLayoutSample::SetFormCaptions()
{
    // One call appends two entries, the font family in force at that moment and then "captions".
    Steps << "font " + font().family() << "captions";
    lblName->setText("from captions");
    pageMain->setTabText(0, LanguageType == 0 ? QString::fromUtf8("按键") : QStringLiteral("Keys"));
    strgrdKey->SetCells(1, 0, LanguageType == 0 ? QString::fromUtf8("按键") : QStringLiteral("Key"));
}

void WriteTextFile(const QString& path, const QString& text)
{
    // QFile does not create missing folders, so Chn or Eng must exist before the open.
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        file.write(text.toUtf8());
}

void WriteLayoutSampleFiles(const QString& programDir)
{
    WriteTextFile(programDir + "/Chn/frmLayoutSample.ini",
                  QString::fromUtf8(sampleLayout)
                      .arg(QString::fromUtf8("设置"), QString::fromUtf8("名称:"), QString::fromUtf8("启用"),
                           QString::fromUtf8("保存")));
    // The four-argument arg() fills all markers in one pass, so %1 becomes "Settings" and %4
    // "Save".
    WriteTextFile(programDir + "/Eng/frmLayoutSample.ini",
                  QString::fromUtf8(sampleLayout).arg("Settings", "Name:", "Enabled", "Save"));
}
