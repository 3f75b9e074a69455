/*
 * Gives the shared connection and queries their single storage.
 */
#include "foundation/database/zanPublicConnection.h"

// Defined before the queries, so destroyed after them.
QSqlDatabase PublicConnection;
QSqlQuery PublicQuery1;
QSqlQuery PublicQuery2;
QSqlQuery PublicQuery3;
QSqlQuery PublicQuery4;
QSqlQuery PublicQuery5;
QSqlQuery PublicQuery6;
