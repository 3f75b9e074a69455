#pragma once
// The logged-in user's rights (CurUserName, CurUserIsAdmin, CurUserIsCanModify, IsLogIn). Every device or project
// write asks CanModify first; account administration asks CurUserIsAdmin.

#include <QString>

// Stores the user and the rights and applies them to the open main window's menus. The read right is not kept:
// an account without it never logs in.
void SetUserRight(const QString& userName, bool isAdmin, bool isLogIn, bool canModify, bool canRead);

// The user may modify devices and project data: the admin or the modify right.
bool CanModify();
