#pragma once
// The game's texts in Qt's forms.

#include <QString>

#include <string>

namespace qtview {

// A filter in the game's form, "Description (*.ext)|*.ext|..." (description and
// patterns in pairs, patterns separated by ';'), as Qt's name filters:
// "Description (*.ext);;...".
QString qtNameFilters(const std::string& filter);

// A text whose carriage returns (alone or before a line feed) break the line.
QString qtLines(const std::string& text);

}  // namespace qtview
