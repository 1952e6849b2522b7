/*
 * Reshapes filter strings and texts into the forms Qt's dialogs and text drawing take, by plain
 * string work that keeps no state.
 */
#include "qtview/file_filter.h"

#include <QStringList>

namespace qtview {

QString qtNameFilters(const std::string& filter)
{
    const QStringList parts = QString::fromStdString(filter).split(QLatin1Char('|'));
    QStringList filters;
    // The bound leaves out a last part without a partner: "A|*.a|B" yields one filter, for A, and
    // B is dropped.
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        const QString description = parts[i].trimmed();
        const QString patterns = parts[i + 1].split(QLatin1Char(';'), Qt::SkipEmptyParts).join(QLatin1Char(' '));
        if (patterns.isEmpty()) continue;
        // Qt reads the patterns from the last parentheses; most descriptions show them already.
        if (description.endsWith(QLatin1Char('(') + patterns + QLatin1Char(')')))
            filters << description;
        else
            filters << description + QStringLiteral(" (") + patterns + QLatin1Char(')');
    }
    return filters.join(QStringLiteral(";;"));
}

QString qtLines(const std::string& text)
{
    QString s = QString::fromStdString(text);
    // The pair must go first; otherwise "\r\n" would end up as two line breaks.
    s.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    s.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return s;
}

}  // namespace qtview
