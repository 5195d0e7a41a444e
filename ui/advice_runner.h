// The advisor at work beside the window: a position ranked, or a finished game reviewed, on a
// thread of its own, the answer coming back on the window's thread as a signal. One question at a
// time: a new one, Cancel or the runner's end stops the one before through the advisor's flag,
// whose answer is then dropped. Nothing of the advisor exists before the first question.
#pragma once

#include <QObject>
#include <atomic>
#include <memory>
#include <thread>
#include <vector>

#include "engine/advice.h"
#include "engine/advisor.h"

namespace ui {

class AdviceRunner : public QObject {
  Q_OBJECT

 public:
  explicit AdviceRunner(QObject* parent = nullptr);
  ~AdviceRunner() override;

  // The open columns of the position, best first (ranked()); question: the caller's own number,
  // handed back with the answer.
  void Rank(const engine::Position& position, int question);
  // The moves of a game against the advisor's (reviewed()).
  void Review(std::vector<engine::PlayedMove> moves);
  // Stops the question under way; its answer never comes.
  void Cancel();
  // A question is being worked out.
  bool busy() const { return busy_; }

 signals:
  void ranked(int question, const std::vector<engine::ColumnValue>& ranking);
  void reviewed(const engine::GameReview& review);

 private:
  // Runs work on a new thread once the one before has stopped.
  template <typename Work>
  void Start(Work work);

  std::unique_ptr<engine::Advisor> advisor_;  // for the rankings, made when first asked
  std::shared_ptr<std::atomic<bool>> cancel_;
  std::thread thread_;
  int serial_ = 0;  // of the question under way; an answer of another is dropped
  bool busy_ = false;
};

}  // namespace ui
