#pragma once

#include <QLocale>
#include <QString>
#include <QTranslator>
#include <memory>

// Klemora speaks the user's language where it has a translation for it: the first of the
// languages the environment asks for (LANGUAGE, LC_ALL, LC_MESSAGES, LANG, as
// QLocale::uiLanguages() gives them) that is English, or that it has. English and the C locale
// load nothing: every text stays as written.
class Translations
{
public:
    // Finds the translations for the languages asked for; nothing is installed yet, so that
    // texts wanted before the application exists (the command line's) can be translated.
    explicit Translations(const QLocale& locale = QLocale::system());
    ~Translations();

    // The language found ("de", "pt_BR"); empty for English.
    const QString& Language() const { return FLanguage; }

    // A text of a context in the language found, or as written.
    QString Translate(const char* context, const char* text) const;

    // Makes them the application's, Qt's own translations with them, until this goes.
    void Install();

private:
    QString FLanguage;
    std::unique_ptr<QTranslator> FOwn;
    std::unique_ptr<QTranslator> FQt;
    bool FInstalled = false;
};

// The language the program speaks ("de", "pt_BR"), "en" while no translation is installed: what
// it looks for elsewhere too (the holidays' names).
QString InterfaceLanguage();
