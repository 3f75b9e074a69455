#include "ui/forms/zanMessageBoxes.h"

#include "foundation/text/zanLanguage.h"
#include "foundation/text/zanMessage.h"
#include "ui/forms/zanWindowOpener.h"

#include <QApplication>
#include <QFontMetrics>
#include <QGridLayout>
#include <QMessageBox>
#include <QPushButton>
#include <QSpacerItem>
#include <utility>

namespace {

// Title bars draw their text larger and bolder than the box's own font, beside an icon and up to three buttons.
constexpr double TitleFontScale = 1.25;
constexpr int TitleBarControls = 4 * 32;

// Every box the program shows: its buttons in the chosen language, room for its title, its opener. A box without a caption
// is titled by the window system with the program's name: it gets that title from us, so that its width is
// measured for the title it shows.
void PrepareBox(QMessageBox& box)
{
    // Closed, it gives the focus back to the window it was shown over: without a window manager nobody else does.
    KeepAboveOpener(&box);
    if (box.windowTitle().isEmpty())
        box.setWindowTitle(QApplication::applicationDisplayName());
    CaptionMessageBoxButtons(box);
    MakeRoomForTitle(box);
}

class TPlatformMessageSink final : public IMessageSink {
public:
    void ShowMessage(const QString& text, const QString& caption) override
    {
        QMessageBox box(QMessageBox::NoIcon, caption, text, QMessageBox::Ok, QApplication::activeWindow());
        PrepareBox(box);
        box.exec();
    }
    bool AskYesNo(QWidget* owner, const QString& text, const QString& caption) override
    {
        return Ask(owner, text, caption, nullptr);
    }
    bool AskWithdrawableYesNo(QWidget* owner, const QString& text, const QString& caption,
                              TQuestionWithdrawal& withdrawal) override
    {
        return Ask(owner, text, caption, &withdrawal);
    }
    void ShowError(const QString& text) override
    {
        QMessageBox box(QMessageBox::Critical, QApplication::applicationDisplayName(), text, QMessageBox::Ok,
                        QApplication::activeWindow());
        PrepareBox(box);
        box.exec();
    }

private:
    static bool Ask(QWidget* owner, const QString& text, const QString& caption, TQuestionWithdrawal* withdrawal)
    {
        QMessageBox box(QMessageBox::Question, caption, text, QMessageBox::Yes | QMessageBox::No, owner);
        box.setDefaultButton(QMessageBox::No);
        PrepareBox(box);
        // Withdrawn while it is open: the box closes as if No was chosen.
        if (withdrawal)
            withdrawal->SetCloser([&box] { box.done(QMessageBox::No); });
        const bool yes = box.exec() == QMessageBox::Yes;
        if (withdrawal)
            withdrawal->SetCloser(nullptr);
        return yes;
    }
};

} // namespace

TAnswer AskPlatformYesNoCancel(QWidget* owner, const QString& text, const QString& caption)
{
    QMessageBox box(QMessageBox::Question, caption, text, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel,
                    owner);
    box.setDefaultButton(QMessageBox::No);
    PrepareBox(box);
    const int answer = box.exec();
    return answer == QMessageBox::Yes ? TAnswer::Yes : answer == QMessageBox::No ? TAnswer::No : TAnswer::Cancel;
}

TAnswerForAll AskPlatformYesNoCancelYesToAll(QWidget* owner, const QString& text, const QString& caption)
{
    QMessageBox box(QMessageBox::Question, caption, text,
                    QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel | QMessageBox::YesToAll, owner);
    box.setDefaultButton(QMessageBox::No);
    PrepareBox(box);
    switch (box.exec()) {
    case QMessageBox::Yes:
        return TAnswerForAll::Yes;
    case QMessageBox::No:
        return TAnswerForAll::No;
    case QMessageBox::YesToAll:
        return TAnswerForAll::YesToAll;
    default:
        return TAnswerForAll::Cancel;
    }
}

IMessageSink& PlatformMessageSink()
{
    static TPlatformMessageSink sink;
    return sink;
}

int TitleRoomWidth(const QMessageBox& box)
{
    QFont titleFont = box.font();
    titleFont.setBold(true);
    const QFontMetrics metrics(titleFont);
    return int(metrics.horizontalAdvance(box.windowTitle()) * TitleFontScale) + TitleBarControls;
}

void MakeRoomForTitle(QMessageBox& box)
{
    // A message box sizes itself from its text in every show and ignores a minimum width set on it; a spacer
    // across its layout's columns is what it keeps.
    auto* grid = qobject_cast<QGridLayout*>(box.layout());
    if (!grid)
        return;
    grid->addItem(new QSpacerItem(TitleRoomWidth(box), 0, QSizePolicy::Minimum, QSizePolicy::Fixed),
                  grid->rowCount(), 0, 1, grid->columnCount());
}

void CaptionMessageBoxButtons(QMessageBox& box)
{
    // Qt's own button texts are English unless a translator is installed; the language files speak for the program.
    const std::pair<QMessageBox::StandardButton, QString> captions[] = {
        {QMessageBox::Ok, GetLanguageText("public", "99970")},
        {QMessageBox::Yes, GetLanguageText("public", "99971")},
        {QMessageBox::No, GetLanguageText("public", "99972")},
        {QMessageBox::Cancel, GetLanguageText("public", "99973")},
        {QMessageBox::YesToAll, GetLanguageText("public", "99974")}};
    for (const auto& [standardButton, caption] : captions) {
        if (QAbstractButton* button = box.button(standardButton))
            button->setText(caption);
    }
}
