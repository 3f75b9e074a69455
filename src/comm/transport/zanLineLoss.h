#pragma once
// A communication line that went away while it was open: the serial port hung up, was unplugged or stopped
// reading. Until the way is opened again (the communication settings, a new start) no reply can come, so every
// request ends at once as LineLost instead of sending into nothing and waiting out its time. The status bar
// says so all the while; the user's first request after the loss also says so in a message box, once, so that
// a search over many sub-nets does not stack up a box for each.

#include <QString>

// The owner of the way: its line `port` (as the user chose it) is gone.
void MarkLineLost(const QString& port);
// The way is opened again, or closed on purpose.
void ClearLineLost();
bool IsLineLost();
QString LostLinePort();

// other/00078 with the lost port, shown only the first time after a loss (requests started by the user).
void ReportLineLostOnce();
