#pragma once
// The words of the about note, one copy for the start screen's dialog and the
// about dialog's template.

namespace sv::about_game {

inline constexpr const char* kTitle = "Викторина «Сорвел Вантор»";
inline constexpr const char* kMessage =
    "Игра в активной разработке, следите за обновлениями. Ремейк игры 2013 года «Кварнель» — полностью "
    "перерисована графика, переработаны старые вопросы и добавлены новые.";
inline constexpr const char* kButton = "Круто!";

}  // namespace sv::about_game
