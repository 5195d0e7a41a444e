// The advisor's questions on a thread beside the window's.
#include "ui/advice_runner.h"

#include <QMetaObject>
#include <utility>

namespace ui {

AdviceRunner::AdviceRunner(QObject* parent) : QObject(parent) {}

AdviceRunner::~AdviceRunner() { Cancel(); }

void AdviceRunner::Cancel() {
  ++serial_;
  busy_ = false;
  if (cancel_) cancel_->store(true);
  // The advisor looks at its flag between the boards it weighs: the thread ends at once.
  if (thread_.joinable()) thread_.join();
  cancel_.reset();
}

template <typename Work>
void AdviceRunner::Start(Work work) {
  Cancel();
  cancel_ = std::make_shared<std::atomic<bool>>(false);
  busy_ = true;
  const int serial = serial_;
  // The answer is handed to the window's thread, and taken only if no other question came
  // meanwhile; one posted to a runner already gone is dropped with it.
  auto deliver = [this, serial](auto emit_answer) {
    QMetaObject::invokeMethod(
        this,
        [this, serial, emit_answer = std::move(emit_answer)] {
          if (serial != serial_) return;
          busy_ = false;
          emit_answer();
        },
        Qt::QueuedConnection);
  };
  thread_ = std::thread(
      [work = std::move(work), cancel = cancel_, deliver]() mutable { work(*cancel, deliver); });
}

void AdviceRunner::Rank(const engine::Position& position, int question) {
  if (!advisor_) advisor_ = std::make_unique<engine::Advisor>();
  engine::Advisor* advisor = advisor_.get();
  Start([this, advisor, position, question](std::atomic<bool>& cancel, auto& deliver) {
    std::vector<engine::ColumnValue> ranking = advisor->Rank(position, &cancel);
    if (cancel.load()) return;
    deliver([this, question, ranking = std::move(ranking)] { emit ranked(question, ranking); });
  });
}

void AdviceRunner::Review(std::vector<engine::PlayedMove> moves) {
  Start([this, moves = std::move(moves)](std::atomic<bool>& cancel, auto& deliver) {
    engine::GameReview review = engine::ReviewGame(moves, &cancel);
    if (cancel.load()) return;
    deliver([this, review = std::move(review)] { emit reviewed(review); });
  });
}

}  // namespace ui
