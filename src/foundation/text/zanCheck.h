#pragma once
// Checks of what the user typed: numbers and ranges, IP and MAC addresses, remark lengths, scene and page
// limits. A check reports by its result and, when asked (`show`), by a message box; it never throws.

#include <QString>

// A text is a number when it converts to an integer other than -1 (so "-1" is not a number: the forms use it
// for "nothing chosen"). With `range`, the value must also lie in minimum..maximum (inclusive). Messages:
// public/99904 (not a number) and public/99905 followed by "minimum-maximum", captioned
// frmSensorTouchPoint/03410.
bool IsNumeric(const QString& text, bool range, int minimum, int maximum, bool show);
// The same checks with messages without a caption.
bool IsNumericInRange(const QString& text, bool range, int minimum, int maximum, bool show);
// The same, but the exact text "N/A" is valid; the range message reads "<99905> minimum-maximum".
bool IsNumericOrNA(const QString& text, bool range, int minimum, int maximum, bool show);
// A decimal number other than -1.0; the range is not checked.
bool IsFloatNumber(const QString& text, bool range, bool show, double minimum, double maximum);

// Fields 1 to 4 (split at ".") are numbers, field 1 in 1..223 and fields 2 to 4 in 0..255. The message
// public/99907 names the first failing field (%), its minimum (&) and maximum (*).
bool IsValidIP(const QString& text, bool show);
// Fields 1 to 8 (split at ".") are numbers in 0..255; with `hex` the fields are hexadecimal. Message
// public/99906.
bool IsValidMacAddr(const QString& text, bool show, bool hex);
// The text's length in bus bytes is at most `maximum`.
bool IsValidString(const QString& text, int maximum, bool show);
// The same; when too long and `show`, a message in the given language (0 Chinese, 1 English) says the limit.
bool zanIsValidString(const QString& text, int maximum, bool show, quint8 language);

// Models of device area 7 hold at most 99 / zones scenes per zone (500 / zones - 1 with `mode`). True when
// `sceneCount` is over that limit; with `show` the message frmQueControl/00673 names the limit.
bool IsQueNumberOverLimit(quint8 deviceArea, quint16 sceneCount, quint8 zoneCount, bool show, bool mode);
// True when `count` entries (not 0) fit into pages 0..page (pages of 60 entries, 64 with `largePage`) and
// entry `start` (from 1) is not before the first entry of `page` (page 0 takes any start).
bool IsPageInRange(quint8 page, quint16 count, quint16 start, bool largePage);
