// The fields of zvenar-cli's tab-separated and comma-separated lines, for its tests.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace zvenar::test {

// The text cut at every separator: n separators give n + 1 fields, empty ones too.
inline std::vector<std::string> split(const std::string& text, char separator) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    for (std::size_t end; (end = text.find(separator, start)) != std::string::npos; start = end + 1) {
        parts.push_back(text.substr(start, end - start));
    }
    parts.push_back(text.substr(start));
    return parts;
}

}  // namespace zvenar::test
