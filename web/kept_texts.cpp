/*
 * Holds one list of texts, which keepTexts replaces whole and the exported functions read by
 * index.
 */
#include "kept_texts.h"

#include <emscripten/emscripten.h>

#include <cstddef>
#include <utility>

namespace {

std::vector<std::string> keptTexts;

bool kept(int index) { return index >= 0 && static_cast<std::size_t>(index) < keptTexts.size(); }

}  // namespace

namespace zvenar::web {

// Destroys the previous texts, so pointers obtained earlier from zvenar_text dangle.
void keepTexts(std::vector<std::string> texts) { keptTexts = std::move(texts); }

}  // namespace zvenar::web

extern "C" {

EMSCRIPTEN_KEEPALIVE const char* zvenar_text(int index) {
    return kept(index) ? keptTexts[static_cast<std::size_t>(index)].data() : "";
}

// Returns 0 both for an empty text and for an index out of range.
EMSCRIPTEN_KEEPALIVE std::size_t zvenar_text_length(int index) {
    return kept(index) ? keptTexts[static_cast<std::size_t>(index)].size() : 0;
}

}  // extern "C"
