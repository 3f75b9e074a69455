// What a failed read left unset, as a Save meets it: a setting the installer can see and has not set stops the Save
// and is named, its page shown; one he cannot see (hidden, or on a page whose tab is hidden) never stops it.

#include "tests/support/TestEnvironment.h"
#include "ui/controls/zanSettingControls.h"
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
#include <QTimeEdit>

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

// A read blanks what it reads as it begins: whatever then puts a value into a control shows it was put there, the value
// the control had before too (the blank is none of the values a read shows; a box given its text, a slider its place,
// a box of times alone marked by the code that fills it). What the read did not bring, once it went through, shows
// what it showed with a value last, as if the read had not touched it: what it showed as the read began, or before a
// failed read left it without a value (a read that went through at once shows that too).
TEST_F(UnreadSettings, AReadBlanksWhatItReadsAndEveryValuePutInShowsItselfTheOneItHadToo)
{
    QDialog dialog;
    auto* check = new QCheckBox(QStringLiteral("Enable"), &dialog);
    check->setChecked(true);
    auto* spin = new QSpinBox(&dialog);
    spin->setRange(1, 12);
    spin->setValue(5);
    auto* date = new QDateTimeEdit(QDateTime(QDate(2026, 1, 1), QTime(0, 0)), &dialog);
    auto* time = new QTimeEdit(QTime(0, 0), &dialog);
    time->setDisplayFormat(QStringLiteral("HH:mm"));
    auto* slider = new QSlider(&dialog);
    slider->setRange(0, 99);
    slider->setValue(30);
    auto* list = new QComboBox(&dialog);
    list->addItems({QStringLiteral("One"), QStringLiteral("Two")});
    list->setCurrentIndex(1);
    auto* box = new QLineEdit(&dialog);
    auto* one = new QRadioButton(QStringLiteral("Own"), &dialog);
    auto* two = new QRadioButton(QStringLiteral("External"), &dialog);
    one->setChecked(true);
    auto* modes = new QListWidget(&dialog);
    auto* mode = new QListWidgetItem(QStringLiteral("Night"), modes);
    mode->setFlags(mode->flags() | Qt::ItemIsUserCheckable);
    mode->setCheckState(Qt::Checked);
    dialog.show();
    // What each puts back into its control, the value it showed before the read.
    const struct {
        QWidget* Control;
        std::function<void()> Fill;
    } kinds[] = {
        {check, [&] { check->setChecked(true); }},
        {spin, [&] { spin->setValue(5); }},
        {date, [&] { date->setDateTime(QDateTime(QDate(2026, 1, 1), QTime(0, 0))); }},
        {time, [&] { time->setTime(QTime(0, 0)); NoteFilledByRead(time); }},
        {slider, [&] { slider->setValue(30); }},
        {list, [&] { list->setCurrentIndex(1); }},
        {box, [&] { box->setText(QString()); }},
        {one, [&] { one->setChecked(true); }},
        {modes, [&] { mode->setCheckState(Qt::Checked); }},
    };
    TUnreadSettings unread(&dialog);
    for (const auto& kind : kinds) {
        SCOPED_TRACE(kind.Control->metaObject()->className());
        const QList<QWidget*> controls =
            kind.Control == one ? QList<QWidget*>{one, two} : QList<QWidget*>{kind.Control};
        const size_t before = ShownValueKey(kind.Control);
        unread.BlankForRead(kind.Control, controls, 1);
        EXPECT_FALSE(unread.HasValue(kind.Control) && kind.Control != box) << "shows the value it had";
        EXPECT_FALSE(unread.IsFilledSinceBlank(kind.Control));
        const size_t blank = ShownValueKey(kind.Control);
        kind.Fill();
        EXPECT_TRUE(ShownValueKey(kind.Control) != blank || unread.IsFilledSinceBlank(kind.Control))
            << "a value put in does not show";
        unread.Read(controls);
        EXPECT_EQ(ShownValueKey(kind.Control), before);
        EXPECT_TRUE(unread.HasValue(kind.Control));
    }

    // Given back: the spin box had its 5 as the read began; the list showed its second item before a failed read left
    // it without a value, not the first the window's code put into it since.
    unread.NotRead(list, {list});
    list->setCurrentIndex(0);
    unread.BlankForRead(spin, {spin}, 2);
    unread.BlankForRead(list, {list}, 2);
    EXPECT_TRUE(unread.IsUnread(list));
    unread.GiveBack(2);
    EXPECT_EQ(spin->value(), 5);
    EXPECT_EQ(spin->text(), "5");
    EXPECT_TRUE(unread.HasValue(spin));
    EXPECT_EQ(list->currentIndex(), 1);
    EXPECT_FALSE(unread.IsUnread(list));
}

} // namespace

} // namespace test_UnreadSettings
