#pragma once
// A window registered by name, opened from another window on one page of its page control, without waiting for
// it: the backup and restore windows on the page of a library or of the touch-screen design.

class QString;
class QWidget;

// A window made here belongs to `owner` as a window of its own, so that it takes input while a modal owner runs;
// it frees itself when its user closes it, and goes with its owner. A window already open is brought up on that
// page, not made twice. Without a window of that name the registry's "not available" is shown.
void ShowFormOnPage(const QString& formName, const char* pageControl, int page, QWidget* owner);

// The backup and restore windows on a page.
enum class TBackupWindow { Backup, Restore };
void ShowBackupWindowOnPage(TBackupWindow window, int page, QWidget* owner);
