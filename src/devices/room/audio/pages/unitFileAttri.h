#pragma once
// The audio player's file properties dialog ("frmFileAttri"): an item of the songs page's file tree with its
// type, size, dates, location and its read-only and hidden attributes, which Apply writes with the name
// (0x020C); in its new-folder mode (255) it names a folder that Apply creates in the root of the player (0x0202).
// AttriMode: 0 an item of the root (a folder read again for its count and size), 1 an item inside a root folder
// (from the folder's last listing), 255 a new folder; other levels show only name and type.

#include "devices/room/audio/protocol/zanAudioRequests.h"
#include "ui/forms/zanForm.h"

#include <QDialog>
#include <QStringList>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;

inline constexpr const char* FileAttriFormName = "frmFileAttri";
inline constexpr quint8 NewFolderMode = 255;

class TfrmFileAttri final : public TZanFormOf<QDialog> {
    Q_OBJECT
public:
    explicit TfrmFileAttri(QWidget* owner = nullptr);

    // `path` holds the texts of the item's node and its ancestors (root first, the item last); `treeTexts` every
    // text of the file tree (a new folder may take none of them, ignoring case).
    void ShowFileAttribute(const QString& dIndex, const TAudioDevice& device, const QStringList& path, quint8 mode,
                           const QStringList& treeTexts = {});
    void bibtnApplyClick();

    quint8 AttriMode = 0;
    bool IsFileAttriChanged = false;

    QTabWidget* PageControl1;
    QWidget* tabBasic;
    QLineEdit* Edit1;
    QLabel* lbType;
    QLabel* lbTypeValue;
    QLabel* lbSize;
    QLabel* lbSizeValue;
    QLabel* lbcreate;
    QLabel* lbcreateValue;
    QLabel* lbModify;
    QLabel* lbModifyValue;
    QLabel* lbAccess;
    QLabel* lbAccessValue;
    QLabel* lbLocation;
    QLabel* lbLocationValue;
    QCheckBox* chbRead;
    QCheckBox* chbHidden;
    QPushButton* bibtnApply;
    QPushButton* bibtnOK;

protected:
    void SetFormCaptions() override;

private:
    void ShowEntryTimes(quint8 attribute, const QString& create, const QString& modify, const QString& access);
    void ResetValues();

    TAudioDevice device_;
    QString dIndex_;
    QStringList treeTexts_;
};

// "3.5 KB ( 3,584 bytes )" and "0.1 MB ( 123,456 bytes )": a size as the dialog shows it.
QString AudioSizeText(quint64 bytes, bool megabytes);

// The dialog's factory.
void RegisterFileAttriDialog();
