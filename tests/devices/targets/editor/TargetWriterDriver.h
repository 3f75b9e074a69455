#pragma once
// What the target writers' tests share: fake caller windows with rows, the real editor opened as a caller
// would open it, Save pressed on marked rows, and a working row read back as text.

#include "tests/devices/targets/editor/TargetEditorTestSupport.h"

#include "foundation/database/zanDBAccess.h"
#include "foundation/database/zanPublicConnection.h"

#include <QPushButton>
#include <QSqlQuery>
#include <QSqlRecord>

class TTargetWriterDriver {
protected:
    // The caller window under its name with these rows (cells of columns 2..7, or 2..8, a row; column 1 its number).
    template <typename TCaller = TFakeTargetCaller>
    TCaller& AddCaller(TTargetCallerGrid grid, const QList<QStringList>& rows,
                       const QString& name = QStringLiteral("frmPanel"))
    {
        std::unique_ptr<TCaller> caller;
        if constexpr (std::is_same_v<TCaller, TFakeTargetCaller>)
            caller = std::make_unique<TCaller>(name);
        else
            caller = std::make_unique<TCaller>();
        TTargetGridRows cells{{"", "No.", "Subnet", "Device", "Kind", "P1", "P2", "P3", "Valid"}};
        for (int i = 0; i < rows.size(); ++i)
            cells << (QStringList{QString::number(i + 1), QString::number(i + 1)} + rows[i]);
        caller->Grids[grid] = cells;
        TCaller& ref = *caller;
        callers.push_back(std::move(caller));
        return ref;
    }

    TfrmEditGroupMember& Open(const TTargetEditorEntry& entry)
    {
        editor = std::make_unique<TfrmEditGroupMember>();
        editor->ReceiveValueFrmSrcForm(entry);
        return *editor;
    }

    // Marks rows as edited and presses Save; true when no row failed (Save then stays disabled).
    bool Save(std::initializer_list<int> rows)
    {
        for (int row : rows)
            editor->MutableState().RowModified[size_t(row - 1)] = 1;
        editor->UpdateSaveButton();
        editor->bitbtnModifyDevice->click();
        return !editor->bitbtnModifyDevice->isEnabled();
    }

    // The fields of the first row a select gives, joined by "|"; "none" without a row.
    static QString Row(const QString& sql, const TSqlParams& params = {})
    {
        QSqlQuery query(PublicConnection);
        EXPECT_TRUE(RunStatement(query, sql, params));
        if (!query.next())
            return QStringLiteral("none");
        QStringList fields;
        for (int i = 0; i < query.record().count(); ++i)
            fields << query.value(i).toString();
        return fields.join('|');
    }

    void CloseEditor()
    {
        editor.reset();
        callers.clear();
    }

    std::unique_ptr<TfrmEditGroupMember> editor;
    std::vector<std::unique_ptr<TFakeTargetCaller>> callers;
};
