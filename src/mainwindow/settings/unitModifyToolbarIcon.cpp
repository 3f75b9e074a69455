/*
 * Gives the main window's device search action another icon, read from a file. One button puts a
 * chosen path into the edit field, the other reads whatever path stands there, so a typed path
 * works as well. The new icon is set on the action and is not stored here.
 */
#include "mainwindow/settings/unitModifyToolbarIcon.h"

#include "ui/deviceviews/zanPictureFiles.h"
#include "mainwindow/unitMainZanVelmora.h"
#include "ui/deviceviews/zanDevicePic.h"
#include "ui/forms/zanFormLayout.h"
#include "ui/forms/zanFormRegistry.h"
#include "foundation/text/zanLanguage.h"
#include "foundation/text/zanMessage.h"
#include "ui/forms/zanCloseButton.h"

#include <QAction>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

TfrmModifyToolbarIcon::TfrmModifyToolbarIcon(QWidget* owner)
    : TZanFormOf<QDialog>(owner, QStringLiteral("frmModifyToolbarIcon"))
{
    lblSearch = NewControl<QLabel>("lblSearch", this);
    editSearch = NewControl<QLineEdit>("editSearch", this);
    bitbtnOpenSearch = NewControl<QPushButton>("bitbtnOpenSearch", this);
    bitbtnModifySearch = NewControl<QPushButton>("bitbtnModifySearch", this);
    bitbtnClose = NewCloseButton(this);
    for (QPushButton* button : {bitbtnOpenSearch, bitbtnModifySearch})
        button->setAutoDefault(false);
    CreateForm();
    connect(bitbtnOpenSearch, &QPushButton::clicked, this, [this] { bitbtnOpenSearchClick(); });
    connect(bitbtnModifySearch, &QPushButton::clicked, this, [this] { bitbtnModifySearchClick(); });
}

void TfrmModifyToolbarIcon::SetFormCaptions()
{
    setWindowTitle(GetLanguageText("frmModifyToolbarIcon", "00000"));
}

void TfrmModifyToolbarIcon::bitbtnOpenSearchClick()
{
    const QString file = ChoosePictureFile(this, QStringLiteral("ico (*.ico)"));
    // An empty result keeps the path that is already in the field.
    if (!file.isEmpty())
        editSearch->setText(file);
}

void TfrmModifyToolbarIcon::bitbtnModifySearchClick()
{
    const QString file = editSearch->text().trimmed();
    if (file.isEmpty()) {
        // This hidden tool speaks only Chinese, as it always did.
        ShowMessageBox(QString::fromUtf8("图标路径不能为空！"));
        return;
    }
    // May be null; this is tested only after the file is read, so a refusal is shown even without
    // a main window.
    auto* main = dynamic_cast<TfrmMainZanVelmora*>(FindForm(MainFormName));
    // A file that is not a picture leaves the button as it is; one refused (too large for an icon, say) is said.
    QString refusal;
    const QIcon icon = ReadIconFile(file, &refusal);
    if (!refusal.isEmpty())
        ShowMessageBox(refusal);
    if (!main || icon.isNull())
        return;
    // The action is looked up by name and skipped when there is none. Setting the icon on the
    // action updates the widgets that show it.
    if (QAction* search = main->MenuItem(QStringLiteral("tobtnSearchDevice")))
        search->setIcon(icon);
}
