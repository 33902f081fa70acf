#include "platform/translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace {

// Qt takes the direction of the whole interface from this text, as the language has it: right
// to left in Arabic and Hebrew. Qt's own translations say so too; ours do where they are not.
[[maybe_unused]] const char* const Direction[] = QT_TRANSLATE_NOOP3(
    "QGuiApplication", "QT_LAYOUT_DIRECTION",
    "Translate this string to the string 'LTR' in left-to-right languages or to 'RTL' in "
    "right-to-left languages (such as Hebrew and Arabic) to get proper widget layout.");

// The language of the translations installed; empty for English.
QString Spoken;

} // namespace

QString InterfaceLanguage()
{
    return Spoken.isEmpty() ? QStringLiteral("en") : Spoken;
}

Translations::Translations(const QLocale& locale)
{
    for (const QString& name : locale.uiLanguages()) {
        const QLocale language(name);
        // English is written into the program; C is no language at all.
        if (name == QLatin1String("C") || language.language() == QLocale::C ||
            language.language() == QLocale::English)
            return;
        auto own = std::make_unique<QTranslator>();
        if (!own->load(language, QStringLiteral("klemora"), QStringLiteral("_"),
                       QStringLiteral(":/i18n")))
            continue;
        FLanguage = own->language();
        FOwn = std::move(own);
        auto qt = std::make_unique<QTranslator>();
        if (qt->load(language, QStringLiteral("qtbase"), QStringLiteral("_"),
                     QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
            FQt = std::move(qt);
        return;
    }
}

Translations::~Translations()
{
    // The application may be gone already: it owns none of them.
    if (FInstalled && QCoreApplication::instance())
        for (QTranslator* translator : {FOwn.get(), FQt.get()})
            if (translator)
                QCoreApplication::removeTranslator(translator);
    if (FInstalled)
        Spoken.clear();
}

QString Translations::Translate(const char* context, const char* text) const
{
    const QString translated = FOwn ? FOwn->translate(context, text) : QString();
    return translated.isEmpty() ? QString::fromUtf8(text) : translated;
}

void Translations::Install()
{
    FInstalled = true;
    Spoken = FLanguage;
    for (QTranslator* translator : {FQt.get(), FOwn.get()})
        if (translator)
            QCoreApplication::installTranslator(translator);
}
