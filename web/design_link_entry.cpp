// The page's way to its design links (design_link.h), over UTF-8 bytes with explicit lengths:
//
//   zvenar_design_link(order, frequency, length, resistance, length)
//       keeps one text, the address fragment of a link to that design (without "#"); returns 1.
//   zvenar_read_design_link(fragment, length)
//       for a link, returns its order (1 to 4) and keeps its frequency and resistance texts; for
//       anything else returns 0 and keeps nothing.
#include "design_link.h"
#include "kept_texts.h"

#include <emscripten/emscripten.h>

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

extern "C" {

EMSCRIPTEN_KEEPALIVE int zvenar_design_link(int order, const char* frequency, std::size_t frequencyLength,
                                            const char* resistance, std::size_t resistanceLength) {
    const zvenar::web::DesignLink link{order, std::string(frequency, frequencyLength),
                                       std::string(resistance, resistanceLength)};
    zvenar::web::keepTexts({zvenar::web::designLinkFragment(link)});
    return 1;
}

EMSCRIPTEN_KEEPALIVE int zvenar_read_design_link(const char* fragment, std::size_t length) {
    std::optional<zvenar::web::DesignLink> link = zvenar::web::readDesignLink(std::string_view(fragment, length));
    if (!link) {
        zvenar::web::keepTexts({});
        return 0;
    }
    zvenar::web::keepTexts({std::move(link->frequencyText), std::move(link->resistanceText)});
    return link->order;
}

}  // extern "C"
