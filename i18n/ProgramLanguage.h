// The language of a Qt program: chosen at start from --lang or the system, and installed for the
// program's own texts, Qt's own (buttons, context menus, file dialogs) and plain code's
// translate().
#pragma once

#include "Language.h"

#include <QCommandLineOption>
#include <QLibraryInfo>
#include <QString>

class QCoreApplication;

namespace vantrel {

// --lang pl|en, with its help text, for a program's option parser.
QCommandLineOption languageOption();

// Why a --lang value is refused, or empty when it names a language with texts.
QString languageRefusal(const QString& value);

// The language for this run: the one --lang names, else the system's UI languages (Polish for
// C, POSIX and every language without a translation).
Language programLanguage(int argc, const char* const* argv);

// Installs the texts of `language`: the programs' translation (for Polish, the original, only its
// plural forms) and Qt's own from qtDirectory (qtbase_pl, qtbase_en), and routes plain code's
// translate() through them. False when a translation could not be loaded; the texts missing then
// stay as written.
bool installLanguage(
    QCoreApplication& app, Language language,
    const QString& qtDirectory = QLibraryInfo::path(QLibraryInfo::TranslationsPath));

} // namespace vantrel
