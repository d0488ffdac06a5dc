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
    std::unique_ptr<QTranslator> Qt;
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
            QCoreApplication::removeTranslator(translator->get());
            translator->reset();
        }
    }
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

QString LoadLanguage(const QStringList& uiLanguages)
{
    TakeAway();
    // The rules' words go through Qt's translators, which say them in English when none is loaded.
    SetWordsTranslator([](const char* context, const char* phrase) {
        return QCoreApplication::translate(context, phrase).toStdString();
    });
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
            QCoreApplication::installTranslator(program.get());
            Current().Program = std::move(program);
            // Qt's own, where the system has them (Debian package qt6-translations-l10n); without
            // them the standard buttons stay English and the rest is still translated.
            auto qt = std::make_unique<QTranslator>();
            if (qt->load(QStringLiteral("qtbase_") + name,
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
                QCoreApplication::installTranslator(qt.get());
                Current().Qt = std::move(qt);
            }
            return name;
        }
    }
    return QString();
}

}  // namespace tandoro
