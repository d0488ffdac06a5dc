// A text field's limit counted in characters as a person sees them, never splitting one.
#pragma once

#include <QValidator>

namespace tandoro {

// Holds a text box to a number of characters as the player sees them: a letter with its
// accents, an emoji with its modifiers or joined family, each counts once (a grapheme
// cluster), and no character is ever split. What is typed or pasted beyond the limit is
// dropped from the end of what came in, so a paste keeps as much as fits.
class CharacterLimit final : public QValidator {
public:
    CharacterLimit(int characters, QObject* parent) : QValidator(parent), m_characters(characters) {}

    State validate(QString& input, int& pos) const override;

private:
    int m_characters;
};

}  // namespace tandoro
