/*
 * Throws for a load ratio that a series-first ladder of the given order cannot have, testing the
 * number itself first and then its fit to the order.
 */
#include "load_ratio.h"

#include "design_error.h"

#include <cmath>

namespace zvenar::synthesis {

void checkSeriesFirstLoadRatio(int order, double loadRatio) {
    if (!(std::isfinite(loadRatio) && loadRatio > 0)) {
        throw DesignError(DesignError::Fault::Option, "The load and source resistances must be positive and finite",
                          "Сопротивления нагрузки и источника должны быть положительными и конечными");
    }
    // A ratio of exactly 1 passes; there is no tolerance below it.
    if (order % 2 == 0 && loadRatio < 1) {
        throw DesignError(DesignError::Fault::NoDesign,
                          "An even-order ladder that starts with a series inductor needs a load of at least the "
                          "source's resistance",
                          "Лестничной схеме чётного порядка с последовательной катушкой первой нужна нагрузка не "
                          "меньше сопротивления источника");
    }
}

}  // namespace zvenar::synthesis
