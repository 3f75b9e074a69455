#pragma once
// What the walks over reads that failed look at: the frames a device was sent and how they show, and whether a
// message names a setting of a window by its caption or asks for one that a read did not bring.

#include "tests/support/FramePayload.h"
#include "comm/frames/zanFrame.h"
#include "foundation/text/zanLanguage.h"
#include "tools/busim/sim/zanSimBus.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QStringList>
#include <QTabWidget>
#include <QTableWidget>

#include <algorithm>
#include <vector>

inline bool IsTo(const QByteArray& request, const TSimDevice& device)
{
    const TFrameView frame(request);
    return frame.TargetSubNetID() == device.SubNetID && frame.TargetDeviceID() == device.DeviceID;
}

// The frames the device was sent since the bus had seen `from` requests.
inline std::vector<QByteArray> SentSince(const TSimBus& bus, std::size_t from, const TSimDevice& device)
{
    std::vector<QByteArray> sent;
    for (std::size_t i = from; i < bus.Requests.size(); ++i)
        if (IsTo(bus.Requests[i], device))
            sent.push_back(bus.Requests[i]);
    return sent;
}

// A frame as the command test window shows it: code and payload in hex.
inline QString FrameText(const QByteArray& request)
{
    const TFrameView frame(request);
    const QByteArray payload = PayloadOf(frame);
    return QStringLiteral("0x%1 [%2]")
        .arg(frame.OperationCode(), 4, 16, QLatin1Char('0'))
        .arg(QString::fromLatin1(payload.toHex(' ')));
}

inline QString Frames(const std::vector<QByteArray>& frames)
{
    QStringList shown;
    for (const QByteArray& request : frames)
        shown << FrameText(request);
    return shown.join(QLatin1String(", "));
}

// Whether none of the options beside the radio button (the radio buttons of the widget holding it) is chosen.
inline bool NoOptionChosenBeside(const QRadioButton* radio)
{
    const QList<QRadioButton*> group = radio->parentWidget()->findChildren<QRadioButton*>(Qt::FindDirectChildrenOnly);
    return std::none_of(group.begin(), group.end(), [](const QRadioButton* option) { return option->isChecked(); });
}

// A caption as a message quotes it: without its accelerator mark and the colon after it.
inline QString Plain(QString caption)
{
    caption = caption.remove(QLatin1Char('&')).trimmed();
    while (caption.endsWith(QLatin1Char(':')) || caption.endsWith(QChar(0xFF1A)))
        caption.chop(1);
    return caption.trimmed();
}

// What the window names its settings by, as the installer sees them: the captions of its labels, group boxes, check
// boxes and radio buttons, page tabs and grid columns.
inline QStringList CaptionsOf(const QWidget* window)
{
    QStringList captions;
    for (const QLabel* label : window->findChildren<QLabel*>())
        captions << Plain(label->text());
    for (const QGroupBox* group : window->findChildren<QGroupBox*>())
        captions << Plain(group->title());
    for (const QAbstractButton* button : window->findChildren<QAbstractButton*>())
        if (button->isCheckable())
            captions << Plain(button->text());
    for (const QTabWidget* pages : window->findChildren<QTabWidget*>())
        for (int page = 0; page < pages->count(); ++page)
            captions << Plain(pages->tabText(page));
    for (const QTableWidget* grid : window->findChildren<QTableWidget*>())
        for (int column = 0; column < grid->columnCount(); ++column)
            if (const QTableWidgetItem* title = grid->horizontalHeaderItem(column))
                captions << Plain(title->text());
    // Short texts ("ID", a unit, a number) name nothing of their own.
    captions.removeIf([](const QString& caption) {
        bool number = false;
        (void)caption.toDouble(&number);
        const bool ascii = std::all_of(caption.begin(), caption.end(), [](QChar c) { return c.unicode() < 0x80; });
        return number || caption.size() < 2 || (caption.size() < 4 && ascii);
    });
    return captions;
}

// Whether the message names a setting of the window by its caption.
inline bool NamesACaption(const QString& message, const QStringList& captions)
{
    return std::any_of(captions.begin(), captions.end(),
                       [&](const QString& caption) { return message.contains(caption, Qt::CaseInsensitive); });
}

// The question for a setting a failed read did not bring: "..." could not be read from the device: set it first.
inline bool AsksToSetFirst(const QString& message)
{
    const QStringList around = GetLanguageText("public", "99967").split(QStringLiteral("%1"));
    return around.size() == 2 && message.startsWith(around[0]) && message.endsWith(around[1]);
}
