// The ultrasonic sensor's settings page against the simulated sensor: what it reads and shows, what it writes
// byte for byte, where a sequence stops, and the checks of the typed numbers.
#include "tests/devices/sensor/editor/UltrasonicTestSupport.h"
#include "tools/busim/sim/zanSimDevice.h"

namespace test_UltrasonicSettingsPage {

namespace {

// Remarks are compared byte for byte, with the spaces that fill them up to 20 bytes.
QByteArray RemarkBytes(const char* text)
{
    return QByteArray(text).leftJustified(20, ' ');
}

// Fixture for the page: the sensor's memory is filled before ShowSettings, whose entry into the
// page reads it.
class UltrasonicSettings : public TUltrasonicTest {
protected:
    // What the simulated sensor keeps before the page reads it.
    void Keep(const QByteArray& slot, const QByteArray& bytes) { ultra->Memory[slot] = bytes; }
    // The six parameter bytes are sensitivity, mode (1 for move, 0 for exist), the distance as a
    // word with the high byte first, the item of the detection time and the count. The height is a
    // slot of its own.
    void KeepSettings(std::initializer_list<quint8> parameters, quint16 height)
    {
        Keep("settings", BytesOf(parameters));
        Keep("height", WordBytes(height));
    }
};

TEST_F(UltrasonicSettings, ReadingShowsWhatTheSensorKeeps)
{
    Keep("itemremark" + QByteArray(1, 1), RemarkBytes("Door contact"));
    Keep("itemremark" + QByteArray(1, 2), RemarkBytes("Window"));
    Keep("enable", BytesOf({1, 0, 1, 0, 1, 0, 1, 1}));
    Keep("compensation", BytesOf({0x83, 0x64}));
    // 0x0258 is a distance of 600; time 50 is shown as 5.0.
    KeepSettings({40, 1, 0x02, 0x58, 50, 10}, 300);
    TfrmUltrasonic* window = Open(UltraID);
    bus.Requests.clear();
    TUltrasonicSettingsPage* page = ShowSettings(window);

    // The reads form one chain in a fixed order: two remarks, status, enables, compensation,
    // parameters. A read that gets no answer ends it, so the order decides what is still shown
    // then.
    EXPECT_EQ(SentOps(), (std::vector<quint16>{0x1666, 0x1666, 0x1645, 0x165E, 0x1641, 0x166E}));
    EXPECT_EQ(bus.PayloadsOf(0x1666), (std::vector<QByteArray>{BytesOf({1}), BytesOf({2})}));
    EXPECT_EQ(page->edtDryOne->text(), "Door contact");
    EXPECT_EQ(page->edtDryTwo->text(), "Window");
    // The test stores none of these values; they are what the simulated sensor reports by itself.
    EXPECT_EQ(QStringList({page->lbSce1->text(), page->lbSce2->text(), page->lbSce3->text(), page->lbSce4->text()}),
              QStringList({"25 C", "300 Lux", "Someone", "No presence"}));
    std::vector<bool> enabled;
    for (const QCheckBox* box : page->chbsensor)
        enabled.push_back(box->isChecked());
    EXPECT_EQ(enabled, (std::vector<bool>{true, false, true, false, true, false, true, true}));
    // 0x83 is -3 degrees, 0x64 100 lux.
    EXPECT_EQ(page->Trb11->value(), -3);
    EXPECT_EQ(page->stxt1->text(), "-3");
    EXPECT_EQ(page->Trb21->value(), 100);
    EXPECT_EQ(page->stxt3->text(), "100");
    EXPECT_EQ(page->Trb31->value(), 40);
    EXPECT_EQ(page->stxt5->text(), "40");
    EXPECT_TRUE(page->rbtnMove->isChecked());
    EXPECT_EQ(page->edtU1->text(), "600");
    EXPECT_EQ(page->edtU3->currentText(), "5.0");
    EXPECT_EQ(page->edtU4->text(), "10");
    EXPECT_EQ(page->lbHeightValue->text(), "300");
    EXPECT_TRUE(TestMessages().Messages.isEmpty());
}

TEST_F(UltrasonicSettings, TheDetectionTimeIsTheListItemAfterTheOneItNames)
{
    struct TCase {
        quint8 Time;
        int Item;
        const char* Shown;
    };
    // Times count tenths from 1 while list items count from 0, so time 1 is item 0 and 50 is item
    // 49. 0 and 51 name no item and leave the list without a choice rather than at its nearest
    // end.
    for (const TCase& c : {TCase{1, 0, "0.1"}, TCase{50, 49, "5.0"}, TCase{0, -1, ""}, TCase{51, -1, ""}}) {
        SCOPED_TRACE(c.Time);
        KeepSettings({20, 0, 0x00, 0x64, c.Time, 1}, 0);
        TfrmUltrasonic* window = Open(UltraID);
        TUltrasonicSettingsPage* page = ShowSettings(window);
        EXPECT_EQ(page->edtU3->currentIndex(), c.Item);
        EXPECT_EQ(page->edtU3->currentText(), QString::fromLatin1(c.Shown));
        EXPECT_TRUE(page->rbtnExist->isChecked());
        EXPECT_EQ(page->edtU1->text(), "100");
        // The next case needs a new window, whose page reads the changed settings.
        delete window;
    }
}

TEST_F(UltrasonicSettings, SavingWritesEachGroupAsTheSensorTakesItAndReadsBackTheSame)
{
    struct TCase {
        const char* Name;
        int Temperature, Brightness, Sensitivity;
        bool Move;
        const char* Distance;
        int TimeItem;
        const char* Count;
        QByteArray Compensation, Parameters;
    };
    // Compensations carry the sign in the top bit and the size below it: -3 is 0x83 and -100 is
    // 0x80 + 0x64 = 0xE4. The time goes out as item + 1, so item 49 is 50. Both payloads end in
    // two zero bytes.
    const TCase cases[] = {
        {"the largest", -3, 100, 100, true, "600", 49, "10", BytesOf({0x83, 0x64, 0, 0}),
         BytesOf({100, 1, 0x02, 0x58, 50, 10, 0, 0})},
        {"the smallest", 5, -100, 1, false, "100", 0, "1", BytesOf({0x05, 0xE4, 0, 0}),
         BytesOf({1, 0, 0x00, 0x64, 1, 1, 0, 0})},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        TfrmUltrasonic* window = Open(UltraID);
        TUltrasonicSettingsPage* page = ShowSettings(window);
        bus.Requests.clear();
        loop.Frames.clear();
        loop.SentAt.clear();
        page->edtDryOne->setText("Door");
        page->edtDryTwo->setText(" Window ");
        // Ticks boxes 0, 3 and 6, a pattern in which a shift by one place would show.
        for (std::size_t i = 0; i < page->chbsensor.size(); ++i)
            page->chbsensor[i]->setChecked(i % 3 == 0);
        page->Trb11->setValue(c.Temperature);
        page->Trb21->setValue(c.Brightness);
        page->Trb31->setValue(c.Sensitivity);
        (c.Move ? page->rbtnMove : page->rbtnExist)->setChecked(true);
        page->edtU1->setText(QString::fromLatin1(c.Distance));
        page->edtU3->setCurrentIndex(c.TimeItem);
        page->edtU4->setText(QString::fromLatin1(c.Count));
        page->btnSaveIndetail->click();

        // Remarks, enables, compensation, parameters: each group waits for the confirmation of the
        // one before.
        EXPECT_EQ(SentOps(), (std::vector<quint16>{0x1668, 0x1668, 0x1660, 0x1643, 0x1670}));
        EXPECT_EQ(bus.PayloadsOf(0x1668),
                  (std::vector<QByteArray>{BytesOf({1}) + RemarkBytes("Door"), BytesOf({2}) + RemarkBytes("Window")}));
        // Eight enable flags, followed by a ninth byte that is 1 and belongs to no box.
        EXPECT_EQ(bus.PayloadsOf(0x1660), (std::vector<QByteArray>{BytesOf({1, 0, 0, 1, 0, 0, 1, 0, 1})}));
        EXPECT_EQ(bus.PayloadsOf(0x1643), (std::vector<QByteArray>{c.Compensation}));
        EXPECT_EQ(bus.PayloadsOf(0x1670), (std::vector<QByteArray>{c.Parameters}));
        // 200 ms after each confirmed write.
        const std::vector<qint64> remarks = SentAt(0x1668);
        ASSERT_EQ(remarks.size(), 2u);
        EXPECT_GE(remarks[1] - remarks[0], 200);
        EXPECT_GE(SentAt(0x1670)[0] - SentAt(0x1643)[0], 200);
        EXPECT_TRUE(page->btnSaveIndetail->isEnabled());

        // What the refresh reads back is what was written.
        page->ClearPage();
        window->N1->trigger();
        EXPECT_EQ(page->edtDryTwo->text(), "Window");
        EXPECT_EQ(page->Trb11->value(), c.Temperature);
        EXPECT_EQ(page->Trb21->value(), c.Brightness);
        EXPECT_EQ(page->Trb31->value(), c.Sensitivity);
        EXPECT_EQ(page->rbtnMove->isChecked(), c.Move);
        EXPECT_EQ(page->edtU1->text(), QString::fromLatin1(c.Distance));
        EXPECT_EQ(page->edtU3->currentIndex(), c.TimeItem);
        EXPECT_EQ(page->edtU4->text(), QString::fromLatin1(c.Count));
        // One box that was ticked and one that was not, as ClearPage could otherwise have left
        // either state behind.
        EXPECT_TRUE(page->chbsensor[3]->isChecked());
        EXPECT_FALSE(page->chbsensor[4]->isChecked());
        delete window;
    }
}

TEST_F(UltrasonicSettings, ASaveStopsAtTheFirstWriteTheSensorRefuses)
{
    TfrmUltrasonic* window = Open(UltraID);
    TUltrasonicSettingsPage* page = ShowSettings(window);
    // Distance and count must be valid, or the check of the typed numbers would stop the save
    // before its first write.
    page->edtU1->setText("300");
    page->edtU4->setText("3");
    ultra->RefuseWrites = true;
    page->btnSaveIndetail->click();
    // A refusal is an answer, so the write is not tried again, unlike one that gets no reply.
    EXPECT_EQ(Sent(0x1668), 1);
    EXPECT_EQ(Sent(0x1660) + Sent(0x1643) + Sent(0x1670), 0);
    EXPECT_TRUE(TestMessages().Messages.contains(GetLanguageText("public", "99917")));
    EXPECT_TRUE(page->btnSaveIndetail->isEnabled());
}

TEST_F(UltrasonicSettings, AReadWhoseEnablesGetNoAnswerKeepsWhatCameBeforeAndChangesNothingAfter)
{
    Keep("itemremark" + QByteArray(1, 1), RemarkBytes("Door contact"));
    Keep("compensation", BytesOf({0x85, 0x10}));
    KeepSettings({40, 1, 0x02, 0x58, 50, 10}, 300);
    TfrmUltrasonic* window = Open(UltraID);
    // Taken without entering the page, so that the values below are set before its read begins.
    TUltrasonicSettingsPage* page = window->tabdetail;
    page->chbsensor[1]->setChecked(true);
    // Differs from the stored 0x85, which is -5, so a read that went on after the missing answer
    // would show. The distance and the time item differ from the stored ones for the same reason.
    page->Trb11->setValue(2);
    page->edtU1->setText("321");
    page->edtU3->setCurrentIndex(2);
    // The enables come after the remarks and the status, and before the compensation and the
    // parameters.
    silencing.Silenced = {0x165E};
    ShowSettings(window);

    EXPECT_EQ(page->edtDryOne->text(), "Door contact");
    EXPECT_EQ(page->lbSce1->text(), "25 C");
    EXPECT_TRUE(page->chbsensor[1]->isChecked());
    EXPECT_EQ(page->Trb11->value(), 2);
    EXPECT_EQ(page->edtU1->text(), "321");
    EXPECT_EQ(page->edtU3->currentIndex(), 2);
    EXPECT_EQ(Sent(0x1641) + Sent(0x166E), 0);
    EXPECT_EQ(TestMessages().Messages, QStringList({"Sensor settings Time out!"}));
}

TEST_F(UltrasonicSettings, TypedNumbersOutsideTheirRangesAreReplaced)
{
    TfrmUltrasonic* window = Open(UltraID);
    TUltrasonicSettingsPage* page = ShowSettings(window);
    page->edtU1->setText("650");
    // setText does not emit this signal, so it is sent by hand. The distance is checked when
    // typing ends, as the first digits of a valid 600 are themselves below 100.
    emit page->edtU1->editingFinished();
    EXPECT_EQ(page->edtU1->text(), "100");
    page->edtU4->setText("11");
    // The count is checked while it is typed. A value out of range falls to the lower bound, 1,
    // and not to the nearer 10.
    emit page->edtU4->textEdited("11");
    EXPECT_EQ(page->edtU4->text(), "1");
    ASSERT_EQ(TestMessages().Messages.size(), 2);
    EXPECT_TRUE(TestMessages().Messages[0].endsWith("100-600"));
    EXPECT_TRUE(TestMessages().Messages[1].endsWith("1-10"));

    // The upper bound belongs to the range: it stays as typed and adds no third message.
    page->edtU1->setText("600");
    emit page->edtU1->editingFinished();
    EXPECT_EQ(page->edtU1->text(), "600");
    EXPECT_EQ(TestMessages().Messages.size(), 2);
}

TEST_F(UltrasonicSettings, ASaveSendsNothingWhileADistanceOrCountIsNoneTheSensorTakes)
{
    TfrmUltrasonic* window = Open(UltraID);
    TUltrasonicSettingsPage* page = ShowSettings(window);
    // One number is wrong in each pair, hence one message. setText sets off neither field's own
    // check, so the bad value is still there for the save to find.
    for (const auto& [distance, count] : {std::pair{"", "3"}, std::pair{"700", "3"}, std::pair{"300", "0"}}) {
        TestMessages().Clear();
        page->edtU1->setText(QString::fromLatin1(distance));
        page->edtU4->setText(QString::fromLatin1(count));
        page->btnSaveIndetail->click();
        EXPECT_EQ(TestMessages().Messages.size(), 1) << distance << "/" << count;
    }
    // Counted over all three tries, so none of them wrote even the first remark.
    EXPECT_EQ(Sent(0x1668) + Sent(0x1670), 0);
}

} // namespace

} // namespace test_UltrasonicSettingsPage
