#include "sdk/LogMask.h"

#include <algorithm>
#include <array>

#include "engine/text/Parse.h"

namespace Vemlo::logmask {
namespace {

using std::string_view;

// Compared without case, underscores, hyphens or dots: "access_token", "X-Api-Key" and "userId" are all found.
constexpr std::array<string_view, 10> secretParts = {"token",  "secret", "password",      "passwd",  "signature",
                                                     "apikey", "cookie", "authorization", "session", "credential"};
constexpr std::array<string_view, 17> secretEndings = {
    "key",  "sign", "uid",    "userid",  "playerid", "deviceid",   "androidid", "gaid", "idfa",
    "oaid", "imei", "openid", "unionid", "username", "playername", "nickname",  "email"};
constexpr std::array<string_view, 6> secretNames = {"sig", "pwd", "pass", "auth", "ip", "clientip"};

bool IsBlank(char letter) { return letter == ' ' || letter == '\t' || letter == '\r' || letter == '\n'; }
bool IsLetterOrDigit(char letter) {
  return (letter >= 'a' && letter <= 'z') || (letter >= 'A' && letter <= 'Z') || (letter >= '0' && letter <= '9');
}
bool IsNameLetter(char letter) { return IsLetterOrDigit(letter) || letter == '_' || letter == '-' || letter == '.'; }
bool EndsPlainValue(char letter) {
  return IsBlank(letter) || string_view("&,;)]}\"'<>\\").find(letter) != string_view::npos;
}

size_t SkipBlanks(string_view line, size_t at) {
  while (at < line.size() && IsBlank(line[at])) ++at;
  return at;
}

// The quote that opens a text at `at`: a plain one, or one escaped in a text that holds JSON. Empty for none.
string_view QuoteAt(string_view line, size_t at) {
  if (line.substr(at).starts_with("\\\"")) return "\\\"";
  return line[at] == '"' ? "\"" : "";
}

// Past the text that the quote at `at` opens, or the line's end for one that is cut short.
size_t SkipText(string_view line, size_t at, string_view quote) {
  for (size_t i = at + quote.size(); i < line.size(); ++i) {
    if (line.substr(i).starts_with(quote)) return i + quote.size();
    if (line[i] == '\\') ++i;
  }
  return line.size();
}

// Past the JSON value at `at`, whose texts open with `quote`.
size_t SkipValue(string_view line, size_t at, string_view quote) {
  if (line.substr(at).starts_with(quote)) return SkipText(line, at, quote);
  if (at < line.size() && (line[at] == '{' || line[at] == '[')) {
    int depth = 0;
    while (at < line.size()) {
      if (line.substr(at).starts_with(quote)) {
        at = SkipText(line, at, quote);
        continue;
      }
      if (line[at] == '{' || line[at] == '[') ++depth;
      if ((line[at] == '}' || line[at] == ']') && --depth == 0) return at + 1;
      ++at;
    }
    return at;
  }
  while (at < line.size() && !IsBlank(line[at]) && string_view(",}]\\").find(line[at]) == string_view::npos) ++at;
  return at;
}

// The length of an address's scheme with its "://" at `at` (or ":\/\/", as some JSON writes it), or 0 for none.
size_t SchemeLength(string_view line, size_t at) {
  const bool isLetter = (line[at] >= 'a' && line[at] <= 'z') || (line[at] >= 'A' && line[at] <= 'Z');
  if (!isLetter || (at > 0 && IsNameLetter(line[at - 1]))) return 0;
  size_t end = at;
  while (end < line.size() && (IsLetterOrDigit(line[end]) || line[end] == '+' || line[end] == '-')) ++end;
  for (const string_view separator : {"://", ":\\/\\/"}) {
    if (line.substr(end).starts_with(separator)) return end - at + separator.size();
  }
  return 0;
}

// The address with its user's name and password, its query's values and its fragment masked.
std::string MaskedAddress(string_view address, size_t schemeLength) {
  std::string masked(address.substr(0, schemeLength));
  string_view rest = address.substr(schemeLength);
  string_view authority = rest.substr(0, rest.find_first_of("/?#\\"));
  rest.remove_prefix(authority.size());
  if (const size_t user = authority.rfind('@'); user != string_view::npos) {
    masked.append(mask).append("@");
    authority.remove_prefix(user + 1);
  }
  masked.append(authority);

  const size_t fragment = rest.find('#');
  const size_t query = rest.substr(0, fragment).find('?');
  masked.append(rest.substr(0, std::min(query, fragment)));
  if (query != string_view::npos) {
    const string_view members = rest.substr(query + 1, fragment == string_view::npos ? fragment : fragment - query - 1);
    char separator = '?';
    for (const std::string& member : engine::Split(members, '&')) {
      // A member without a name may be a token itself.
      const size_t equals = member.find('=');
      masked.append(1, std::exchange(separator, '&'));
      if (equals != std::string::npos) masked.append(member.substr(0, equals + 1));
      masked.append(mask);
    }
  }
  if (fragment != string_view::npos) masked.append("#").append(mask);
  return masked;
}

}  // namespace

bool IsSecretName(string_view name) {
  std::string plain;
  for (const char letter : name) {
    if (letter >= 'A' && letter <= 'Z') {
      plain += static_cast<char>(letter - 'A' + 'a');
    } else if (letter != '_' && letter != '-' && letter != '.') {
      plain += letter;
    }
  }
  const auto in = [&](string_view part) { return plain.find(part) != std::string::npos; };
  const auto endsIn = [&](string_view ending) { return plain.ends_with(ending); };
  return std::ranges::any_of(secretParts, in) || std::ranges::any_of(secretEndings, endsIn) ||
         std::ranges::count(secretNames, plain) > 0;
}

std::string Masked(string_view line) {
  std::string masked;
  size_t at = 0;
  while (at < line.size()) {
    if (const size_t scheme = SchemeLength(line, at)) {
      const size_t end = std::min(line.find_first_of(" \t\r\n\"'<>", at), line.size());
      masked += MaskedAddress(line.substr(at, end - at), scheme);
      at = end;
    } else if (const string_view quote = QuoteAt(line, at); !quote.empty()) {
      // A member of JSON: "name": value. The texts of other members are read on like the rest of the line.
      const size_t nameEnd = SkipText(line, at, quote);
      const size_t colon = SkipBlanks(line, nameEnd);
      const bool isMember = colon < line.size() && line[colon] == ':';
      if (isMember && IsSecretName(line.substr(at + quote.size(), nameEnd - at - 2 * quote.size()))) {
        const size_t value = SkipBlanks(line, colon + 1);
        masked.append(line.substr(at, value - at)).append(quote).append(mask).append(quote);
        at = SkipValue(line, value, quote);
      } else {
        masked.append(quote);
        at += quote.size();
      }
    } else if (IsNameLetter(line[at]) && (at == 0 || !IsNameLetter(line[at - 1]))) {
      // A word, and when a secret's name: name=value.
      size_t end = at;
      while (end < line.size() && IsNameLetter(line[end])) ++end;
      masked.append(line.substr(at, end - at));
      if (end < line.size() && line[end] == '=' && IsSecretName(line.substr(at, end - at))) {
        masked.append("=").append(mask);
        for (++end; end < line.size() && !EndsPlainValue(line[end]);) ++end;
      }
      at = end;
    } else {
      masked += line[at++];
    }
  }
  return masked;
}

}  // namespace Vemlo::logmask
