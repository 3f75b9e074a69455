/*
 * Builds the About dialog's controls in the constructor, then writes the product name and version
 * into them each time the dialog is shown, so both come from the main window unit's functions.
 */
#include "mainwindow/unitAbout.h"

#include "ui/deviceviews/zanPictureFiles.h"
#include "mainwindow/unitMainZanVelmora.h"
#include "ui/forms/zanFormLayout.h"
#include "foundation/text/zanLanguage.h"
#include "foundation/program/zanProgramDir.h"

#include <QIcon>
#include <QLabel>
#include <QPushButton>

TfrmAbout::TfrmAbout(QWidget* owner) : TZanFormOf<QDialog>(owner, QStringLiteral("frmAbout"))
{
    img = NewControl<QLabel>("img", this);
    img->setGeometry(16, 16, 32, 32);   // a picture keeps its place; the layout file places it only without one
    img->setPixmap(ReadIconFile(IconFilePath(QStringLiteral("32By32/Tavix.ico"))).pixmap(32, 32));
    lblProductName = NewControl<QLabel>("lblProductName", this);
    lblVersionValue = NewControl<QLabel>("lblVersionValue", this);
    lblNotice = NewControl<QLabel>("lblNotice", this);
    lblNotice->setWordWrap(true);
    bitbtnOK = NewControl<QPushButton>("bitbtnOK", this);
    LoadFormIcon(this, QStringLiteral("About.ico"));
    // Comes after the controls are made and img has its picture, because a label without a picture
    // is placed by the layout file.
    CreateForm();
    connect(bitbtnOK, &QPushButton::clicked, this, &QDialog::accept);
}

void TfrmAbout::SetFormCaptions()
{
    setWindowTitle(GetLanguageText("frmAbout", "00000"));
}

void TfrmAbout::showEvent(QShowEvent* event)
{
    lblProductName->setText(ProductName());
    // With a caption of "Version" this reads "Version: V10.15.002"; the caption is looked up at
    // each show, so it follows the current language.
    lblVersionValue->setText(GetLanguageText("other", "00000") + QStringLiteral(": ") + ProductVersion());
    TZanFormOf<QDialog>::showEvent(event);
}
