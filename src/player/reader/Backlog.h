#pragma once

#include <QString>
#include <QStringList>

// The words of the last pages the reader has seen, kept as text output prints them: the pages
// before the current one (up to kBacklogPages, oldest first) and the current page.

constexpr int kBacklogPages = 100;

// Starts keeping the words from now on: text output tells every text and every page end.
void KeepBacklog();

// The finished pages, oldest first; pages without words are left out.
QStringList BacklogPages();
// The words on the current page, one printed text a line.
QString CurrentPageText();

// Puts the kept words back as a saved point had them.
void RestoreBacklog(const QStringList& pages, const QString& current);
