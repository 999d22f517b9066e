// The texts an entry point hands back to the page: kept here, in the module's memory, until the next
// call of any entry, and read by the page through zvenar_text(i) and zvenar_text_length(i) (UTF-8,
// with explicit lengths, so that a NUL inside a text stays part of it).
#pragma once

#include <string>
#include <vector>

namespace zvenar::web {

void keepTexts(std::vector<std::string> texts);

}  // namespace zvenar::web
