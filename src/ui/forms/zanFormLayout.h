#pragma once
// Window layout from the per-window layout files, and the common window settings.
//
// Layout file: Chn/<form>.ini (LanguageType 0) or Eng/<form>.ini of the shipped files. Section [<form>] holds
// the window's Width and Height (its client area); one section per control, named as the control, holds
// Left, Top, Width, Height and, for captioned kinds, Caption. Numbers are for a 1024x768 screen (decimal
// fractions allowed) and are scaled by the screen, halves rounded to the even neighbour.
//
// Controls are placed absolutely: a laid-out window has no Qt layout of its own.

#include <QSize>
#include <QString>

class QAbstractButton;
class QWidget;

// The screen the layout scales against: the primary screen, or the size set for tests (an empty size
// restores the primary screen).
QSize LayoutScreenSize();
void SetLayoutScreenSize(const QSize& size);
// Records ScreenScaleX/ScreenScaleY: the screen's size against 1024x768.
void RecordScreenScale();
// value x scale rounded to the nearest integer, a half to the even neighbour.
int ScaleLayoutValue(double value, double scale);

// The layout file of a form in the active language.
QString LayoutFilePath(const QString& formName);

// Lays out every open window of exactly that name from its layout file (opened as LayoutIni) with the
// recorded scale factors: the window's size, then each control of a laid-out kind in creation order (its
// geometry, and for captioned kinds the caption, empty when the file has none, and the window's font).
// A control without a section, and a value that is missing or not a number, are left as they are; the
// hourglass shown meanwhile is always taken away.
void LoadFormLanguage(const QString& formName);
// Sizes the window from its layout file and scales its controls' present geometry by the screen; captions of
// the captioned kinds are taken from the file when not empty.
void LoadFormLanguageByForm(QWidget* window, const QString& formName);

// The common window settings: the font by language (0: Noto Serif CJK SC 10, 1: DejaVu Sans 8, other: the
// inherited font), centred on its owner (or the screen) when first shown, and the border: fixed (a title with
// the close button, not resizable) or sizeable (minimise and maximise buttons too).
void InitForm(QWidget* window, quint8 language, bool fixedBorder);
// The font of InitForm alone (a window that changes its language while open).
void SetLanguageFont(QWidget* window, quint8 language);
// Icon/32By32/<iconFile> (the user's chosen one, else the shipped one) as the window's icon; a missing file is
// ignored.
void LoadFormIcon(QWidget* window, const QString& iconFile);
// Icon/16By16/<glyphFile> (the user's chosen one, else the shipped one) as the button's picture; a missing
// file is ignored.
void LoadButtonGlyph(QAbstractButton* button, const QString& glyphFile);
