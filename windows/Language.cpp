// Finding and installing the translations.
#include "windows/Language.h"

#include "rules/Words.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <memory>

namespace tandoro {

namespace {

// The program's translations are built into it, one tandoro_<language>.qm each.
const char* const TranslationFolder = ":/tandoro/translations";

struct Installed {
    std::unique_ptr<QTranslator> Program;
    // The file name's language of Program; empty while there is none.
    QString Language;
    std::unique_ptr<QTranslator> Qt;
    // Loaded before the application object existed, so kept here and not installed in it.
    bool Early = false;
};

Installed& Current()
{
    static Installed installed;
    return installed;
}

void TakeAway()
{
    Installed& installed = Current();
    for (std::unique_ptr<QTranslator>* translator : {&installed.Program, &installed.Qt}) {
        if (*translator) {
            if (!installed.Early && QCoreApplication::instance() != nullptr)
                QCoreApplication::removeTranslator(translator->get());
            translator->reset();
        }
    }
    installed.Early = false;
    installed.Language.clear();
}

// Installs a translator loaded, or keeps it for Translate while there is no application.
void Take(std::unique_ptr<QTranslator>& place, std::unique_ptr<QTranslator> translator)
{
    if (QCoreApplication::instance() != nullptr)
        QCoreApplication::installTranslator(translator.get());
    else
        Current().Early = true;
    place = std::move(translator);
}

// "de-DE" as the files name it, "de_DE", then each shorter form: "de".
QStringList FileNames(const QString& uiLanguage)
{
    QString name = uiLanguage;
    name.replace(QLatin1Char('-'), QLatin1Char('_'));
    QStringList names;
    while (!name.isEmpty()) {
        names << name;
        const qsizetype cut = name.lastIndexOf(QLatin1Char('_'));
        name = cut > 0 ? name.left(cut) : QString();
    }
    return names;
}

bool IsEnglish(const QString& uiLanguage)
{
    const QStringList names = FileNames(uiLanguage);
    const QString name = names.isEmpty() ? QString() : names.last();
    // "C" and "POSIX" are the system's untranslated messages, which are English.
    return name.compare(QLatin1String("en"), Qt::CaseInsensitive) == 0 || name == QLatin1String("C")
        || name == QLatin1String("POSIX");
}

}  // namespace

QStringList TranslatedLanguages()
{
    const QString prefix = QStringLiteral("tandoro_");
    const QString suffix = QStringLiteral(".qm");
    QStringList languages;
    for (const QString& file :
         QDir(QString::fromLatin1(TranslationFolder)).entryList({prefix + '*' + suffix}))
        languages << file.mid(prefix.size(), file.size() - prefix.size() - suffix.size());
    return languages;
}

bool SpeaksLanguage(const QString& name)
{
    if (name.isEmpty())
        return false;
    if (IsEnglish(name))
        return true;
    const QStringList translated = TranslatedLanguages();
    for (const QString& form : FileNames(name)) {
        if (translated.contains(form))
            return true;
    }
    return false;
}

QString LoadLanguage(const QStringList& uiLanguages)
{
    TakeAway();
    // The rules' words go through Qt's translators, which say them in English when none is loaded.
    SetWordsTranslator(
        [](const char* context, const char* phrase) { return Translate(context, phrase).toStdString(); });
    const QStringList translated = TranslatedLanguages();
    for (const QString& uiLanguage : uiLanguages) {
        if (IsEnglish(uiLanguage))
            return QString();
        for (const QString& name : FileNames(uiLanguage)) {
            if (!translated.contains(name))
                continue;
            auto program = std::make_unique<QTranslator>();
            if (!program->load(QStringLiteral("tandoro_%1.qm").arg(name),
                               QString::fromLatin1(TranslationFolder)))
                continue;
            Take(Current().Program, std::move(program));
            Current().Language = name;
            // Qt's own, where the system has them (Debian package qt6-translations-l10n); without
            // them the standard buttons stay English and the rest is still translated.
            auto qt = std::make_unique<QTranslator>();
            if (qt->load(QStringLiteral("qtbase_") + name,
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
                Take(Current().Qt, std::move(qt));
            }
            return name;
        }
    }
    return QString();
}

void InstallLanguage()
{
    Installed& installed = Current();
    if (!installed.Early || QCoreApplication::instance() == nullptr)
        return;
    for (const std::unique_ptr<QTranslator>* translator : {&installed.Program, &installed.Qt}) {
        if (*translator)
            QCoreApplication::installTranslator(translator->get());
    }
    installed.Early = false;
}

QString LoadedLanguage()
{
    return Current().Language;
}

QString Translate(const char* context, const char* sourceText)
{
    const Installed& installed = Current();
    if (!installed.Early)
        return QCoreApplication::translate(context, sourceText);
    for (const std::unique_ptr<QTranslator>* translator : {&installed.Program, &installed.Qt}) {
        if (*translator) {
            if (QString text = (*translator)->translate(context, sourceText); !text.isEmpty())
                return text;
        }
    }
    return QString::fromUtf8(sourceText);
}

}  // namespace tandoro
