// The page's design links on arbitrary input, two ways:
//   - the input read as a fragment: either no link, or a link of order 1 to 4 whose texts are
//     well-formed UTF-8 within a field's length, and which writes to a fragment that reads back the same;
//   - the input as [order byte] FREQUENCY TAB RESISTANCE written as a link: it reads back to the same
//     texts exactly when both are well-formed UTF-8 within a field's length (fuzz_input.h's fitsField),
//     and is no link otherwise.
#include "fuzz_input.h"
#include "web/design_link.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

namespace {

using zvenar::fuzz::check;
using zvenar::web::DesignLink;

bool fitsField(std::string_view text) { return zvenar::fuzz::fitsField(text, zvenar::web::kMaxFieldLength); }

void checkReadBack(const DesignLink& link) {
    const std::optional<DesignLink> again = zvenar::web::readDesignLink(zvenar::web::designLinkFragment(link));
    check(again.has_value() && *again == link);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view whole(reinterpret_cast<const char*>(data), size);
    if (const std::optional<DesignLink> read = zvenar::web::readDesignLink(whole)) {
        check(read->order >= 1 && read->order <= 4);
        check(fitsField(read->frequencyText) && fitsField(read->resistanceText));
        checkReadBack(*read);
    }

    zvenar::fuzz::Input input{data, size};
    const int order = 1 + input.byte() % 4;
    const std::string_view rest(reinterpret_cast<const char*>(input.data), input.size);
    const std::size_t tab = rest.find('\t');
    const DesignLink written{order, std::string(rest.substr(0, tab)),
                             std::string(tab == std::string_view::npos ? std::string_view() : rest.substr(tab + 1))};
    if (fitsField(written.frequencyText) && fitsField(written.resistanceText)) {
        checkReadBack(written);
    } else {
        check(!zvenar::web::readDesignLink(zvenar::web::designLinkFragment(written)));
    }
    return 0;
}
