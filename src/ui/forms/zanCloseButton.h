#pragma once
// The Close button a window without any other way out gets beside its action buttons.

class QPushButton;
class QWidget;

// A Close button of the window, named bitbtnClose (or the name given, for a page whose Close lies elsewhere than
// the window's other ones) and captioned public/99808 (its layout file places it): a click closes the window as its
// frame's close button does, through its close step (a dialog then rejects): nothing is saved unless that step asks
// to. Only a click presses it: Enter in an edit
// box of the window leaves it alone.
QPushButton* NewCloseButton(QWidget* window, QWidget* parent = nullptr, const char* name = "bitbtnClose");
