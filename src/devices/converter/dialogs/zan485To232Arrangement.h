#pragma once
// The switch groups of one RS232/RS485 converter as its groups dialog holds them in memory: the group (0 none)
// of each of the 20 switches with their remark and status. Only on-only switches (status 1) belong to a group;
// any other switch counts as ungrouped and is written with group 0.

#include <QByteArray>
#include <QString>
#include <array>
#include <vector>

class T485To232Arrangement {
public:
    static constexpr int Switches = 20;
    static constexpr int MaxGroups = 20;
    static constexpr quint8 OnOnlyStatus = 1;

    void SetGroup(int switchNo, int group);
    void SetSwitch(int switchNo, const QString& remark, int status);
    void ClearGroups() { group_.fill(0); }

    int GroupOf(int switchNo) const;
    QString RemarkOf(int switchNo) const;
    bool IsGroupable(int switchNo) const;
    // The on-only switches of a group (0: of none), by number.
    std::vector<int> SwitchesOf(int group) const;
    // The highest group an on-only switch is in; 0 when none.
    int MaxGroupNo() const;
    // The first group below the highest that holds no switch; 0 when there is none.
    int FirstEmptyGroup() const;
    // What the converter takes: the group count (1 when nothing is grouped), then the group of switch 1..20.
    QByteArray GroupBytes() const;
    quint8 GroupCount() const;

private:
    static bool InRange(int switchNo) { return switchNo >= 1 && switchNo <= Switches; }

    std::array<quint8, Switches + 1> group_{};
    std::array<quint8, Switches + 1> status_{};
    std::array<QString, Switches + 1> remark_{};
};
