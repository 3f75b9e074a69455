#pragma once
// The controlled groups in bulk window ("frmsetAllcontrollgroup", 1105-1107) as the target grid's save reaches
// it: the rows just written are copied into its member grid, so that it shows what the device now holds.

#include <QString>

class IAllControlGroupsMemberGrid {
public:
    virtual ~IAllControlGroupsMemberGrid() = default;
    // Rows counting the title row, as a string grid counts them.
    virtual int MemberRowCount() const = 0;
    virtual void SetMemberCell(int col, int row, const QString& text) = 0;
};
