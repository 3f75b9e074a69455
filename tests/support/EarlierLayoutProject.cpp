/*
 * Builds an SQLite project file from a folder of SQL scripts, adds sample rows, and hands out
 * copies of it. A request first looks for a finished template of the wanted layout in a temporary
 * folder; only when there is none does it open a connection, run the scripts and insert the rows.
 * Failure travels back as false or an empty path, so nothing is copied from a template that was
 * not completed.
 */
#include "tests/support/EarlierLayoutProject.h"

#include "foundation/database/zanDBAccess.h"
#include "foundation/program/zanPasswordHash.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

const QString schemaDir = QStringLiteral(TAVIX_TEST_FIXTURES_DIR "/schema-before-steps");
const QString dmxLampFile = QStringLiteral("160-dmx-lamps.sql");

// Values bind by position to the question marks. A failed statement is recorded as a test failure
// with its SQL and the driver's text, and the false result stops the caller's && chain.
bool Run(QSqlQuery& query, const QString& sql, const QVariantList& values = {})
{
    if (!query.prepare(sql)) {
        ADD_FAILURE() << sql.toStdString() << ": " << query.lastError().text().toStdString();
        return false;
    }
    for (const QVariant& value : values)
        query.addBindValue(value);
    if (!query.exec()) {
        ADD_FAILURE() << sql.toStdString() << ": " << query.lastError().text().toStdString();
        return false;
    }
    return true;
}

bool Build(QSqlDatabase db, TEarlierLayout layout)
{
    QSqlQuery query(db);
    // That release switched to WAL before it made the tables.
    if (!Run(query, QStringLiteral("PRAGMA journal_mode=WAL")) || !db.transaction())
        return false;
    query.finish();
    for (const QFileInfo& file : QDir(schemaDir).entryInfoList({QStringLiteral("*.sql")}, QDir::Files, QDir::Name)) {
        if (layout == TEarlierLayout::BeforeDmxLampTables && file.fileName() == dmxLampFile)
            continue;
        QFile sql(file.filePath());
        if (!sql.open(QIODevice::ReadOnly))
            return false;
        // The SQLite driver executes one statement per call, so each script is split first.
        for (const QString& statement : SplitSqlScript(QString::fromUtf8(sql.readAll()))) {
            if (!Run(query, statement))
                return false;
        }
    }
    query.finish();
    if (!db.commit())
        return false;

    // What a user stores, written later as the program writes it.
    const bool stored =
        Run(query,
            QStringLiteral("insert into tblDevice (DIndex, SubNetID, DeviceID, DeviceType, Remark, Model) "
                           "values (1, 1, 10, 7, ?, ?)"),
            {QString::fromUtf8("客厅调光"), QString::fromUtf8("12路调光模块")}) &&
        Run(query,
            QStringLiteral("insert into tblRight (UserName, PSW, IsAdmin, IsCanRead, IsCanEdit, IsCurrent) "
                           "values (?, ?, 0, 1, 1, 1)"),
            {QString::fromLatin1(EarlierLayoutUser),
             HashPasswordWithSalt(QString::fromLatin1(EarlierLayoutPassword), "earlier-layout", 1000)}) &&
        Run(query, QStringLiteral("insert into defSubNetID (SubNetID) values (1)"));
    if (!stored || layout == TEarlierLayout::BeforeDmxLampTables)
        return stored;
    // The rows refer to each other: sub-type 2 belongs to lamp type 1 and has 4 channels, and its
    // channel 1 uses property 3.
    return Run(query, QStringLiteral("insert into defDMXLampType (DMXLampType, Remark) values (1, ?)"),
               {QString::fromUtf8("摇头灯")}) &&
           Run(query, QStringLiteral("insert into defDMXLampSubType (DMXLampSubType, DMXLampType, QtyChns, Remark) "
                                     "values (2, 1, 4, 'Spot 4ch')")) &&
           Run(query, QStringLiteral("insert into defDMXProperty (DMXPropertyID, Remark) values (3, 'Pan')")) &&
           Run(query, QStringLiteral("insert into defDMXChnsPropertyOfCurSubType "
                                     "(DMXChnsNO, DMXLampSubType, DMXLampType, ChangeLevel, DMXPropertyID) "
                                     "values (1, 2, 1, 50, 3)"));
}

// The file of a layout, made at the first call.
QString LayoutFile(TEarlierLayout layout)
{
    // Lives until the program ends, then deletes the templates; BeforeSteps is 0 and gives
    // layout0.db.
    static QTemporaryDir made;
    const QString path = made.filePath(QStringLiteral("layout%1.db").arg(int(layout)));
    if (QFileInfo::exists(path))
        return path;
    const QString connection = QStringLiteral("EarlierLayoutProject");
    bool built = false;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
        db.setDatabaseName(path);
        built = db.open() && Build(db, layout);
        // Closing the last connection folds the WAL into the main file, so copying that one file
        // is enough.
        db.close();
    }
    QSqlDatabase::removeDatabase(connection);
    if (!built) {
        // A half-built file left here would pass the exists check at the next call.
        QFile::remove(path);
        return QString();
    }
    return path;
}

} // namespace

bool MakeEarlierLayoutProject(const QString& path, TEarlierLayout layout)
{
    const QString made = LayoutFile(layout);
    // QFile::copy does not overwrite: an existing target gives false.
    return !made.isEmpty() && QDir().mkpath(QFileInfo(path).absolutePath()) && QFile::copy(made, path);
}
