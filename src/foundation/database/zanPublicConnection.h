#pragma once
// The project database connection and its six shared queries. Each helper of zanDBAccess uses its fixed one,
// so a one-field read never disturbs a row walk running on another query. OpenPublicConnection() and
// CloseDatabase() (zanDBAccess) open and close them; ResetPublicVariants() leaves them alone.

#include <QSqlDatabase>
#include <QSqlQuery>

extern QSqlDatabase PublicConnection;
extern QSqlQuery PublicQuery1;
extern QSqlQuery PublicQuery2;
extern QSqlQuery PublicQuery3;
extern QSqlQuery PublicQuery4;
extern QSqlQuery PublicQuery5;
extern QSqlQuery PublicQuery6;
