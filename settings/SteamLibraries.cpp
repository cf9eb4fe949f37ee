#include "settings/SteamLibraries.h"

#include "markup/Text.h"

#include <utility>

namespace velnor
{

namespace
{

// Nesting in a real list: the root block, a library, its "apps".
constexpr int MaxDepth = 8;

// One entry of a KeyValues text: a name and either a text or a block of entries.
struct Entry
{
  std::string name;
  std::optional<std::string> text;
  std::vector<Entry> block;
};

class Parser
{
public:
  explicit Parser(std::string_view text) : m_text(text) {}

  // The entries up to the end of the text (depth 0) or up to the closing brace
  // of the current block; nothing on any error.
  std::optional<std::vector<Entry>> Entries(int depth)
  {
    std::vector<Entry> entries;
    for (;;)
    {
      SkipBlanksAndComments();
      if (AtEnd())
      {
        return depth == 0 ? std::optional(std::move(entries)) : std::nullopt;
      }
      if (Peek() == '}')
      {
        ++m_pos;
        return depth > 0 ? std::optional(std::move(entries)) : std::nullopt;
      }
      Entry entry;
      auto name = Token();
      if (!name)
      {
        return std::nullopt;
      }
      entry.name = std::move(*name);
      SkipBlanksAndComments();
      if (!AtEnd() && Peek() == '{')
      {
        ++m_pos;
        if (depth + 1 >= MaxDepth)
        {
          return std::nullopt;
        }
        auto block = Entries(depth + 1);
        if (!block)
        {
          return std::nullopt;
        }
        entry.block = std::move(*block);
      }
      else
      {
        entry.text = Token();
        if (!entry.text)
        {
          return std::nullopt;
        }
      }
      SkipCondition();
      entries.push_back(std::move(entry));
    }
  }

private:
  bool AtEnd() const { return m_pos >= m_text.size(); }
  char Peek() const { return m_text[m_pos]; }

  void SkipBlanksAndComments()
  {
    while (!AtEnd())
    {
      const char c = Peek();
      if (c == ' ' || c == '\t' || c == '\r' || c == '\n')
      {
        ++m_pos;
      }
      else if (m_text.substr(m_pos, 2) == "//")
      {
        const auto end = m_text.find('\n', m_pos);
        m_pos = end == std::string_view::npos ? m_text.size() : end + 1;
      }
      else
      {
        return;
      }
    }
  }

  // A platform condition such as [$WIN32] after an entry; it is not evaluated.
  void SkipCondition()
  {
    SkipBlanksAndComments();
    if (!AtEnd() && Peek() == '[')
    {
      const auto end = m_text.find(']', m_pos);
      m_pos = end == std::string_view::npos ? m_text.size() : end + 1;
    }
  }

  // A quoted text with its escapes decoded, or a bare word up to a blank,
  // quote or brace; nothing at the end of the text or an unclosed quote.
  std::optional<std::string> Token()
  {
    if (AtEnd() || Peek() == '{' || Peek() == '}')
    {
      return std::nullopt;
    }
    std::string token;
    if (Peek() != '"')
    {
      while (!AtEnd() && std::string_view(" \t\r\n\"{}").find(Peek()) == std::string_view::npos)
      {
        token += m_text[m_pos++];
      }
      return token;
    }
    ++m_pos;
    while (!AtEnd())
    {
      const char c = m_text[m_pos++];
      if (c == '"')
      {
        return token;
      }
      if (c == '\\' && !AtEnd())
      {
        const char escaped = m_text[m_pos++];
        token += escaped == 'n' ? '\n' : escaped == 't' ? '\t' : escaped;
        continue;
      }
      token += c;
    }
    return std::nullopt;
  }

  std::string_view m_text;
  std::size_t m_pos = 0;
};

bool IsNumber(std::string_view text)
{
  return !text.empty() && text.find_first_not_of("0123456789") == std::string_view::npos;
}

} // namespace

std::optional<std::vector<std::string>> ParseLibraryFolders(std::string_view vdf)
{
  auto root = Parser(vdf).Entries(0);
  if (!root || root->size() != 1 || !EqualsIgnoringCase(root->front().name, "libraryfolders") ||
      root->front().text)
  {
    return std::nullopt;
  }
  std::vector<std::string> paths;
  for (const Entry& library : root->front().block)
  {
    if (!IsNumber(library.name))
    {
      continue; // bookkeeping such as "contentstatsid"
    }
    // A path with a line break is skipped, as a registry value with one is.
    const auto add = [&](const std::string& path) {
      if (!HoldsLineBreakOrZero(path))
      {
        paths.push_back(path);
      }
    };
    if (library.text)
    {
      add(*library.text);
      continue;
    }
    for (const Entry& field : library.block)
    {
      if (EqualsIgnoringCase(field.name, "path") && field.text)
      {
        add(*field.text);
        break;
      }
    }
  }
  return paths;
}

} // namespace velnor
