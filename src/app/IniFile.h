#pragma once
// clsIniFile: the settings file's own INI dialect. The whole file is read
// into memory, looked up and changed there, and written back in one piece.
//
// Dialect: lines end only at CR LF; "[name]" opens a section (the name is
// everything between the first and last character); any other line with
// exactly one "=" is a key line; every other line is ignored. Names are
// compared exactly (case-sensitive, blanks included) and the first match
// wins. Files are CP932.
#include <string>
#include <vector>

namespace orvane {

class clsIniFile {
 public:
  struct Section {
    std::string name;
    std::vector<std::string> keys;
    std::vector<std::string> values;
  };

  // Replaces the held sections by those of the file. False (and nothing
  // changed) when the file is missing or cannot be read.
  bool LoadIniFile(const std::string& FileName);
  // Replaces the held sections by those of a file's text (already decoded).
  void LoadIniText(const std::string& text);
  // Value of the first key `Key` in the first section `Section`, else Default.
  std::string GetString(const std::string& Section, const std::string& Key, const std::string& Default) const;
  // Whether the first section `Section` holds the key `Key`.
  bool HasKey(const std::string& Section, const std::string& Key) const;
  // Sets the value, appending the key and the section when missing.
  void SetString(const std::string& Section, const std::string& Key, const std::string& Text);
  // Writes every held section, replacing the file atomically. False when the
  // file could not be written (the old file is then untouched).
  bool SaveIniFile(const std::string& FileName) const;

  // The file's text as SaveIniFile writes it (UTF-8, before encoding).
  std::string ToText() const;

  const std::vector<Section>& Sections() const { return sections_; }

 private:
  Section* FindSection(const std::string& name);
  const Section* FindSection(const std::string& name) const;

  std::vector<Section> sections_;
};

}  // namespace orvane
