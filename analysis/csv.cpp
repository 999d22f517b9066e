/*
 * Joins the response points into CSV text in the order given, ending each line with a line feed;
 * without points only the header remains.
 */
#include "csv.h"

#include "number_format.h"

namespace zvenar::analysis {

std::string responseCsv(const std::vector<ResponsePoint>& points) {
    std::string csv = std::string(kResponseCsvHeader) + "\n";
    for (const ResponsePoint& point : points) {
        csv += exactText(point.frequencyHz) + ',' + exactText(point.magnitudeDb) + ',' + exactText(point.phaseDeg) +
               ',' + exactText(point.groupDelaySeconds) + '\n';
    }
    return csv;
}

}  // namespace zvenar::analysis
