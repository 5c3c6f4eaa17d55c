#pragma once
// What the PDF tools of poppler-utils (installed by scripts/setup.sh) say
// of a file: its page count, its text and the fonts it embeds.
#include <cstdio>
#include <string>
#include <vector>

namespace orvane::test {

// Standard output of a shell command; "" when it cannot run.
inline std::string CommandOutput(const std::string& command) {
  std::string out;
  if (FILE* p = popen(command.c_str(), "r")) {
    char buf[4096];
    size_t n = 0;
    while ((n = std::fread(buf, 1, sizeof buf, p)) > 0) out.append(buf, n);
    pclose(p);
  }
  return out;
}

inline std::string Quoted(const std::string& path) { return "'" + path + "'"; }

// "Pages:" of pdfinfo, or -1.
inline int PdfPageCount(const std::string& path) {
  const std::string info = CommandOutput("pdfinfo " + Quoted(path) + " 2>/dev/null");
  const size_t at = info.find("Pages:");
  if (at == std::string::npos) return -1;
  return std::stoi(info.substr(at + 6));
}

// "Page size:" line of pdfinfo (for example "595.276 x 841.89 pts (A4)").
inline std::string PdfPageSize(const std::string& path) {
  const std::string info = CommandOutput("pdfinfo " + Quoted(path) + " 2>/dev/null");
  const size_t at = info.find("Page size:");
  if (at == std::string::npos) return {};
  const size_t end = info.find('\n', at);
  return info.substr(at, end - at);
}

// Text of one page (1-based) or of the whole file (page 0), in layout order.
inline std::string PdfText(const std::string& path, int page = 0) {
  std::string range;
  if (page > 0) range = " -f " + std::to_string(page) + " -l " + std::to_string(page);
  return CommandOutput("pdftotext -layout -enc UTF-8" + range + " " + Quoted(path) + " - 2>/dev/null");
}

// The table of pdffonts.
inline std::string PdfFonts(const std::string& path) {
  return CommandOutput("pdffonts " + Quoted(path) + " 2>/dev/null");
}

// The rows of pdffonts whose "emb" column is not "yes".
inline int PdfFontsNotEmbedded(const std::string& path) {
  const std::string table = PdfFonts(path);
  int count = 0;
  size_t start = 0;
  int row = 0;
  while (start < table.size()) {
    size_t end = table.find('\n', start);
    if (end == std::string::npos) end = table.size();
    const std::string line = table.substr(start, end - start);
    start = end + 1;
    if (row++ < 2 || line.empty()) continue;  // the heading and its rule
    // name type encoding emb sub uni object ID: emb is the fifth from the end.
    std::vector<std::string> fields;
    size_t at = 0;
    while (at < line.size()) {
      const size_t from = line.find_first_not_of(' ', at);
      if (from == std::string::npos) break;
      const size_t to = line.find(' ', from);
      fields.push_back(line.substr(from, to - from));
      at = to == std::string::npos ? line.size() : to;
    }
    if (fields.size() >= 5 && fields[fields.size() - 5] != "yes") ++count;
  }
  return count;
}

// `text` with every run of blanks made one: pdftotext does not keep them.
inline std::string Squeezed(const std::string& text) {
  std::string out;
  for (char c : text) {
    if (c == ' ' && !out.empty() && out.back() == ' ') continue;
    out += c;
  }
  return out;
}

// The page's text holds `text` (blanks squeezed on both sides).
inline bool PdfHasText(const std::string& path, int page, const std::string& text) {
  return Squeezed(PdfText(path, page)).find(Squeezed(text)) != std::string::npos;
}

// A word of a page as pdftotext places it, in points from the sheet's
// top-left corner.
struct PdfWord {
  double xMin = 0, yMin = 0, xMax = 0, yMax = 0;
  std::string text;
};

// The value of attribute `name` (name="...") in `tag`, or 0.
inline double PdfAttribute(const std::string& tag, const std::string& name) {
  const size_t at = tag.find(" " + name + "=\"");
  return at == std::string::npos ? 0 : std::stod(tag.substr(at + name.size() + 3));
}

// The words of one page (1-based), and the sheet's width and height in
// points.
inline std::vector<PdfWord> PdfWords(const std::string& path, int page, double& width, double& height) {
  const std::string range = " -f " + std::to_string(page) + " -l " + std::to_string(page);
  const std::string html = CommandOutput("pdftotext -bbox -enc UTF-8" + range + " " + Quoted(path) + " - 2>/dev/null");
  width = height = 0;
  std::vector<PdfWord> words;
  size_t at = 0;
  while ((at = html.find('<', at)) != std::string::npos) {
    const size_t end = html.find('>', at);
    if (end == std::string::npos) break;
    const std::string tag = html.substr(at, end - at);
    if (tag.rfind("<page ", 0) == 0) {
      width = PdfAttribute(tag, "width");
      height = PdfAttribute(tag, "height");
    } else if (tag.rfind("<word ", 0) == 0) {
      const size_t close = html.find("</word>", end);
      words.push_back({PdfAttribute(tag, "xMin"), PdfAttribute(tag, "yMin"), PdfAttribute(tag, "xMax"),
                       PdfAttribute(tag, "yMax"), html.substr(end + 1, close - end - 1)});
    }
    at = end;
  }
  return words;
}

}  // namespace orvane::test
