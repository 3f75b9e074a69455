#include "ui/forms/zanCloseButton.h"

#include "foundation/text/zanLanguage.h"
#include "ui/forms/zanForm.h"

#include <QPushButton>

QPushButton* NewCloseButton(QWidget* window, QWidget* parent, const char* name)
{
    auto* button = NewControl<QPushButton>(name, parent ? parent : window);
    button->setAutoDefault(false);
    button->setDefault(false);
    button->setText(GetLanguageText("public", "99808"));
    // close() for a dialog too: its close step runs, and the toolkit's own close of a dialog rejects it.
    QObject::connect(button, &QPushButton::clicked, window, &QWidget::close);
    return button;
}
