// What a failed read left unset, as a Save meets it: a setting the installer can see and has not set stops the Save
// and is named, its page shown; one he cannot see (hidden, or on a page whose tab is hidden) never stops it.

#include "tests/support/TestEnvironment.h"
#include "ui/controls/zanUnreadSettings.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QDialog>
#include <QDoubleSpinBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QSlider>
#include <QSpinBox>
#include <QTabWidget>
#include <QTest>

#include <functional>

namespace test_UnreadSettings {

namespace {

class UnreadSettings : public TLanguageTest {};

TEST_F(UnreadSettings, OnlyWhatTheInstallerCanSeeStopsASave)
{
    UseLanguage(1);
    enum class TWhere { OnThePageShown, OnAnotherPage, Hidden, InAHiddenGroup, OnAPageWithoutTab };
    const struct {
        TWhere Where;
        bool Asks;
    } cases[] = {{TWhere::OnThePageShown, true}, {TWhere::OnAnotherPage, true}, {TWhere::Hidden, false},
                 {TWhere::InAHiddenGroup, false}, {TWhere::OnAPageWithoutTab, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.Where));
        QDialog dialog;
        dialog.setWindowTitle(QStringLiteral("Options"));
        auto* pages = new QTabWidget(&dialog);
        auto* first = new QWidget;
        auto* second = new QWidget;
        pages->addTab(first, QStringLiteral("First"));
        pages->addTab(second, QStringLiteral("Second"));
        auto* group = new QGroupBox(QStringLiteral("Show the temperature"),
                                    c.Where == TWhere::OnThePageShown ? first : second);
        auto* box = new QCheckBox(group);
        if (c.Where == TWhere::Hidden)
            box->hide();
        if (c.Where == TWhere::InAHiddenGroup)
            group->hide();
        if (c.Where == TWhere::OnAPageWithoutTab)
            pages->setTabVisible(1, false);
        dialog.show();
        TUnreadSettings unread(&dialog);
        unread.NotRead(group, {box});
        TestMessages().Clear();

        EXPECT_EQ(unread.AskFor({box}), c.Asks);
        if (c.Asks) {
            EXPECT_EQ(TestMessages().Messages,
                      QStringList{QStringLiteral("\"Show the temperature\" could not be read from the device: set it "
                                                 "first. Nothing was sent.")});
            EXPECT_EQ(pages->currentWidget(), group->parentWidget()) << "its page is shown";
        } else {
            EXPECT_TRUE(TestMessages().Messages.isEmpty());
        }
    }
}

// Each kind of control a read fills shows no value once marked not read (an empty box or list, a blank spin, date
// or time box, a dash, no radio button chosen, a slider without its place, check items with dashes), and a value
// again once the read brings one, as the read shows it (the lowest value of a spin box or time box too).
TEST_F(UnreadSettings, EveryKindShowsNoValueUntilAReadBringsOne)
{
    UseLanguage(1);
    struct TKind {
        const char* Name;
        std::function<QWidget*(QWidget*)> Make;
        std::function<QString(QWidget*)> Shown;   // what it shows, as the installer reads it
        std::function<void(QWidget*)> Fill;       // what a read does
        QString Filled;
    };
    const auto text = [](QWidget* control) {
        if (auto* box = qobject_cast<QLineEdit*>(control))
            return box->text();
        return static_cast<QAbstractSpinBox*>(control)->text();
    };
    const TKind kinds[] = {
        {"box", [](QWidget* parent) { auto* box = new QLineEdit(QStringLiteral("12"), parent); return box; }, text,
         [](QWidget* control) { static_cast<QLineEdit*>(control)->setText(QStringLiteral("50")); }, "50"},
        {"list",
         [](QWidget* parent) {
             auto* list = new QComboBox(parent);
             list->addItems({QStringLiteral("Off"), QStringLiteral("On")});
             return list;
         },
         [](QWidget* control) { return static_cast<QComboBox*>(control)->currentText(); },
         [](QWidget* control) { static_cast<QComboBox*>(control)->setCurrentIndex(0); }, "Off"},
        {"spin box at its lowest",
         [](QWidget* parent) {
             auto* spin = new QSpinBox(parent);
             spin->setRange(1, 99);
             return spin;
         },
         text, [](QWidget* control) { static_cast<QSpinBox*>(control)->setValue(1); }, "1"},
        {"decimal spin box",
         [](QWidget* parent) {
             auto* spin = new QDoubleSpinBox(parent);
             spin->setRange(0.5, 9.5);
             spin->setDecimals(1);
             return spin;
         },
         text, [](QWidget* control) { static_cast<QDoubleSpinBox*>(control)->setValue(0.5); }, "0.5"},
        {"time box at midnight",
         [](QWidget* parent) {
             auto* time = new QTimeEdit(parent);
             time->setDisplayFormat(QStringLiteral("HH:mm"));
             return time;
         },
         text, [](QWidget* control) { static_cast<QTimeEdit*>(control)->setTime(QTime(0, 0)); }, "00:00"},
        {"date box",
         [](QWidget* parent) {
             auto* date = new QDateEdit(QDate(2026, 5, 1), parent);
             date->setDisplayFormat(QStringLiteral("yyyy-MM-dd"));
             return date;
         },
         text, [](QWidget* control) { static_cast<QDateEdit*>(control)->setDate(QDate(2026, 6, 2)); }, "2026-06-02"},
        {"check box",
         [](QWidget* parent) { return new QCheckBox(QStringLiteral("On"), parent); },
         [](QWidget* control) {
             const Qt::CheckState state = static_cast<QCheckBox*>(control)->checkState();
             return QString(state == Qt::PartiallyChecked ? QStringLiteral("-") : state == Qt::Checked ? "x" : "o");
         },
         [](QWidget* control) { static_cast<QCheckBox*>(control)->setChecked(false); }, "o"},
        {"slider",
         [](QWidget* parent) {
             auto* slider = new QSlider(Qt::Horizontal, parent);
             slider->setRange(16, 30);
             return slider;
         },
         [](QWidget* control) {
             auto* slider = static_cast<QSlider*>(control);
             return TUnreadSettings::IsWithoutPlace(slider) ? QString() : QString::number(slider->value());
         },
         [](QWidget* control) { static_cast<QSlider*>(control)->setValue(20); }, "20"},
        {"check items",
         [](QWidget* parent) {
             auto* items = new QListWidget(parent);
             for (const char* mode : {"Day", "Night"}) {
                 auto* item = new QListWidgetItem(QString::fromLatin1(mode), items);
                 item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
                 item->setCheckState(Qt::Checked);
             }
             return items;
         },
         [](QWidget* control) {
             QString states;
             auto* items = static_cast<QListWidget*>(control);
             for (int item = 0; item < items->count(); ++item)
                 states += items->item(item)->checkState() == Qt::PartiallyChecked ? '-'
                           : items->item(item)->checkState() == Qt::Checked         ? 'x'
                                                                                    : 'o';
             return states;
         },
         [](QWidget* control) {
             auto* items = static_cast<QListWidget*>(control);
             items->item(0)->setCheckState(Qt::Checked);
             items->item(1)->setCheckState(Qt::Unchecked);
         },
         "xo"},
    };
    for (const TKind& kind : kinds) {
        SCOPED_TRACE(kind.Name);
        QDialog dialog;
        QWidget* control = kind.Make(&dialog);
        auto* label = new QLabel(QStringLiteral("Setting"), &dialog);
        TUnreadSettings unread(&dialog);
        unread.NotRead(label, {control});
        const QString nothing = kind.Shown(control);
        EXPECT_TRUE(nothing.trimmed().isEmpty() || nothing == "-" || nothing == "--") << nothing.toStdString();
        EXPECT_FALSE(unread.HasValue(control));
        kind.Fill(control);
        unread.Read({control});
        EXPECT_EQ(kind.Shown(control), kind.Filled);
        EXPECT_TRUE(unread.HasValue(control));
    }
    // A box of times alone shows none at its lowest time, midnight: a key of the installer's on it makes that his.
    QDialog dialog;
    auto* time = new QTimeEdit(&dialog);
    time->setDisplayFormat(QStringLiteral("HH:mm"));
    TUnreadSettings unread(&dialog);
    unread.NotRead(time, {time});
    time->setTime(QTime(7, 30));
    EXPECT_EQ(time->text(), "07:30") << "a read shows its time";
    unread.NotRead(time, {time});
    EXPECT_FALSE(unread.HasValue(time));
    // Passed through by Tab, it still shows none, as a date box does: only a step or a digit is his.
    auto* date = new QDateEdit(QDate(2026, 5, 1), &dialog);
    date->setDisplayFormat(QStringLiteral("yyyy-MM-dd"));
    unread.NotRead(date, {date});
    for (QAbstractSpinBox* box : std::initializer_list<QAbstractSpinBox*>{time, date}) {
        QTest::keyClick(box, Qt::Key_Tab);
        QTest::keyClick(box, Qt::Key_Backtab);
        EXPECT_FALSE(unread.HasValue(box)) << box->metaObject()->className();
        EXPECT_TRUE(box->text().trimmed().isEmpty()) << box->text().toStdString();
    }
    QTest::keyClick(time, Qt::Key_Up);
    QTest::keyClick(time, Qt::Key_Down);
    EXPECT_EQ(time->text(), "00:00");
    EXPECT_TRUE(unread.HasValue(time));
    QTest::keyClick(date, Qt::Key_Up);
    EXPECT_TRUE(unread.HasValue(date)) << "a date stepped to is his";
    EXPECT_FALSE(date->text().trimmed().isEmpty());
}

// A check box or spin box without a value that its window hides or shuts holds what it held before, so that what goes
// out for a setting the installer cannot set is never a tick or a number below its range; settable again, it shows
// none, unless a read gave it a value meanwhile.
TEST_F(UnreadSettings, AHiddenCheckOrSpinBoxWithoutAValueHoldsWhatItHeld)
{
    QDialog dialog;
    auto* check = new QCheckBox(QStringLiteral("Sensor 1"), &dialog);
    auto* spin = new QSpinBox(&dialog);
    spin->setRange(1, 12);
    dialog.show();
    TUnreadSettings unread(&dialog);
    unread.NotRead(check, {check});
    unread.NotRead(check, {spin});
    ASSERT_TRUE(check->isChecked()) << "a dash reads as ticked while shown";
    check->hide();
    spin->hide();
    EXPECT_FALSE(check->isChecked());
    EXPECT_EQ(spin->value(), 1);
    check->show();
    spin->show();
    EXPECT_EQ(check->checkState(), Qt::PartiallyChecked);
    EXPECT_TRUE(spin->text().trimmed().isEmpty());
    EXPECT_FALSE(unread.HasValue(check));
    EXPECT_FALSE(unread.HasValue(spin));
    // Shut, the same; opened again after a read gave it a value, it keeps that value.
    spin->setEnabled(false);
    EXPECT_EQ(spin->value(), 1);
    spin->setValue(7);
    spin->setEnabled(true);
    EXPECT_EQ(spin->text(), "7");
    check->setEnabled(false);
    EXPECT_FALSE(check->isChecked());
    check->setEnabled(true);
    EXPECT_EQ(check->checkState(), Qt::PartiallyChecked) << "still clear as it was held: nobody gave it a value";
    // A page (or window) shut while it reads or sends shuts nothing of it: a box without a value keeps showing none.
    dialog.setEnabled(false);
    EXPECT_EQ(check->checkState(), Qt::PartiallyChecked);
    dialog.setEnabled(true);
    EXPECT_EQ(check->checkState(), Qt::PartiallyChecked);
}

// A read that failed and then went through: what it did not bring shows again what it showed before, where what it
// shows without a value is no value a read could show (a spin box, a check box, a slider, a check list). A list or a
// box stays without one (no item or no text may be what the read found), as does what the installer typed, and what
// another read left without a value.
TEST_F(UnreadSettings, AReadThatWentThroughShowsAgainWhatItsFailureLeftWithoutAValue)
{
    QDialog dialog;
    auto* page = new QWidget(&dialog);
    auto* other = new QWidget(&dialog);
    auto* check = new QCheckBox(QStringLiteral("Enable"), page);
    check->setChecked(true);
    auto* spin = new QSpinBox(page);
    spin->setRange(1, 12);
    spin->setValue(5);
    auto* slider = new QSlider(page);
    slider->setValue(30);
    auto* list = new QComboBox(page);
    list->addItems({QStringLiteral("One"), QStringLiteral("Two")});
    list->setCurrentIndex(1);
    auto* box = new QLineEdit(QStringLiteral("24"), page);
    auto* typed = new QLineEdit(QStringLiteral("7"), page);
    auto* elsewhere = new QCheckBox(QStringLiteral("Night"), other);
    dialog.show();
    TUnreadSettings unread(&dialog);
    for (QWidget* control : std::initializer_list<QWidget*>{check, spin, slider, list, box, typed})
        unread.NotRead(check, {control}, page);
    unread.NotRead(elsewhere, {elsewhere}, other);
    QTest::keyClicks(typed, QStringLiteral("3"));
    QTest::keyClick(typed, Qt::Key_Backspace);
    unread.ShowAsBefore(page);
    EXPECT_EQ(check->checkState(), Qt::Checked);
    EXPECT_EQ(spin->value(), 5);
    EXPECT_EQ(spin->text(), "5");
    EXPECT_EQ(slider->value(), 30);
    EXPECT_FALSE(TUnreadSettings::IsWithoutPlace(slider));
    for (const QWidget* shown : std::initializer_list<const QWidget*>{check, spin, slider, typed})
        EXPECT_TRUE(unread.HasValue(shown)) << shown->metaObject()->className();
    EXPECT_EQ(list->currentIndex(), -1);
    EXPECT_TRUE(box->text().isEmpty());
    EXPECT_TRUE(typed->text().isEmpty()) << "emptied by the installer";
    EXPECT_FALSE(unread.HasValue(list));
    EXPECT_FALSE(unread.HasValue(box));
    EXPECT_EQ(elsewhere->checkState(), Qt::PartiallyChecked);
}

} // namespace

} // namespace test_UnreadSettings
