/*
 * Fills each line greedily: a word joins while the line still fits, otherwise it starts the next.
 */
#include "qtview/word_wrap.h"

#include <QStringList>

namespace qtview {

namespace {

int shownWidth(QString line, const QFontMetrics& metrics)
{
    return metrics.horizontalAdvance(line.remove(QLatin1Char('&')));
}

}  // namespace

QString wrapWords(const QString& text, const QFontMetrics& metrics, int width)
{
    QStringList lines;
    QString line;
    for (const QString& word : text.split(QLatin1Char(' '))) {
        const QString longer = line.isEmpty() ? word : line + QLatin1Char(' ') + word;
        // An empty line takes its word unmeasured, so a word wider than width leaves no blank line
        // ahead of it.
        if (line.isEmpty() || shownWidth(longer, metrics) <= width) {
            line = longer;
        } else {
            lines.append(line);
            line = word;
        }
    }
    lines.append(line);
    return lines.join(QLatin1Char('\n'));
}

}  // namespace qtview
