// Precompiled once per library and test: the Qt and standard headers that nearly every file of the project
// includes. A module's headers are taken only where the target's include path has them, so a layer that does
// not link a module still cannot use it by accident.
#include <QByteArray>
#include <QHash>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <vector>
#if __has_include(<QSqlQuery>)
#include <QSqlQuery>
#endif
#if __has_include(<QWidget>)
#include <QWidget>
#endif
