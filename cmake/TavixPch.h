// Precompiled once for the whole build (cmake/TavixTargets.cmake): the Qt and standard headers that many files of the project include.
// This is the core's set, used as it stands by the foundation's core, the communication layer and their tests,
// which must build without Qt GUI and Qt Widgets; TavixPchWidgets.h adds the widget headers for the layers above
// (cmake/TavixTargets.cmake picks one per target). The SQL headers are taken only where the target's include path
// has them.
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
