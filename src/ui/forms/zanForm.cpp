/*
 * Gives a window its form name, makes it top-level and lists it among the open forms until the
 * base is destroyed. Hint, tag and declared overlaps live as dynamic properties on the widget
 * itself, so the free functions at the end read them from a plain QWidget pointer. Creation and a
 * language switch both set the window's own captions before they apply the layout file.
 */
#include "ui/forms/zanForm.h"

#include "foundation/state/zanLanguageState.h"
#include "ui/forms/zanFormLayout.h"
#include "ui/forms/zanFormRegistry.h"
#include "ui/forms/zanWindowOpener.h"

#include <QStringList>
#include <QVariant>

namespace {

const char* const hintProperty = "Hint";
const char* const tagProperty = "Tag";
const char* const overlapsProperty = "zanIntendedOverlaps";

// The names are sorted, so "grdB" and "grdA" give "grdA|grdB" in either order. Both controls need
// their objectName before the overlap is declared.
QString OverlapKey(const QWidget* first, const QWidget* second)
{
    QString a = first->objectName();
    QString b = second->objectName();
    if (b < a)
        std::swap(a, b);
    return a + '|' + b;
}

} // namespace

TZanForm::TZanForm(QWidget* window, const QString& formName) : window_(window)
{
    window->setObjectName(formName);
    // A plain QWidget with an owner would otherwise be embedded in it as a child.
    if (!window->isWindow())
        window->setWindowFlag(Qt::Window);
    KeepAboveOpener(window);
    AddOpenForm(window);
}

TZanForm::~TZanForm()
{
    RemoveOpenForm(window_);
}

QString TZanForm::FormName() const
{
    return window_ ? window_->objectName() : QString();
}

QString TZanForm::Hint() const
{
    return FormHint(window_);
}

void TZanForm::SetHint(const QString& hint)
{
    window_->setProperty(hintProperty, hint);
}

int TZanForm::Tag() const
{
    return FormTag(window_);
}

void TZanForm::SetTag(int tag)
{
    window_->setProperty(tagProperty, tag);
}

void TZanForm::DeclareOverlap(const QWidget* first, const QWidget* second)
{
    QStringList overlaps = window_->property(overlapsProperty).toStringList();
    overlaps << OverlapKey(first, second);
    window_->setProperty(overlapsProperty, overlaps);
}

void TZanForm::CreateForm(bool fixedBorder)
{
    // InitForm comes first: the font and the fixed-border mark it sets are read when the layout
    // file is applied.
    InitForm(window_, LanguageType, fixedBorder);
    SetFormCaptions();
    LoadFormLanguage(FormName());
}

void TZanForm::ApplyLanguage()
{
    SetLanguageFont(window_, LanguageType);
    SetFormCaptions();
    LoadFormLanguage(FormName());
}

QString FormHint(const QWidget* window)
{
    return window ? window->property(hintProperty).toString() : QString();
}

int FormTag(const QWidget* window)
{
    return window ? window->property(tagProperty).toInt() : 0;
}

bool IsOverlapIntended(const QWidget* window, const QWidget* first, const QWidget* second)
{
    return window && window->property(overlapsProperty).toStringList().contains(OverlapKey(first, second));
}
