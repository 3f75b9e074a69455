#pragma once
// The download window's address list: the project's touch-screen addresses as "<IP>(<Remark>)", or only the
// address when the remark is empty, in address order.

class QComboBox;

// Fills the combo again, keeping the chosen index when it still exists.
void FillDownloadAddressCombo(QComboBox* combo);
