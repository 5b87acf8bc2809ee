#pragma once

#include <QList>
#include <QString>
#include <optional>

#include "base/listentry.h"
#include "base/result.h"

class TDataModule1;

// The growers, rows of `produttori`: a number, the same number as decimal text (`codice`,
// what a lot refers to) and a name.
class Producers {
 public:
  explicit Producers(TDataModule1& data);

  struct Listing {
    // "(", the number right-aligned in 4 characters, ") ", the name; in the order of the
    // codes as text (10 before 2). Each entry's data is its code.
    QList<ListEntry> entries;
    int next = 1;  // the smallest number no producer uses
  };
  // No table of producers is an empty list.
  Result<Listing> buildProducerList();

  // The name of the producer with that code; nothing when there is none.
  Result<std::optional<QString>> loadProducer(const QString& code);

  // Gives the producer with that code the name, keeping its number and code; a producer
  // whose row has gone is appended again under its number.
  Status storeProducer(const QString& code, const QString& name);
  // A new producer never goes over a stored one: it is inserted under the smallest free
  // number now, or the next one when another station took it meanwhile. Returns the
  // number stored under.
  Result<int> newProducer(const QString& name);
  Status deleteProducer(const QString& code);

  Result<int> nextProducerNumber();

 private:
  Status fill(int n, const QString& name);
  TDataModule1& data_;
};
