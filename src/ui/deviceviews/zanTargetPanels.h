#pragma once
// The level and run-time panels that target grids lay over a row (the target editor, its batch dialog, the motion
// sensors' ready-mode dialog): each a frame with its controls under the names their layout files and handlers use.

class QFrame;
class QLabel;
class QLineEdit;
class QScrollBar;
class QSpinBox;
class QWidget;

// panBright: editBright and the bar scrbarBright (0..100).
struct TLevelPanel {
    QFrame* Panel;
    QLineEdit* Edit;
    QScrollBar* Bar;
};
TLevelPanel NewLevelPanel(QWidget* parent);

// panRunTime: spineditMinute ":" spineditSecond. The arrows stop at 60 and 59; `typedBeyondLimits` lets the user
// type more (up to 99) for the owner's check to answer, otherwise typing stops there too.
struct TRunTimePanel {
    QFrame* Panel;
    QSpinBox* Minutes;
    QLabel* Colon;
    QSpinBox* Seconds;
};
TRunTimePanel NewRunTimePanel(QWidget* parent, bool typedBeyondLimits);

// The parts laid over the panel's own size, as the row's cell gave it: the level's edit 30 % of the width beside
// the bar; minutes and seconds two fifths each, the ":" centred in the fifth between them.
void LayOutLevelPanel(const TLevelPanel& level);
void LayOutRunTimePanel(const TRunTimePanel& runTime);
