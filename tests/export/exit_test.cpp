/*
 * Checks that the exit action "fine2", taken while program 7 runs, closes the station after
 * reading the totals. Answering No to the AS400 export question must still leave the running lot
 * stored in Table4 for the next start. The stored lot carries the program and the producer code.
 */
#include <QAction>
#include <QCoreApplication>
#include <gtest/gtest.h>

#include "lots/lots.h"
#include "support/stationfixture.h"

TEST_F(RunFixture, TheExitCommandKeepsTheLotInProgressForTheNextStart) {
  storeProgram(7, QStringLiteral("Pesche gialle"));
  start();
  poll();
  sim([](SimBoard& b) {
    std::array<int, 16> limits{};
    for (int i = 0; i < 16; ++i) limits[i] = 80 + 20 * i;
    b.selectProgram(7, limits);
    b.setTotal(0, 1, 4000);
  });
  poll();
  ASSERT_EQ(main->runState().currentProgram, 7);
  main->station().lots()->lotData.codice = QStringLiteral("12");  // typed after the start
  // Earlier traffic is cleared so that "V20" can only have been sent by the exit itself.
  sim([](SimBoard& b) { b.clearReceived(); });
  env.ui.expectMessage(QStringLiteral("Vuoi esportare i dati verso AS400 ?"), ModalUi::Answer::No);
  main->own<QAction>(QStringLiteral("fine2"))->trigger();
  QCoreApplication::processEvents();
  EXPECT_TRUE(main->station().closed());
  EXPECT_TRUE(lines().contains("V20")) << "the totals were read before the station closed";
  TTable& t = data->Table4;
  ASSERT_TRUE(t.Open());
  ASSERT_TRUE(found(t.First()));
  EXPECT_EQ(t.FieldByName(QStringLiteral("programma")).AsInteger(), 7);
  EXPECT_EQ(t.FieldByName(QStringLiteral("produttore")).AsInteger(), 12);
  // One row only: the running lot, stored once.
  EXPECT_EQ(t.RecordCount(), 1);
  main.reset();
}
