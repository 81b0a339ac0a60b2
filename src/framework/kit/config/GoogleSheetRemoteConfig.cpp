#include "framework/kit/config/GoogleSheetRemoteConfig.h"

#include "framework/Log.h"
#include "host/core/Strings.h"
#include "host/net/Encoding.h"
#include "host/net/Http.h"
#include "host/platform/Configuration.h"

#include <unordered_set>

namespace grellan {

namespace {

constexpr std::string_view HiddenLineFeed = "<br>";
constexpr std::string_view HiddenComma = "<c>";

// A carriage return and a line feed, in either order, make one break.
std::vector<std::string_view> SplitLines(std::string_view text)
{
    std::vector<std::string_view> lines;
    for (auto end = text.find_first_of("\r\n"); end != text.npos; end = text.find_first_of("\r\n")) {
        lines.push_back(text.substr(0, end));
        text.remove_prefix(end);
        text.remove_prefix(text.starts_with("\r\n") || text.starts_with("\n\r") ? 2 : 1);
    }
    lines.push_back(text);
    return lines;
}

std::vector<Value> DecodeCells(std::string_view line)
{
    std::vector<Value> cells;
    for (const std::string& cell : Split(line, ',')) {
        if (!cell.empty())
            cells.emplace_back(GoogleSheetRemoteConfig::DecodeSpecialCharsFromCSV(cell));
    }
    return cells;
}

} // namespace

void GoogleSheetRemoteConfig::Fetch(CompletionCallback onComplete, FailureCallback onFailed)
{
    _onComplete = std::move(onComplete);
    _onFailed = std::move(onFailed);
    PreFetch();
    if (documentId.empty())
        return _onFailed("GoogleSheetRemoteConfig not initialized document id cannot be empty.");
    StartRoutine(this, FetchCSV(documentId, {this, &GoogleSheetRemoteConfig::OnDownloaded}, sheetId));
}

Routine GoogleSheetRemoteConfig::FetchCSV(std::string document, Callback<void(const std::string&)> onComplete,
                                          std::string sheet)
{
    std::string address = Configuration::Address("SpreadsheetHost", "/spreadsheets/d/");
    if (address.empty())
        co_return _onFailed("The setting SpreadsheetHost is not given.");
    address += EncodeFormValue(document) + "/export?format=csv";
    if (!sheet.empty())
        address += "&gid=" + EncodeFormValue(sheet);

    const HttpResponse response = co_await Http::Get(address);
    if (response.Succeeded())
        onComplete(response.body);
    else
        _onFailed(response.error);
}

void GoogleSheetRemoteConfig::OnDownloaded(const std::string& text)
{
    try {
        SetSnapshot(ParseCSV(text));
    } catch (const Error& error) {
        return _onFailed(error.what());
    }
    OnFetchComplete();
}

Value GoogleSheetRemoteConfig::ParseCSV(std::string_view text) const
{
    Value rows = Value::Map();
    std::unordered_set<std::string> keys;
    const std::string unquoted = ReformatReturnsInCSV(text);
    for (const std::string_view line : SplitLines(unquoted)) {
        std::vector<Value> cells = DecodeCells(line);
        if (cells.size() < 2) {
            Log::Warning("Invalid GoogleSheet data no values.");
            continue;
        }
        const std::string key = cells.front().AsText();
        if (!keys.insert(key).second)
            throw Error("The sheet repeats the key \"{}\"", key);
        cells.erase(cells.begin());
        rows.Entries().push_back(
            {key, cells.size() == 1 && !forceLists ? cells.front() : Value::List(std::move(cells))});
    }
    return rows;
}

std::string GoogleSheetRemoteConfig::ReformatReturnsInCSV(std::string_view text)
{
    std::string result;
    bool quoted = false;
    for (const char character : ReplaceAll(std::string(text), "\"\"", "'")) {
        if (character == '"')
            quoted = !quoted;
        else if (quoted && character == '\n')
            result += HiddenLineFeed;
        else if (quoted && character == ',')
            result += HiddenComma;
        else
            result += character;
    }
    return result;
}

std::string GoogleSheetRemoteConfig::DecodeSpecialCharsFromCSV(std::string_view text)
{
    while (text.starts_with('"'))
        text.remove_prefix(1);
    while (text.ends_with('"'))
        text.remove_suffix(1);
    return ReplaceAll(ReplaceAll(ReplaceAll(std::string(text), "\\", ""), HiddenLineFeed, "\n"), HiddenComma, ",");
}

} // namespace grellan
