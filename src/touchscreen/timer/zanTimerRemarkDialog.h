#pragma once
// The frame of the timer's two remark dialogs (a day mode's, a controlled group's): the item's number, its
// remark in an edit, Save and Close. Save is enabled by an edit of the remark and writes the one row; the
// window that opened the dialog refreshes its lists only when HasSaved() says a save went through.

#include "ui/forms/zanForm.h"

#include <QDialog>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

// The names of the controls that differ between the two dialogs.
struct TTimerRemarkControls {
    const char* GroupBox = nullptr;   // a group box that holds the labels and the edit, or none
    const char* NumberCaption;
    const char* NumberValue;
    const char* Remark;
};

class TTimerRemarkDialog : public TZanFormOf<QDialog> {
    Q_OBJECT
public:
    bool HasSaved() const { return saved_; }
    int Number() const { return number_; }

    QGroupBox* GroupBox = nullptr;
    QLabel* NumberCaption;
    QLabel* NumberValue;
    QLabel* lblRemark;
    QLineEdit* RemarkEdit;
    QPushButton* bitbtnSave;
    QPushButton* bitbtnClose;

protected:
    TTimerRemarkDialog(QWidget* owner, const QString& formName, const TTimerRemarkControls& names);
    // After the dialog's own steps: the common creation steps and the handlers.
    void CreateRemarkDialog();
    // The item shown: false (and nothing shown) when the number text is no item number.
    bool ShowItem(const QString& numberText, const QString& remark);
    void MarkSaved() { saved_ = true; }
    // Writes the remark of the item shown; runs only for a user with the modify right.
    virtual void SaveRemark() = 0;

private:
    int number_ = 0;
    bool saved_ = false;
};
