/*
 * The model names in defDeviceType are renamed in bulk here, by swapping one leading text for
 * another. A click on btnReplace checks both edits, the user's right and a yes/no question, then
 * ReplaceModelHeads rewrites the table through ReplaceModelHead, row by row in one transaction.
 * FirstModelHead supplies the suggested old head, both when the window is built and after a
 * successful replacement.
 */
#include "mainwindow/tools/unitUpdateDeviceType.h"

#include "mainwindow/tools/zanBusToolHelpers.h"
#include "foundation/text/zanConvert.h"
#include "foundation/database/zanDBAccess.h"
#include "ui/forms/zanFormLayout.h"
#include "foundation/text/zanLanguage.h"
#include "foundation/text/zanMessage.h"
#include "foundation/database/zanPublicConnection.h"
#include "ui/events/zanWaitCursor.h"
#include "ui/forms/zanCloseButton.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlQuery>
#include <utility>
#include <vector>

QString ReplaceModelHead(const QString& model, const QString& oldHead, const QString& newHead)
{
    // With old head "abc" and new head "XY", "ABC-12" is matched at 0 and becomes "XY-12". The
    // match may also lie further inside the name.
    const qsizetype at = model.indexOf(oldHead, 0, Qt::CaseInsensitive);
    // An empty old head is found at position 0 of any text, so without this test the new head
    // would be put in front of every model.
    if (oldHead.isEmpty() || at < 0)
        return model;
    QString replaced = model;
    return replaced.replace(at, oldHead.size(), newHead);
}

bool ReplaceModelHeads(const QString& oldHead, const QString& newHead)
{
    try {
        return RunInTransaction([&] {
            TCachedQuery query;
            // All rows are read into memory and the query is finished before the first update, so
            // no open read runs over the table while it is being written.
            if (!RunStatement(query, QStringLiteral("select DeviceType, Model from defDeviceType order by DeviceType"), {}))
                return false;
            std::vector<std::pair<int, QString>> models;
            while (query.next())
                models.emplace_back(query.value(0).toInt(), query.value(1).toString());
            query.finish();
            // Each row is written, even when its model stays the same; the first update that fails
            // ends the loop with false.
            for (const auto& [deviceType, model] : models)
                if (!ExecSQL(QStringLiteral("update defDeviceType set Model=? where DeviceType=?"),
                             {ReplaceModelHead(model, oldHead, newHead), deviceType}))
                    return false;
            return true;
        });
    } catch (const std::exception&) {
        // An exception becomes a plain false, so the click handler can still report the failure
        // and enable its button again.
        return false;
    }
}

QString FirstModelHead()
{
    QString model;
    GetSearchResultFrmDB(QStringLiteral("select Model from defDeviceType order by DeviceType limit 1"),
                         QStringLiteral("Model"), QString(), model);
    return GetSubString(model, 1, QStringLiteral("-"));
}

TfrmUpdateDeviceType::TfrmUpdateDeviceType(QWidget* owner)
    : TZanFormOf<QDialog>(owner, QStringLiteral("frmUpdateDeviceType"))
{
    lblOldModelHead = NewControl<QLabel>("lblOldModelHead", this);
    editOldModelHead = NewControl<QLineEdit>("editOldModelHead", this);
    lblNewModelHead = NewControl<QLabel>("lblNewModelHead", this);
    editNewModelHead = NewControl<QLineEdit>("editNewModelHead", this);
    btnReplace = NewControl<QPushButton>("btnReplace", this);
    bitbtnClose = NewCloseButton(this);
    // In a QDialog, Enter pressed in an edit would otherwise trigger an auto-default button and
    // start the replacement.
    btnReplace->setAutoDefault(false);
    CreateForm();
    connect(btnReplace, &QPushButton::clicked, this, [this] { btnReplaceClick(); });
    // The suggestion comes from a query, so it is left out while the database is closed.
    if (PublicConnection.isOpen())
        FormShow();
}

void TfrmUpdateDeviceType::SetFormCaptions()
{
    setWindowTitle(GetLanguageText("frmUpdateDeviceType", "00000"));
}

void TfrmUpdateDeviceType::FormShow()
{
    editOldModelHead->setText(FirstModelHead());
}

void TfrmUpdateDeviceType::btnReplaceClick()
{
    // This hidden tool speaks only Chinese, as it always did.
    const QString oldHead = editOldModelHead->text();
    const QString newHead = editNewModelHead->text();
    if (oldHead.isEmpty())
        return ShowMessageBox(QString::fromUtf8("旧型号头不能为空!"), windowTitle());
    if (newHead.isEmpty())
        return ShowMessageBox(QString::fromUtf8("新型号头不能为空!"), windowTitle());
    // The right is checked first, so a user without it never gets the question.
    if (!MayModifyDevices(windowTitle()) || !AskYesNo(this, QString::fromUtf8("确实要替换吗?"), windowTitle()))
        return;
    const TWaitCursor hourglass;
    btnReplace->setEnabled(false);
    if (ReplaceModelHeads(oldHead, newHead)) {
        ShowMessageBox(QString::fromUtf8("替换成功!"), windowTitle());
        // The table has changed, so the suggested old head is read afresh.
        editOldModelHead->setText(FirstModelHead());
    } else {
        ShowMessageBox(QString::fromUtf8("替换失败!"), windowTitle());
    }
    btnReplace->setEnabled(true);
}
