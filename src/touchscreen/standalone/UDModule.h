#pragma once
// The stand-alone designer's data module: its own database, Database/Vesk.db in the user's folder, on a
// connection of its own. It is opened on demand by the designer, never at program start, so the main program
// starts and works whatever state that file is in. The first open builds the file from the shipped schema
// (Database/Vesk.sql); a file that is there but damaged, unreadable or not the designer's is refused and left as it
// was. Every value reaches SQL as a bound parameter.

#include "foundation/database/zanDBAccess.h"

#include <QSqlDatabase>
#include <QString>
#include <functional>

// The shipped schema of the designer's database, relative to the shipped folder.
inline const QString DesignerDatabaseSchema = QStringLiteral("Database/Vesk.sql");

class TDModule {
public:
    // The designer closes the module when it goes; the module does not close itself at program exit, after the
    // database driver has gone.
    TDModule() = default;
    TDModule(const TDModule&) = delete;
    TDModule& operator=(const TDModule&) = delete;

    // Opens UserFile::DesignerDatabase, building it first when it is missing or empty. False with the reason (the
    // file's path and what is wrong with it) in *error; the file is then untouched.
    bool Open(QString* error = nullptr);
    // Open, and an error box with the reason when it fails: the designer's way of opening its data.
    bool OpenOrReport();
    void Close();
    bool IsOpen() const;
    QSqlDatabase Database() const;

    // Runs the statement; true on success, false on a failure (no message).
    bool ExecSQL(const QString& sql, const TSqlParams& params = {});
    // True when the select gives a row. A failure shows an error box "(TfrmMain.IsExsitData)" and gives false.
    bool IsExsitData(const QString& sql, const TSqlParams& params = {});
    // The first row's field1, field2, or both joined by "-" (each trimmed); empty without a row. A failure shows
    // an error box "(TfrmMain.GetSearchResultFrmDB)".
    QString GetSearchResultFrmDB(const QString& sql, const QString& field1, const QString& field2,
                                 const TSqlParams& params = {});
    // Runs body in one transaction: committed when it returns true, rolled back when it returns false or throws.
    bool RunInTransaction(const std::function<bool()>& body);
};

// The single instance the designer uses.
TDModule& DModule();
