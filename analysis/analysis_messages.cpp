/*
 * Builds the sentence a user reads from an error's problem, subject and field. The constructor
 * makes the English text at once and hands it to std::runtime_error, while the Russian one is put
 * together on request from the same three values, kept in the error. Both go through one function
 * that takes a pattern from a constant table and puts the subject and the field's name into it.
 * The fault is read from the same row as the texts, so a new problem needs just one new row.
 */
#include "analysis_error.h"

#include "options.h"

#include <cstddef>
#include <string_view>
#include <utility>

namespace zvenar::analysis {

namespace {

using Problem = AnalysisError::Problem;
using Fault = AnalysisError::Fault;

// Each problem once: its fault and its message in both languages. "%s" stands for the subject (the
// typed text or the part), "%f" for the field's name.
struct Message {
    // The key of the row. The search stops at the first match, so a second row for the same
    // problem would have no effect.
    Problem problem;
    Fault fault;
    std::string_view english;
    std::string_view russian;
};

// The two languages need not use the same marks. SourceNegative and ToleranceOutOfRange name their
// option outright in English but through "%f" in Russian, so an error raised without its field
// reads well in English and shows empty quotes in Russian.
constexpr Message kMessages[] = {
    {Problem::NotANumber, Fault::Option, "%f: '%s' is not a number", "В поле «%f» не число: «%s»"},
    {Problem::TooLarge, Fault::Option, "%f: '%s' is too large", "В поле «%f» слишком большое число: «%s»"},
    {Problem::RangeNotPositive, Fault::Option, "The frequency range must be positive",
     "Диапазон частот должен быть положительным"},
    {Problem::RangeEmpty, Fault::Option, "The frequency range is empty: the first frequency must be below the last",
     "Диапазон частот пуст: первая частота должна быть ниже последней"},
    {Problem::RangeTooWide, Fault::Option,
     "The frequency range must lie within 10^-12 to 10^12 times the cutoff frequency",
     "Диапазон частот должен лежать в пределах от 10^−12 до 10^12 частоты среза"},
    {Problem::PointsOutOfRange, Fault::Option, "The number of points must be 2 to 10000",
     "Число точек должно быть от 2 до 10000"},
    {Problem::SourceNegative, Fault::Option, "The source resistance must not be negative",
     "В поле «%f» нужно число не меньше 0"},
    {Problem::ToleranceOutOfRange, Fault::Option, "The tolerance must be 0 to 50 %",
     "В поле «%f» нужно число от 0 до 50"},
    {Problem::SamplesOutOfRange, Fault::Option, "The number of samples must be 1 to 100000",
     "Число испытаний должно быть от 1 до 100000"},
    {Problem::PartNotPositive, Fault::Circuit, "The filter cannot be analysed: %s is not a positive value",
     "Фильтр нельзя проанализировать: значение %s не больше нуля"},
    {Problem::PartUnderflowed, Fault::Circuit,
     "The filter cannot be analysed: %s is too small to analyse: its value underflowed to 0",
     "Фильтр нельзя проанализировать: значение %s так мало, что обратилось в 0"},
    {Problem::FrequencyOrLoadNotPositive, Fault::Circuit,
     "The filter cannot be analysed: the frequency and the load must be positive",
     "Фильтр нельзя проанализировать: частота и нагрузка должны быть положительными"},
    {Problem::QualityNotPositive, Fault::Circuit,
     "The filter cannot be analysed: a quality factor must be positive and finite (or 0 for ideal parts)",
     "Фильтр нельзя проанализировать: добротность должна быть положительной и конечной (или 0 для "
     "идеальных элементов)"},
    {Problem::NoCutoff, Fault::Circuit, "The filter has no -3 dB frequency within its range",
     "У фильтра нет частоты среза по уровню −3 дБ в пределах расчёта"},
    {Problem::NoPortReference, Fault::Circuit,
     "The filter has no S-parameters behind an ideal source: port 1 needs a source resistance above 0 as its "
     "reference",
     "У фильтра нет S-параметров за идеальным источником: опорным сопротивлением порта 1 служит сопротивление "
     "источника, и оно должно быть больше 0"},
    {Problem::OutOfStandardRange, Fault::Circuit, "The value is out of range for standard values",
     "Значение вне диапазона стандартных номиналов"},
};

struct FieldName {
    OptionField field;
    std::string_view english;
    std::string_view russian;  // the field's caption in the window and the page
};

// An option without a row here would appear in the messages with an empty name, since the lookup
// has no other fallback.
constexpr FieldName kFieldNames[] = {
    {OptionField::SourceOhms, "The source resistance", "Сопротивление источника, Ом"},
    {OptionField::TolerancePercent, "The tolerance", "Допуск, %"},
    {OptionField::FromHz, "The first frequency", "Начальная частота, Гц"},
    {OptionField::ToHz, "The last frequency", "Конечная частота, Гц"},
};

// The messages state the limits in words: a change of a limit must change its message too.
static_assert(kMinPoints == 2 && kMaxPoints == 10'000 && kMaxSamples == 100'000 && kMaxTolerancePercent == 50);

// The reference points into the constant table, so it stays valid after the call. A problem
// without a row would read as the first one, NotANumber.
const Message& messageOf(Problem problem) {
    for (const Message& message : kMessages) {
        if (message.problem == problem) return message;
    }
    return kMessages[0];  // every problem is in the table
}

// Copies the pattern and replaces its marks in one pass. NotANumber with the subject "abc" and the
// field FromHz gives "The first frequency: 'abc' is not a number". Inserted text is not scanned
// again, so a typed "%f" appears as it was typed.
std::string filled(Problem problem, std::string_view subject, std::optional<OptionField> field, bool russian) {
    const std::string_view pattern = russian ? messageOf(problem).russian : messageOf(problem).english;
    std::string_view fieldName;
    // An empty optional equals no field, so the name then stays empty and "%f" adds nothing.
    for (const FieldName& name : kFieldNames) {
        if (field == name.field) fieldName = russian ? name.russian : name.english;
    }
    std::string text;
    for (std::size_t k = 0; k < pattern.size(); ++k) {
        // A "%" counts as a mark only before "s" or "f". The one that ends "0 to 50 %" has no
        // character after it, and the size test keeps the loop from reading past the end.
        if (pattern[k] == '%' && k + 1 < pattern.size() && (pattern[k + 1] == 's' || pattern[k + 1] == 'f')) {
            // The increment steps onto the mark's letter, and the loop's own increment then passes
            // it.
            text += pattern[++k] == 's' ? subject : fieldName;
        } else {
            text += pattern[k];
        }
    }
    return text;
}

}  // namespace

// The base class is initialised before the members, so the message is built while `subject` still
// holds its text; only then is it moved into subject_.
AnalysisError::AnalysisError(Problem problem, std::string subject, std::optional<OptionField> field)
    : std::runtime_error(filled(problem, subject, field, false)),
      problem_(problem),
      subject_(std::move(subject)),
      field_(field) {}

AnalysisError::Fault AnalysisError::fault() const noexcept { return messageOf(problem_).fault; }

// Nothing Russian is stored in the error: the text is built anew on each call.
std::string russianMessage(const AnalysisError& error) {
    return filled(error.problem(), error.subject(), error.field(), true);
}

}  // namespace zvenar::analysis
