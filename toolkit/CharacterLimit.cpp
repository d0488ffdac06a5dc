// Counting a text's characters as a person sees them.
#include "toolkit/CharacterLimit.h"

#include <QTextBoundaryFinder>

#include <algorithm>
#include <vector>

namespace tandoro {

QValidator::State CharacterLimit::validate(QString& input, int& pos) const
{
    // Where each character begins, and the end of the text.
    std::vector<int> bounds{0};
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, input);
    for (qsizetype at = finder.toNextBoundary(); at > 0; at = finder.toNextBoundary())
        bounds.push_back(static_cast<int>(at));
    const int count = static_cast<int>(bounds.size()) - 1;
    const int excess = count - m_characters;
    if (excess <= 0)
        return Acceptable;
    // What came in ends at the cursor, at the last character boundary up to it; as many
    // characters as are too many go from there backwards. Should the text before it have
    // been too long already, what is still too much goes from the end.
    const int last =
        static_cast<int>(std::upper_bound(bounds.begin(), bounds.end(), pos) - bounds.begin()) - 1;
    const int first = std::max(0, last - excess);
    const int rest = excess - (last - first);
    if (rest > 0)
        input.truncate(bounds[static_cast<std::size_t>(count - rest)]);
    input.remove(bounds[static_cast<std::size_t>(first)],
                 bounds[static_cast<std::size_t>(last)] - bounds[static_cast<std::size_t>(first)]);
    pos = bounds[static_cast<std::size_t>(first)];
    return Acceptable;
}

}  // namespace tandoro
