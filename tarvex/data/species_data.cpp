/*
 * Reads the eight-section species data file into a species-by-region table of biomass records, and
 * refuses any input a cohort could not use, naming the file, the line and the record.
 * TreeDataReader loads all lines up front and hands them out in order: StartSection skips a header
 * and clears the record of pairs seen, and Next splits, parses and checks one data line.
 * ReadTreeData runs a fixed sequence: sections 1-5, then gap filling and scaling to stems, then
 * sections 6-8, then a range check of every record. SectionLines keeps each pair's line per
 * section so that later refusals can point back to it. BuildSpeciesRegionDefaults then lays the
 * per-species values of Defs over every region.
 */
#include "tarvex/data/species_data.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <type_traits>
#include <vector>

#include "tarvex/data/cohort_values.h"
#include "tarvex/data/number_text.h"
#include "tarvex/data/path_parts.h"
#include "tarvex/data/tarvex_error.h"
#include "tarvex/data/text_helpers.h"
#include "tarvex/data/text_lines.h"

namespace tarvex {
namespace {

constexpr int kSections = 8;
// Each section holds one data line per species and region pair. A pair may appear only once per
// section, so reading exactly this many lines proves that every pair is present.
constexpr int kDataLines = kSpeciesCount * kRegionCount;
// Values per data line for each section; a line must hold exactly two more fields than this, e.g.
// 17 for an expansion-factor row and 3 for carbon content.
constexpr int kValuesOfSection[kSections] = {15, 15, 15, 15, 15, 1, 5, 1};
// Names of the expansion-factor rows in section order, used in the message for a row that gives no
// value.
constexpr std::string_view kRowNames[kBafRows] = {"branches", "coarse roots", "fine roots",
                                                  "leaves", "stems"};

class TreeDataReader {
 public:
  TreeDataReader(const std::string& fileName, std::span<const int> regionMap)
      : fileName_(fileName), regionMap_(regionMap) {
    std::ifstream in(NativePath(fileName), std::ios::binary);
    if (!in) {
      throw TarvexError("Cannot open species data file " + fileName + ": " + std::strerror(errno));
    }
    // All lines are read at once. Stopping at end-of-file is normal; only a stream in the bad
    // state counts as a read error.
    for (std::string line; ReadTextLine(in, line);) lines_.push_back(std::move(line));
    if (in.bad()) {
      throw TarvexError("Cannot read species data file " + fileName + ": " + std::strerror(errno));
    }
  }

  [[noreturn]] void Refuse(std::size_t line, const std::string& problem) const {
    throw TarvexError(fileName_ + ", line " + FormatInt(static_cast<long long>(line + 1)) + ": " +
                      problem);
  }

  // Field K of LINE, read with PARSE. A text that is no number is refused
  // naming the file, the line and the field, and OWNER: the record the line
  // belongs to, once its species and region are read.
  template <typename Parse>
  std::invoke_result_t<Parse, std::string_view> Field(std::size_t line,
                                                      const std::vector<std::string>& fields,
                                                      std::size_t k, Parse parse,
                                                      const std::string& owner = {}) const {
    // Only ConversionError is caught. It is rethrown as the same type with the file, the 1-based
    // line and field and OWNER put in front, and it keeps the offending text from e.Text().
    try {
      return parse(fields[k]);
    } catch (const ConversionError& e) {
      throw ConversionError(fileName_ + ", line " + FormatInt(static_cast<long long>(line + 1)) +
                                ", field " + FormatInt(static_cast<long long>(k + 1)) + owner +
                                ": " + e.what(),
                            e.Text());
    }
  }

  // One data line of SECTION (0-based): the species and region indices and
  // the values, checked. Records which line gave each pair.
  struct DataLine {
    // 0-based species and region indices, already range-checked by Next.
    int s, r;
    std::vector<double> values;
  };
  DataLine Next(int section) {
    // The cursor moves on even when the line is then refused, since any refusal ends the whole
    // read.
    const std::size_t line = next_++;
    if (line >= lines_.size()) {
      throw TarvexError(fileName_ + ": the file ends in section " + FormatInt(section + 1) +
                        " after line " + FormatInt(static_cast<long long>(lines_.size())) +
                        "; every section has a header line and 182 data lines");
    }
    const std::vector<std::string> fields = SplitString(lines_[line], " \t");
    // Species and region code come before the values: 17 fields for sections 1-5, 7 for turnover,
    // 3 for carbon content and wood density.
    const std::size_t expected = 2 + static_cast<std::size_t>(kValuesOfSection[section]);
    if (fields.size() != expected) {
      Refuse(line,
             std::string(fields.size() > expected ? "too many columns!" : "too few columns!") +
                 " (" + FormatInt(static_cast<long long>(fields.size())) + " fields, " +
                 FormatInt(static_cast<long long>(expected)) + " expected)");
    }
    DataLine data{};
    // Species and region are parsed without OWNER because the record is not known yet, so a bad
    // number here is reported by field only.
    const int species = Field(line, fields, 0, ParseInt);
    if (species < 1 || species > kSpeciesCount) {
      Refuse(line, "species number " + FormatInt(species) + " is outside 1..26");
    }
    const int code = Field(line, fields, 1, ParseInt);
    // A negative code or one past the end of the map becomes 0 and fails the check below. The map
    // itself may also hold -1 or 0 for a code that names no region.
    const int region =
        code >= 0 && static_cast<std::size_t>(code) < regionMap_.size() ? regionMap_[code] : 0;
    if (region < 1 || region > kRegionCount) {
      Refuse(line, "region code " + FormatInt(code) + " names no region 1..7");
    }
    data.s = species - 1;
    data.r = region - 1;
    // seen_ keeps the 0-based line that first gave each pair in this section, or kUnseen. A second
    // line for the same pair is refused and the message names the first.
    std::size_t& first = seen_[data.s][data.r];
    if (first != kUnseen) {
      Refuse(line, "species " + FormatInt(species) + " and region " + FormatInt(region) +
                       " are given twice in section " + FormatInt(section + 1) +
                       " (first on line " + FormatInt(static_cast<long long>(first + 1)) + ")");
    }
    first = line;
    // From here on, a parse error in any value also names the species and the region of the line.
    const std::string owner = " of the species " + std::string(defs_.Species[data.s].Name) +
                              " in the region " + std::string(defs_.Regions[data.r].Name);
    // Values start at field index 2, and the column check above fixes how many there are.
    for (std::size_t k = 2; k < fields.size(); ++k) {
      data.values.push_back(Field(line, fields, k, ParseDouble, owner));
    }
    return data;
  }

  // Skips the header of a new section and forgets which pairs were seen.
  void StartSection(int section) {
    // A missing header is reported as the file ending before the section, with no line number.
    if (next_ >= lines_.size()) {
      throw TarvexError(fileName_ + ": the file ends before section " + FormatInt(section + 1) +
                        "; every section has a header line and 182 data lines");
    }
    ++next_;
    // Clearing the record per section lets the same pair appear once in every section.
    for (auto& row : seen_) row.fill(kUnseen);
  }

  // The line that gave species S and region R in the current section.
  std::size_t LineOf(int s, int r) const { return seen_[s][r]; }

  // Refuses the record of species S and region R for PROBLEM, found on LINE.
  [[noreturn]] void RefuseRecord(std::size_t line, int s, int r, const std::string& problem) const {
    Refuse(line, problem + "; the species " + std::string(defs_.Species[s].Name) +
                     " cannot be used in the region " + std::string(defs_.Regions[r].Name));
  }

 private:
  // No line index reaches the largest size_t, so this value marks a pair not yet seen.
  static constexpr std::size_t kUnseen = static_cast<std::size_t>(-1);

  // This is a reference to the caller's string, so the reader must not outlive the name passed to
  // its constructor.
  const std::string& fileName_;
  std::span<const int> regionMap_;
  std::vector<std::string> lines_;
  std::size_t next_ = 0;
  // Zero here, but every shown caller runs StartSection first, and that fills it with kUnseen
  // before Next looks at it.
  std::array<std::array<std::size_t, kRegionCount>, kSpeciesCount> seen_{};
  // A default-built Defs that is used here only for the species and region names in messages.
  const Defs defs_;
};

// The section that holds the value of a scenario-file KEY.
int SectionOfKey(const std::string& key) {
  // The keys are listed in section order, so the index found is the section index, e.g. "TurnOver"
  // gives 6.
  constexpr std::string_view kKeys[kSections] = {
      "BAFbr", "BAFcr", "BAFfr", "BAFlv", "BAFst", "CarbonContent", "TurnOver", "WoodDensity"};
  return static_cast<int>(std::find(std::begin(kKeys), std::end(kKeys), key) - std::begin(kKeys));
}

// The line of each section that gave each species and region.
using SectionLines =
    std::array<std::array<std::array<std::size_t, kRegionCount>, kSpeciesCount>, kSections>;

// Sections 1-5: the expansion-factor rows.
void ReadExpansionFactors(TreeDataReader& reader, SpeciesRegionTable& table, SectionLines& lineOf) {
  for (int row = 0; row < kBafRows; ++row) {
    // Rows are read as sections 0-4 in turn, so the row index is also the section index.
    reader.StartSection(row);
    for (int j = 0; j < kDataLines; ++j) {
      const auto data = reader.Next(row);
      // The column check makes values hold exactly the section's 15 factors, and these fill
      // BAF[row].
      std::copy(data.values.begin(), data.values.end(), table[data.s][data.r].BAF[row]);
      // Saved here before the next StartSection clears the reader's record.
      lineOf[row][data.s][data.r] = reader.LineOf(data.s, data.r);
    }
  }
}

// The gaps of every expansion-factor row filled, and the rows made relative
// to the stems value of their age.
void FillAndRelateExpansionFactors(const TreeDataReader& reader, SpeciesRegionTable& table,
                                   const SectionLines& lineOf) {
  for (int s = 0; s < kSpeciesCount; ++s) {
    for (int r = 0; r < kRegionCount; ++r) {
      BiomassRecord& record = table[s][r];
      for (int row = 0; row < kBafRows; ++row) {
        int status = 0;
        // Factors of -1 or less are missing. Gaps are filled before the division by stems, so a
        // missing stems value gets a divisor first: stems given as -1, 2.0, ... become 2.0 at age
        // 10.
        FillGaps(0, 0, kBafColumns, -1.0f, record.BAF[row], status);
        // Status 2 means the row gives no value at all. Status 1 cannot arise here, because FIRST
        // and LOWERBOUND are both 0.
        if (status == 2) {
          reader.RefuseRecord(
              lineOf[row][s][r], s, r,
              "no expansion factor of " + std::string(kRowNames[row]) + " is given");
        }
      }
      // The stems row is checked before MakeRelativeToStems divides by it, and a refusal points to
      // the pair's line in section 5.
      if (const auto problem = StemsFactorProblem(record)) {
        reader.RefuseRecord(lineOf[kBafStemsRow][s][r], s, r, *problem);
      }
      // After this, the stems row is 1.0 at every age and the other rows are ratios to it.
      MakeRelativeToStems(record);
    }
  }
}

// Sections 6-8: carbon content, turnover rates, wood density.
void ReadCarbonTurnoverAndDensity(TreeDataReader& reader, SpeciesRegionTable& table,
                                  SectionLines& lineOf) {
  // These sections are read only after the expansion factors are filled and checked, so a bad
  // factor is refused even when a later section is short.
  for (int section = 5; section < kSections; ++section) {
    reader.StartSection(section);
    for (int j = 0; j < kDataLines; ++j) {
      const auto data = reader.Next(section);
      BiomassRecord& record = table[data.s][data.r];
      // The file gives a fraction and the table keeps percent, e.g. 0.5 becomes 50.
      if (section == 5) record.CarbonContent = data.values[0] * 100.0;
      if (section == 6) std::copy(data.values.begin(), data.values.end(), record.TurnOver);
      if (section == 7) record.WoodDensity = data.values[0];
      lineOf[section][data.s][data.r] = reader.LineOf(data.s, data.r);
    }
  }
}

// Values that would give a cohort of that species and region nonsense.
void CheckFileValues(const TreeDataReader& reader, const SpeciesRegionTable& table,
                     const SectionLines& lineOf) {
  for (int s = 0; s < kSpeciesCount; ++s) {
    for (int r = 0; r < kRegionCount; ++r) {
      const BiomassRecord& record = table[s][r];
      // Only the fields read from the file are copied into a zeroed record, so nothing else the
      // table holds for the pair enters the check.
      BiomassRecord fromFile{};
      std::copy(&record.BAF[0][0], &record.BAF[0][0] + kBafRows * kBafColumns, &fromFile.BAF[0][0]);
      fromFile.CarbonContent = record.CarbonContent;
      std::copy(std::begin(record.TurnOver), std::end(record.TurnOver), fromFile.TurnOver);
      fromFile.WoodDensity = record.WoodDensity;
      if (const MaybeProblem problem = BiomassValueProblem(fromFile)) {
        // The problem's key chooses the section whose line is reported, e.g. a bad turnover rate
        // points to the pair's line in section 7.
        reader.RefuseRecord(lineOf[SectionOfKey(problem->key)][s][r], s, r, problem->reason);
      }
    }
  }
}

}  // namespace

void FillGaps(int lowerBound, int first, int end, float missing, std::span<double> values,
              int& status) {
  // Status 1 leaves VALUES untouched. FIRST is never allowed below 0, whatever LOWERBOUND permits.
  if (first < lowerBound || first < 0) {
    status = 1;
    return;
  }
  // After clamping, an empty range (FIRST at or past END) ends with status 2 below.
  end = std::min(end, static_cast<int>(values.size()));
  // A value counts only when it is strictly greater than MISSING. With -1, the value -1 is missing
  // but -0.5 is kept, and NaN is never greater, so it counts as missing.
  const double marker = missing;
  int i = first;
  while (i < end && !(values[i] > marker)) ++i;
  if (i >= end) {
    status = 2;
    return;
  }
  // Leading gaps take the first valid value.
  for (int k = first; k < i; ++k) values[k] = values[i];
  for (int j = i + 1; j < end; ++j) {
    if (!(values[j] > marker)) continue;
    const double slope = (values[j] - values[i]) / (j - i);
    for (int k = i + 1; k < j; ++k) values[k] = values[i] + (k - i) * slope;
    i = j;
  }
  // Trailing gaps repeat the last valid value.
  for (int k = i + 1; k < end; ++k) values[k] = values[i];
  status = 0;
}

std::array<int, 100> RegionMapOf(const Defs& defs) {
  std::array<int, 100> map{};
  // Codes below kRegionCount start at -1 and all others at 0. Each region then takes the slot of
  // its own number, so with regions 1..7 code 0 stays -1 and code 8 stays 0.
  std::fill(map.begin(), map.begin() + kRegionCount, -1);
  for (const RegionRow& region : defs.Regions) map[region.Nr] = region.Nr;
  return map;
}

void ReadTreeData(const std::string& fileName, std::span<const int> regionMap,
                  SpeciesRegionTable& table) {
  TreeDataReader reader(fileName, regionMap);
  // Left uninitialized. Every entry is set while reading, because each section must give every
  // pair exactly once.
  SectionLines lineOf;
  // The order matters: scaling to stems needs all five rows, and the final check sees the scaled
  // factors.
  ReadExpansionFactors(reader, table, lineOf);
  FillAndRelateExpansionFactors(reader, table, lineOf);
  ReadCarbonTurnoverAndDensity(reader, table, lineOf);
  CheckFileValues(reader, table, lineOf);
}

std::unique_ptr<SpeciesRegionTable> BuildSpeciesRegionDefaults(const std::string& fileName,
                                                               const Defs& defs) {
  auto table = std::make_unique<SpeciesRegionTable>();
  const std::array<int, 100> regionMap = RegionMapOf(defs);
  ReadTreeData(fileName, regionMap, *table);
  // Every region's record of a species gets the same species values, which overwrite those fields
  // after the file is read.
  for (int s = 0; s < kSpeciesCount; ++s) {
    const SpeciesRow& species = defs.Species[s];
    for (BiomassRecord& record : (*table)[s]) {
      record.Nlfmin = species.Nlfmin;
      record.Nlfmax = species.Nlfmax;
      record.expNlf = species.expNlf;
      record.SpeciesValue = species.SpeciesValue;
      record.Evergreen = species.Evergreen;
      std::copy(species.ctCa.begin(), species.ctCa.end(), record.ctCa);
      std::copy(species.ctK.begin(), species.ctK.end(), record.ctK);
      std::copy(species.ctMg.begin(), species.ctMg.end(), record.ctMg);
      std::copy(species.ctN.begin(), species.ctN.end(), record.ctN);
    }
  }
  return table;
}

}  // namespace tarvex
