#pragma once

#include "framework/kit/config/AbstractRemoteConfig.h"
#include "host/core/Routine.h"

namespace grellan {

// Configuration from a spreadsheet whose rows are a key and its values. The setting SpreadsheetHost names the service.
class GoogleSheetRemoteConfig : public AbstractRemoteConfig {
    CLASS(GoogleSheetRemoteConfig, AbstractRemoteConfig);

public:
    std::string documentId;
    std::string sheetId = "0";
    // A row with one value gives a list too.
    bool forceLists = false;
    FIELDS(documentId, sheetId, forceLists);

    void Fetch(CompletionCallback onComplete, FailureCallback onFailed) override;
    Routine FetchCSV(std::string document, Callback<void(const std::string& text)> onComplete, std::string sheet = {});

    // Throws when a key is repeated.
    Value ParseCSV(std::string_view text) const;
    // The first hides the commas and line feeds of quoted cells from the splitting; the second brings them back.
    static std::string ReformatReturnsInCSV(std::string_view text);
    static std::string DecodeSpecialCharsFromCSV(std::string_view text);

protected:
    virtual void PreFetch() {}
    virtual void OnFetchComplete() { _onComplete(); }

private:
    void OnDownloaded(const std::string& text);

    CompletionCallback _onComplete;
    FailureCallback _onFailed;
};

} // namespace grellan
