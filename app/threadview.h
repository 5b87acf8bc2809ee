/*
 * Sits between the board's worker and the real window view. Each StationView call becomes a lambda
 * holding the call and its arguments, and call decides whether it runs at once or is posted. The
 * window object passed in serves twice: its thread is compared with the caller's, and it is the
 * context whose lifetime decides whether a posted call still runs. view_ is the object that
 * finally does the work.
 */
#pragma once

#include <QCoreApplication>
#include <QObject>
#include <QPointer>
#include <QThread>

#include "sampling/stationview.h"

// What the board's worker shows, carried to the window's thread: every call made on the
// worker becomes a queued call on the window's thread, in the order made, with its values
// copied, so the window never reads what the worker writes. Calls made on the window's
// thread go straight through.
class ThreadView final : public StationView {
 public:
  // Only the window's lifetime is tracked; view is kept as a plain reference.
  ThreadView(StationView& view, QObject& window) : view_(view), window_(&window) {}

  void showTotals(const TotalsDisplay& t, const SharesDisplay& s) override {
    // [=, this] copies each argument into the lambda, so a posted call keeps its own TotalsDisplay
    // and SharesDisplay whatever the worker does with its variables afterwards; calls without
    // arguments capture only this.
    call([=, this] { view_.showTotals(t, s); });
  }
  void showShares(const SharesDisplay& s) override { call([=, this] { view_.showShares(s); }); }
  void showCadence(const QString& t) override { call([=, this] { view_.showCadence(t); }); }
  void showNotice(const QString& t) override { call([=, this] { view_.showNotice(t); }); }
  void showBoardState(const QString& t, bool on) override { call([=, this] { view_.showBoardState(t, on); }); }
  void showBoardAnswering() override { call([this] { view_.showBoardAnswering(); }); }
  void showRejectUnit(const QString& t) override { call([=, this] { view_.showRejectUnit(t); }); }
  void setCaption(const QString& c) override { call([=, this] { view_.setCaption(c); }); }
  void showCups(const QString& c, const QString& w) override { call([=, this] { view_.showCups(c, w); }); }
  void setCupVisible(bool v) override { call([=, this] { view_.setCupVisible(v); }); }
  void setWrongCupsVisible(bool v) override { call([=, this] { view_.setWrongCupsVisible(v); }); }
  void showFeedBlocked(bool b) override { call([=, this] { view_.showFeedBlocked(b); }); }
  void showProduction(const QString& t) override { call([=, this] { view_.showProduction(t); }); }
  void setProductionVisible(bool v) override { call([=, this] { view_.setProductionVisible(v); }); }
  void showCrewCost(const QString& t) override { call([=, this] { view_.showCrewCost(t); }); }
  void showPreviousLot(const QString& t) override { call([=, this] { view_.showPreviousLot(t); }); }
  void showQualityAlarm(bool on) override { call([=, this] { view_.showQualityAlarm(on); }); }
  void setBoardMenusEnabled(bool e) override { call([=, this] { view_.setBoardMenusEnabled(e); }); }
  void setTareTableEnabled(bool e) override { call([=, this] { view_.setTareTableEnabled(e); }); }
  void setBusy(bool b) override { call([=, this] { view_.setBusy(b); }); }
  void showProgramDescription(const QString& d) override { call([=, this] { view_.showProgramDescription(d); }); }
  void showClass(int c, int q, const QString& n, const QString& r) override {
    call([=, this] { view_.showClass(c, q, n, r); });
  }
  void showNoProgram() override { call([this] { view_.showNoProgram(); }); }
  void showMissingProgram(int n, const QString& t) override { call([=, this] { view_.showMissingProgram(n, t); }); }
  // Read on the window's thread only (the show sequence).
  QString caption() const override { return view_.caption(); }
  void clearTotalsDisplays() override { call([this] { view_.clearTotalsDisplays(); }); }
  void setUnitCaptions(bool g) override { call([=, this] { view_.setUnitCaptions(g); }); }
  void showCustomerLogo(const QImage& i) override { call([=, this] { view_.showCustomerLogo(i); }); }
  void focusLotNumber() override { call([this] { view_.focusLotNumber(); }); }
  void closeWhenIdle() override { call([this] { view_.closeWhenIdle(); }); }
  void showCommand(const QString& t) override { call([=, this] { view_.showCommand(t); }); }
  void showBarcodes(const QStringList& l) override { call([=, this] { view_.showBarcodes(l); }); }
  void showAlarmPicture(const QImage& p) override { call([=, this] { view_.showAlarmPicture(p); }); }
  void showLotData(const QString& n, const QString& q) override { call([=, this] { view_.showLotData(n, q); }); }
  void setBoardCommandsEnabled(bool e) override { call([=, this] { view_.setBoardCommandsEnabled(e); }); }
  void setLanguageAvailable(int l, bool a) override { call([=, this] { view_.setLanguageAvailable(l, a); }); }
  void setLanguageChecked(int l, bool on) override { call([=, this] { view_.setLanguageChecked(l, on); }); }
  void retranslate() override { call([this] { view_.retranslate(); }); }

 private:
  template <typename F>
  void call(F&& f) {
    // A null QPointer means the window has been destroyed, and the call is dropped.
    if (!window_) return;
    // On the window's thread the call runs at once, before call returns. From any other thread it
    // is posted, and Qt runs calls posted to one receiver in the order they were posted.
    if (QThread::currentThread() == window_->thread()) f();
    // The window as context: a call still queued when it is gone is dropped.
    else QMetaObject::invokeMethod(window_.data(), std::forward<F>(f), Qt::QueuedConnection);
  }

  StationView& view_;
  QPointer<QObject> window_;
};
