#pragma once

// "name_field": a window with one name field, as the profile windows have it, so that typing
// (committed text and an input method's composition) can be driven and looked at on its own.
// Objects: NameWindow/field (the InputField), NameWindow/field/text, NameWindow/field/placeholder.
void RegisterNameFieldScreen();
