// The response as CSV: the header line, then one row per frequency, "." as the decimal mark and every
// number written to read back to the same double. The CLI writes it, the window copies it and the
// page downloads it.
#pragma once

#include "response.h"

#include <string>
#include <vector>

namespace zvenar::analysis {

inline constexpr const char* kResponseCsvHeader = "frequency_hz,magnitude_db,phase_deg,group_delay_s";

std::string responseCsv(const std::vector<ResponsePoint>& points);

}  // namespace zvenar::analysis
