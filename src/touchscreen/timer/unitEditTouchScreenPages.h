#pragma once
// The pages of the touch-screen timer window: each built page joins the window here, at the place of its role
// (the order of the calls does not matter).

class QTabWidget;
class TfrmEditTouchScreen;

void AddTouchScreenTimerPages(TfrmEditTouchScreen& window, QTabWidget* pages);
