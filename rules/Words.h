// The words the rules hand out, in the player's language: a phrase is marked where it is
// written and translated where it is said, by a translator that the windows install.
#pragma once

#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>

// Marks an English phrase for translation in a context; it stands for the phrase itself. The
// translation tools read it as they read Qt's QT_TRANSLATE_NOOP.
#define TANDORO_WORDS(context, phrase) phrase

namespace tandoro {

// Gives a phrase, as marked, in the player's language; the English phrase when it has none.
using WordsTranslator = std::function<std::string(const char* context, const char* phrase)>;

// Until one is set (and after an empty one), every phrase is said in English.
void SetWordsTranslator(WordsTranslator translator);

// The phrase in the player's language. The phrase must be one marked with TANDORO_WORDS in
// that context, or it is said in English.
std::string Words(const char* context, std::string_view phrase);

// The pattern with %1, %2, ... replaced by the arguments in order, so that a translation may
// put them where its language wants them. A number past the arguments stays as it stands.
std::string Fill(std::string_view pattern, std::initializer_list<std::string_view> arguments);

}  // namespace tandoro
