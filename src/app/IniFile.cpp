/*
 * Reads the settings file's CP932 bytes into sections, each holding parallel key and value lists
 * in sections_, answers lookups and edits on those lists, and writes them back as CR LF text.
 * LoadIniFile decodes the bytes and hands the text to LoadIniText, which builds a new list and
 * swaps it in whole. GetString, HasKey and SetString all go through FindSection, which returns the
 * first section with a given name. ToText renders the sections in the order they are held, and
 * SaveIniFile encodes that text and replaces the file.
 */
#include "app/IniFile.h"

#include <algorithm>
#include <utility>

#include "app/TextBuffer.h"
#include "platform/AtomicFile.h"
#include "platform/FileSystem.h"
#include "platform/TextCodec.h"

namespace orvane {

namespace {
constexpr const char* kLineEnd = "\r\n";
constexpr int kWriterStep = 50000;

std::vector<std::string> SplitAtCrLf(const std::string& text) {
  std::vector<std::string> lines;
  std::string::size_type start = 0;
  while (true) {
    const auto end = text.find(kLineEnd, start);
    if (end == std::string::npos) {
      lines.push_back(text.substr(start));
      return lines;
    }
    lines.push_back(text.substr(start, end - start));
    // The search moves past both bytes of CR LF. A lone CR or LF stays inside the line, and text
    // ending in CR LF yields a last empty piece, which LoadIniText skips because it has no "=".
    start = end + 2;
  }
}

// At least two characters are needed, so a lone "[" is no section, while "[]" opens a section with
// an empty name.
bool IsSectionLine(const std::string& line) { return line.size() >= 2 && line.front() == '[' && line.back() == ']'; }
}  // namespace

bool clsIniFile::LoadIniFile(const std::string& FileName) {
  if (!platform::FileExists(FileName)) return false;
  const auto bytes = platform::ReadWholeFile(FileName);
  if (!bytes) return false;  // present but unreadable: treated like a missing file
  LoadIniText(platform::FromCp932(*bytes));
  return true;
}

void clsIniFile::LoadIniText(const std::string& text) {
  std::vector<Section> sections;
  for (const std::string& line : SplitAtCrLf(text)) {
    if (IsSectionLine(line)) {
      sections.push_back(Section{line.substr(1, line.size() - 2), {}, {}});
      continue;
    }
    // A line such as "a=b=c" is skipped, so a stored value never holds "=".
    if (std::count(line.begin(), line.end(), '=') != 1) continue;
    // A key line before any section has no section to belong to; it is dropped.
    if (sections.empty()) continue;
    const auto eq = line.find('=');
    // Duplicate keys are all kept in file order; GetString and SetString reach only the first of
    // them.
    sections.back().keys.push_back(line.substr(0, eq));
    sections.back().values.push_back(line.substr(eq + 1));
  }
  sections_ = std::move(sections);
}

const clsIniFile::Section* clsIniFile::FindSection(const std::string& name) const {
  for (const Section& s : sections_)
    if (s.name == name) return &s;
  return nullptr;
}

clsIniFile::Section* clsIniFile::FindSection(const std::string& name) {
  // Reuses the const search. Casting the constness away is sound here because *this is non-const
  // in this overload.
  return const_cast<Section*>(std::as_const(*this).FindSection(name));
}

std::string clsIniFile::GetString(const std::string& Section, const std::string& Key,
                                  const std::string& Default) const {
  const auto* s = FindSection(Section);
  if (!s) return Default;
  for (size_t i = 0; i < s->keys.size(); ++i)
    if (s->keys[i] == Key) return s->values[i];
  return Default;
}

bool clsIniFile::HasKey(const std::string& Section, const std::string& Key) const {
  const auto* s = FindSection(Section);
  return s && std::find(s->keys.begin(), s->keys.end(), Key) != s->keys.end();
}

void clsIniFile::SetString(const std::string& Section, const std::string& Key, const std::string& Text) {
  auto* s = FindSection(Section);
  if (!s) {
    // A new section goes at the end of the file and holds just this one key.
    sections_.push_back(clsIniFile::Section{Section, {Key}, {Text}});
    return;
  }
  for (size_t i = 0; i < s->keys.size(); ++i) {
    if (s->keys[i] == Key) {
      s->values[i] = Text;
      return;
    }
  }
  s->keys.push_back(Key);
  s->values.push_back(Text);
}

std::string clsIniFile::ToText() const {
  clsStr out;
  out.SetBufSize(kWriterStep);
  for (const Section& s : sections_) {
    out.Strcat("[" + s.name + "]" + kLineEnd);
    for (size_t i = 0; i < s.keys.size(); ++i) out.Strcat(s.keys[i] + "=" + s.values[i] + kLineEnd);
    // Each section ends with an empty line, which LoadIniText ignores when the file is read back.
    out.Strcat(kLineEnd);
  }
  return out.Text();
}

bool clsIniFile::SaveIniFile(const std::string& FileName) const {
  // Written through a temporary file and a rename, so that a crash while
  // saving leaves the previous settings file whole instead of an empty one.
  return platform::ReplaceFileAtomic(FileName, platform::ToCp932(ToText()) + kLineEnd);
}

}  // namespace orvane
