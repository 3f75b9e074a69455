#pragma once
// What the picture dialogs of the panels share: reading a chosen BMP with its messages, the size messages (the
// editor's picture sheet words its own alike), the pause between packets, the progress bar with its "%" label,
// the blank slot picture and the placing and naming of their numbered controls.

#include "devices/panel/protocol/zanPanelPicture.h"

#include <QImage>
#include <QString>

class QLabel;
class QProgressBar;

// The pause after each packet: the panel stores a packet before it takes the next one.
inline constexpr int PicturePauseMs = 200;

// The text with its first "%" replaced by the value.
QString WithFirstPercent(const QString& text, int value);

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

// A layout value at the screen's scale (unscaled while the scale is unknown).
int Scaled(int value, float scale);
// The object name of numbered control n: the stem followed by the number ("img3").
QString NumberedName(const char* stem, int n);
