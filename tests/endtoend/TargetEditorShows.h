#pragma once
// A test's work inside the modal control-target editor: the editor's own loop runs it once the editor shows.

#include "devices/targets/pages/unitEditGroupMember.h"
#include "tests/support/ModalDialogShows.h"
#include "foundation/catalogue/zanLookup.h"
#include "ui/forms/zanFormRegistry.h"
#include "ui/grids/zanStringGrid.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <functional>
#include <memory>

// Once the editor shows, `edit` runs on it; tried every 10 ms, `tries` times at most (the caller's reads before
// the editor opens run the same loop, so the count starts with them).
inline void WhenTargetEditorShows(const std::function<void(TfrmEditGroupMember&)>& edit, int tries = 1500)
{
    QTimer::singleShot(10, [edit, tries] {
        auto* editor = FindFormAs<TfrmEditGroupMember>(QStringLiteral("frmEditGroupMember"));
        if (editor && editor->isVisible())
            edit(*editor);
        else if (tries > 0)
            WhenTargetEditorShows(edit, tries - 1);
    });
}

// The button opens the editor on a target list, whose first target becomes a scene of 1/device, saved; true when
// the editor saved it.
inline bool WriteSceneAsFirstTarget(QPushButton* button, int device)
{
    bool saved = false;
    WhenTargetEditorShows([&](TfrmEditGroupMember& editor) {
        // The row is typed into the grid, not into the cell editors: a save commits the shown editors' texts.
        editor.HideParamWidgets();
        TZanStringGrid* grid = editor.strgrdMember;
        const QStringList cells{"1", QString::number(device), GetGroupMemberTypeNoteFrmGroupMemberType(0), "1", "2",
                                "N/A"};
        for (int i = 0; i < cells.size(); ++i)
            grid->SetCells(2 + i, 1, cells[i]);
        editor.MutableState().RowModified[0] = 1;
        editor.UpdateSaveButton();
        editor.bitbtnModifyDevice->click();
        saved = !editor.bitbtnModifyDevice->isEnabled();
        editor.close();
    });
    button->click();
    return saved;
}

// The same typed as an installer types it: a click on the first row lays the editors over it, then the address,
// the kind (Scene, the first of its list), zone 1 and scene 2 are typed, each left with Tab, and Save is clicked.
inline bool TypeSceneAsFirstTarget(QPushButton* button, int device)
{
    bool saved = false;
    WhenTargetEditorShows([&](TfrmEditGroupMember& editor) {
        TZanStringGrid* grid = editor.strgrdMember;
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {},
                          grid->visualRect(grid->model()->index(grid->TableRow(1), 1)).center());
        const auto type = [](QLineEdit* edit, const QString& text) {
            GiveFocus(edit);
            edit->selectAll();
            QTest::keyClicks(edit, text);
            QTest::keyClick(edit, Qt::Key_Tab);
        };
        if (editor.editSubNetID->isVisible()) {
            type(editor.editSubNetID, QStringLiteral("1"));
            type(editor.editDeviceID, QString::number(device));
            GiveFocus(editor.cboKind);
            QTest::keyClick(editor.cboKind, Qt::Key_Home);
            QTest::keyClick(editor.cboKind, Qt::Key_Tab);
            type(editor.editFirst, QStringLiteral("1"));
            type(editor.editSecond, QStringLiteral("2"));
            QTest::mouseClick(editor.bitbtnModifyDevice, Qt::LeftButton);
            saved = !editor.bitbtnModifyDevice->isEnabled();
        }
        editor.close();
    });
    button->click();
    return saved;
}

// Once the editor shows, its first targets get the given device IDs, everything else as read, and are saved; the
// returned flag turns true when the editor saved them.
inline std::shared_ptr<bool> WhenTargetEditorShowsRetypeDevices(const QStringList& deviceIds)
{
    auto saved = std::make_shared<bool>(false);
    WhenTargetEditorShows([deviceIds, saved](TfrmEditGroupMember& editor) {
        editor.HideParamWidgets();
        for (int row = 1; row <= deviceIds.size(); ++row) {
            editor.strgrdMember->SetCells(3, row, deviceIds[row - 1]);
            editor.MutableState().RowModified[row - 1] = 1;
        }
        editor.UpdateSaveButton();
        editor.bitbtnModifyDevice->click();
        *saved = !editor.bitbtnModifyDevice->isEnabled();
        editor.close();
    });
    return saved;
}
