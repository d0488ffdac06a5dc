// The translator of the rules' words, and filling in patterns.
#include "rules/Words.h"

#include <utility>

namespace tandoro {

namespace {

WordsTranslator& Translator()
{
    static WordsTranslator translator;
    return translator;
}

}  // namespace

void SetWordsTranslator(WordsTranslator translator)
{
    Translator() = std::move(translator);
}

std::string Words(const char* context, std::string_view phrase)
{
    // The translator is handed a terminated copy: a view need not end where its text does.
    const std::string english(phrase);
    if (!Translator() || english.empty())
        return english;
    std::string translated = Translator()(context, english.c_str());
    return translated.empty() ? english : translated;
}

std::string Fill(std::string_view pattern, std::initializer_list<std::string_view> arguments)
{
    std::string filled;
    filled.reserve(pattern.size());
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const bool marker =
            pattern[i] == '%' && i + 1 < pattern.size() && pattern[i + 1] >= '1' && pattern[i + 1] <= '9';
        const std::size_t index = marker ? static_cast<std::size_t>(pattern[i + 1] - '1') : 0;
        if (marker && index < arguments.size()) {
            filled += *(arguments.begin() + index);
            ++i;
        } else {
            filled += pattern[i];
        }
    }
    return filled;
}

}  // namespace tandoro
