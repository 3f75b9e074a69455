#pragma once
// What the designer's backup handler asks of the open touch-screen designer after its data was restored: its room
// list read again from the project. Found by window name; nothing happens while the designer is closed.

#include <QString>

inline const QString DesignerFormName = QStringLiteral("frmEditImage");

class IDesignerRoomList {
public:
    virtual ~IDesignerRoomList() = default;
    virtual void bitbtnSearchRoomClick() = 0;
};
