// The window's life: the close question and what the calling windows are told after a save.

#include "devices/targets/pages/unitEditGroupMember.h"

#include "foundation/text/zanLanguage.h"
#include "foundation/text/zanMessage.h"
#include "ui/forms/zanFormRegistry.h"
#include "ui/grids/zanSelection.h"

namespace {

constexpr quint16 SceneTargetsType = 500;

bool IsTimerGroupManageType(quint16 type)
{
    return type == 103 || type == 104;
}

} // namespace

void TfrmEditGroupMember::done(int result)
{
    // A second done() from inside the question (a Yes that saves and closes) must not ask again.
    if (closeAsked_) {
        QDialog::done(result);
        return;
    }
    if (IsBusy()) {
        // The waiting save or read still uses the window.
        ShowMessageBox(GetLanguageText("public", "99908"), windowTitle());
        return;
    }
    closeAsked_ = true;
    const bool mayClose = FormCloseQuery();
    closeAsked_ = false;
    if (mayClose)
        QDialog::done(result);
}

bool TfrmEditGroupMember::FormCloseQuery()
{
    if (IsBusy())
        return false;
    try {
        if (HasByteOne(state_.RowModified) && AskYesNo(this, GetLanguageText("public", "99910"), windowTitle()))
            bitbtnModifyDeviceClick();
        if (state_.IsTargetSaved)
            RefreshCallersAfterSave();
        if (state_.CallerKind == 51) {
            const std::optional<TAnswer> answer = AskSaveChangedRows();
            if (answer == TAnswer::Cancel)
                return false;
            if (answer == TAnswer::Yes)
                bitbtnModifyDeviceClick();
        }
    } catch (...) {
        // The window closes whatever went wrong.
    }
    return true;
}

void TfrmEditGroupMember::RefreshCallersAfterSave()
{
    if (state_.SourceDeviceType == SceneTargetsType) {
        if (auto* scenes = FindFormAs<ISceneTargetsRefreshLink>(SceneEditorFormName))
            scenes->ShowObjectsOfCurQue();
    } else if (IsTimerGroupManageType(state_.SourceDeviceType)) {
        if (auto* groups = FindFormAs<IGroupManageLink>(GroupManageFormName)) {
            groups->SetMembersChanged();
            groups->RefreshGroupManage();
        }
    }
}
