/*
 * Computes the rows of two fade tables and, on a button click, replaces the stored table with
 * them. Both button handlers follow the same path: permission check, texts computed in memory,
 * table rewritten in one transaction, written rows shown. An empty result from the rewrite stands
 * for failure, and the handler then shows no message of its own.
 */
#include "devices/dimmer/dialogs/unitQebTool.h"

#include "foundation/database/zanDBAccess.h"
#include "foundation/text/zanMessage.h"
#include "mainwindow/tools/zanBusToolHelpers.h"
#include "ui/forms/zanCloseButton.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <cmath>
#include <functional>

namespace {

constexpr int LastX = 15;

// Two decimals with a point, halves away from zero, whatever the locale.
QString TwoDecimals(float value)
{
    return QString::number(std::round(double(value) * 100.0) / 100.0, 'f', 2);
}

// Position in the list carries X: texts[0] belongs to X = 1. The root doubles with every second X,
// from 1.41 at X = 1 and 2 at X = 2 to 181.02 at X = 15.
QStringList Texts(const std::function<float(float root)>& value)
{
    QStringList texts;
    for (int x = 1; x <= LastX; ++x)
        texts << TwoDecimals(value(std::sqrt(std::pow(2.0f, float(x)))));
    return texts;
}

// Writes the table anew in one transaction; the lines of what it wrote.
QString Regenerate(const QString& table, const QString& column, const QStringList& texts, const QString& line)
{
    QStringList lines;
    // A false from the lambda reports the failed statement and ends the work at once. Lines
    // gathered before a later insert failed are dropped below, so a partial table is never
    // reported as written.
    const bool written = RunInTransaction([&] {
        if (!ExecSQL(QStringLiteral("delete from %1").arg(table)))
            return false;
        for (int x = 1; x <= texts.size(); ++x) {
            // Table and column names cannot be bound as SQL parameters, so they are put into the
            // text and must come from literals; the values are bound.
            if (!ExecSQL(QStringLiteral("insert into %1(X,%2) values(?,?)").arg(table, column), {x, texts[x - 1]}))
                return false;
            lines << line.arg(x).arg(texts[x - 1]);
        }
        return true;
    });
    return written ? lines.join(QStringLiteral("\r\n")) : QString();
}

} // namespace

QStringList FadeTimeTexts()
{
    // X = 2 gives 0.5 x 2 = "1.00"; X = 15 gives "90.51".
    return Texts([](float root) { return 0.5f * root; });
}

QStringList FadeRateTexts()
{
    // Falls as X grows: X = 2 gives 506 / 2 = "253.00", X = 15 gives "2.80".
    return Texts([](float root) { return 506.0f / root; });
}

TfrmQebTool::TfrmQebTool(QWidget* owner) : TZanFormOf<QDialog>(owner, QString::fromLatin1(QebToolFormName))
{
    GroupBox1 = NewControl<QGroupBox>("GroupBox1", this);
    editXForT = NewControl<QLineEdit>("editXForT", GroupBox1);
    Label2 = NewControl<QLabel>("Label2", GroupBox1);
    bitbtnOKForT = NewControl<QPushButton>("bitbtnOKForT", GroupBox1);
    GroupBox2 = NewControl<QGroupBox>("GroupBox2", this);
    editXForF = NewControl<QLineEdit>("editXForF", GroupBox2);
    Label4 = NewControl<QLabel>("Label4", GroupBox2);
    bitbtnOKForF = NewControl<QPushButton>("bitbtnOKForF", GroupBox2);
    bitbtnClose = NewCloseButton(this);
    CreateForm(true);
    connect(bitbtnOKForT, &QPushButton::clicked, this, [this] { bitbtnOKForTClick(); });
    connect(bitbtnOKForF, &QPushButton::clicked, this, [this] { bitbtnOKForFClick(); });
}

void TfrmQebTool::SetFormCaptions()
{
    setWindowTitle(QString::fromLatin1(QebToolFormName));
}

void TfrmQebTool::bitbtnOKForTClick()
{
    // Asked before the delete, so a refusal leaves the stored rows as they were.
    if (!MayModifyDevices(windowTitle()))
        return;
    const QString lines = Regenerate(QStringLiteral("defFadeTime"), QStringLiteral("FadeTime"), FadeTimeTexts(),
                                     QStringLiteral("X=%1 T=%2 s"));
    if (!lines.isEmpty())
        ShowMessageBox(lines, QString());
}

void TfrmQebTool::bitbtnOKForFClick()
{
    if (!MayModifyDevices(windowTitle()))
        return;
    const QString lines = Regenerate(QStringLiteral("defFadeRate"), QStringLiteral("FadeRate"), FadeRateTexts(),
                                     QStringLiteral("X=%1 F=%2 steps/s"));
    if (!lines.isEmpty())
        ShowMessageBox(lines, QString());
}
