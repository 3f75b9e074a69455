#pragma once
// What the stand-alone designer's grids show of a stored row: a scene's target grid (columns 1 to 8) and an
// icon's property grid (rows 1 to 9). Numbers stored as list indexes show their names, a light's run time shows
// as minutes ":" seconds and a value that does not apply to the control type as "N/A".

#include <QStringList>

struct TRmIcon;
struct TSceneInfo;

namespace StandaloneCells {

inline const QString NotApplicable = QStringLiteral("N/A");

// Index, remark, sub-net, device, control type, parameter 1, parameter 2, run time.
QStringList SceneTargetCells(const TSceneInfo& target);
// ID (slot + 1), tool, remark, sub-net, device, control type, parameter 1, parameter 2, run time.
QStringList IconPropertyCells(const TRmIcon& icon);

} // namespace StandaloneCells
