// A BoardView for tests: what each named element shows, every box, and scripted answers to the
// name dialog.
#pragma once

#include <array>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/board_view.h"

namespace engine::testing {

struct RecordingView : BoardView {
  std::map<std::string, std::string, std::less<>>
      shows;  // "column2_card3" -> "bank 37", "score" -> "450"
  std::string caption = "Vimbo 21";
  int gauge = 0;
  std::vector<std::string> boxes;  // "info: ..." / "error: ..."
  std::vector<int> names_asked;    // the total at each name dialog (the score shown then)
  std::optional<std::string> next_name = "Анна";
  std::function<void()> on_box;       // runs as a box shows, to look at the files then
  std::vector<Outcome> before_boxes;  // what each box of the rules was told came before it
  int current_kind = 0;               // what the view was told it shows
  // "16 points, 2 cards", "16 points, 2 cards, 1 ace as 11", "locked, 3 cards"
  std::array<std::string, 5> column_states;

  std::string Shows(std::string_view element) const {
    const auto it = shows.find(element);
    return it == shows.end() ? "" : it->second;
  }

  void ShowBankPicture(std::string_view element, int bank_index) override {
    shows[std::string(element)] = "bank " + std::to_string(bank_index);
  }
  void CopyPicture(std::string_view from, std::string_view to) override {
    shows[std::string(to)] = Shows(from);
  }
  void ClearPicture(std::string_view element) override { shows[std::string(element)] = ""; }
  void SetText(std::string_view element, std::string_view text) override {
    shows[std::string(element)] = std::string(text);
  }
  void ShowClock(int seconds, int level_time) override {
    shows[board::kTimeLeft] = ClockText(seconds, level_time);
  }
  void SetCurrentCard(int kind) override { current_kind = kind; }
  void SetColumnState(int column, const Column& state) override {
    std::string& text = column_states.at(static_cast<std::size_t>(column));
    text = state.locked
               ? "locked, " + std::to_string(state.cards) + " cards"
               : std::to_string(state.total) + " points, " + std::to_string(state.cards) + " cards";
    if (state.aces_as_eleven > 0)
      text += ", " + std::to_string(state.aces_as_eleven) + " ace as 11";
  }
  void SetCaption(std::string_view text) override { caption = std::string(text); }
  void SetTimeBarProgress(int progress) override { gauge = progress; }
  void Repaint() override {}
  void BeforeBox(const Outcome& so_far) override { before_boxes.push_back(so_far); }
  void ShowInfo(std::string_view text) override {
    boxes.push_back("info: " + std::string(text));
    if (on_box) on_box();
  }
  void ShowError(std::string_view text) override {
    boxes.push_back("error: " + std::string(text));
    if (on_box) on_box();
  }
  std::optional<std::string> AskName() override {
    names_asked.push_back(std::stoi(Shows("score")));
    return next_name;
  }
};

}  // namespace engine::testing
