// The page's links to a design of the designer (web/designer_link.h) on arbitrary input, two ways:
//   - the input read as a fragment: either no link, or a link that gives exactly the texts its choices
//     read (fieldApplies), each fitting a field, «Равные нагрузки» only where it applies, and which
//     writes to a fragment that reads back the same;
//   - the input as a form, [approximation] [type] [flags] [series] [plot] then the texts of the eleven
//     fields and the tolerance, TAB between them: written as a link, it reads back to the same form
//     less what the form does not read (the texts of the fields that do not apply, «Равные нагрузки»
//     where it does not apply) exactly when every text it writes fits a field, and is no link
//     otherwise.
#include "fuzz_input.h"
#include "synthesis/design_form.h"
#include "web/designer_link.h"

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>

namespace {

namespace synthesis = zvenar::synthesis;
using synthesis::DesignField;
using zvenar::fuzz::check;
using zvenar::web::DesignerLink;

constexpr std::size_t kFields = static_cast<std::size_t>(DesignField::CapacitorQ) + 1;

bool fitsField(std::string_view text) { return zvenar::fuzz::fitsField(text, zvenar::web::kMaxFieldLength); }

auto textOf(auto& form, std::size_t field) -> decltype((form.order)) {
    return form.*zvenar::web::designer_detail::textOf(static_cast<DesignField>(field));
}

// What a link to the form keeps of it: the texts of the fields it reads, «Равные нагрузки» where it
// applies.
DesignerLink kept(DesignerLink link) {
    synthesis::DesignForm& form = link.form;
    form.equalTerminations = form.equalTerminations && synthesis::equalTerminationsApply(form);
    for (std::size_t field = 0; field < kFields; ++field) {
        if (!synthesis::fieldApplies(form, static_cast<DesignField>(field))) textOf(form, field).clear();
    }
    return link;
}

void checkReadBack(const DesignerLink& link) {
    const std::optional<DesignerLink> again = zvenar::web::readDesignerLink(zvenar::web::designerLinkFragment(link));
    check(again.has_value() && *again == kept(link));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view whole(reinterpret_cast<const char*>(data), size);
    if (const std::optional<DesignerLink> read = zvenar::web::readDesignerLink(whole)) {
        check(*read == kept(*read));
        for (std::size_t field = 0; field < kFields; ++field) check(fitsField(textOf(read->form, field)));
        check(fitsField(read->tolerance));
        checkReadBack(*read);
    }

    zvenar::fuzz::Input input{data, size};
    DesignerLink link;
    synthesis::DesignForm& form = link.form;
    form.approximation = synthesis::kApproximationChoices[input.byte() % std::size(synthesis::kApproximationChoices)];
    form.type = synthesis::kTypeChoices[input.byte() % std::size(synthesis::kTypeChoices)];
    const std::uint8_t flags = input.byte();
    form.findOrder = (flags & 1) != 0;
    form.equalTerminations = (flags & 2) != 0;
    form.first = synthesis::kFirstElementChoices[(flags >> 2) % std::size(synthesis::kFirstElementChoices)];
    const std::size_t series = input.byte() % (std::size(zvenar::analysis::kAllSeries) + 1);
    if (series > 0) link.series = zvenar::analysis::kAllSeries[series - 1];
    link.plot = zvenar::analysis::kPlotKindChoices[input.byte() % std::size(zvenar::analysis::kPlotKindChoices)];
    std::string_view rest(reinterpret_cast<const char*>(input.data), input.size);
    for (std::size_t field = 0; field <= kFields; ++field) {
        const std::size_t tab = rest.find('\t');
        std::string& text = field < kFields ? textOf(form, field) : link.tolerance;
        text = rest.substr(0, tab);
        rest.remove_prefix(tab == std::string_view::npos ? rest.size() : tab + 1);
    }

    bool fits = fitsField(link.tolerance);
    const DesignerLink written = kept(link);
    for (std::size_t field = 0; field < kFields; ++field) fits = fits && fitsField(textOf(written.form, field));
    if (fits) {
        checkReadBack(link);
    } else {
        check(!zvenar::web::readDesignerLink(zvenar::web::designerLinkFragment(link)));
    }
    return 0;
}
