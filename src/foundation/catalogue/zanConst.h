#pragma once
// Fixed caption tables that several editors put into combo boxes and grids: a Chinese and an English list
// each, shown exactly as written (typos included, they are what installers know).

#include <QStringList>

extern const QStringList AudioControlKindChn;
extern const QStringList AudioControlKindEng;
extern const QStringList AudioSourceChn;
extern const QStringList AudioSourceEng;
extern const QStringList AudioPlayModeChn;
extern const QStringList AudioPlayModeEng;
extern const QStringList AudioListCmdChn;
extern const QStringList AudioListCmdEng;
extern const QStringList AudioPlayCmdChn;
extern const QStringList AudioPlayCmdEng;
extern const QStringList AudioSoundKindChn;
extern const QStringList AudioSoundKindEng;
extern const QStringList AudioSoundStepChn;
extern const QStringList AudioSoundStepEng;
extern const QStringList GPRSControlKindChn;
extern const QStringList GPRSControlKindEng;

// The list of the active language (LanguageType 0 Chinese, else English).
const QStringList& ByLanguage(const QStringList& chn, const QStringList& eng);
