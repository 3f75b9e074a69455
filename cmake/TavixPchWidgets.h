// Precompiled for the layers above the core: the core's set and the widget headers most windows include, where
// the target's include path has them (a tool without windows links no widget library).
#include "TavixPch.h"
#if __has_include(<QWidget>)
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QTreeWidget>
#include <QWidget>
#endif
