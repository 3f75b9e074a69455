#pragma once
// The DMX lamp library's tests: a fresh project in a language, the user allowed to modify, the sub-type
// dialog's kept values reset, and the library's tables dumped as text for comparisons.

#include "tests/support/QStringPrinting.h"
#include "tests/support/TestEnvironment.h"
#include "devices/dimmer/dmx/unitDMXLampLinks.h"
#include "foundation/database/zanDBAccess.h"
#include "foundation/text/zanLanguage.h"
#include "foundation/database/zanPublicConnection.h"
#include "foundation/state/zanUserState.h"

#include <QSqlQuery>
#include <QSqlRecord>

class TDMXLampTest : public TZanTest {
protected:
    void SetUp() override
    {
        TZanTest::SetUp();
        OpenLanguageFile(1);
        CurUserIsCanModify = true;
        DMXLampSubTypeState() = {};
    }
    void TearDown() override
    {
        DMXLampSubTypeState() = {};
        TZanTest::TearDown();
    }

    static void Exec(const QString& sql, const TSqlParams& params = {})
    {
        ASSERT_TRUE(ExecSQL(sql, params)) << sql.toStdString();
    }
    static int Count(const QString& sql, const TSqlParams& params = {})
    {
        QSqlQuery query(PublicConnection);
        return RunStatement(query, sql, params) && query.next() ? query.value(0).toInt() : -1;
    }
    // Every row of the table, "a=1 b=x" per line, ordered by all columns.
    static QString Dump(const QString& table)
    {
        QSqlQuery query(PublicConnection);
        if (!RunStatement(query, "select * from " + table, {}))
            return QStringLiteral("<no table>");
        QStringList rows;
        while (query.next()) {
            QStringList fields;
            for (int i = 0; i < query.record().count(); ++i)
                fields << query.record().fieldName(i) + "=" + query.value(i).toString();
            rows << fields.join(' ');
        }
        rows.sort();
        rows.prepend(table + ":");
        return rows.join('\n');
    }
    // The ten tables of the library.
    static QString DumpLibrary()
    {
        QStringList dumps;
        for (const char* table : {"defDMXLampType", "defDMXProperty", "defDMXLampSubType",
                                  "defDMXChnsPropertyOfCurSubType", "defDMXStartAddr", "defMaterial", "defMaterialDtl",
                                  "tblSubTypeMaterial", "tblSubTypeMaterialDtl", "tblDMXChnsOfMaterialDtl"})
            dumps << Dump(QLatin1String(table));
        return dumps.join('\n');
    }
    // Makes every update (or delete) of the table that touches the named row fail, as a locked or broken
    // project would.
    static void FailWritesOf(const QString& table, const QString& what, const QString& condition)
    {
        Exec("create trigger fail_" + what + " before " + what + " on " + table + " when " + condition
             + " begin select raise(abort, 'refused'); end");
    }
    static QString Text(const char* section, const char* key) { return GetLanguageText(section, key); }
};
