#pragma once
// A page whose read ended early (it timed out, was stopped or refused) reads again when the installer enters it
// again. Its own entry reads when it would; a page that reads nothing then, since it still shows the device it was
// given, gets that device chosen again in its device list (zanChoiceKind), as the installer would choose it. The main
// window's watch of the user's reads (zanPageReadNotice) notes the pages shown when such a read began, and the guard of
// what reads bring (zanWindowRead) the page a failed read was for (an editor's opening read's too).

class QWidget;

void NoteReadEndedEarly(QWidget* page);
