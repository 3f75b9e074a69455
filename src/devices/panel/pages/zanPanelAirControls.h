#pragma once
// The controls that the HVAC page and its dialogs of type 75 (options, pictures) build alike.

class QSlider;
class QTabWidget;
class QWidget;

// A new page at the end of the tabs, under the object name (its caption comes with the form's texts).
QWidget* AddTabPage(QTabWidget* pages, const char* name);
// A horizontal temperature bar under the object name, 0..30 until its owner sets the range of its unit.
QSlider* NewTemperatureBar(const char* name, QWidget* parent);
