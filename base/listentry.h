#pragma once

#include <QString>
#include <QVariant>

// One entry of a list the operator picks from (programs, lots, producers): its text and
// what it stands for (a code, a registration number), so a choice never depends on reading
// the entry's text back.
struct ListEntry {
  QString text;
  QVariant data;
};
