#include <QAction>
#include <QFile>
#include <gtest/gtest.h>

#include "support/stationfixture.h"

// The board's side reaches the archive by itself, on its worker: a failure of the archive
// there is returned by the data layer, which shows nothing, and the totals command tells
// it once while it stays the same and logs every attempt.
namespace {

struct ArchiveFixture : RunFixture {
  void SetUp() override {
    RunFixture::SetUp();
    onWorker();
  }
  int boxes(const QString& prefix) const { return static_cast<int>(env.ui.shownTexts().filter(prefix).size()); }
  // F1: the totals read on the worker and stored there.
  void readTotals() {
    main->own<QAction>(QStringLiteral("Totali1"))->trigger();
    ASSERT_TRUE(waitFor([&] { return main->commandText().isEmpty(); })) << log().toStdString();
  }
};

}  // namespace

TEST_F(ArchiveFixture, AnArchiveTheWorkerCannotReadIsToldOnceByTheTotalsAndLoggedEachTime) {
  // A file that is not a database where the archive should be.
  data.reset();
  {
    QFile f(env.path(QStringLiteral("tavikdata.sqlite")));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(QByteArray(4096, 'x'));
  }
  const QString told = QStringLiteral("Impossibile usare il database");
  // Told once by the show sequence on the window's side, and once by the worker's first
  // reading of the totals.
  env.ui.queueAnswer(ModalUi::Answer::Ok);
  env.ui.queueAnswer(ModalUi::Answer::Ok);
  main = std::make_unique<TMain>(station);
  main->show();
  ASSERT_TRUE(waitFor([&] { return main->station().snapshot().boardOn && log().contains("totali_temp non salvati"); }, 15000))
      << log().toStdString();
  runWindowLoop(500);
  EXPECT_EQ(boxes(told), 2) << env.ui.shownTexts().join('\n').toStdString();
  const qsizetype logged = log().count("totali_temp non salvati: Impossibile usare il database");

  // The worker meets it again at every reading: logged each time, not told again.
  for (int i = 0; i < 3; ++i) readTotals();
  EXPECT_EQ(boxes(told), 2) << "the same failure again is not told again";
  EXPECT_TRUE(env.ui.allAnswersTaken());
  EXPECT_EQ(log().count("totali_temp non salvati: Impossibile usare il database"), logged + 3) << log().toStdString();
}
