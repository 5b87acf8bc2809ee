#pragma once

#include <QString>
#include <functional>
#include <memory>
#include <optional>

#include "base/result.h"
#include "export/updateoutcome.h"

class QProcess;

// The station's side of the updater `campionatrice-update`, which lives beside the program:
// the check that asks it, without waiting, what it would install, and the outcome it leaves
// for the station's next start.
class UpdateCheck {
 public:
  UpdateCheck();
  ~UpdateCheck();
  UpdateCheck(const UpdateCheck&) = delete;
  UpdateCheck& operator=(const UpdateCheck&) = delete;

  static QString updaterOf(const QString& program);

  // Starts the check of `program`; `done` gets its outcome later, on this thread. A failure
  // when the updater does not start, its cause the system's reason.
  Status start(const QString& program, std::function<void(const updateoutcome::Result&)> done);
  bool running() const;

  // The operator's text for a check that found nothing to install.
  static QString describe(const updateoutcome::Result& result);

  // The outcome the updater left beside the program, taken (the file removed): nothing when
  // it left none; a failure when a file that is there cannot be read, removed or understood.
  static Result<std::optional<updateoutcome::Result>> takeLast(const QString& program);
  // The operator's text for the outcome of the last update, told at the start.
  static Words describeLast(const updateoutcome::Result& result);

 private:
  std::unique_ptr<QProcess> process_;
};
