#pragma once
#include <QString>

// The few pieces of markup every page of downloaded data is made of. Every
// value the agency sent goes through escaped() (the line helpers do it), so a
// value holding markup shows as text.
namespace TddHtml {

QString escaped(const QString& text);
// "label: value<br>" on its own line; nothing when the value (trimmed) is
// empty or equals hidden, ignoring case. True when a line was written.
bool oneLineItem(QString& out, const QString& value, const QString& label, const QString& hidden = QString());
void newLine(QString& out);

} // namespace TddHtml
