#pragma once

#include "ui/forms/zanForm.h"

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;
class QSqlQueryModel;
class QTableView;

// The sub-nets that the device search covers (defSubNetID): the list, adding, changing and deleting one.
class TfrmSubNetTable : public TZanFormOf<QDialog> {
    Q_OBJECT
public:
    explicit TfrmSubNetTable(QWidget* owner = nullptr);

    // Reloads the list from defSubNetID.
    void ShowSubNetTable();
    void grdSubNetInfoClick(int row);
    void bitbtnAddClick();
    void bitbtnEditClick();
    void bitbtnDeleteClick();

    QTableView* grdSubNetInfo;
    QLabel* lblCurSubNetID;
    QLabel* lblCurSubNetIDValue;
    QPushButton* bitbtnAdd;
    QPushButton* bitbtnEdit;
    QPushButton* bitbtnDelete;
    QPushButton* bitbtnClose;

protected:
    void SetFormCaptions() override;

private:
    QSqlQueryModel* subNets_;
};

// Adds a sub-net to search (0 to 255, not yet listed).
class TfrmAddNewSubNetID : public TZanFormOf<QDialog> {
    Q_OBJECT
public:
    explicit TfrmAddNewSubNetID(QWidget* owner = nullptr);

    void bitbtnAddClick();

    QLabel* lblSubNetID;
    QLineEdit* editSubNetID;
    QPushButton* bitbtnAdd;
    QPushButton* bitbtnClose;

protected:
    void SetFormCaptions() override;
};

// Changes a listed sub-net to another one that is not listed yet.
class TfrmEditSubNetID : public TZanFormOf<QDialog> {
    Q_OBJECT
public:
    explicit TfrmEditSubNetID(QWidget* owner = nullptr);

    // The sub-net to change, as the list shows it.
    void ReceiveValueFrmSrcForm(const QString& subNetID);
    void bitbtnSaveClick();

    QLabel* lblSubNetID;
    QLineEdit* editSubNetID;
    QPushButton* bitbtnSave;
    QPushButton* bitbtnClose;

protected:
    void SetFormCaptions() override;

private:
    int oldSubNetID_ = -1;
};
