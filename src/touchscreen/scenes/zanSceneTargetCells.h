#pragma once
// How the scene window shows a target: the texts of its target grid's columns 1 to 8 (number, sub-net, device,
// kind, first and second parameter, run time, own-room flag), each parameter with its unit by the target's kind.

#include <QStringList>

struct TSceneTarget;

QStringList SceneTargetCells(const TSceneTarget& target);
