#pragma once
// Word wrap for the captions of widgets that Qt keeps on one line.

#include <QFontMetrics>
#include <QString>

namespace qtview {

// The text broken into lines at its spaces, each line at most `width` pixels
// wide in those metrics where its words allow (a longer word stands on a line
// of its own). An ampersand that marks an access key takes no room.
QString wrapWords(const QString& text, const QFontMetrics& metrics, int width);

}  // namespace qtview
