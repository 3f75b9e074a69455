/*
 * Expands one list twice, into the definitions of the shared globals and into their reset, so a
 * value added to the list needs no edit here.
 */
#include "foundation/zanPublicVariant.h"

#define ZAN_DEFINE_PUBLIC_VARIANT(type, name) type name{};
ZAN_PUBLIC_VARIANTS(ZAN_DEFINE_PUBLIC_VARIANT)
#undef ZAN_DEFINE_PUBLIC_VARIANT

QSqlDatabase PublicConnection;
QSqlQuery PublicQuery1;
QSqlQuery PublicQuery2;
QSqlQuery PublicQuery3;
QSqlQuery PublicQuery4;
QSqlQuery PublicQuery5;
QSqlQuery PublicQuery6;

void ResetPublicVariants()
{
#define ZAN_RESET_PUBLIC_VARIANT(type, name) name = type{};
    ZAN_PUBLIC_VARIANTS(ZAN_RESET_PUBLIC_VARIANT)
#undef ZAN_RESET_PUBLIC_VARIANT
}
