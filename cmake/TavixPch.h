// Precompiled once per library and test: the Qt and standard headers that many files of the project include.
// A module's headers are taken only where the target's include path has them, so a layer that does not link a
// module still cannot use it by accident.
#include <QByteArray>
#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <algorithm>
#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <vector>
#if __has_include(<QSqlQuery>)
#include <QSqlQuery>
#include <QSqlRecord>
#endif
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
