/*
 * Opens the control-target editor by its form name, handing it the entry first and any division
 * context second, within one setup callback.
 */
#include "familylinks/zanTargetEditorLinks.h"

#include "ui/forms/zanFamilyDialog.h"

bool OpenTargetEditor(QWidget* owner, const TTargetEditorEntry& entry,
                      const std::optional<TDivisionTargetContext>& division)
{
    return RunFamilyDialog<ITargetEditorLink>(TargetEditorFormName, owner, [&](ITargetEditorLink& editor) {
        editor.ReceiveValueFrmSrcForm(entry);
        if (division)
            editor.SetDivisionTargetContext(*division);
        return true;
    });
}
