#pragma once

#include "ui/forms/zanForm.h"

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

// Replaces the picture of the main window's first tool button (the search) by an icon file.
class TfrmModifyToolbarIcon : public TZanFormOf<QDialog> {
    Q_OBJECT
public:
    explicit TfrmModifyToolbarIcon(QWidget* owner = nullptr);

    void bitbtnOpenSearchClick();
    void bitbtnModifySearchClick();

    QLabel* lblSearch;
    QLineEdit* editSearch;
    QPushButton* bitbtnOpenSearch;
    QPushButton* bitbtnModifySearch;
    QPushButton* bitbtnClose;

protected:
    void SetFormCaptions() override;
};
