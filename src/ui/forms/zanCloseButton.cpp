#include "ui/forms/zanCloseButton.h"

#include "foundation/text/zanLanguage.h"
#include "ui/forms/zanForm.h"

#include <QDialog>
#include <QPushButton>

QPushButton* NewCloseButton(QWidget* window, QWidget* parent, const char* name)
{
    auto* button = NewControl<QPushButton>(name, parent ? parent : window);
    button->setAutoDefault(false);
    button->setDefault(false);
    button->setText(GetLanguageText("public", "99808"));
    QObject::connect(button, &QPushButton::clicked, window, [window] {
        if (auto* dialog = qobject_cast<QDialog*>(window))
            dialog->reject();
        else
            window->close();
    });
    return button;
}
