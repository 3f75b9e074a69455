#pragma once
// The buttons an installer takes for Saves: those captioned as writing what their page shows: "Save" and its kin
// ("Save remarks", "Save ranges"...), "Write", "Change" (a wall panel's new address), "OK" (a sensor's fire
// settings), with or without dots after it, and their Chinese captions (保存, 写入, 修改, 确定 and their kin). Whether one writes or opens a window is told by
// what a click on it does.

#include <QPushButton>
#include <QRegularExpression>

inline QString CaptionWithoutDots(const QPushButton* button)
{
    QString caption = button->text().remove(QLatin1Char('&')).trimmed();
    if (caption.endsWith(QLatin1String("...")))
        caption.chop(3);
    return caption;
}

inline bool HasSaveCaption(const QPushButton* button)
{
    static const QRegularExpression save(
        QStringLiteral("^(Save|Write)( .*)?$|^(Change|Change address|OK)$|^(保存|储存|写入|修改|确定)"));
    return save.match(CaptionWithoutDots(button)).hasMatch();
}

inline bool HasDottedCaption(const QPushButton* button)
{
    return CaptionWithoutDots(button) != button->text().remove(QLatin1Char('&')).trimmed();
}

// The buttons named as Saves (bitbtnSave..., bitbtnModify..., btnWrite...), in either language.
inline bool HasSaveName(const QPushButton* button)
{
    static const QRegularExpression save(QStringLiteral("Save|Modif|Write"), QRegularExpression::CaseInsensitiveOption);
    return save.match(button->objectName()).hasMatch();
}
