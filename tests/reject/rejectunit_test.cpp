#include <QAction>
#include <QCheckBox>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <gtest/gtest.h>
#include <unistd.h>

#include "sampling/runcommands.h"
#include "sim/simkestin.h"
#include "sim/simscanner.h"
#include "support/stationfixture.h"

namespace {

// The station with the simulated board and the simulated reject unit on COM6.
struct RejectFixture : RunFixture {
  SimKestin* kestin = nullptr;
  std::unique_ptr<PtyPeer> rejectPeer;

  void SetUp() override {
    RunFixture::SetUp();
    kestin = new SimKestin();
    rejectPeer = std::make_unique<PtyPeer>(std::unique_ptr<SerialDevice>(kestin));
    ASSERT_TRUE(rejectPeer->start());
    ASSERT_TRUE(PortMap::publish(*env.store, 6, rejectPeer->devicePath()));
    setKey("porta_scarti", "6");
  }
  void TearDown() override {
    RunFixture::TearDown();
    rejectPeer.reset();
  }
  void unit(const std::function<void(SimKestin&)>& f) { rejectPeer->with<SimKestin>(f); }
  // Ticks (the unit answers on its own thread, for real) until the check holds.
  bool tickUntil(const std::function<bool()>& check) {
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < 10000) {
      main->mainCycle().Timer1Timer();
      QCoreApplication::processEvents();
      if (check()) return true;
      ::usleep(2000);
    }
    return false;
  }
};

}  // namespace

TEST_F(RejectFixture, TheRejectUnitsStateWeightAndErrorsReachTheStation) {
  unit([](SimKestin& k) {
    k.settings.state = 4;
    k.setGrams(5790);
  });
  start();
  EXPECT_EQ(main->panelText(4), QStringLiteral("0-SCARTI off "));
  poll();
  ASSERT_TRUE(tickUntil([&] { return main->panelText(4) == QStringLiteral("4 - tara in corso"); }));
  ASSERT_TRUE(tickUntil([&] { return main->runState().reject.decimalsKnown; }));
  EXPECT_EQ(main->runState().reject.endOfLotDelayMs, 26000) << "the unit's second time and a second";

  // F1: the reject weight joins the totals as quality 5.
  sim([](SimBoard& b) { b.setTotal(0, 1, 4210); });
  main->runCommands().TotaliClick();
  EXPECT_EQ(main->totals().R, 5790);
  EXPECT_EQ(label(QStringLiteral("LavoratoQ5")), QStringLiteral("    5790"));
  EXPECT_EQ(main->totals().G, 10000);

  // F8: the unit zeroes too, and the old weight never enters the new lot.
  env.ui.expectMessage(QStringLiteral("I totali verranno azzerati, vuoi continuare ?"), ModalUi::Answer::Yes);
  main->FormKeyDown(Qt::Key_F8);
  EXPECT_EQ(main->totals().R, 0);
  int zeroings = 0;
  unit([&](SimKestin& k) { zeroings = k.count('Z'); });
  EXPECT_EQ(zeroings, 1);

  // The unit goes silent: the reading keeps the last weight and says so; then it is back.
  unit([](SimKestin& k) {
    k.setGrams(300);
    k.faults.silent = true;
  });
  env.clock.setGraceMs(20);
  main->runCommands().TotaliClick();
  EXPECT_EQ(main->totals().R, 0) << "the last weight, never a made-up one";
  EXPECT_EQ(main->panelText(4), QStringLiteral("? - errore scarti "));
  EXPECT_TRUE(log().contains("scarti: peso non letto, resta l'ultimo (0 g)\r\n"));
  unit([](SimKestin& k) { k.faults.silent = false; });
  env.clock.setGraceMs(300);
  ASSERT_TRUE(tickUntil([&] { return main->panelText(4) == QStringLiteral("4 - tara in corso"); }));
  main->runCommands().TotaliClick();
  EXPECT_EQ(main->totals().R, 300);

  // An error code the unit reports shows in the error map with its text.
  unit([](SimKestin& k) { k.faults.errorCode = 13; });
  ASSERT_TRUE(tickUntil([&] { return main->station().snapshot().reject.errors[13]; }));
  env.ui.queueDialog([](QDialog& d) {
    auto* box = d.findChild<QCheckBox*>(QStringLiteral("CheckBox9"));
    EXPECT_TRUE(box && box->isChecked());
    EXPECT_EQ(box->text(), QStringLiteral("Ciclo On Tara valore errato"));
    return int(QDialog::Accepted);
  });
  main->own<QAction>(QStringLiteral("MappaerroriKestin1"))->trigger();
  EXPECT_TRUE(env.ui.allAnswersTaken());
}

TEST_F(RejectFixture, AfterTheInstallationIsSavedTheNewRejectLinkIsAskedItsDecimalsAndWeighsAgain) {
  setKey("porta_aux", "0");
  unit([](SimKestin& k) {
    k.settings.state = 4;
    k.setGrams(5790);
  });
  start();
  poll();
  ASSERT_TRUE(tickUntil([&] { return main->runState().reject.decimalsKnown; }));
  main->runCommands().TotaliClick();
  ASSERT_EQ(main->totals().R, 5790);
  const quint64 before = main->station().snapshot().reject.identity;

  // "Salva" in the installation, nothing changed: the links are made anew.
  openInstallation();
  env.ui.queueDialog([&](QDialog& d) {
    static_cast<TInstallazione&>(d).Button1->click();
    return d.result();
  });
  main->own<QAction>(QStringLiteral("Impostazione1"))->trigger();
  ASSERT_TRUE(env.ui.allAnswersTaken());
  ASSERT_TRUE(main->station().snapshot().reject.present);
  EXPECT_NE(main->station().snapshot().reject.identity, before) << "a new link";

  // The new link is asked its decimals as at start-up, and its weights count again.
  unit([](SimKestin& k) { k.setGrams(1230); });
  ASSERT_TRUE(tickUntil([&] {
    int asked = 0;
    unit([&](SimKestin& k) { asked = k.count('D'); });
    return asked >= 2;
  })) << "the restarted link never asked the decimals";
  ASSERT_TRUE(tickUntil([&] { return main->runState().reject.decimalsKnown; }));
  poll();
  main->runCommands().TotaliClick();
  EXPECT_EQ(main->totals().R, 1230) << "quality 5 weighs again";
  EXPECT_EQ(main->runState().reject.endOfLotDelayMs, 26000);
}

TEST_F(RunFixture, WithPortaScartiZeroThereIsNoRejectUnit) {
  start();
  EXPECT_FALSE(main->station().snapshot().reject.present);
  EXPECT_EQ(main->panelText(4), QStringLiteral("0-SCARTI off "));
  poll();
  sim([](SimBoard& b) { b.setTotal(0, 1, 1000); });
  main->runCommands().TotaliClick();
  EXPECT_EQ(main->totals().G, 1000);
  EXPECT_EQ(main->panelText(4), QStringLiteral("0-SCARTI off "));
}

// The reject unit's and the scanner's USB adapters pulled out while a lot runs and plugged
// in again: their terminals come back under other device names, published under the same
// COM numbers, as the board's does.
TEST_F(RejectFixture, TheRejectUnitsAndTheScannersLinesUnpluggedAndPluggedBackWorkAgain) {
  auto* scanner = new SimScanner();
  PtyPeer scannerPeer{std::unique_ptr<SerialDevice>(scanner)};
  ASSERT_TRUE(scannerPeer.start());
  ASSERT_TRUE(PortMap::publish(*env.store, 2, scannerPeer.devicePath()));
  setKey("porta_aux", "2");
  station.auxPassMs = 20;
  unit([](SimKestin& k) {
    k.settings.state = 4;
    k.setGrams(5790);
  });
  start();
  poll();
  ASSERT_TRUE(tickUntil([&] { return main->panelText(4) == QStringLiteral("4 - tara in corso"); }));
  ASSERT_TRUE(tickUntil([&] { return main->runState().reject.decimalsKnown; }));
  scannerPeer.with<SimScanner>([](SimScanner& s) { s.scan(QStringLiteral("8012345678901")); });
  ASSERT_TRUE(tickUntil([&] { return main->station().run().barcodes() == QStringList{QStringLiteral("8012345678901")}; }));

  const QString rejectGone = rejectPeer->devicePath(), scannerGone = scannerPeer.devicePath();
  ASSERT_TRUE(rejectPeer->unplug());
  ASSERT_TRUE(scannerPeer.unplug());
  env.clock.setGraceMs(20);
  main->runCommands().TotaliClick();
  EXPECT_EQ(main->panelText(4), QStringLiteral("? - errore scarti "));
  ASSERT_TRUE(tickUntil([&] {
    const BoardSnapshot s = main->station().snapshot();
    return !s.reject.lineOpen && !s.aux.portOpen;
  })) << log().toStdString();
  // Some status requests and passes while both are away, each a try to open the line.
  int asked = 0;
  ASSERT_TRUE(tickUntil([&] { return ++asked >= 60; }));

  unit([](SimKestin& k) { k.setGrams(1230); });
  ASSERT_TRUE(rejectPeer->plugIn());
  ASSERT_TRUE(PortMap::publish(*env.store, 6, rejectPeer->devicePath()));
  ASSERT_TRUE(scannerPeer.plugIn());
  ASSERT_TRUE(PortMap::publish(*env.store, 2, scannerPeer.devicePath()));
  env.clock.setGraceMs(300);
  ASSERT_TRUE(tickUntil([&] { return main->panelText(4) == QStringLiteral("4 - tara in corso"); }))
      << main->panelText(4).toStdString() << "\n" << log().toStdString();
  main->runCommands().TotaliClick();
  EXPECT_EQ(main->totals().R, 1230) << "the reject weight comes through again";
  ASSERT_TRUE(tickUntil([&] { return main->station().snapshot().aux.portOpen; })) << log().toStdString();
  scannerPeer.with<SimScanner>([](SimScanner& s) { s.scan(QStringLiteral("8012345678902")); });
  ASSERT_TRUE(tickUntil([&] { return main->station().run().barcodes().size() == 2; })) << log().toStdString();
  EXPECT_EQ(main->station().run().barcodes().last(), QStringLiteral("8012345678902"));

  // The loss and the reopening of each line once, however many tries came between.
  const QByteArray log = this->log();
  EXPECT_EQ(log.count("linea scarti persa (" + rejectGone.toLocal8Bit()), 1) << log.toStdString();
  EXPECT_EQ(log.count("linea scarti riaperta: COM6 (" + rejectPeer->devicePath().toLocal8Bit() + ")"), 1) << log.toStdString();
  EXPECT_EQ(log.count("linea ausiliaria persa (" + scannerGone.toLocal8Bit()), 1) << log.toStdString();
  EXPECT_EQ(log.count("linea ausiliaria riaperta: COM2 (" + scannerPeer.devicePath().toLocal8Bit() + ")"), 1)
      << log.toStdString();
  main->close();
  main.reset();
}
