#pragma once
// What the two picture dialogs of the panels share: reading a chosen BMP with its messages, the size messages,
// the progress bar with its "%" label and the blank slot picture.

#include "devices/panel/protocol/zanPanelPicture.h"

#include <QImage>
#include <QString>

class QLabel;
class QProgressBar;

// The picture of the file, or a null image after frmDownloadPicToPanel/04516 when it is no readable BMP.
QImage ReadPictureOrSay(const QString& path, const QString& caption);

// True when it fits; else frmDownloadPicToPanel/04509 with the height or 04510 with the width, and false.
bool PictureFitsOrSay(TKeyPictureFit fit, int height, int width, const QString& caption);

// The bar (0-100) and its label: the position followed by "%".
void SetPictureProgress(QProgressBar* bar, QLabel* label, int position);
void AddPictureProgress(QProgressBar* bar, QLabel* label, int step);

// Shows a shipped blank bitmap (Panel/Blank4.bmp, Panel/Blank5.bmp) in the slot's image.
void ShowBlankPicture(QLabel* image, const QString& blankFile);
// Shows the chosen file in the slot's image (nothing when it does not load).
void ShowPictureFile(QLabel* image, const QString& path);

// The open-file chooser (tests replace it through SetPictureChooser) for BMP files.
QString ChooseBmpFile(QWidget* owner);
