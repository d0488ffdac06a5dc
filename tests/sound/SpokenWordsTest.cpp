// What a child hears, in each of the game's languages: the whole sentences as a person would say
// them to a child, and each letter heard as its name, as the synthesiser's own phonemes show.
#include "rules/AccessWords.h"
#include "rules/SoundCues.h"
#include "sound/Speech.h"
#include "windows/Language.h"

#include <gtest/gtest.h>

#include <QStringList>

#include <cstdio>
#include <cstdlib>
#include <espeak-ng/speak_lib.h>
#include <string>
#include <string_view>
#include <vector>

namespace tandoro {
namespace {

// What the squares show: 'c' colours, 'p' pictures, 'l' letters, 'n' numbers. Item 3 (blue by
// default) has stripes; every other item is solid in its default colour.
Settings Showing(const std::string& kinds)
{
    Settings settings = Settings::Defaults();
    settings.ShowColors = kinds.find('c') != std::string::npos;
    settings.ShowPictures = kinds.find('p') != std::string::npos;
    settings.ShowLetters = kinds.find('l') != std::string::npos;
    settings.ShowNumbers = kinds.find('n') != std::string::npos;
    settings.Styles[3] = bsBDiagonal;
    return settings;
}

// The translation loaded for a test, English again after it.
class InLanguage {
public:
    explicit InLanguage(const char* language)
    {
        const QString name = QString::fromLatin1(language);
        loaded = LoadLanguage({name}) == (name == QLatin1String("en") ? QString() : name);
    }
    ~InLanguage() { LoadLanguage({QStringLiteral("en")}); }
    InLanguage(const InLanguage&) = delete;
    InLanguage& operator=(const InLanguage&) = delete;

    bool loaded = false;
};

struct SentenceCase {
    const char* language;
    const char* kinds;
    std::int32_t item;
    const char* said;
};

TEST(SpokenWordsTest, EachLanguageSaysWholeSentencesAsAPersonWould)
{
    // The default board's colours: 0 white, 1 yellow, 2 red, 3 blue (striped here), 4 green.
    const std::vector<SentenceCase> cases = {
        {"en", "p", 0, "Find the cheese."},
        {"en", "cp", 3, "Find the sun on blue with stripes."},
        {"de", "p", 0, "Finde den Käse."},
        {"de", "p", 7, "Finde das Vorhängeschloss."},
        {"de", "cp", 2, "Finde den Golfwagen auf Rot."},
        {"de", "cp", 3, "Finde die Sonne auf Blau mit Streifen."},
        {"es", "p", 0, "Busca el queso."},
        {"es", "p", 19, "Busca el cubo de la basura."},
        {"es", "cp", 1, "Busca la bombilla sobre fondo amarillo."},
        {"fr", "p", 0, "Trouve le fromage."},
        {"fr", "p", 1, "Trouve l’ampoule."},
        {"fr", "c", 4, "Trouve le carré vert."},
        {"fr", "c", 3, "Trouve le carré bleu à rayures."},
        {"it", "p", 0, "Trova il formaggio."},
        {"it", "p", 12, "Trova l’omino che cammina."},
        {"it", "cp", 2, "Trova la macchinina da golf su sfondo rosso."},
        {"nl", "p", 0, "Zoek de kaas."},
        {"nl", "p", 1, "Zoek het lampje."},
        {"nl", "cp", 3, "Zoek de zon op blauw met strepen."},
        {"pl", "p", 0, "Znajdź ser."},
        {"pl", "p", 1, "Znajdź żarówkę."},
        {"pl", "p", 12, "Znajdź idącego ludzika."},
        {"pl", "cp", 2, "Znajdź wózek golfowy na czerwonym tle."},
        {"pl", "cl", 3, "Znajdź literę D na tle w niebieskie paski."},
        {"pl", "c", 3, "Znajdź niebieskie paski."},
        {"pt_BR", "p", 0, "Ache o queijo."},
        {"pt_BR", "p", 1, "Ache a lâmpada."},
        {"pt_BR", "c", 2, "Ache o vermelho."},
        {"pt_BR", "c", 3, "Ache o azul com listras."},
    };
    for (const SentenceCase& c : cases) {
        const InLanguage language(c.language);
        ASSERT_TRUE(language.loaded) << c.language;
        EXPECT_EQ(FindPhrase(Showing(c.kinds), c.item).Text, c.said)
            << c.language << " " << c.kinds << " item " << c.item;
    }
    const InLanguage language("pt_BR");
    EXPECT_EQ(CueFor(SoundEvent::AllFound, Showing("p"), 0, {}).Phrase, "Achou tudo!");
}

// What the highlight and the end of playtime say, in each language: the row, the square's
// place, the last game and the rest.
TEST(SpokenWordsTest, TheHighlightsAndPlaytimesWordsAreSaidInEachLanguage)
{
    struct Case {
        const char* language;
        const char* row;
        const char* square;
        const char* last;
        const char* rest;
    };
    const std::vector<Case> cases = {
        {"en", "Row 2", "Row 1, square 3", "This is the last game.", "Time for a break!"},
        {"de", "Reihe 2", "Reihe 1, Feld 3", "Das ist das letzte Spiel.", "Zeit für eine Pause!"},
        {"es", "Fila 2", "Fila 1, casilla 3", "Esta es la última partida.", "¡Hora de descansar!"},
        {"fr", "Rangée 2", "Rangée 1, case 3", "C’est la dernière partie.", "C’est l’heure de la pause !"},
        {"it", "Riga 2", "Riga 1, casella 3", "Questa è l’ultima partita.", "È ora di fare una pausa!"},
        {"nl", "Rij 2", "Rij 1, vakje 3", "Dit is het laatste spel.", "Tijd voor een pauze!"},
        {"pl", "Rząd 2", "Rząd 1, pole 3", "To jest ostatnia gra.", "Czas na przerwę!"},
        {"pt_BR", "Fileira 2", "Fileira 1, quadrado 3", "Este é o último jogo.", "Hora de descansar!"},
    };
    for (const Case& c : cases) {
        const InLanguage language(c.language);
        ASSERT_TRUE(language.loaded) << c.language;
        EXPECT_EQ(ScanRowWords(1), c.row) << c.language;
        EXPECT_EQ(ScanSquareWords(2, 0), c.square) << c.language;
        EXPECT_EQ(LastGameWords(), c.last) << c.language;
        EXPECT_EQ(RestWords(), c.rest) << c.language;
    }
}

// The phonemes the synthesiser says for a sentence, in its own ASCII notation, every clause of
// it on one line.
class Heard {
public:
    Heard()
    {
        m_trace = open_memstream(&m_buffer, &m_size);
        espeak_SetPhonemeTrace(espeakPHONEMES_SHOW, m_trace);
    }
    ~Heard()
    {
        espeak_SetPhonemeTrace(0, nullptr);
        std::fclose(m_trace);
        std::free(m_buffer);
    }
    Heard(const Heard&) = delete;
    Heard& operator=(const Heard&) = delete;

    std::string Phonemes(Speech& speech, const std::string& markup)
    {
        std::fflush(m_trace);
        const std::size_t before = m_size;
        speech.Say(markup);
        std::fflush(m_trace);
        std::string said(m_buffer + before, m_size - before);
        for (char& c : said) {
            if (c == '\n')
                c = ' ';
        }
        return said;
    }

private:
    FILE* m_trace = nullptr;
    char* m_buffer = nullptr;
    std::size_t m_size = 0;
};

// Phonemes without the pauses and spaces at their end: "s'e_! " is "s'e".
std::string Unpaused(std::string phonemes)
{
    while (!phonemes.empty() && std::string_view(" _!:|").find(phonemes.back()) != std::string_view::npos)
        phonemes.pop_back();
    return phonemes;
}

struct LetterCase {
    const char* language;
    const char* kinds;
    std::int32_t item;
    // The letter's name as heard, and what the letter was heard as when it was read as a word.
    const char* name;
    const char* misheard;
};

TEST(SpokenWordsTest, EveryLetterIsHeardAsItsNameInEachSentenceForm)
{
    const std::vector<LetterCase> cases = {
        // C, D, L, M, not the Roman numerals cem, quinhentos, cinquenta, mil; E and O, not "e", "o".
        {"pt_BR", "l", 2, "s'e_", "s'eIN"},
        {"pt_BR", "l", 3, "d'e_", "k,in^'eINtUz"},
        {"pt_BR", "l", 11, "'Ely", "s,iNkw'eINt&"},
        {"pt_BR", "l", 12, "'eme", "m'iU"},
        {"pt_BR", "cl", 4, "'E_", "l'etR& i "},
        {"pt_BR", "ln", 14, "'O_", "l'etR& U "},
        // Y as "i griega", not "i"
        {"es", "l", 24, "iQ**i;'eQa", "l'et**a i"},
        {"es", "cln", 24, "iQ**i;'eQa", "l'et**a i"},
        // Y as "i grec" inside a sentence too
        {"fr", "cl", 24, "igr'Ek", "l'Etr i"},
        {"fr", "ln", 24, "igr'Ek", "l'Etr i"},
        // W as "wu", not "wy" or a bare w
        {"pl", "l", 22, "v'u", "lit'ERE vy"},
        {"pl", "ln", 22, "v'u", "lit'ERE w "},
        // A as the letter, not the article
        {"en", "l", 0, "'eI", "a#"},
        {"en", "cl", 0, "'eI", "a#"},
        {"en", "ln", 0, "'eI", "a#"},
        {"de", "l", 21, "f'aU", "l'Et3"},
        {"it", "l", 24, "'ipsilon", "l'Et3"},
        {"nl", "l", 6, "Q'e:", "l'Et3"},
    };
    Speech speech;
    ASSERT_TRUE(speech.Ready()) << "no voice data (Debian package espeak-ng-data)";
    Heard heard;
    for (const LetterCase& c : cases) {
        const InLanguage language(c.language);
        ASSERT_TRUE(language.loaded) << c.language;
        ASSERT_TRUE(speech.SetVoice(VoiceFor(c.language))) << c.language;
        const Phrase phrase = FindPhrase(Showing(c.kinds), c.item);
        const std::string phonemes = heard.Phonemes(speech, phrase.Markup);
        EXPECT_NE(phonemes.find(c.name), std::string::npos)
            << c.language << " \"" << phrase.Text << "\": " << phonemes;
        // A letter at the sentence's end is its last word: its full stop is not read out ("dot",
        // "punto", "kropka").
        if (std::string(c.kinds) == "l") {
            const std::string name = Unpaused(c.name);
            const std::string said = Unpaused(phonemes);
            EXPECT_TRUE(said.size() >= name.size()
                        && said.compare(said.size() - name.size(), name.size(), name) == 0)
                << c.language << " \"" << phrase.Text << "\": " << phonemes;
        }
        EXPECT_EQ(phonemes.find(c.misheard), std::string::npos)
            << c.language << " \"" << phrase.Text << "\": " << phonemes;
    }
}

}  // namespace
}  // namespace tandoro
