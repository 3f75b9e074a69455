#pragma once
// TfrmSetTSIcon ("frmSetTSIcon"): the touch screen's icon library. It lists every icon but the default icon with
// its order number, kind and on and off pictures, shows the chosen icon's pictures, gives an icon its pictures,
// adds icons of a kind (TfrmAddIcon), deletes icons (never a built-in one), edits order numbers and kinds
// (TfrmModifyOrderNO) and reaches the upload and download windows for the library. It does not close while an
// icon lacks a picture; when it closes, IsHadSaved tells the room designer whether the library changed.

#include "ui/forms/zanForm.h"

#include <QDialog>
#include <QList>

class QAction;
class QGroupBox;
class QLabel;
class QMenu;
class QPushButton;
class QTreeWidget;
enum class TIconPicture;

class TfrmSetTSIcon final : public TZanFormOf<QDialog> {
    Q_OBJECT
public:
    explicit TfrmSetTSIcon(QWidget* owner = nullptr);

    // Whether something of the library changed since the window opened.
    bool IsChanged() const { return changed_; }

    void lsvClick();
    void bitbtnSelBMPOnClick();
    void bitbtnSelBMPOffClick();
    void bitbtnAddClick();
    void bitbtnDeleteClick();
    void bitbtnModifyOrderNOClick();
    void bitbtnUploadIconClick();
    void bitbtnDownloadIconClick();
    // Every listed icon has both pictures; else the message "00009" and false.
    bool IsAllIconHasBMP() const;

    QTreeWidget* lsv;
    QMenu* pomnu;
    QAction* pomnuitemModify;
    QAction* pomnuitemDelete;
    QAction* pomnuitemAddIcon;
    QGroupBox* grpOn;
    QLabel* imgOn;
    QLabel* stxtOnFileName;
    QPushButton* bitbtnSelBMPOn;
    QGroupBox* grpOff;
    QLabel* imgOff;
    QLabel* stxtOffFileName;
    QPushButton* bitbtnSelBMPOff;
    QPushButton* bitbtnAdd;
    QPushButton* bitbtnDelete;
    QPushButton* bitbtnModifyOrderNO;
    QPushButton* bitbtnUploadIcon;
    QPushButton* bitbtnDownloadIcon;
    QPushButton* bitbtnClose;

    // Closing (Close, Esc, the frame) waits until every icon has both pictures.
    void done(int result) override;

protected:
    void SetFormCaptions() override;

private:
    // One item per listed icon: ID, order number, kind, on and off picture names.
    void ShowIcons();
    void ClearPictures();
    // The IDs of the selected icons in list order.
    QList<int> SelectedIconIDs() const;
    void ChoosePicture(TIconPicture which);

    bool changed_ = false;
};

// Registers frmSetTSIcon, frmAddIcon and frmModifyOrderNO.
void RegisterIconLibraryWindows();
