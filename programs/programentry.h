#pragma once

#include <QString>

// One entry of the program list: the code, two blanks and the description.
struct ProgramEntry {
  QString code;
  QString text;
};
