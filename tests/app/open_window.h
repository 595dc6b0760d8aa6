#pragma once

#include <QTest>
#include <cstdint>
#include <memory>

#include "app/globals.h"
#include "app/spielfeld_form.h"
#include "simulation/ball.h"
#include "simulation/random.h"

// The window as start-up leaves it, shown and active, with the shared state
// fresh and its own generator that counts the draws; its timer is stopped so
// that no tick runs unasked. One per test case.
class OpenWindow {
 public:
  OpenWindow() {
    Reibungsrechteck = {};
    DiagrammX = 0;
    Ball = new TBall();
    form_ = std::make_unique<TSpielfeldForm>(random_);
    form_->FlugTimer->stop();
    form_->show();
    shown_ = QTest::qWaitForWindowActive(form_.get());
  }
  ~OpenWindow() {
    form_.reset();
    delete Ball;
    Ball = nullptr;
  }
  OpenWindow(const OpenWindow&) = delete;
  OpenWindow& operator=(const OpenWindow&) = delete;

  TSpielfeldForm& Form() const { return *form_; }
  bool Shown() const { return shown_; }
  // Each new run with random start values draws four numbers.
  int Draws() const { return random_.draws; }

 private:
  struct CountingRandom final : RandomSource {
    std::int32_t Random(std::int32_t n) override {
      ++draws;
      return n > 1 ? n / 2 : 0;
    }
    int draws = 0;
  };

  CountingRandom random_;
  std::unique_ptr<TSpielfeldForm> form_;
  bool shown_ = false;
};
