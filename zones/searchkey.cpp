#include "zones/searchkey.h"

#include <unicode/translit.h>
#include <unicode/unistr.h>

#include <algorithm>
#include <memory>

namespace {

// A transliterator is not to be shared between threads: the index is built off the GUI thread.
const icu::Transliterator* LatinToAscii()
{
    thread_local const std::unique_ptr<icu::Transliterator> latin = [] {
        UErrorCode status = U_ZERO_ERROR;
        std::unique_ptr<icu::Transliterator> made(
            icu::Transliterator::createInstance("Latin-ASCII", UTRANS_FORWARD, status));
        return U_SUCCESS(status) ? std::move(made) : nullptr;
    }();
    return latin.get();
}

} // namespace

QString SearchKey(const QString& text)
{
    QString key;
    // Most names are plain ASCII: nothing to fold but the case.
    if (std::all_of(text.cbegin(), text.cend(), [](QChar c) { return c.unicode() < 0x80; })) {
        key = text;
        for (QChar& c : key)
            c = c == u'_' ? QChar(u' ') : c.toLower();
        return key.simplified();
    }
    key = text.normalized(QString::NormalizationForm_KC);
    if (const icu::Transliterator* latin = LatinToAscii()) {
        icu::UnicodeString folded(reinterpret_cast<const UChar*>(key.utf16()),
                                  static_cast<int32_t>(key.size()));
        latin->transliterate(folded);
        key = QString(reinterpret_cast<const QChar*>(folded.getBuffer()), folded.length());
    }
    key.replace(u'_', u' ');
    return key.toCaseFolded().simplified();
}
