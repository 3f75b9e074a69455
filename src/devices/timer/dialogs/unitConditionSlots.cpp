/*
 * Translates between the token texts of a condition, the positions in the drop-down lists and the
 * codes sent on the bus. One token list fills the lists and also finds a text's position, so both
 * follow the same order. Texts leave the row through Texts and come back through SetTexts.
 */
#include "devices/timer/dialogs/unitConditionSlots.h"

#include "foundation/text/zanConvert.h"
#include "ui/forms/zanForm.h"
#include "ui/events/zanQuietly.h"

#include <QComboBox>

QStringList ConditionTokenTexts()
{
    return {QString(), OpeningBracket, QStringLiteral(")"), QStringLiteral("AND"), QStringLiteral("OR"),
            QStringLiteral("S1"), QStringLiteral("S2"), QStringLiteral("S3"), QStringLiteral("S4")};
}

int ConditionTokenPosition(const QString& text)
{
    // A text that is no token gives -1 here, which the next line turns into 0, the blank item.
    const int position = int(ConditionTokenTexts().indexOf(text.trimmed()));
    return std::max(position, 0);
}

int ConditionTokenCount(const QStringList& slotTexts)
{
    int count = 0;
    // Code 0 ends the run, so "(", "S1", "", "AND" count as 2 and the AND is left out.
    while (count < ConditionSlots && count < slotTexts.size() && GetLogicOperatorCode(slotTexts[count].trimmed()) != 0)
        ++count;
    return count;
}

QByteArray ConditionBlock(const QStringList& slotTexts)
{
    // Starting from zeros leaves the bytes after the count at 0 without a second loop.
    QByteArray block(ConditionBlockBytes, '\0');
    const int count = ConditionTokenCount(slotTexts);
    block[0] = char(count);
    for (int i = 0; i < count; ++i)
        block[1 + i] = char(GetLogicOperatorCode(slotTexts[i].trimmed()));
    return block;
}

TConditionSlotRow::TConditionSlotRow(QWidget* parent, std::function<void()> changed)
{
    const QStringList tokens = ConditionTokenTexts();
    for (int number = 1; number <= ConditionSlots; ++number) {
        const QByteArray name = "cboCondition" + QByteArray::number(number);
        auto* slot = NewControl<QComboBox>(name.constData(), parent);
        slot->setEditable(false);
        slot->addItems(tokens);
        slots_ << slot;
        // Qt emits activated for the user's choices, not for setCurrentIndex.
        QObject::connect(slot, &QComboBox::activated, parent, [changed] {
            if (changed)
                changed();
        });
    }
    slots_.first()->setCurrentIndex(ConditionTokenPosition(OpeningBracket));
    slots_.first()->setEnabled(false);
}

QStringList TConditionSlotRow::Texts() const
{
    QStringList texts;
    for (const QComboBox* slot : slots_)
        texts << slot->currentText();
    return texts;
}

void TConditionSlotRow::SetTexts(const QStringList& texts)
{
    Quietly([&] {
        // A list shorter than the row gives empty texts here, so the remaining slots go blank.
        for (int i = 1; i < slots_.size(); ++i)
            slots_[i]->setCurrentIndex(ConditionTokenPosition(texts.value(i)));
        slots_.first()->setCurrentIndex(ConditionTokenPosition(OpeningBracket));
    });
}

void TConditionSlotRow::ClearAfterFirst()
{
    Quietly([&] {
        for (int i = 1; i < slots_.size(); ++i)
            slots_[i]->setCurrentIndex(0);
    });
}
