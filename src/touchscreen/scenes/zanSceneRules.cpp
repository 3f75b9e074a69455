/*
 * Holds the decisions about scene targets and remarks that are made from the given values alone.
 * OwnTargetOfObject turns an icon type into the target's kind and parameters, CleanSceneRemark
 * brings a remark into its stored form, and CheckOutsideTargetCount turns typed text into a count
 * or a message.
 */
#include "touchscreen/scenes/zanSceneRules.h"

#include "foundation/text/zanConvert.h"
#include "foundation/text/zanLanguage.h"
#include "foundation/text/zanMessage.h"
#include "touchscreen/scenes/zanSceneStore.h"

#include <QStringList>

// The store looks for an existing target by Kind and FirstParameter, so the values set here also
// decide whether an object counts as already in the scene. On false the object is left as it was.
bool OwnTargetOfObject(TRoomObjectTarget& object)
{
    switch (object.IconType) {
    case 1:
        object.Kind = 4;
        object.FirstParameter = object.ChnsID;
        object.SecondParameter = 100;
        return true;
    case 2:
        object.Kind = 7;
        object.FirstParameter = object.SwitchID;
        object.SecondParameter = 1;
        return true;
    case 3:
        object.Kind = 2;
        object.FirstParameter = object.SwitchID;
        object.SecondParameter = 1;
        return true;
    case 4:
        object.Kind = 14;
        object.FirstParameter = 1;
        object.SecondParameter = 1;
        return true;
    default:
        return false;
    }
}

QString CleanSceneRemark(const QString& typed, bool* hadComma)
{
    const QString text = StripQuoteChars(typed).trimmed();
    if (hadComma)
        *hadComma = text.contains(',');
    // "a , b" gives the pieces "a" and "b" and so "ab", while "a b" keeps its inner blank.
    QStringList pieces = text.split(',');
    for (QString& piece : pieces)
        piece = piece.trimmed();
    return pieces.join(QString());
}

std::optional<int> CheckOutsideTargetCount(const QString& text, int used)
{
    // toInt also reports failure for empty text and for numbers beyond the range of int.
    bool isNumber = false;
    const int count = text.trimmed().toInt(&isNumber);
    if (!isNumber) {
        ShowMessageBox(GetLanguageText("public", "99904"));
        return std::nullopt;
    }
    // A full scene is reported before the count is looked at. With 3 places free, 3 is accepted,
    // and 4 brings the message with 3 in place of the "%".
    const int free = SceneStore::MaxOutsideTargets - used;
    if (free <= 0) {
        ShowMessageBox(GetLanguageText("frmEditImage", "05406"));
        return std::nullopt;
    }
    if (count < 1) {
        ShowMessageBox(GetLanguageText("frmEditImage", "05407"));
        return std::nullopt;
    }
    if (count > free) {
        ShowMessageBox(GetLanguageText("frmEditImage", "05408").replace('%', QString::number(free)));
        return std::nullopt;
    }
    return count;
}
