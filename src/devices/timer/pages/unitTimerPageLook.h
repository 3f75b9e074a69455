#pragma once
// Looks the newer channel page and the monitor share: a channel list that ignores typing and the small painted
// marks their trees and lists show in place of images; with the older channel page, the gap in their texts.

#include <QChar>
#include <QColor>
#include <QComboBox>
#include <QIcon>
#include <QString>

// The blanks between the parts of a node's or a row's text; the pages also split some texts at it again.
inline const QString TimerTextGap = QStringLiteral("    ");

// A typed key would pick a channel without its click, so one the page never read.
class TTimerNoTypingCombo final : public QComboBox {
public:
    using QComboBox::QComboBox;

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

// A 16x16 mark: the sign in bold, in its colour, on a clear ground.
QIcon TimerMarkIcon(QChar mark, const QColor& color);
