// The player's language: the program's translation and Qt's own, chosen from the desktop's
// language list.
#pragma once

#include <QString>
#include <QStringList>

namespace tandoro {

// Loads the translation of the first language in the list, most wanted first, that the program
// speaks, with Qt's own translation of the standard buttons and the colour chooser in the same
// language, and has the rules' words said in it. English, the language the program is written
// in, needs nothing loaded: a list that names it before any translated language, or names none
// of them, leaves the program in English. Each entry is a language as QLocale::uiLanguages
// gives it ("de-DE", "pt-BR", "fr"); a regional one falls back to its language ("de-AT" to
// "de"), never to another region of it. Any translation loaded before is taken away first.
// Returns the translation loaded ("de", "pt_BR"), or an empty string for English.
// Called before the application object exists, it loads the translations for Translate and
// the rules' words alone, for what is said before any window (the command line's answers);
// InstallLanguage then installs them in the application once it exists.
QString LoadLanguage(const QStringList& uiLanguages);

// Whether name ("de", "pt_BR", "pt-BR", "de_AT", "en") is a language the program speaks: English
// or one of TranslatedLanguages, a regional one counting as its language as LoadLanguage takes it.
bool SpeaksLanguage(const QString& name);

// Installs the translations LoadLanguage loaded before the application object existed in it,
// as if they had been loaded now; nothing when there were none or they are installed already.
void InstallLanguage();

// The text, marked in the context, in the language loaded; as QCoreApplication::translate,
// and before the application object exists too.
QString Translate(const char* context, const char* sourceText);

// The translation LoadLanguage loaded last ("de", "pt_BR"), or an empty string for English.
QString LoadedLanguage();

// The languages the program is translated into, as the translation files name them.
QStringList TranslatedLanguages();

}  // namespace tandoro
