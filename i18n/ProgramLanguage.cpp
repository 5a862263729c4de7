#include "ProgramLanguage.h"

#include "Translate.h"

#include <QCoreApplication>
#include <QLocale>
#include <QTranslator>

#include <vector>

// The translations are compiled into this library; a static library's resources are registered
// by hand, from the global namespace.
static void initTranslationResources() {
    Q_INIT_RESOURCE(translations);
}

namespace vantrel {

namespace {

std::string translateWithQt(const char* context, const char* source, int n) {
    return QCoreApplication::translate(context, source, nullptr, n).toStdString();
}

const QString cLanguageTranslator = QStringLiteral("vantrel.language");

bool installTranslator(QCoreApplication& app, const QString& name, const QString& directory) {
    auto* translator = new QTranslator(&app);
    translator->setObjectName(cLanguageTranslator);
    if (!translator->load(name, directory)) {
        delete translator;
        return false;
    }
    QCoreApplication::installTranslator(translator);
    return true;
}

} // namespace

QCommandLineOption languageOption() {
    return QCommandLineOption(
        QStringLiteral("lang"),
        QCoreApplication::translate("vantrel::Language",
                                    "Język programu: pl albo en (domyślnie język systemu)."),
        QStringLiteral("pl|en"));
}

QString languageRefusal(const QString& value) {
    if (languageNamed(value.toStdString()))
        return {};
    return QCoreApplication::translate("vantrel::Language",
                                       "--lang: nieznany język „%1”; do wyboru: pl, en")
        .arg(value);
}

Language programLanguage(int argc, const char* const* argv) {
    std::vector<std::string> uiLanguages;
    for (const QString& name : QLocale::system().uiLanguages())
        uiLanguages.push_back(name.toStdString());
    return chooseLanguage(languageArgument(argc, argv), uiLanguages);
}

bool installLanguage(QCoreApplication& app, Language language, const QString& qtDirectory) {
    initTranslationResources();
    // A language chosen again replaces the one before: Polish holds only plural forms, and every
    // other text would still be looked up in a translator left from an earlier choice.
    for (QTranslator* earlier :
         app.findChildren<QTranslator*>(cLanguageTranslator, Qt::FindDirectChildrenOnly)) {
        QCoreApplication::removeTranslator(earlier);
        delete earlier;
    }
    const QString code = QString::fromLatin1(languageCode(language));
    // Polish, the original, has a translation too: it holds only the plural forms, which the
    // texts as written cannot choose.
    bool loaded =
        installTranslator(app, QStringLiteral("vantrel_") + code, QStringLiteral(":/i18n"));
    loaded = installTranslator(app, QStringLiteral("qtbase_") + code, qtDirectory) && loaded;
    setTranslateFunction(translateWithQt);
    return loaded;
}

} // namespace vantrel
