/*
 * Turns the placed words into the strings the clue lists print. The lists fetch all texts once
 * through clueTexts, indexed by word number and not by list position, then build each entry from
 * its text and answer just before measuring it. Hints depend on shared numbering, which is renewed
 * here first.
 */
#include "print/cluetexts.h"

#include "print/puzzlepages.h"
#include "model/globals.h"
#include "platform/eventloop.h"

namespace PrintLists {

std::vector<QString> clueTexts(Globals::Integer style)
{
    using namespace Globals;
    // Clamped before the cast, as a negative count would become a huge size.
    const Integer n = std::clamp<Integer>(totalwords, 0, 200);
    std::vector<QString> texts(static_cast<size_t>(n) + 1);
    if (style == 2 || style == 3) {
        PuzzlePages::instance().cluenum();
        PuzzlePages::instance().ScrambleCross(style);
    }
    for (Integer k = 1; k <= n; ++k) {
        if (style == 1)
            texts[static_cast<size_t>(k)] = clist(k);
        else if (style == 2 || style == 3)
            texts[static_cast<size_t>(k)] = anagram(k);
        platform::yieldToEventLoop();
    }
    return texts;
}

AnswerLength answerLength(const QString& answer)
{
    const qsizetype p = answer.indexOf(QLatin1Char('-'));
    if (p < 0)
        return {QString(), QString::number(answer.size())};
    // "AB-CDE" has its hyphen at 2 and 6 characters, which gives "2,3".
    return {QStringLiteral(" [x2]"), QString::number(p) + QLatin1Char(',') + QString::number(answer.size() - p - 1)};
}

QString entryText(const PrintRequest::PrintOptions& o, const QString& answer, const QString& text)
{
    QString out;
    if (o.clueStyle == 1 && o.answerLengths) {
        const AnswerLength a = answerLength(answer);
        out = text + a.mark + QStringLiteral(" (") + a.length + QLatin1Char(')');
    } else if (o.clueStyle == 1) {
        out = text + (answer.contains(QLatin1Char('-')) ? QStringLiteral(" [x2]") : QString());
    } else if (o.clueStyle == 2 || o.clueStyle == 3) {
        // Hints carry neither mark nor length, even with lengths on.
        out = text;
    }
    return out.isEmpty() ? QStringLiteral(" ") : out;
}

// Empty only for an empty text with lengths off and no hyphen in the answer; the three-column flow
// then skips the entry.
QString entryText3(const PrintRequest::PrintOptions& o, const QString& answer, const QString& text)
{
    if (o.answerLengths) {
        const AnswerLength a = answerLength(answer);
        return text + a.mark + QStringLiteral(" (") + a.length + QLatin1Char(')');
    }
    return text + (answer.contains(QLatin1Char('-')) ? QStringLiteral(" [x2]") : QString());
}

} // namespace PrintLists
