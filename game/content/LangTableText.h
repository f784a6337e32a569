#pragma once

namespace game {

// The localisation table as TSV text, compiled from content/lang/*.tsv (see its README).
extern const char* const kLangTableText;

} // namespace game
