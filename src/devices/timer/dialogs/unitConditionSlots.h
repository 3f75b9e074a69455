#pragma once
// A day mode's condition expression over its four sensor groups, as both mode-content editors show and send it:
// twenty token slots, slot 1 always "(". The expression is the run of filled slots from slot 1 up to the first
// blank one; a token after a blank slot is kept in the working table but not sent. On the bus: the token count,
// then the twenty codes with zeros after the count.

#include <QByteArray>
#include <QList>
#include <QStringList>

#include <functional>

class QComboBox;
class QWidget;

constexpr int ConditionSlots = 20;
constexpr int ConditionBlockBytes = 1 + ConditionSlots;
inline const QString OpeningBracket = QStringLiteral("(");

// The texts each slot's list offers, in list order: blank, "(", ")", "AND", "OR", "S1" to "S4".
QStringList ConditionTokenTexts();
// The list position of a token text; a text that is no token (blank included) gives 0.
int ConditionTokenPosition(const QString& text);
// The number of filled slots from slot 1 up to the first blank one.
int ConditionTokenCount(const QStringList& slotTexts);
// The count byte and the twenty code bytes (codes after the count are 0).
QByteArray ConditionBlock(const QStringList& slotTexts);

// The twenty slot lists of an editor window (cboCondition1 to cboCondition20, laid out by the window's layout
// file): slot 1 preset to "(" and disabled, the others drop-down lists without free text.
class TConditionSlotRow {
public:
    // Creates the lists on `parent`; `changed` runs on every choice the user makes.
    TConditionSlotRow(QWidget* parent, std::function<void()> changed);

    // The twenty slot texts (blank for an empty slot).
    QStringList Texts() const;
    // Shows the stored texts (a text that is no token shows blank); slot 1 always shows "(".
    void SetTexts(const QStringList& texts);
    // Blanks slots 2 to 20.
    void ClearAfterFirst();
    QComboBox* Slot(int number) const { return slots_.value(number - 1); }

private:
    QList<QComboBox*> slots_;
};
