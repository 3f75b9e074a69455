#pragma once
// A device remark typed into an edit holds at most the bytes the device keeps: what does not fit is cut while
// typing, never half a character, and the caret stays at the end of what fits.

class QLineEdit;

void FitRemarkWhileTyping(QLineEdit* edit, int maxBytes);
