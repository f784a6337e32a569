#pragma once

#include <string>

namespace game {

// Tells the player something the game cannot keep quiet about (a problem with its files) in
// the message box, with a lone OK button.
namespace PlayerNotice {

// False while there is no message box or it already shows something: the notice then waits.
bool Tell(const std::string& text);

} // namespace PlayerNotice

} // namespace game
