#pragma once
// A fresh project with the sensor family registered, and small readers of its tables.

#include "tests/support/TestEnvironment.h"
#include "devices/sensor/zanSensorFamily.h"
#include "devices/sensor/protocol/zanSensorTables.h"
#include "foundation/database/zanPublicConnection.h"
#include "foundation/database/zanWorkTable.h"

#include <QSqlQuery>
#include <QSqlRecord>
#include <QStringList>
#include <QVariant>

class TSensorTest : public TZanTest {
protected:
    void SetUp() override
    {
        RegisterSensorFamily();
        TZanTest::SetUp();
    }

    // A device listed in tmpDevice as a search finds it; its DIndex.
    static QVariant AddListedDevice(quint8 subNetID, quint8 deviceID, quint16 deviceType)
    {
        SaveSearchedDevice(subNetID, deviceID, deviceType, 0, 0, false, QString(), true);
        return SensorDeviceIndex(subNetID, deviceID);
    }

public:
    // The rows of a select, each as its values joined by "|" (NULL for a null value).
    static QStringList Rows(const QString& sql, const TSqlParams& params = {})
    {
        QStringList rows;
        QSqlQuery query(PublicConnection);
        if (!RunStatement(query, sql, params)) {
            ADD_FAILURE() << sql.toStdString();
            return rows;
        }
        while (query.next()) {
            QStringList fields;
            for (int i = 0; i < query.record().count(); ++i)
                fields << (query.value(i).isNull() ? QStringLiteral("NULL") : query.value(i).toString());
            rows << fields.join('|');
        }
        return rows;
    }

    // The column names of a table.
    static QStringList Columns(const QString& table)
    {
        QStringList names;
        for (const QString& row : Rows("select name from pragma_table_info('" + table + "')"))
            names << row;
        return names;
    }
};
