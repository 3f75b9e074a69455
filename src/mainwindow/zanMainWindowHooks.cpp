/*
 * Keeps one hook table, built on first call, for all callers.
 */
#include "mainwindow/zanMainWindowHooks.h"

TMainWindowHooks& MainWindowHooks()
{
    static TMainWindowHooks hooks;
    return hooks;
}
