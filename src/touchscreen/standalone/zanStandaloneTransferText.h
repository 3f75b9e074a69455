#pragma once
// What the stand-alone designer's link pages say when a transfer ends, for the status bar and the log.

#include <QString>

struct TStandaloneResult;

// `doneText` when the transfer completed, else what ended it with the link's detail.
QString StandaloneTransferEndText(const TStandaloneResult& result, const QString& doneText);
