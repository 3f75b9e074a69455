#pragma once
// Device pictures kept per model in the user's data folder's pic/ (defDeviceType.PicName names the file; a
// model is named by its Chinese or its English name, as the lists show it in the language it was found in),
// window icons from Icon/32By32/ and the logic relation bitmaps.
//
// A picture name comes from the database or from outside, so it is only ever used as one file name inside
// pic/: a name with a separator or ".." ("../x.jpg") is refused. Existing pictures are found without regard to
// the case of their names.

#include <QString>
#include <functional>

class QLabel;
class QSqlQuery;
class QWidget;

// Asks the user for a picture file (full path, empty when cancelled). The default shows a file dialog that
// offers jpg, jpeg, bmp, png and ico files; tests put their own in place.
using TPictureChooser = std::function<QString(QWidget* owner, const QString& filter)>;
void SetPictureChooser(TPictureChooser chooser);
// Asks through the chooser in place: a file dialog with the given filter ("Icons (*.ico)"). Every place that takes a
// picture the installer chooses asks here: a FIFO, a socket or a device (IsUsableChoice), or a picture that cannot be
// decoded whole (NotWholePictureRefusal), is refused in a message naming it, and the answer is empty as when the
// dialog was cancelled. What the bound on pictures refuses is refused by the place that reads it (zanPictureFiles).
QString ChoosePictureFile(QWidget* owner, const QString& filter);

// The folder of device pictures and the path of a picture in it (empty for a name that is not a plain file
// name). The path names the existing file when one matches without regard to case; empty too, with the reason in
// *error, when the folder cannot be read to look for one.
QString PictureFolder();
QString PictureFilePath(const QString& picName, QString* error = nullptr);

// Lets the user choose a picture for the model, copies it into pic/ (in place of a file of that name, in any letter
// case, whole or not at all) and stores its name in PicName of the model on the given query. The model's former
// picture is deleted unless another model uses it. True when the model has the chosen picture afterwards. Error box
// "(UpLoadPic)".
bool UpLoadPic(QSqlQuery& query, QWidget* owner, const QString& model, const QString& currentPicName);
// When another model already uses the file name, asks public/99923 (yes/no, with the caption) and gives the
// answer; otherwise, and on a database error, true.
bool ConfirmSharedPicName(QWidget* owner, const QString& caption, const QString& fileName, const QString& model);
// Deletes the model's picture file (unless another model still uses it) and empties its PicName on the given
// query. False for a name that is not a plain file name. Error box "(zanDeletePic)".
bool zanDeletePic(QSqlQuery& query, const QString& model, const QString& picName);
// The editors' delete button: asks frmQueControl/00631 (yes/no, with the caption) and deletes the model's picture
// on PublicConnection; the image and its title are emptied when it went. True when the picture was deleted.
bool AskAndDeleteModelPic(QWidget* owner, const QString& caption, const QString& model, QLabel* image, QLabel* title);
// Shows the model's picture in `image` and its file name in `label`; clears both when there is none.
// Error box "(zanShowPic)".
void zanShowPic(QSqlQuery& query, QLabel* image, QLabel* label, const QString& model);

// Sets the window icon from Icon/32By32/<fileName> when that file exists (the form layout's LoadFormIcon).
void LoadFormIconIfExists(QWidget* window, const QString& fileName);
// The program's own icon file. The argument is not used.
QString GetAppIconPath(int unused = 0);
// The picture file of a logic relation: 1 AND, 2 OR, 3 NAND, 4 NOR, anything else no relation.
QString GetLogicRelationBmp(quint8 relation);
