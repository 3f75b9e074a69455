#pragma once
// What the items of the main window's menu, tool bar and pop-up do that opens a window or a tool: each item is
// connected to its window (zanMenuWindowOpen) with its open mode, entry, rights and error report; tool buttons
// that stand for a menu item run that item, so they share its behaviour and rights.

class TfrmMainZanVelmora;

void ConnectMainMenuActions(TfrmMainZanVelmora* main);
