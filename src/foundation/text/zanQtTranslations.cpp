#include "foundation/text/zanQtTranslations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QPointer>
#include <QTranslator>

#include <vector>

namespace {

// The catalogues of the Qt modules whose texts the program shows.
const char* const QtCatalogues[] = {"qtbase", "qtserialport"};

// The Chinese catalogues, loaded once, installed while Chinese is in use. Owned by the application: a translator
// must not outlive it.
class TQtTranslations final : public QObject {
public:
    explicit TQtTranslations(QCoreApplication* app) : QObject(app)
    {
        const QString folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
        for (const char* catalogue : QtCatalogues) {
            auto* translator = new QTranslator(this);
            if (translator->load(QLatin1String(catalogue) + QLatin1String("_zh_CN"), folder))
                chinese_.push_back(translator);
            else
                delete translator;
        }
    }

    void Use(bool chinese)
    {
        if (chinese == installed_)
            return;
        installed_ = chinese;
        // Each change tells every window of it (a LanguageChange event); Qt's own dialogs take their new texts then.
        for (QTranslator* translator : chinese_)
            if (chinese)
                QCoreApplication::installTranslator(translator);
            else
                QCoreApplication::removeTranslator(translator);
    }

private:
    std::vector<QTranslator*> chinese_;
    bool installed_ = false;
};

} // namespace

void UseQtTranslations(quint8 language)
{
    static QPointer<TQtTranslations> translations;
    QCoreApplication* app = QCoreApplication::instance();
    if (!app)
        return;
    if (!translations)
        translations = new TQtTranslations(app);
    translations->Use(language == 0);
}
