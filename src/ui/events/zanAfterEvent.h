#pragma once
// Work that an event handler hands to the event loop, to run once the handler has returned.
//
// A modal dialog, a question box and a bus wait run an event loop of their own, and that loop may carry out what
// was deleted "later" before it started: a pop-up menu made for one use deletes itself when it hides, just before
// the item chosen in it runs. Opened inside the menu's click, such a dialog returns into a menu that is gone; opened
// inside a widget's double click, the drawing made again after it frees the widget under its own handler. Handed
// over here, the work runs from the event loop instead, with nothing of the widget that asked for it on the stack.

#include <functional>

class QObject;

// Runs `job` once the event now being handled has returned to the event loop; never when `context` is gone by then.
void RunAfterEvent(QObject* context, std::function<void()> job);
